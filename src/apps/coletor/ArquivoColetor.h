#pragma once

// The text file a handheld data collector writes during a stock count: one
// record per line, fields split by one delimiter, a code and a counted
// quantity (and optionally a unit cost) in columns the layout names.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/regional/Currency.h"

namespace zefra::coletor {

// A code longer than this is cut (the file list's code field holds no more).
constexpr int kTamanhoCodigoArquivo = 50;

// Where the reading finds each value; columns are numbered from 1.
struct LayoutLeitura {
    QChar delimitador = QLatin1Char(';');
    int colProduto = 1;
    int colQuantidade = 2;
    int colCusto = 0;            // 0: the file has no cost column
    bool semQuantidade = false;  // every line is one scan and counts 1
};

// One distinct code of the file.
struct ItemArquivo {
    QString codigo;       // as the last of its lines writes it
    Currency quantidade;  // the sum of its lines
    Currency custo;       // the cost of the last of its lines; 0 when none
};

// The line that stopped a reading and why.
struct FalhaLinha {
    int linha = 0;   // from 1
    QString motivo;  // a phrase that follows "Linha n do arquivo: "
};

struct LeituraArquivo {
    // The codes in the order they first appear, from the lines before any failure.
    std::vector<ItemArquivo> itens;
    int linhas = 0;  // lines in the file
    std::optional<FalhaLinha> falha;
};

// The file's bytes as text: UTF-8 or UTF-16 (either byte order) when a
// byte-order mark says so, Windows-1252 otherwise. Never throws.
QString fTextoArquivoColetor(const QByteArray& bytes);

// The lines of a text: CR LF, LF and CR each end a line; a break after the
// last line adds no empty line.
QStringList fLinhasColetor(const QString& text);

// The fields of one line. Only the delimiter splits, nothing is trimmed; a
// field that begins with a double quote runs to its closing quote (two
// quotes inside stand for one, delimiters inside do not split), and what
// follows the closing quote up to the next delimiter is kept as written.
QStringList fCamposColetor(const QString& line, QChar delimitador);

// Reads the lines: the code, the quantity (1 per line with semQuantidade)
// and the cost of each line, adding up lines whose codes differ only in
// letter case. A line without the code's column (a blank line too), without
// the quantity's column or with a quantity that is not a number stops the
// reading there; the lines before it stay read. `progresso` (may be empty)
// is told each line as (index from 0, number of lines). Never throws.
LeituraArquivo fLerLinhasColetor(const QStringList& lines, const LayoutLeitura& layout,
                                 const std::function<void(int, int)>& progresso = {});

// The message for a reading stopped by a bad line.
QString fMensagemFalhaLinha(const FalhaLinha& falha);

}  // namespace zefra::coletor
