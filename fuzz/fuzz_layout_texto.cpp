// The layout text reader takes .etq files from anywhere: whatever it accepts
// must be within bounds and must write back to a text it reads the same way.
#include <cstdint>
#include <cstdlib>

#include "labels/LayoutLimites.h"
#include "labels/LayoutTexto.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

void confere(bool condicao) {
    if (!condicao) std::abort();
}

// Both ends are included. A NaN fails both comparisons, so it counts as out of bounds and aborts
// the run.
bool dentro(Millimetres v, double lo, double hi) {
    return v.mm() >= lo && v.mm() <= hi;
}

// Aborts on the first value outside its range, so it must be called only on a layout that
// TextoParaLayout has accepted.
void confereLimites(const TLayoutEtq& l) {
    confere(l.Larg.mm() <= kMaxMedidaMM && l.Alt.mm() <= kMaxMedidaMM);
    confere(l.Colunas >= 1 && l.Colunas <= kMaxColunas);
    confere(dentro(l.MargEsq, 0, kMaxMedidaMM) && dentro(l.PapelAlt, 0, kMaxMedidaMM));
    confere(dentro(l.CalibX, -kMaxCalibMM, kMaxCalibMM) &&
            dentro(l.CalibY, -kMaxCalibMM, kMaxCalibMM));
    confere(l.Itens.size() <= kMaxItensLayout);
    confere(l.Nome.size() <= kMaxNomeLayout);
    // Characters below 32, such as a tab or a line break, may not reach the layout's name.
    for (QChar c : l.Nome) confere(c.unicode() >= 32);
    for (const TItemEtq& it : l.Itens) {
        confere(it.Tipo <= kTipoItemEtqMax);
        confere(dentro(it.X, 0, kMaxMedidaMM) && dentro(it.Y, 0, kMaxMedidaMM));
        confere(dentro(it.L, 0, kMaxMedidaMM) && dentro(it.A, 0, kMaxMedidaMM));
        // An empty name is allowed and skips the name check; only a filled one must pass
        // NomeDeCampoValido.
        confere(it.Campo.isEmpty() || NomeDeCampoValido(it.Campo));
        confere(it.CondCampo.isEmpty() || NomeDeCampoValido(it.CondCampo));
        confere(it.Tamanho.pt() >= 1 && it.Tamanho.pt() <= kMaxTamanhoFonte);
        confere(it.Espessura >= 1 && it.Espessura <= kMaxEspessura);
        confere(it.Rotacao == 0 || it.Rotacao == 90 || it.Rotacao == 180 || it.Rotacao == 270);
        confere(it.Alinha >= 0 && it.Alinha <= 3 && it.Formato >= 0 && it.Formato <= 5);
        confere(it.TipoBarras >= 0 && it.TipoBarras <= 5 && it.CondTipo >= 0 && it.CondTipo <= 3);
        // The background admits -1 besides the 24-bit colours 0 to 0xFFFFFF; the font colour on
        // the next line has no such extra value.
        confere(it.CorFundo >= -1 && it.CorFundo <= 0xFFFFFF);
        confere(it.CorFonte >= 0 && it.CorFonte <= 0xFFFFFF);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TLayoutEtq l;
    // A refusal is a valid outcome and ends the run; only accepted layouts go on to the checks.
    if (!TextoParaLayout(EtqTextoDeArquivo(bytes), l)) return 0;
    confereLimites(l);
    const QString texto = LayoutParaTexto(l);
    TLayoutEtq volta;
    confere(TextoParaLayout(texto, volta));
    // The two written texts are compared, not the input with the first: an accepted file may be
    // spelled differently from what LayoutParaTexto writes, but once written, the text must stay
    // the same through another read and write.
    confere(LayoutParaTexto(volta) == texto);
    return 0;
}
