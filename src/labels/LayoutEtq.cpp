/*
 * Holds the helpers that translate layout values between their stored form and what people see or
 * type: code captions, Windows colours, millimetre text and default formats. It also supplies the
 * starting values of a new item and the text rules for field names and typed text. The functions
 * are independent of each other and keep no state besides the caption lists, which are built on
 * first use and then shared by reference.
 */
#include "labels/LayoutEtq.h"

#include "labels/LayoutNumero.h"
#include "platform/regional/Regional.h"

namespace zefra {

const QStringList& RotulosAlinha() {
    static const QStringList list{QStringLiteral("Esquerda"), QStringLiteral("Centralizado"),
                                  QStringLiteral("Direita"), QStringLiteral("Justificado")};
    return list;
}

// The position in the list is the TFormatoEtq code, so entries can't be reordered: index 5, three
// decimals, comes after the date because fmNumero3 is 5.
const QStringList& RotulosFormato() {
    static const QStringList list{
        QStringLiteral("Padrão (como está)"), QStringLiteral("Número com 2 casas"),
        QStringLiteral("Moeda (R$)"),         QStringLiteral("Número inteiro"),
        QStringLiteral("Data (dd/mm/aaaa)"),  QStringLiteral("Número com 3 casas")};
    return list;
}

const QStringList& RotulosTipoBarras() {
    static const QStringList list{
        QStringLiteral("EAN-13 (produtos)"),         QStringLiteral("EAN-8"),
        QStringLiteral("Code 128 (qualquer texto)"), QStringLiteral("Code 39"),
        QStringLiteral("Intercalado 2 de 5"),        QStringLiteral("UPC-A")};
    return list;
}

const QStringList& RotulosCondTipo() {
    static const QStringList list{QStringLiteral("Sempre"),
                                  QStringLiteral("Somente se o campo estiver preenchido"),
                                  QStringLiteral("Somente se o campo estiver vazio"),
                                  QStringLiteral("Somente se o campo for maior que zero")};
    return list;
}

QColor CorParaQColor(int windowsColour) {
    if (windowsColour < 0) return QColor();  // invalid: no fill
    // Red sits in the lowest byte, the reverse of the usual RRGGBB: 0x00FF8000 gives red 0, green
    // 128, blue 255.
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

int QColorParaCor(const QColor& colour) {
    if (!colour.isValid()) return kSemCor;
    // A colour may be held in another model such as HSV; converting first makes the three
    // components RGB. Alpha is dropped.
    const QColor rgb = colour.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

bool TryParseMM(const QString& text, Millimetres& value) {
    value = Millimetres(0);
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t = TrimBrancos(t);
    if (t.isEmpty()) return false;
    const std::optional<double> v = LeNumeroPonto(t);
    if (!v) return false;
    value = Millimetres(*v);
    return true;
}

QString MMTexto(Millimetres value) {
    return FormatFloat(QStringLiteral("0.##"), value.mm());
}

// The two enums number their values differently, so a cast would be wrong: tcMoeda is 3 while
// fmMoeda is 2, and tcNumero3 is 2 while fmNumero3 is 5.
int FormatoDoTipo(TTipoCampoEtq tipo) {
    switch (tipo) {
        case tcTexto:
            return fmPadrao;
        case tcNumero:
            return fmNumero2;
        case tcNumero3:
            return fmNumero3;
        case tcMoeda:
            return fmMoeda;
        case tcInteiro:
            return fmInteiro;
        case tcData:
            return fmData;
    }
    return fmPadrao;
}

QString SemColchetes(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('['));
    out.remove(QLatin1Char(']'));
    return out;
}

TItemEtq ItemPadrao(TTipoItemEtq tipo) {
    TItemEtq item;
    item.Tipo = tipo;
    item.Fonte = QStringLiteral("Arial");
    item.Tamanho = Points(9);
    item.Alinha = alEsquerda;
    item.Formato = fmPadrao;
    item.TipoBarras = tbCode128;
    item.MostraTexto = true;
    item.Quebra = true;
    item.Espessura = 1;
    item.L = Millimetres(30);
    item.A = Millimetres(5);
    item.CorFonte = 0;
    // Set explicitly because the cleared item's 0 is a black fill, not an absent one.
    item.CorFundo = kSemCor;
    item.CondTipo = ctSempre;
    return item;
}

// Compares UTF-16 units one by one, so "Nome" equals "NOME", but "É" and "é" differ.
bool MesmoNomeAscii(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z') x = x - u'A' + u'a';
        if (y >= u'A' && y <= u'Z') y = y - u'A' + u'a';
        if (x != y) return false;
    }
    return true;
}

}  // namespace zefra
