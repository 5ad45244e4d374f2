// SOAP replies cross the internet: any body must give a record, a SOAP fault
// or the runtime's error, and every decimal it carries must convert to a
// currency value without a crash. The stock position reply has every kind of
// element (numbers, texts, decimals, a list of records).
#include <cstdint>

#include "core/UFuncoesNumeros.h"
#include "erp/soap/registers/SOAPConsultaEstoque.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapWireForm.h"
#include "platform/soap/TXSDecimal.h"

using namespace zefra;
using namespace zefra::SOAPConsultaEstoque;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the HTTP status, the rest is the body.
    const int statuses[] = {200, 500, 404, 429};
    const int status = statuses[data[0] % 4];
    const QByteArray body(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    fTXSDecimalToCurr(QString::fromUtf8(body.left(64)));
    try {
        auto record = soap::wire::readResponse(status, body, ListarEstPosResponse::descriptor());
        auto& reply = static_cast<ListarEstPosResponse&>(*record);
        for (const auto& p : reply.produtos()) {
            for (const TXSDecimal* d : {p.nPrecoUnitario(), p.nSaldo(), p.nCMC(), p.nPendente(),
                                        p.estoque_minimo(), p.reservado(), p.fisico()})
                fTXSDecimalToCurr(decimalText(d));
        }
    } catch (const EZefra&) {
    }
    return 0;
}
