/*
 * Forces a layout and its items into fixed bounds, changing them in place. LimitaLayoutEtq treats
 * its own fields, cuts the item list and then passes the remaining items through LimitaItemEtq;
 * both rely on the small helpers at the top. Nothing is reported to the caller: a bad value is
 * clamped, replaced by a default or cleared, while a label size or column count that is too small
 * stays, so Utilizavel still returns false.
 */
#include "labels/LayoutLimites.h"

#include <algorithm>
#include <cmath>

namespace zefra {

namespace {

Millimetres limita(Millimetres v, double lo, double hi) {
    const double mm = v.mm();
    // Tested first because std::clamp returns NaN unchanged. Infinity also becomes 0, or the bound
    // nearest to 0, rather than the maximum.
    if (!std::isfinite(mm)) return Millimetres(std::clamp(0.0, lo, hi));
    return Millimetres(std::clamp(mm, lo, hi));
}

// Control characters become blanks, so a name stays one line of text.
QString semControle(const QString& text, int maxLen) {
    QString out = text.left(maxLen);
    for (QChar& c : out)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
    return out;
}

bool noIntervalo(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

bool NomeDeCampoValido(const QString& nome) {
    if (nome.isEmpty() || nome.size() > kMaxNomeCampo) return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = nome.at(i).unicode();
        const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digito = c >= u'0' && c <= u'9';
        // A digit is accepted only after the first position: "A1" passes, "1A" does not. Accented
        // letters fail as well.
        if (!(letra || (digito && i > 0))) return false;
    }
    return true;
}

void LimitaItemEtq(TItemEtq& item) {
    if (!noIntervalo(item.Tipo, 0, kTipoItemEtqMax)) item.Tipo = tiCampo;
    item.X = limita(item.X, 0, kMaxMedidaMM);
    item.Y = limita(item.Y, 0, kMaxMedidaMM);
    item.L = limita(item.L, 0, kMaxMedidaMM);
    item.A = limita(item.A, 0, kMaxMedidaMM);
    // An empty name is legitimate and means no field, so only a non-empty one is checked.
    if (!item.Campo.isEmpty() && !NomeDeCampoValido(item.Campo)) item.Campo.clear();
    if (!item.CondCampo.isEmpty() && !NomeDeCampoValido(item.CondCampo)) item.CondCampo.clear();
    item.Texto.truncate(kMaxTextoItem);
    item.Prefixo.truncate(kMaxTextoItem);
    item.Sufixo.truncate(kMaxTextoItem);
    item.Arquivo = semControle(item.Arquivo, kMaxCaminhoArquivo);
    item.Fonte = semControle(item.Fonte, kMaxNomeLayout);
    // A size below 1 becomes the editor's default of 9 points, not the minimum.
    if (item.Tamanho.pt() < 1) item.Tamanho = Points(9);
    if (item.Tamanho.pt() > kMaxTamanhoFonte) item.Tamanho = Points(kMaxTamanhoFonte);
    if (!noIntervalo(item.Alinha, alEsquerda, alJustificado)) item.Alinha = alEsquerda;
    if (!noIntervalo(item.Formato, fmPadrao, fmNumero3)) item.Formato = fmPadrao;
    if (!noIntervalo(item.TipoBarras, tbEAN13, tbUPCA)) item.TipoBarras = tbCode128;
    // Brings negative and large angles into 0-359: -90 becomes 270 and 450 becomes 90. The inner
    // remainder keeps the addition from overflowing. An angle such as 45, not a quarter turn, then
    // falls back to 0.
    item.Rotacao = ((item.Rotacao % 360) + 360) % 360;
    if (item.Rotacao % 90 != 0) item.Rotacao = 0;
    item.Espessura = std::clamp(item.Espessura, 1, kMaxEspessura);
    if (!noIntervalo(item.CorFonte, 0, 0xFFFFFF)) item.CorFonte = 0;
    // Any negative colour ends up as kSemCor, while 0 remains a black fill.
    if (!noIntervalo(item.CorFundo, 0, 0xFFFFFF)) item.CorFundo = kSemCor;
    if (!noIntervalo(item.CondTipo, ctSempre, ctMaiorQueZero)) item.CondTipo = ctSempre;
}

void LimitaLayoutEtq(TLayoutEtq& layout) {
    layout.Nome = semControle(layout.Nome, kMaxNomeLayout);
    layout.Impressora = semControle(layout.Impressora, kMaxNomeLayout);
    // Zero or less stays: the layout is then refused as unusable.
    if (!std::isfinite(layout.Larg.mm())) layout.Larg = Millimetres(0);
    if (!std::isfinite(layout.Alt.mm())) layout.Alt = Millimetres(0);
    // Only the upper bound is applied. The finite check has to come before it, since infinity
    // would otherwise be cut to 1000 mm and pass as a usable size.
    layout.Larg = std::min(layout.Larg, Millimetres(kMaxMedidaMM));
    layout.Alt = std::min(layout.Alt, Millimetres(kMaxMedidaMM));
    layout.Colunas = std::min(layout.Colunas, kMaxColunas);
    layout.MargEsq = limita(layout.MargEsq, 0, kMaxMedidaMM);
    layout.MargSup = limita(layout.MargSup, 0, kMaxMedidaMM);
    layout.DistCol = limita(layout.DistCol, 0, kMaxMedidaMM);
    layout.DistLin = limita(layout.DistLin, 0, kMaxMedidaMM);
    // A negative paper size means automatic, as 0 does.
    layout.PapelLarg = limita(layout.PapelLarg, 0, kMaxMedidaMM);
    layout.PapelAlt = limita(layout.PapelAlt, 0, kMaxMedidaMM);
    layout.CalibX = limita(layout.CalibX, -kMaxCalibMM, kMaxCalibMM);
    layout.CalibY = limita(layout.CalibY, -kMaxCalibMM, kMaxCalibMM);
    // Cutting keeps the first items, those lowest in the stacking order, and spares the loop the
    // dropped ones.
    if (layout.Itens.size() > kMaxItensLayout) layout.Itens.resize(kMaxItensLayout);
    for (TItemEtq& item : layout.Itens) LimitaItemEtq(item);
}

}  // namespace zefra
