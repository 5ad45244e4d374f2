/*
 * Turns the bytes of a collector file into a list of items with quantity and cost. The caller
 * decodes the text with fTextoArquivoColetor, splits it with fLinhasColetor and passes the lines
 * to fLerLinhasColetor, which uses fCamposColetor on each one and merges repeated codes. Reading
 * stops at the first line it cannot accept, and fMensagemFalhaLinha words that failure for the
 * user. The functions share no state.
 */
#include "apps/coletor/ArquivoColetor.h"

#include <QHash>

#include "core/UFuncoesNumeros.h"
#include "platform/ini/TextCodec.h"
#include "platform/regional/Regional.h"

namespace zefra::coletor {

namespace {

QString fromUtf16(const QByteArray& bytes, bool bigEndian) {
    QString out;
    out.reserve(bytes.size() / 2);
    // Starts after the two-byte mark; an odd byte at the end is dropped. In little-endian order,
    // 41 00 gives 0x0041, "A".
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        out += QChar(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return out;
}

QString colunas(qsizetype n) {
    return n == 1 ? QStringLiteral("1 coluna") : QStringLiteral("%1 colunas").arg(n);
}

// The field at a 1-based column, or nothing when the line is shorter.
const QString* campo(const QStringList& campos, int coluna) {
    // Column 0 or below also counts as absent. The pointer refers into campos and is valid only
    // while that list lives.
    if (coluna < 1 || coluna > campos.size()) return nullptr;
    return &campos[coluna - 1];
}

// Turns the conversion exception into an empty result, so the caller decides: a bad quantity stops
// the reading, a bad cost does not.
std::optional<Currency> numero(const QString& text) {
    try {
        return FStrToCurr(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

QString fTextoArquivoColetor(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) return fromUtf16(bytes, false);
    if (bytes.startsWith("\xFE\xFF")) return fromUtf16(bytes, true);
    // Without a byte order mark the bytes are taken as Windows-1252.
    return fromWindows1252(bytes);
}

// Accepts CR, LF and CRLF, even mixed. Blank lines are kept so that line numbers match the file,
// but a final line break adds none: "a\r\n\r\nb\n" gives "a", "" and "b".
QStringList fLinhasColetor(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

// Quotes count only at the start of a field; inside them the delimiter is text and a doubled quote
// is one quote. With ";", the line "A;1""x";2; gives A;1"x, then 2, then an empty field.
QStringList fCamposColetor(const QString& line, QChar delimitador) {
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (true) {
        QString field;
        if (i < n && line[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (line[i] != QLatin1Char('"')) {
                    field += line[i];
                } else if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        while (i < n && line[i] != delimitador) field += line[i++];
        fields << field;
        if (i >= n) break;
        ++i;  // past the delimiter: a field follows, empty at the end of the line
    }
    return fields;
}

LeituraArquivo fLerLinhasColetor(const QStringList& lines, const LayoutLeitura& layout,
                                 const std::function<void(int, int)>& progresso) {
    LeituraArquivo out;
    out.linhas = static_cast<int>(lines.size());
    // Holds indexes, not pointers, because push_back may move the items.
    QHash<QString, int> porCodigo;  // case-folded code -> index in itens
    // Returns a copy of out with the failure set; items gathered earlier remain in it, so callers
    // must check falha first.
    auto parar = [&](int index, QString motivo) {
        out.falha = FalhaLinha{index + 1, std::move(motivo)};
        return out;
    };
    for (int index = 0; index < out.linhas; ++index) {
        if (progresso) progresso(index, out.linhas);
        const QString& line = lines[index];
        if (line.isEmpty()) return parar(index, QStringLiteral("está em branco"));
        const QStringList campos = fCamposColetor(line, layout.delimitador);
        const QString* codigo = campo(campos, layout.colProduto);
        if (!codigo)
            return parar(index, QStringLiteral("tem %1, e o código fica na coluna %2")
                                    .arg(colunas(campos.size()))
                                    .arg(layout.colProduto));
        // Without a quantity column each line counts as one unit, so a code on three lines totals
        // 3.
        Currency quantidade = 1;
        if (!layout.semQuantidade) {
            const QString* texto = campo(campos, layout.colQuantidade);
            if (!texto)
                return parar(index, QStringLiteral("tem %1, e a quantidade fica na coluna %2")
                                        .arg(colunas(campos.size()))
                                        .arg(layout.colQuantidade));
            const std::optional<Currency> lida = numero(*texto);
            if (!lida)
                return parar(index,
                             QStringLiteral("a quantidade \"%1\" não é um número").arg(*texto));
            quantidade = *lida;
        }
        Currency custo;
        // Cost is optional: a missing column or unreadable text gives the default Currency.
        if (const QString* texto = campo(campos, layout.colCusto))
            custo = numero(*texto).value_or(Currency());

        // Cut before the key is made, so codes that differ only beyond the limit merge.
        const QString code = codigo->left(kTamanhoCodigoArquivo);
        const QString key = code.toCaseFolded();
        auto found = porCodigo.constFind(key);
        if (found == porCodigo.constEnd()) {
            porCodigo.insert(key, static_cast<int>(out.itens.size()));
            out.itens.push_back({code, quantidade, custo});
            continue;
        }
        ItemArquivo& item = out.itens[static_cast<size_t>(*found)];
        std::int64_t soma = 0;
        // The sum goes to a separate variable, leaving the item unchanged on overflow.
        if (__builtin_add_overflow(item.quantidade.raw(), quantidade.raw(), &soma))
            return parar(index, QStringLiteral("a soma das quantidades do código \"%1\" passa "
                                               "do maior número que o programa guarda")
                                    .arg(code));
        // The last line wins for spelling and cost, while quantities add up: "ab;2;5" then "AB;3"
        // gives AB, 5 and the default cost.
        item.codigo = code;
        item.quantidade = Currency::fromRaw(soma);
        item.custo = custo;
    }
    return out;
}

// The reason goes in last because it can quote file text, and a "%1" inside it must not be
// replaced.
QString fMensagemFalhaLinha(const FalhaLinha& falha) {
    return QStringLiteral(
               "Linha %1 do arquivo: %2.\n\nA leitura foi interrompida e nada foi consultado "
               "no Omie.")
        .arg(falha.linha)
        .arg(falha.motivo);
}

}  // namespace zefra::coletor
