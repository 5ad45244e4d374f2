// NF-e files come from anyone: the reader may refuse them with its message,
// never crash or fail any other way.
#include <cstdint>

#include "labels/UNFeXML.h"
#include "platform/regional/Regional.h"

using namespace zefra;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TXmlNotasFiscais notas;
    try {
        notas.LoadFromBytes(bytes, QStringLiteral("fuzz.xml"));
    } catch (const ENFeXML&) {
    }
    for (const TXmlNotaFiscal& n : notas) {
        // Touch what the label app reads.
        volatile qsizetype soma = n.XMLNFe.size() + n.NFe.Det.size() + n.NFe.Transp.Vol.size();
        (void)soma;
    }
    return 0;
}
