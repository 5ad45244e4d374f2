// ERP JSON replies, and the JSON texts the commission report has the user
// paste, come from outside: any bytes must parse or be refused, and whatever
// parses must flatten into name=value lines and dataset rows without a crash.
#include <cstdint>

#include "erp/json/JsonValue.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieJSONGenerica.h"
#include "erp/json/OmieLista.h"
#include "erp/json/TTabelaOmie.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"

using namespace zefra;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        if (const auto reply = parseJson(bytes)) {
            ListaNomeValor lista;
            pAchataLista(QString(), &*reply, lista, true);
            fOmieEsperaLimite(fJStr(&*reply, QStringLiteral("faultstring")), 500, 1);
            // The records of every array member, as a list query keeps them.
            TTabelaOmie tabela;
            if (reply->isObject())
                for (const JsonValue& member : reply->items())
                    if (member.isArray())
                        for (const JsonValue& record : member.items())
                            if (record.isObject())
                                tabela.Linhas().push_back(tabela.NovaLinha(record));
            TClientDataSet linhas;
            tabela.PreencheDataSet(linhas, {});
        }
        TClientDataSet generica;
        pLoadJSONGenerica(QString::fromUtf8(bytes), generica);
    } catch (const EZefra&) {
        // A refusal with our message is a fine answer to a broken reply.
    }
    return 0;
}
