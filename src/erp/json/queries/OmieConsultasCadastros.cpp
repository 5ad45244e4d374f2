/*
 * Reads register data from the ERP: single records by code and the whole list of product families.
 * The single lookups share one function and differ only in address and call name, giving back a
 * flattened list. The families are collected page by page as table rows, and only when the paging
 * has ended are they turned into a dataset and sorted.
 */
#include "erp/json/queries/OmieConsultasCadastros.h"

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieLista.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieFalhas.h"

namespace zefra {

ListaNomeValor fConsultaPorCodigo(const QString& url, const QString& call, qint64 codigo,
                                  const QString& key, const QString& secret) {
    ListaNomeValor list;
    // No request is sent for such a code. A lost reply also ends in an empty list, so the caller
    // cannot tell the two apart.
    if (codigo <= 0) return list;
    OmieParametros param;
    param["codigo"] = codigo;
    const auto reply = fOmieChamada(url, call, key, secret, std::move(param));
    if (reply) pListaResposta(list, *reply);
    return list;
}

ListaNomeValor fGetProjetoJSON(qint64 codigo, const QString& key, const QString& secret) {
    return fConsultaPorCodigo(fOmieUrl(QStringLiteral("/api/v1/geral/projetos/")),
                              QStringLiteral("ConsultarProjeto"), codigo, key, secret);
}

ListaNomeValor fGetVendedorJSON(qint64 codigo, const QString& key, const QString& secret) {
    return fConsultaPorCodigo(fOmieUrl(QStringLiteral("/api/v1/geral/vendedores/")),
                              QStringLiteral("ConsultarVendedor"), codigo, key, secret);
}

std::unique_ptr<TClientDataSet> fGetFamiliasJSON(const QString& key, const QString& secret) {
    TTabelaOmie tabela;
    OmieConsultaPaginada consulta =
        fConsultaPaginada(QStringLiteral("/api/v1/geral/familias/"),
                          QStringLiteral("PesquisarFamilias"), key, secret);
    consulta.aPagina = [&](const JsonValue& reply, int) {
        const JsonValue* familias = fJArr(&reply, QStringLiteral("famCadastro"));
        // When famCadastro is not there, the first array of objects in the reply is taken for the
        // families.
        if (!familias) familias = fPrimeiraListaObjetos(&reply);
        if (!familias) return true;
        for (const JsonValue& familia : familias->items())
            if (familia.isObject()) tabela.Linhas().push_back(tabela.NovaLinha(familia));
        return true;
    };
    // A failed page does not discard the earlier ones; their rows are still delivered.
    fOmieFalhaPaginas(fOmiePaginas(consulta));

    auto dataSet = std::make_unique<TClientDataSet>();
    tabela.PreencheDataSet(
        *dataSet, {QStringLiteral("codigo"), QStringLiteral("codInt"), QStringLiteral("codFamilia"),
                   QStringLiteral("nomeFamilia"), QStringLiteral("inativo")});
    // The index needs its field, so it is created only if the dataset has it. First() follows
    // because the index changes the row order, and the caller should start at the first name.
    if (dataSet->FindField(QStringLiteral("nomeFamilia"))) {
        dataSet->IndexDefs().Add(QStringLiteral("idxNomeFamilia"), QStringLiteral("nomeFamilia"),
                                 ixCaseInsensitive);
        dataSet->setIndexName(QStringLiteral("idxNomeFamilia"));
        dataSet->First();
    }
    return dataSet;
}

}  // namespace zefra
