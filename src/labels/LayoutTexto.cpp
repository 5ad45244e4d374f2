/*
 * Writes a label layout as key=value lines and reads such text back. Writing passes each value
 * through one helper that escapes it and ends the line. Reading splits the text into lines and
 * sends each key to the layout until the first "[ITEM]" line, and to the current item after it;
 * the limits are applied at the end. The writer and the two key functions share their key names,
 * so a key renamed or added on one side needs the same change on the other.
 */
#include "labels/LayoutTexto.h"

#include <QStringList>
#include <algorithm>

#include "labels/LayoutLimites.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The other overloads end up here, so each value is escaped once. Escaping keeps a value on its
// own line: a text holding a line break and "[ITEM]" cannot start a new item when read back. An
// "=" needs no escape because the reader splits at the first one.
void linha(QString& out, const char* key, const QString& value) {
    out += QLatin1String(key);
    out += QLatin1Char('=');
    out += EscTxt(value);
    out += kCRLF;
}

void linha(QString& out, const char* key, Millimetres value) {
    linha(out, key, NumTxt(value.mm()));
}
void linha(QString& out, const char* key, int value) {
    linha(out, key, QString::number(value));
}
void linha(QString& out, const char* key, bool value) {
    linha(out, key, BoolTxt(value));
}

// Changes A to Z only, by the fixed distance of 32 between the ASCII cases ('A' 65, 'a' 97), so
// key matching does not depend on language rules.
QString asciiMinusculo(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

int inteiro(const QString& value, int fallback) {
    return StrToIntDef(value, fallback);
}

// The fallback is in millimetres, like the value.
Millimetres numero(const QString& value, double fallback) {
    return Millimetres(TxtNum(value, fallback));
}

// Only the exact text "1" is true; "true", " 1" and an empty value all give false.
bool booleano(const QString& value) {
    return value == QLatin1String("1");
}

}  // namespace

QString BoolTxt(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString EscTxt(const QString& text) {
    QString out = text;
    // The backslash must be doubled first. Done last, it would also double the backslashes that
    // the next two steps insert, and a line break would come back as a backslash and a letter.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return out;
}

QString UnescTxt(const QString& text) {
    QString out;
    out.reserve(text.size());
    // One pass from left to right, not a chain of replacements: a doubled backslash followed by
    // "n" must give a backslash and "n", and a separate search for the line-feed escape would
    // wrongly match its second half.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash with nothing after it fails this test and is copied as it is.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            if (next == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else if (next == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else
                out += next;
        } else {
            out += c;
        }
    }
    return out;
}

// The layout keys must all come before the first "[ITEM]" line, since the reader gives every later
// key to an item. Items are written in list order and come back in that order.
QString LayoutParaTexto(const TLayoutEtq& l) {
    QString out;
    out += QLatin1String(kEtqTag) + kCRLF;
    linha(out, "nome", l.Nome);
    linha(out, "larg", l.Larg);
    linha(out, "alt", l.Alt);
    linha(out, "colunas", l.Colunas);
    linha(out, "marg_esq", l.MargEsq);
    linha(out, "marg_sup", l.MargSup);
    linha(out, "dist_col", l.DistCol);
    linha(out, "dist_lin", l.DistLin);
    linha(out, "papel_larg", l.PapelLarg);
    linha(out, "papel_alt", l.PapelAlt);
    linha(out, "impressora", l.Impressora);
    linha(out, "calib_x", l.CalibX);
    linha(out, "calib_y", l.CalibY);
    for (const TItemEtq& it : l.Itens) {
        out += QStringLiteral("[ITEM]") + kCRLF;
        linha(out, "tipo", static_cast<int>(it.Tipo));
        linha(out, "x", it.X);
        linha(out, "y", it.Y);
        linha(out, "l", it.L);
        linha(out, "a", it.A);
        linha(out, "campo", it.Campo);
        linha(out, "texto", it.Texto);
        linha(out, "prefixo", it.Prefixo);
        linha(out, "sufixo", it.Sufixo);
        linha(out, "arquivo", it.Arquivo);
        linha(out, "fonte", it.Fonte);
        // The size goes out as whole points, not as millimetres, and AplicaChaveItem reads it back
        // as an integer.
        linha(out, "tamanho", it.Tamanho.pt());
        linha(out, "negrito", it.Negrito);
        linha(out, "italico", it.Italico);
        linha(out, "alinha", it.Alinha);
        linha(out, "formato", it.Formato);
        linha(out, "tipo_barras", it.TipoBarras);
        linha(out, "mostra_texto", it.MostraTexto);
        linha(out, "rotacao", it.Rotacao);
        linha(out, "quebra", it.Quebra);
        linha(out, "borda", it.Borda);
        linha(out, "espessura", it.Espessura);
        linha(out, "cor_fonte", it.CorFonte);
        linha(out, "cor_fundo", it.CorFundo);
        linha(out, "reduz_fonte", it.ReduzFonte);
        linha(out, "cond_tipo", it.CondTipo);
        linha(out, "cond_campo", it.CondCampo);
    }
    return out;
}

// Unknown keys are ignored. Width and height keep their present value when the text is unreadable,
// while the other measures fall back to 0 and the columns to 1. Ranges are not checked here;
// TextoParaLayout calls LimitaLayoutEtq once all keys are in.
void AplicaChaveLayout(TLayoutEtq& l, const QString& key, const QString& value) {
    if (key == QLatin1String("nome"))
        l.Nome = value;
    else if (key == QLatin1String("impressora"))
        l.Impressora = value;
    else if (key == QLatin1String("larg"))
        l.Larg = numero(value, l.Larg.mm());
    else if (key == QLatin1String("alt"))
        l.Alt = numero(value, l.Alt.mm());
    else if (key == QLatin1String("colunas"))
        l.Colunas = inteiro(value, 1);
    else if (key == QLatin1String("marg_esq"))
        l.MargEsq = numero(value, 0);
    else if (key == QLatin1String("marg_sup"))
        l.MargSup = numero(value, 0);
    else if (key == QLatin1String("dist_col"))
        l.DistCol = numero(value, 0);
    else if (key == QLatin1String("dist_lin"))
        l.DistLin = numero(value, 0);
    else if (key == QLatin1String("papel_larg"))
        l.PapelLarg = numero(value, 0);
    else if (key == QLatin1String("papel_alt"))
        l.PapelAlt = numero(value, 0);
    else if (key == QLatin1String("calib_x"))
        l.CalibX = numero(value, 0);
    else if (key == QLatin1String("calib_y"))
        l.CalibY = numero(value, 0);
}

// Works like AplicaChaveLayout for one item. The fallbacks here serve a key that is present but
// unreadable; a missing key never gets here and leaves what ItemPadrao set.
void AplicaChaveItem(TItemEtq& it, const QString& key, const QString& value) {
    // The number is clamped before the cast so that the enum gets a value from 0 to
    // kTipoItemEtqMax: -3 becomes 0, and a number that is too high becomes the maximum.
    if (key == QLatin1String("tipo"))
        it.Tipo = static_cast<TTipoItemEtq>(std::clamp(inteiro(value, 0), 0, kTipoItemEtqMax));
    else if (key == QLatin1String("x"))
        it.X = numero(value, 0);
    else if (key == QLatin1String("y"))
        it.Y = numero(value, 0);
    else if (key == QLatin1String("l"))
        it.L = numero(value, 10);
    else if (key == QLatin1String("a"))
        it.A = numero(value, 5);
    else if (key == QLatin1String("campo"))
        it.Campo = value;
    else if (key == QLatin1String("texto"))
        it.Texto = value;
    else if (key == QLatin1String("prefixo"))
        it.Prefixo = value;
    else if (key == QLatin1String("sufixo"))
        it.Sufixo = value;
    else if (key == QLatin1String("arquivo"))
        it.Arquivo = value;
    else if (key == QLatin1String("fonte"))
        it.Fonte = value;
    else if (key == QLatin1String("cond_campo"))
        it.CondCampo = value;
    else if (key == QLatin1String("tamanho"))
        it.Tamanho = Points(inteiro(value, 9));
    else if (key == QLatin1String("negrito"))
        it.Negrito = booleano(value);
    else if (key == QLatin1String("italico"))
        it.Italico = booleano(value);
    else if (key == QLatin1String("mostra_texto"))
        it.MostraTexto = booleano(value);
    else if (key == QLatin1String("quebra"))
        it.Quebra = booleano(value);
    else if (key == QLatin1String("borda"))
        it.Borda = booleano(value);
    else if (key == QLatin1String("reduz_fonte"))
        it.ReduzFonte = booleano(value);
    else if (key == QLatin1String("alinha"))
        it.Alinha = inteiro(value, 0);
    else if (key == QLatin1String("formato"))
        it.Formato = inteiro(value, 0);
    else if (key == QLatin1String("rotacao"))
        it.Rotacao = inteiro(value, 0);
    else if (key == QLatin1String("cor_fonte"))
        it.CorFonte = inteiro(value, 0);
    else if (key == QLatin1String("cond_tipo"))
        it.CondTipo = inteiro(value, 0);
    else if (key == QLatin1String("tipo_barras"))
        it.TipoBarras = inteiro(value, 2);
    else if (key == QLatin1String("espessura"))
        it.Espessura = std::max(inteiro(value, 1), 1);
    else if (key == QLatin1String("cor_fundo"))
        it.CorFundo = inteiro(value, kSemCor);
}

bool TextoParaLayout(const QString& text, TLayoutEtq& layout) {
    // Cleared before the first check, so a text that is refused also leaves none of the caller's
    // old content behind.
    layout = TLayoutEtq{};
    layout.Colunas = 1;
    // Line breaks CR LF, CR or LF.
    QString normal = text;
    // CR LF pairs are joined before lone CRs are changed; in the other order each pair would give
    // two line breaks.
    normal.replace(kCRLF, QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normal.split(QLatin1Char('\n'));
    // The tag must be on the very first line, in this exact case. Blanks around it are allowed, an
    // empty line before it is not.
    if (lines.isEmpty() || TrimBrancos(lines.first()) != QLatin1String(kEtqTag)) return false;

    bool itemAberto = false;
    TItemEtq item;
    // An item is collected in a local variable and joins the list only when the next "[ITEM]" line
    // or the end of the text closes it. Before the first item this does nothing.
    auto fechaItem = [&] {
        // Items past the bound are read and dropped, so a huge file cannot
        // grow the layout without limit.
        if (itemAberto && layout.Itens.size() < kMaxItensLayout) layout.Itens.append(item);
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty()) continue;
        if (TrimBrancos(line) == QLatin1String("[ITEM]")) {
            fechaItem();
            // Starting again from the defaults keeps values of the previous item from leaking into
            // this one.
            item = ItemPadrao(tiCampo);
            itemAberto = true;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without "=" or with nothing before it are skipped, not treated as errors.
        if (eq <= 0) continue;
        const QString key = asciiMinusculo(TrimBrancos(line.left(eq)));
        // Only the key is trimmed and lowercased. The value keeps its blanks, which matter in a
        // prefix or suffix, and any further "=": "texto=a=b" gives "a=b".
        const QString value = UnescTxt(line.mid(eq + 1));
        if (itemAberto)
            AplicaChaveItem(item, key, value);
        else
            AplicaChaveLayout(layout, key, value);
    }
    // The last item has no "[ITEM]" line after it, so it would be lost without this call.
    fechaItem();
    // Must follow the last fechaItem so that this item is limited too, and come before Utilizavel,
    // which then judges the final values.
    LimitaLayoutEtq(layout);
    return layout.Utilizavel();
}

QByteArray EtqArquivoDeTexto(const QString& text) {
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

// The mark is optional, so files saved without it are read as well. Only one mark at the very
// start is removed.
QString EtqTextoDeArquivo(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

}  // namespace zefra
