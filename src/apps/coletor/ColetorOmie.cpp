// The ERP side of the stock count: its transport, the stock locations, the
// products and positions loaded into PRODUTO_OMIE, and the comparison that
// fills the count list.
#include <QHash>
#include <exception>

#include "apps/coletor/Coletor.h"
#include "apps/coletor/ContagemColetor.h"
#include "apps/coletor/TabelasColetor.h"
#include "core/UDM.h"
#include "core/UFuncoes.h"
#include "erp/soap/registers/SOAPConsultaEstoque.h"
#include "erp/soap/registers/SOAPLocalEstoque.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "erp/soap/registers/SOAPResumoEstoque.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/ui/UserInterface.h"

namespace zefra::coletor {

namespace {

// Serves both as the highest page asked for and as the mark of a total that is not known yet.
constexpr int kPaginaLimite = 9999;

QString failureText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// "(página 2 de 3)", or "(página 1)" while the total is not known.
QString pagina(int page, qint64 total) {
    // A total of zero or less is no more useful to the reader than an unknown one, so both show
    // the page alone.
    return total >= kPaginaLimite || total <= 0
               ? QStringLiteral("(página %1)").arg(page)
               : QStringLiteral("(página %1 de %2)").arg(page).arg(total);
}

// The promise that nothing was compared holds because the callers report before the count list is
// filled, and their false result ends the reading.
void pararLeitura(const QString& what) {
    ShowMessage(what + QStringLiteral("\n\nA leitura foi interrompida e nada foi comparado."));
}

// Reads an ERP list page by page: `ask` requests one page and returns its
// page total, or nothing for the ERP's "no records" (the end of the list).
// Stops after the page the total names, or after the first page when the
// total is the limit or more. A failed page ends the reading with its text.
template <class Ask>
bool paginar(const QString& progressText, const QString& what,
             const std::function<void(const QString&, int, int)>& progress, Ask&& ask) {
    // Starting at the limit means "not known yet", which the progress call below passes on as a
    // total of 0.
    qint64 total = kPaginaLimite;
    for (int page = 1; page <= kPaginaLimite; ++page) {
        progress(progressText, page, total >= kPaginaLimite ? 0 : static_cast<int>(total));
        // Stays empty when the ERP answers with its "no records" fault, and that is what ends the
        // loop without an error.
        std::optional<qint64> answered;
        try {
            answered = ask(page);
        } catch (const soap::ESOAPFault& e) {
            if (!fSemRegistros(e)) {
                pararLeitura(QStringLiteral("Falha ao carregar %1 do Omie %2:\n\n%3")
                                 .arg(what, pagina(page, total), e.text()));
                return false;
            }
        } catch (const EDatabaseError& e) {
            // Caught apart from the general case so that the user can tell a local table failure
            // from an ERP one.
            pararLeitura(
                QStringLiteral("Falha ao gravar %1 do Omie na tabela PRODUTO_OMIE %2:\n\n%3")
                    .arg(what, pagina(page, total), e.text()));
            return false;
        } catch (const std::exception& e) {
            pararLeitura(QStringLiteral("Falha ao carregar %1 do Omie %2:\n\n%3")
                             .arg(what, pagina(page, total), failureText(e)));
            return false;
        }
        if (!answered) return true;  // no records on this page: the list ended
        // The total is taken again from each page. With a total of 3 the loop ends after page 3;
        // with 0 it ends after page 1.
        total = *answered;
        if (total >= kPaginaLimite || page >= total) return true;
    }
    return true;
}

}  // namespace

void TColetor::InserirChave() {
    // Each caller runs this right before its request, so every request gets a transport of its own
    // and objHTTPRIO refers to the latest one.
    objHTTPRIO = fNovoTransporteSOAP<SOAPResumoEstoque::APP_KEY, SOAPResumoEstoque::APP_SECRET>(0);
}

// Does not use paginar, because a failed page here is skipped instead of ending the list: with 3
// pages and a failure on page 2, page 3 is still asked for and its locations are kept.
std::vector<LocalEstoque> TColetor::pLocaisEstoque() {
    using namespace SOAPLocalEstoque;
    std::vector<LocalEstoque> out;
    qint64 total = kPaginaLimite;
    for (int page = 1; page <= kPaginaLimite; ++page) {
        // If page 1 brought no total, the total is still at the limit when page 2 comes up, and
        // the loop ends there. Without that test a server that is down would be asked, and would
        // show a message, thousands of times.
        if (page > total || (page == 2 && total == kPaginaLimite)) break;
        InserirChave();
        locaisListarRequest request;
        request.SetnPagina(page);
        request.SetnRegPorPagina(50);
        std::unique_ptr<locaisListarResponse> reply;
        try {
            reply = GetLocalEstoqueSoap(false, QString(), objHTTPRIO)->ListarLocaisEstoque(request);
        } catch (const soap::ESOAPFault& e) {
            // The "no records" fault is not shown to the user, since it only means that the page
            // is empty.
            if (!fSemRegistros(e))
                ShowMessage(
                    QStringLiteral("Falha ao carregar os locais de estoque do Omie %1:\n\n%2")
                        .arg(pagina(page, total), e.text()));
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("Falha ao carregar os locais de estoque do Omie %1:\n\n%2")
                            .arg(pagina(page, total), failureText(e)));
        }
        // The total of the last page that answered stays in force after a failure.
        if (!reply) continue;
        total = reply->nTotPaginas();
        // Only a location marked "S" as inactive is dropped; any other value keeps it in the list.
        for (const locaisEncontrados& l : reply->locaisEncontrados())
            if (l.inativo() != QLatin1String("S"))
                out.push_back({l.codigo_local_estoque(), l.descricao()});
    }
    return out;
}

bool TColetor::pLerProdutosColetados(const PedidoLeitura& pedido) {
    // The order matters: both loads write to PRODUTO_OMIE, and the comparison then looks the codes
    // up there. The && stops at the first step that fails, so codes are not compared against a
    // table that is only partly loaded.
    return pCarregarProdutos() && pCarregarPosicoes(pedido.data, fIdLocal(pedido.itemLocal)) &&
           pConferirCodigos(pedido.acao);
}

bool TColetor::pCarregarProdutos() {
    using namespace SOAPProdutosCadastro;
    auto progress = [this](const QString& t, int c, int n) { pMsgTela(t, c, n); };
    // paginar drives the pages and reports failures; the lambda fetches one page, stores it and
    // returns the page total. Pages stored before a failure stay in the table, but the comparison
    // is not reached.
    return paginar(
        QStringLiteral("Carregando produtos do Omie"), QStringLiteral("os produtos"), progress,
        [&](int page) -> std::optional<qint64> {
            InserirChave();
            produto_servico_list_request request;
            request.Setpagina(page);
            request.Setregistros_por_pagina(100);
            request.Setapenas_importado_api(QStringLiteral("N"));
            request.Setfiltrar_apenas_omiepdv(QStringLiteral("N"));
            request.Setfiltrar_apenas_pdv(QStringLiteral("N"));
            request.Setexibir_caracteristicas(QStringLiteral("N"));
            request.Setinativo(QStringLiteral("N"));
            std::unique_ptr<produto_servico_listfull_response> reply =
                GetProdutosCadastroSoap(false, QString(), objHTTPRIO)->ListarProdutos(request);
            // The connection is checked after the ERP has answered, just before it is needed. The
            // EDatabaseError makes paginar report a problem with the table and not with the ERP.
            dm_.PConnectDB();
            if (!dm_.ZConnect->Connected())
                throw EDatabaseError(QStringLiteral("Sem conexão com o banco de dados local."));
            pEmTransacao(dm_, [&] {
                // The code is cut to 60 characters, the width of the codigo field in the count
                // list.
                for (const produto_servico_cadastro& p : reply->produto_servico_cadastro())
                    pGravarProdutoOmie(dm_, QString::number(p.codigo_produto()),
                                       p.codigo().left(60), p.ean(),
                                       fDecodeUTF8(p.descricao().left(200)));
            });
            dm_.PCommitDB();
            return reply->total_de_paginas();
        });
}

bool TColetor::pCarregarPosicoes(const QString& data, qint64 local) {
    using namespace SOAPConsultaEstoque;
    dm_.PConnectDB();
    auto progress = [this](const QString& t, int c, int n) { pMsgTela(t, c, n); };
    // Loads cost and balance for a single location on the date of the count, so the comparison
    // uses the stock as it stood then and not today's.
    const bool ok = paginar(
        QStringLiteral("Carregando custo (CMC) e estoque dos produtos do Omie"),
        QStringLiteral("as posições de estoque"), progress, [&](int page) -> std::optional<qint64> {
            InserirChave();
            ListarEstPosRequest request;
            request.SetnPagina(page);
            request.SetnRegPorPagina(100);
            request.SetdDataPosicao(data);
            request.SetcExibeTodos(QStringLiteral("N"));
            request.Setcodigo_local_estoque(local);
            std::unique_ptr<ListarEstPosResponse> reply =
                GetConsultaEstoqueSoap(false, QString(), objHTTPRIO)->ListarPosEstoque(request);
            if (!dm_.ZConnect->Connected())
                throw EDatabaseError(QStringLiteral("Sem conexão com o banco de dados local."));
            pEmTransacao(dm_, [&] {
                for (const produtos& p : reply->produtos()) {
                    // A balance the ERP leaves out is passed on as absent, so pGravarPosicaoOmie
                    // can tell it from a balance of zero.
                    std::optional<Currency> saldo;
                    if (p.nSaldo()) saldo = fTXSDecimalToCurr(decimalText(p.nSaldo()));
                    pGravarPosicaoOmie(dm_, QString::number(p.nCodProd()),
                                       fTXSDecimalToCurr(decimalText(p.nCMC())), saldo);
                }
            });
            return reply->nTotPaginas();
        });
    // Runs after a failed load as well as after a complete one; the result kept in ok still tells
    // the caller to stop.
    dm_.PCommitDB();
    return ok;
}

// Works in two passes. The first looks up each file row and gathers the matches in contagem; the
// second turns the resulting lines into rows of the count list. The lines are computed only after
// the last file row, because several codes of the file may lead to the same product.
bool TColetor::pConferirCodigos(int acao) {
    TClientDataSet& arq = *cdsArq_;
    ContagemColetor contagem;
    const int n = arq.RecordCount();
    int k = 0;
    arq.DisableControls();
    for (arq.First(); !arq.Eof(); arq.Next()) {
        const QString codigo = arq.FieldByName(QStringLiteral("IMP_CODIGO")).AsString();
        pMsgTela(QStringLiteral("Consultando produto no Omie: ") + codigo, ++k, n);
        dm_.PConnectDB();
        std::vector<ProdutoOmie> found;
        // An empty code would match every product without an EAN.
        if (!codigo.trimmed().isEmpty()) {
            try {
                found = fProdutosDoCodigo(dm_, codigo);
            } catch (const EDatabaseError& e) {
                // The controls were disabled before the loop, so this early return has to enable
                // them again.
                arq.EnableControls();
                pararLeitura(QStringLiteral("Falha ao consultar o código %1 na tabela "
                                            "PRODUTO_OMIE:\n\n%2")
                                 .arg(codigo, e.text()));
                return false;
            }
        }
        // A row without a match is left untouched; LendoDados marks it as not found afterwards.
        if (found.empty()) continue;
        // Every product found goes into the count, while the file row has room for one and shows
        // the last of them.
        contagem.adicionar(codigo, arq.FieldByName(QStringLiteral("IMP_QUANTIDADE")).AsCurrency(),
                           arq.FieldByName(QStringLiteral("IMP_CUSTO")).AsCurrency(), found);
        arq.Edit();
        arq.FieldByName(QStringLiteral("CODIGO_OMIE")).setAsString(found.back().codigoOmie);
        arq.FieldByName(QStringLiteral("CODIGO")).setAsString(found.back().codigo);
        // The status warns that the code fits more than one product, which the single code shown
        // in the row would hide.
        if (found.size() > 1) arq.FieldByName(QStringLiteral("STATUS")).setAsString(kCodigoAmbiguo);
        arq.Post();
    }
    arq.First();
    arq.EnableControls();

    // The cast does no range check; it relies on fConferirLeitura having limited the action. The
    // lines stay in linhas_ for pGravarItensColetados.
    linhas_ = contagem.linhas(static_cast<Acao>(acao));
    TClientDataSet& itens = *cdsItens_;
    itens.DisableControls();
    k = 0;
    for (const LinhaContagem& l : linhas_) {
        pMsgTela(QStringLiteral("Analisando saldo estoque - ") + l.codigo, ++k,
                 static_cast<int>(linhas_.size()));
        // AJU_ACAO and AJU_QTD are not set here; pAjustarLinha fills them once the ERP accepts an
        // adjustment.
        itens.Append();
        auto set = [&](const char* name, const QString& v) {
            itens.FieldByName(QString::fromLatin1(name)).setAsString(v);
        };
        auto money = [&](const char* name, Currency v) {
            itens.FieldByName(QString::fromLatin1(name)).setAsCurrency(v);
        };
        set("codigo_omie", l.codigoOmie);
        set("codigo", l.codigo);
        set("descricao", l.descricao);
        set("ean", l.ean);
        money("custo_medio", l.custoMedio);
        money("saldo_estoque", l.saldo);
        money("qtd_coletada", l.coletada);
        money("qtd_diferenca", l.diferenca);
        money("dar_entrada", l.entrada);
        money("dar_saida", l.saida);
        money("saldo_apos_processar", l.futuro);
        set("status", l.status);
        set("codomie_ajuste", QString());
        set("IMP_CODIGO", l.impCodigo);
        money("IMP_CUSTO", l.impCusto);
        itens.Post();
    }
    itens.First();
    itens.EnableControls();
    arq.First();
    pMsgTela(QString());
    return true;
}

void TColetor::pGravarItensColetados() {
    pMsgTela(QStringLiteral("Criando tabela temporária dos itens coletados"));
    dm_.PConnectDB();
    QStringList failures;
    auto gravar = [&] {
        // Each row has its own try, so one that cannot be written is noted and the loop goes on to
        // the next.
        for (const LinhaContagem& l : linhas_) {
            try {
                pGravarProdutoColetado(dm_, {l.impCodigo, l.coletada, l.impCusto, l.codigoOmie,
                                             l.codigo, l.ean, l.descricao, l.custoMedio, l.saldo});
            } catch (const EDatabaseError& e) {
                failures << e.text();
            }
        }
    };
    // The outer try catches database errors raised around the rows, for example by the transaction
    // itself, so that they do not escape from LendoDados.
    try {
        if (dm_.ZConnect->Connected())
            pEmTransacao(dm_, gravar);
        else
            failures << QStringLiteral("Sem conexão com o banco de dados local.");
    } catch (const EDatabaseError& e) {
        failures << e.text();
    }
    // The comparison stands; only the product list export reads this table.
    if (!failures.isEmpty())
        ShowMessage(QStringLiteral("Falha ao gravar %1 item(ns) na tabela PRODUTO_COLETOR; a "
                                   "lista de produtos (CSV) ficará incompleta:\n\n%2")
                        .arg(failures.size())
                        .arg(failures.front()));
}

}  // namespace zefra::coletor
