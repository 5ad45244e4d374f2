// The collector's file comes from a handheld device or any text editor:
// whatever its bytes, the reader must end, keep its sums in range and
// report a failure only with a line that exists.
#include <cstdint>
#include <cstdlib>

#include "apps/coletor/ArquivoColetor.h"
#include "platform/regional/Regional.h"

using namespace zefra;
using namespace zefra::coletor;

namespace {

void confere(bool condicao) {
    if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the layout, the rest is the file.
    LayoutLeitura layout;
    layout.delimitador = QLatin1Char(";|,\t"[data[0] & 3]);
    layout.colProduto = 1 + (data[0] >> 2 & 3);
    layout.colQuantidade = 1 + (data[0] >> 4 & 3);
    layout.colCusto = data[1] & 3;
    layout.semQuantidade = data[1] & 4;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));
    const QStringList lines = fLinhasColetor(fTextoArquivoColetor(bytes));
    const LeituraArquivo l = fLerLinhasColetor(lines, layout);
    confere(l.linhas == lines.size());
    if (l.falha) confere(l.falha->linha >= 1 && l.falha->linha <= l.linhas);
    int lidas = l.falha ? l.falha->linha - 1 : l.linhas;
    confere(static_cast<int>(l.itens.size()) <= lidas);
    for (const ItemArquivo& item : l.itens) {
        confere(item.codigo.size() <= kTamanhoCodigoArquivo);
        if (layout.semQuantidade) confere(item.quantidade >= Currency(1));
    }
    // A line holds no line break: what the split gave back joins to the text.
    for (const QString& line : lines)
        confere(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    return 0;
}
