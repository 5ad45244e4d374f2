/*
 * Collects price tables in two stages: the listing gives the codes and basic data of the tables,
 * then a paged query per code gives its items. The listing's data stays in TabelaColetada as a
 * fallback for the header row, which is written from the first page of the item query. Both stages
 * share one abort flag: once it is set no further table is queried, but what was gathered still
 * reaches the two datasets.
 */
#include "erp/json/queries/OmieConsultasTabelas.h"

#include <QStringList>

#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieValores.h"

namespace zefra {

namespace {

const QString kTabelas = QStringLiteral("/api/v1/produtos/tabelaprecos/");

// A blank flag counts as active. Any other text than "S" counts as inactive, so psInativos accepts
// "N" but not a blank, and psTodos accepts everything.
bool fSituacaoOk(const QString& flag, TOmieSituacaoProd situacao) {
    const QString f = flag.trimmed();
    const bool ativa = f.isEmpty() || f.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    switch (situacao) {
        case psAtivos:
            return ativa;
        case psInativos:
            return !ativa;
        default:
            return true;
    }
}

// A table as the list of tables gave it.
struct TabelaColetada {
    // The codes are kept as text, the form used both to detect repeats and to label the rows; the
    // item query turns them into numbers where it can.
    QString codigo, codigoIntegracao, nome, origem, ativa;
};

}  // namespace

// Replaces whatever the two pointers held with new datasets before a request is sent, so the
// caller gets valid objects on every normal return.
void pGetTabelasPrecoJSON(std::unique_ptr<TClientDataSet>& tabelas,
                          std::unique_ptr<TClientDataSet>& itens, const QString& key,
                          const QString& secret, TOmieSituacaoProd situacao) {
    tabelas = std::make_unique<TClientDataSet>();
    itens = std::make_unique<TClientDataSet>();
    TTabelaOmie tabTabelas;
    TTabelaOmie tabItens;
    std::vector<TabelaColetada> coletadas;
    QStringList codigos;
    bool abortado = false;

    OmieConsultaPaginada lista = fConsultaPaginada(kTabelas, QStringLiteral("ListarTabelasPreco"),
                                                   key, secret, OmieEstiloPaginas::NPagina);
    lista.aPagina = [&](const JsonValue& reply, int) {
        const JsonValue* registros = fPrimeiraListaObjetos(&reply);
        if (!registros) return true;
        for (const JsonValue& r : registros->items()) {
            if (!r.isObject()) continue;
            const QString codigo = fJStr(&r, QStringLiteral("nCodTabPreco"));
            const QString ativa = fJStr(&r, QStringLiteral("cAtiva")).trimmed();
            if (codigo.isEmpty()) continue;
            // A table listed without a flag is let through whatever the situation asked for.
            // fSituacaoOk would take the blank as active and drop it from a psInativos search, so
            // the decision waits for the item query.
            if (!ativa.isEmpty() && !fSituacaoOk(ativa, situacao)) continue;
            // The list of codes lives across pages, so a table repeated on a later page is not
            // queried twice.
            if (codigos.contains(codigo)) continue;
            codigos << codigo;
            coletadas.push_back({codigo, fJStr(&r, QStringLiteral("cCodIntTabPreco")),
                                 fJStr(&r, QStringLiteral("cNome")),
                                 fJStr(&r, QStringLiteral("cOrigem")), ativa});
        }
        return true;
    };
    // A fault ends the current loop; any but "no records" aborts everything.
    abortado = fOmieFalhaPaginas(fOmiePaginas(lista));

    for (const TabelaColetada& t : coletadas) {
        if (abortado) break;
        OmieConsultaPaginada itensTabela =
            fConsultaPaginada(kTabelas, QStringLiteral("ListarTabelaItens"), key, secret,
                              OmieEstiloPaginas::NPagina, [&t](OmieParametros& param, int) {
                                  // A decimal code is sent as a number, any other as text; the
                                  // rows keep the original text either way.
                                  if (const auto n = fInteiroDecimal(t.codigo))
                                      param["nCodTabPreco"] = *n;
                                  else
                                      param["nCodTabPreco"] = jtxt(t.codigo);
                              });
        itensTabela.aPagina = [&](const JsonValue& reply, int numero) {
            const JsonValue* dados = fJObj(&reply, QStringLiteral("listaTabelaPreco"));
            // The table's data may sit inside "listaTabelaPreco" or directly in the reply; from
            // here on dados covers both layouts.
            if (!dados) dados = &reply;
            // Only the first page writes the header row; otherwise a table with three pages of
            // items would appear three times.
            if (numero == 1) {
                const QString ativa =
                    FDefault(fJStr(dados, QStringLiteral("cAtiva")).trimmed(), t.ativa);
                // The flag is tested again, now with the item reply's own value considered.
                // Returning false here ends this table's paging before a header or item row is
                // stored, and the loop moves on to the next table.
                if (!fSituacaoOk(ativa, situacao)) return false;
                auto linha = tabTabelas.NovaLinha(JsonValue::object());
                tabTabelas.SetValor(*linha, QStringLiteral("nCodTabPreco"), t.codigo);
                tabTabelas.SetValor(
                    *linha, QStringLiteral("cCodIntTabPreco"),
                    FDefault(fJStr(dados, QStringLiteral("cCodIntTabPreco")), t.codigoIntegracao));
                tabTabelas.SetValor(*linha, QStringLiteral("cNome"),
                                    FDefault(fJStr(dados, QStringLiteral("cNome")), t.nome));
                tabTabelas.SetValor(*linha, QStringLiteral("cOrigem"),
                                    FDefault(fJStr(dados, QStringLiteral("cOrigem")), t.origem));
                tabTabelas.SetValor(*linha, QStringLiteral("cAtiva"), ativa);
                tabTabelas.Linhas().push_back(std::move(linha));
            }
            // The items are looked for by name beside the table's data, then by name at the root,
            // and last as the first list of objects in the table's data.
            const JsonValue* lista = fJArr(dados, QStringLiteral("itensTabela"));
            if (!lista) lista = fJArr(&reply, QStringLiteral("itensTabela"));
            if (!lista) lista = fPrimeiraListaObjetos(dados);
            if (!lista) return true;
            for (const JsonValue& item : lista->items()) {
                if (!item.isObject()) continue;
                auto linha = tabItens.NovaLinha(JsonValue::object());
                tabItens.SetValor(*linha, QStringLiteral("nCodTabPreco"), t.codigo);
                tabItens.AdicionaCampos(*linha, item);
                // Written again after the item's members, so that an nCodTabPreco among them does
                // not replace the code of the table that was queried.
                tabItens.SetValor(*linha, QStringLiteral("nCodTabPreco"), t.codigo);
                tabItens.Linhas().push_back(std::move(linha));
            }
            return true;
        };
        // An abort here leaves the remaining tables out of both datasets, while those already read
        // stay.
        abortado = fOmieFalhaPaginas(fOmiePaginas(itensTabela));
    }

    tabTabelas.PreencheDataSet(
        *tabelas, {QStringLiteral("nCodTabPreco"), QStringLiteral("cCodIntTabPreco"),
                   QStringLiteral("cNome"), QStringLiteral("cOrigem"), QStringLiteral("cAtiva")});
    tabItens.PreencheDataSet(*itens, {QStringLiteral("nCodTabPreco")});
}

}  // namespace zefra
