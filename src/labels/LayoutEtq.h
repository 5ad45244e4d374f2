#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "labels/LayoutUnits.h"

namespace zefra {

// Kind of an element drawn on a label; stored as its ordinal 0-6.
enum TTipoItemEtq : std::uint8_t {
    tiCampo = 0,      // a print-row field's value, between Prefixo and Sufixo
    tiTexto = 1,      // fixed text
    tiBarras = 2,     // one-dimensional barcode
    tiImagem = 3,     // picture from a file
    tiLinha = 4,      // straight line, horizontal when L >= A
    tiRetangulo = 5,  // frame of width Espessura in CorFonte, optional fill
    tiQRCode = 6,
};
constexpr int kTipoItemEtqMax = tiQRCode;

// Value codes of the integer fields of an item. Out-of-range values are
// printed as the first code (left, unchanged, always) or Code 128.
enum TAlinhaEtq : int { alEsquerda = 0, alCentro = 1, alDireita = 2, alJustificado = 3 };
enum TFormatoEtq : int {
    fmPadrao = 0,
    fmNumero2 = 1,
    fmMoeda = 2,
    fmInteiro = 3,
    fmData = 4,
    fmNumero3 = 5,
};
enum TBarrasEtq : int {
    tbEAN13 = 0,
    tbEAN8 = 1,
    tbCode128 = 2,
    tbCode39 = 3,
    tbInterleaved2of5 = 4,
    tbUPCA = 5,
};
enum TCondEtq : int {
    ctSempre = 0,
    ctPreenchido = 1,  // only when CondCampo is not blank
    ctVazio = 2,       // only when CondCampo is blank
    ctMaiorQueZero = 3,
};

// Captions of the codes above, in code order, as the editor's lists show them.
const QStringList& RotulosAlinha();
const QStringList& RotulosFormato();
const QStringList& RotulosTipoBarras();
const QStringList& RotulosCondTipo();

// Colours are Windows colour values 0x00BBGGRR (0 = black); a negative
// background means no fill.
constexpr int kSemCor = -1;
QColor CorParaQColor(int windowsColour);
int QColorParaCor(const QColor& colour);

// One element drawn on the label. A default-constructed item is the cleared
// item (everything 0, false or empty); ItemPadrao gives the editor's defaults.
struct TItemEtq {
    TTipoItemEtq Tipo = tiCampo;
    Millimetres X;  // left edge, from the label's left edge
    Millimetres Y;  // top edge, from the label's top edge
    Millimetres L;  // width
    Millimetres A;  // height
    QString Campo;  // print-row field shown, encoded, or holding a picture path
    QString Texto;  // fixed text; fixed content of a barcode or QR code without Campo
    QString Prefixo;
    QString Sufixo;
    QString Arquivo;  // picture file of a tiImagem without Campo
    QString Fonte;
    Points Tamanho;
    bool Negrito = false;
    bool Italico = false;
    int Alinha = alEsquerda;
    int Formato = fmPadrao;
    int TipoBarras = tbEAN13;
    bool MostraTexto = false;  // human-readable number under the bars
    int Rotacao = 0;           // degrees: 0, 90, 180, 270
    bool Quebra = false;       // wrap long text
    bool Borda = false;        // frame around a text item
    int Espessura = 0;         // width of frames and lines, 1-5; below 1 counts as 1
    int CorFonte = 0;          // text colour, also of frames and lines
    int CorFundo = 0;          // background fill; negative = none
    bool ReduzFonte = false;   // shrink the font until the text fits
    int CondTipo = ctSempre;
    QString CondCampo;  // field the condition looks at

    bool operator==(const TItemEtq&) const = default;
};

// The items in stacking order: a later item is drawn over an earlier one.
using TItensEtq = QList<TItemEtq>;

// One label layout. Default-constructed it is the cleared layout (every number
// 0, Colunas included, texts empty, no items).
struct TLayoutEtq {
    int Id = 0;  // row id in the layout store; 0 = not stored yet
    QString Nome;
    Millimetres Larg;  // width of one label
    Millimetres Alt;   // height of one label
    int Colunas = 0;   // labels side by side
    Millimetres MargEsq;
    Millimetres MargSup;
    Millimetres DistCol;    // horizontal gap between two label columns
    Millimetres DistLin;    // vertical gap below each label row
    Millimetres PapelLarg;  // 0 or less = automatic
    Millimetres PapelAlt;   // 0 or less = automatic
    QString Impressora;     // empty = the system's default printer
    Millimetres CalibX;     // added to every item's position, positive = right
    Millimetres CalibY;     // positive = down
    int Versao = 0;         // version counter kept by the store
    TItensEtq Itens;

    // What the text reader demands; the editor demands more before saving.
    bool Utilizavel() const { return Larg.mm() > 0 && Alt.mm() > 0 && Colunas >= 1; }
    bool operator==(const TLayoutEtq&) const = default;
};

// Kind of value of a catalogue field, which decides a new field item's format.
enum TTipoCampoEtq : std::uint8_t {
    tcTexto = 0,
    tcNumero = 1,   // 2 decimals
    tcNumero3 = 2,  // 3 decimals
    tcMoeda = 3,
    tcInteiro = 4,
    tcData = 5,
};

// One entry of the field catalogue.
struct TCampoEtq {
    QString Nome;     // print-row field name
    QString Rotulo;   // caption shown to the user
    QString Grupo;    // palette group caption
    QString Exemplo;  // sample value for the editor's preview
    TTipoCampoEtq Tipo = tcTexto;

    bool operator==(const TCampoEtq&) const = default;
};

// --- Small routines every part of the layout machinery uses.

// A millimetre value typed by the user: "," or "." as decimal separator,
// blanks around it allowed, no thousands separators. False (and 0) otherwise.
bool TryParseMM(const QString& text, Millimetres& value);
// The value for an edit box: at most two decimals, no trailing zeros, the
// regional decimal separator ("2,5", "30").
QString MMTexto(Millimetres value);
// The Formato code a new field item of that kind gets.
int FormatoDoTipo(TTipoCampoEtq tipo);
// The text without any "[" or "]", so typed text never forms a report expression.
QString SemColchetes(const QString& text);
// A new item with the editor's defaults (the same for every kind).
TItemEtq ItemPadrao(TTipoItemEtq tipo);
// Letter case of A-Z ignored, nothing else folded (as SQLite's NOCASE).
bool MesmoNomeAscii(const QString& a, const QString& b);

}  // namespace zefra
