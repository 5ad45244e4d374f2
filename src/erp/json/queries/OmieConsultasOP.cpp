/*
 * Reads production orders page by page and turns each one kept into a header row plus, on request,
 * one row per object found in its lists. A SeparaOP walks the order's JSON tree once, writing
 * plain values to the header row and setting the list objects aside; the item rows are built from
 * these right after, while the page's reply still exists. op_seq ties an item row to its header
 * row. The datasets are filled once at the end, whether the paging finished, failed or was not
 * started.
 */
#include "erp/json/queries/OmieConsultasOP.h"

#include <utility>
#include <vector>

#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/TTabelaOmie.h"
#include "erp/json/queries/OmieBusca.h"
#include "erp/json/queries/OmieConsultaPaginada.h"
#include "erp/json/queries/OmieValores.h"

namespace zefra {

namespace {

const QString kOP = QStringLiteral("/api/v1/produtos/op/");

// Flattens one production order into its header row and gathers the objects
// of its lists as items, each under the name of its list.
class SeparaOP {
public:
    // Only references are kept, so the table and the row must outlive this object. Moving the
    // row's unique_ptr into the table, as pOrdensProducao does, leaves the row itself where it is.
    SeparaOP(TTabelaOmie& tabela, TLinhaOmie& linha) : tabela_(tabela), linha_(linha) {}

    // Recurses into nested objects, joining the names with "_": {"identificacao":{"cNumOP":"7"}}
    // gives identificacao_cNumOP = "7". The root call passes an empty prefix, so top-level names
    // stay as they are.
    void separa(const JsonValue& objeto, const QString& prefixo) {
        for (int i = 0; i < objeto.size(); ++i) {
            const QString& nome = objeto.name(i);
            const JsonValue& valor = objeto.at(i);
            const QString chave = prefixo.isEmpty() ? nome : prefixo + QLatin1Char('_') + nome;
            if (valor.isNull()) {
                tabela_.SetValor(linha_, chave, QString());
            } else if (valor.isObject()) {
                separa(valor, chave);
            } else if (fListaDeObjetos(&valor)) {
                // The count is named after the list alone, not its path: a list "itens" of 3
                // elements inside "detalhe" gives qtde_itens = 3.
                tabela_.SetValor(linha_, QStringLiteral("qtde_") + nome,
                                 QString::number(valor.size()));
                // The stored pointers refer into the reply, so they must be used before the page
                // callback returns. Elements that are not objects are counted above but not
                // gathered.
                for (const JsonValue& item : valor.items())
                    if (item.isObject()) itens.emplace_back(nome, &item);
            } else if (valor.isArray()) {
                QString juntos;
                for (const JsonValue& elemento : valor.items()) {
                    // The separator depends on text already gathered, so "a" and "b" give "a; b",
                    // while an empty first element leaves no leading "; ".
                    if (!juntos.isEmpty()) juntos += QStringLiteral("; ");
                    juntos += elemento.text();
                }
                tabela_.SetValor(linha_, chave, juntos);
            } else {
                tabela_.SetValor(linha_, chave, valor.text());
                // The first nCodOP met in member order wins, at whatever depth. The flag, not the
                // text, records this, so an empty first value is kept too.
                if (!codigoVisto &&
                    nome.compare(QLatin1String("nCodOP"), Qt::CaseInsensitive) == 0) {
                    codigo = valor.text();
                    codigoVisto = true;
                }
            }
        }
    }

    QString codigo;
    bool codigoVisto = false;
    std::vector<std::pair<QString, const JsonValue*>> itens;

private:
    TTabelaOmie& tabela_;
    TLinhaOmie& linha_;
};

}  // namespace

// Both dates and the page limit are checked before a query is built. A limit of 0 reads all pages,
// 1 or more stops after that page, and a negative one sends nothing; in each case the datasets
// still get their leading fields.
void pOrdensProducao(const QString& conclusaoDe, const QString& conclusaoAte, const QString& key,
                     const QString& secret, TClientDataSet& cabecalhos, TClientDataSet* itens,
                     const QString& numero, int limitePaginas, const TOmieProgresso& progresso) {
    TTabelaOmie tabelaCab;
    TTabelaOmie tabelaItens;
    bool okDe = false, okAte = false;
    const QString de = fDataOmie(conclusaoDe, okDe);
    const QString ate = fDataOmie(conclusaoAte, okAte);

    // Blank dates pass this test, because fDataOmie returns them as empty text with ok set; they
    // are then left out of the parameters below.
    if (!okDe || !okAte) {
        pOmieErro(QStringLiteral("Data de conclusão inválida. Use o formato dd/mm/aaaa."));
    } else if (limitePaginas == 0 || limitePaginas >= 1) {
        int n = 0;
        bool achou = false;
        OmieConsultaPaginada consulta =
            fConsultaPaginada(kOP, QStringLiteral("ListarOrdemProducao"), key, secret,
                              OmieEstiloPaginas::Pagina, [&](OmieParametros& param, int) {
                                  param["apenas_importado_api"] = "N";
                                  param["lExibirItens"] = "S";
                                  param["ordenar_por"] = "CODIGO";
                                  param["ordem_decrescente"] = "S";
                                  if (!de.isEmpty()) param["dDtConclusaoDe"] = jtxt(de);
                                  if (!ate.isEmpty()) param["dDtConclusaoAte"] = jtxt(ate);
                              });
        consulta.progresso = progresso;
        consulta.aPagina = [&](const JsonValue& reply, int pagina) {
            // Takes the orders from whichever member is a list of objects, without relying on its
            // name.
            for (int m = 0; m < reply.size() && !achou; ++m) {
                if (!fListaDeObjetos(&reply.at(m))) continue;
                for (const JsonValue& ordem : reply.at(m).items()) {
                    if (!ordem.isObject()) continue;
                    if (!numero.isEmpty()) {
                        const QString cNumOP = fJStr(fJObj(&ordem, QStringLiteral("identificacao")),
                                                     QStringLiteral("cNumOP"));
                        if (!fMesmoNumOP(cNumOP, numero)) continue;
                        // Set before the row is built so that the matching order is still stored;
                        // afterwards it ends both loops and the paging.
                        achou = true;
                    }
                    // Counts kept orders only and runs on across pages, so op_seq has no gaps and
                    // does not restart on a new page.
                    ++n;
                    std::unique_ptr<TLinhaOmie> linha = tabelaCab.NovaLinha(JsonValue::object());
                    tabelaCab.SetValor(*linha, QStringLiteral("op_seq"), QString::number(n));
                    SeparaOP separa(tabelaCab, *linha);
                    // Must run before the item rows are built: it fills both the gathered items
                    // and the order code that each item row repeats.
                    separa.separa(ordem, QString());
                    tabelaCab.Linhas().push_back(std::move(linha));
                    if (itens) {
                        QString listaAnterior;
                        int seq = 0;
                        for (const auto& [lista, item] : separa.itens) {
                            // Numbering restarts when the list name changes: two objects of
                            // "itens" followed by one of "etapas" get 1, 2, 1.
                            seq = lista == listaAnterior ? seq + 1 : 1;
                            listaAnterior = lista;
                            auto linhaItem = tabelaItens.NovaLinha(JsonValue::object());
                            tabelaItens.SetValor(*linhaItem, QStringLiteral("op_seq"),
                                                 QString::number(n));
                            tabelaItens.SetValor(*linhaItem, QStringLiteral("nCodOP"),
                                                 separa.codigo);
                            tabelaItens.SetValor(*linhaItem, QStringLiteral("lista"), lista);
                            tabelaItens.SetValor(*linhaItem, QStringLiteral("item_seq"),
                                                 QString::number(seq));
                            tabelaItens.AdicionaCampos(*linhaItem, *item);
                            tabelaItens.Linhas().push_back(std::move(linhaItem));
                        }
                    }
                    if (achou) break;
                }
            }
            // The page limit stops before the next page, ahead of its progress call.
            return !achou && !(limitePaginas >= 1 && pagina >= limitePaginas);
        };
        fOmieFalhaPaginas(fOmiePaginas(consulta));
    }

    tabelaCab.PreencheDataSet(cabecalhos, {QStringLiteral("op_seq")});
    if (itens)
        tabelaItens.PreencheDataSet(*itens, {QStringLiteral("op_seq"), QStringLiteral("nCodOP"),
                                             QStringLiteral("lista"), QStringLiteral("item_seq")});
}

std::unique_ptr<TClientDataSet> fGetOrdemProducaoNumeroJSON(const QString& numero,
                                                            const QString& key,
                                                            const QString& secret,
                                                            int limitePaginas,
                                                            const TOmieProgresso& progresso) {
    auto dataSet = std::make_unique<TClientDataSet>();
    const QString n = numero.trimmed();
    // An empty number means "no filter" to pOrdensProducao and would list every order, so a blank
    // one is passed with limit -1, which sends nothing but still creates op_seq.
    if (n.isEmpty())
        pOrdensProducao({}, {}, key, secret, *dataSet, nullptr, n, -1, progresso);
    else
        pOrdensProducao({}, {}, key, secret, *dataSet, nullptr, n, limitePaginas, progresso);
    return dataSet;
}

}  // namespace zefra
