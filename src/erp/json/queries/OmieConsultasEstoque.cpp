/*
 * Queries the ERP's stock endpoints: a product's position on a date comes back as a name=value
 * list, the active locations as a dataset. The position is a single call whose reply goes through
 * pListaResposta, so a fault and a good reply fill the same list. The locations are read page by
 * page; their rows gather in a TTabelaOmie and become a dataset only after the paging ends, so
 * rows read before a fault are still returned.
 */
#include "erp/json/queries/OmieConsultasEstoque.h"

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieLista.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieFalhas.h"
#include "erp/json/queries/OmieValores.h"
#include "platform/clock/Clock.h"

namespace zefra {

namespace {
const QString kPosicao = QStringLiteral("/api/v1/estoque/consulta/");
const QString kLocais = QStringLiteral("/api/v1/estoque/local/");
}  // namespace

ListaNomeValor fGetPosicaoEstoqueJSON(qint64 localEstoque, qint64 codigoProduto,
                                      const QString& data, const QString& key,
                                      const QString& secret) {
    ListaNomeValor list;
    if (codigoProduto <= 0) return list;
    // Always with "/": the ERP reads dd/mm/yyyy whatever the user's date separator.
    const QString pedida = data.trimmed().isEmpty()
                               ? appClock().now().date().toString(QStringLiteral("dd/MM/yyyy"))
                               : data;
    bool ok = false;
    // A blank date has already been replaced by today, so fDataOmie's rule that blank text is
    // valid does not come into play here.
    const QString dataOmie = fDataOmie(pedida, ok);
    if (!ok) {
        pListaSet(list, QStringLiteral("erro"),
                  QStringLiteral("Data invalida: ") + data + QStringLiteral(" (use dd/mm/aaaa)"));
        return list;
    }

    OmieParametros param;
    // With a location of 0 or less the parameter is left out instead of being sent as 0.
    if (localEstoque > 0) param["codigo_local_estoque"] = localEstoque;
    param["id_prod"] = codigoProduto;
    param["data"] = jtxt(dataOmie);
    const auto reply = fOmieChamada(fOmieUrl(kPosicao), QStringLiteral("PosicaoEstoque"), key,
                                    secret, std::move(param));
    // Without a reply the list stays empty and has no "erro" entry.
    if (reply) pListaResposta(list, *reply);
    return list;
}

std::unique_ptr<TClientDataSet> fGetLocaisEstoqueJSON(const QString& key, const QString& secret) {
    TTabelaOmie tabela;
    OmieConsultaPaginada consulta = fConsultaPaginada(
        kLocais, QStringLiteral("ListarLocaisEstoque"), key, secret, OmieEstiloPaginas::NPagina);
    consulta.aPagina = [&](const JsonValue& reply, int) {
        const JsonValue* locais = fJArr(&reply, QStringLiteral("locaisEncontrados"));
        // The first list of objects stands in when "locaisEncontrados" is not found. A page with
        // neither adds no rows and does not ask the paging to stop.
        if (!locais) locais = fPrimeiraListaObjetos(&reply);
        if (!locais) return true;
        for (const JsonValue& local : locais->items()) {
            if (!local.isObject()) continue;
            // The flag has to be "N" in either case: a location with a blank flag is skipped just
            // like one marked "S".
            if (fJStr(&local, QStringLiteral("inativo"))
                    .trimmed()
                    .compare(QLatin1String("N"), Qt::CaseInsensitive) != 0)
                continue;
            tabela.Linhas().push_back(tabela.NovaLinha(local));
        }
        return true;
    };
    fOmieFalhaPaginas(fOmiePaginas(consulta));

    auto dataSet = std::make_unique<TClientDataSet>();
    tabela.PreencheDataSet(*dataSet,
                           {QStringLiteral("codigo_local_estoque"), QStringLiteral("codigo"),
                            QStringLiteral("descricao"), QStringLiteral("inativo")});
    return dataSet;
}

}  // namespace zefra
