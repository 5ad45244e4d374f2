// Every list of the document services called through its binding over HTTPS,
// page by page until the ERP's no-records fault, against the simulator.
#include <gtest/gtest.h>

#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/documents/SOAPContratos.h"
#include "erp/soap/documents/SOAPCupomFiscal.h"
#include "erp/soap/documents/SOAPEtapasFaturamento.h"
#include "erp/soap/documents/SOAPNFConsultar.h"
#include "erp/soap/documents/SOAPNFEntrada.h"
#include "erp/soap/documents/SOAPOrdemProducao.h"
#include "erp/soap/documents/SOAPOrdemServico.h"
#include "erp/soap/documents/SOAPPedidoCompra.h"
#include "erp/soap/documents/SOAPPedidoVenda.h"
#include "erp/soap/documents/SOAPTabelaPreco.h"
#include "erp/soap/registers/SOAPEmpresa.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {
namespace {

// A transport with the key headers of the binding M.
#define RIO(M) fNovoTransporteSOAP<M::APP_KEY, M::APP_SECRET>(0)

// A service without a factory, bound as a caller of it would bind it.
template <class Interface>
std::unique_ptr<Interface> bind(const soap::SoapModuleDesc& module,
                                std::shared_ptr<THTTPRIO> transport) {
    // The leading arguments match those the tests hand to the factories, so a service bound here
    // and one obtained from its factory start out alike. The transport arrives by value, and
    // moving it hands this copy of the shared pointer on to the binding.
    return bindService<Interface>(module, false, QString(), std::move(transport));
}

// Asks page 1, 2, ... until the ERP answers that there are no records for the
// page; returns how many pages were answered.
template <class Call>
int pagesUntilNoRecords(Call call) {
    // Twenty pages is far above what any list here holds. The bound makes a service that keeps
    // answering, for example because it ignores the page number, end as a test failure instead of
    // an endless loop.
    for (int page = 1; page <= 20; ++page) {
        try {
            // The call has to let the fault escape. A lambda that stores or counts its answer does
            // so after the service has returned, so a page that faults leaves neither an entry nor
            // a partial count behind.
            call(page);
        } catch (const soap::ESOAPFault& f) {
            // These are EXPECT checks because an ASSERT cannot be used in a function that returns
            // a value. A different fault is therefore reported and still ends the paging, while an
            // exception of another type passes through to the test.
            EXPECT_EQ(f.faultCode(), "SOAP-ENV:Client-5113");
            // The text names the page, so the comparison also proves that the fault belongs to the
            // page just asked for and not to an earlier one.
            EXPECT_EQ(f.text(),
                      QStringLiteral("ERROR: Não existem registros para a página [%1]!").arg(page));
            // The page that faulted is not counted: a fault on page 3 returns 2, and one on page 1
            // returns 0, which is how an empty list shows.
            return page - 1;
        }
    }
    ADD_FAILURE() << "no end of the list";
    // A negative count equals no expected number of pages, so the caller's own comparison fails
    // too, and those written with ASSERT stop before they index into the pages.
    return -1;
}

// Decimals are compared as text so that the digits themselves are checked and not just the value:
// a quantity is expected as "5" while a price keeps its trailing zero as "10.50".
QString text(const TXSDecimal* d) {
    return decimalText(d);
}

// Adds nothing to the fixture it derives from and exists to give these tests their own suite name.
// The simulator, the host name and the closing well-formedness check are inherited.
class DocumentLists : public test::SoapSimTest {};

// Follows the order list twice with the same date filter, first in one large page and then in
// pages of two, so that the total must come out the same however the list is cut.
TEST_F(DocumentLists, OrdersForTheCommissionReport) {
    using namespace SOAPPedidoVenda;
    // The vector owns the answers, and the references taken further down point into them, so it
    // has to outlive every check on an order.
    std::vector<std::unique_ptr<pvpListarResponse>> pages;
    const int answered = pagesUntilNoRecords([&](int page) {
        pvpListarRequest request;
        request.Setpagina(page);
        request.Setregistros_por_pagina(50);
        request.Setfiltrar_por_data_de(QStringLiteral("01/12/2026"));
        // Each page gets a fresh transport and binding. The temporary binding lives until the end
        // of the statement, which is long enough for the call, and the returned answer is owned
        // separately.
        pages.push_back(GetPedidoVendaProdutoSoap(false, QString(), RIO(SOAPPedidoVenda))
                            ->ListarPedidos(request));
    });
    // This has to stop the test on failure, because the next line dereferences the first page.
    ASSERT_EQ(answered, 1);
    const pvpListarResponse& r = *pages[0];
    EXPECT_EQ(r.pagina(), 1);
    EXPECT_EQ(r.total_de_paginas(), 1);
    EXPECT_EQ(r.total_de_registros(), 4);  // the November order is before the date
    ASSERT_EQ(r.pedido_venda_produto().size(), 4);

    const pedido_venda_produto& first = *r.pedido_venda_produto()[0];
    // A nested group is reached through a pointer that is null when the group is absent, so the
    // header is asserted before its fields are read.
    ASSERT_NE(first.cabecalho(), nullptr);
    EXPECT_EQ(first.cabecalho()->codigo_pedido(), 2487001);
    EXPECT_EQ(first.cabecalho()->numero_pedido(), "000000000001287");
    EXPECT_EQ(first.cabecalho()->codigo_cliente(), 2486050);
    EXPECT_EQ(first.informacoes_adicionais()->codVend(), 2486010);
    EXPECT_EQ(first.infoCadastro()->dInc(), "01/12/2026");
    EXPECT_EQ(first.infoCadastro()->dFat(), "02/12/2026");
    ASSERT_EQ(first.det().size(), 2);
    EXPECT_EQ(first.det()[0]->produto()->codigo(), "PRD00001");
    EXPECT_EQ(text(first.det()[0]->produto()->quantidade()), "5");
    EXPECT_EQ(text(first.det()[0]->produto()->valor_unitario()), "10.50");
    EXPECT_EQ(text(first.det()[0]->imposto()->icms()->aliq_icms()), "18");
    // The second item came without a tax group, which shows as a null pointer. Code that walks the
    // items has to test for it before asking for a rate.
    EXPECT_EQ(first.det()[1]->imposto(), nullptr);
    // Here the list element is missing altogether, unlike the empty instalment list of the second
    // order below. The Specified flag is what tells the two apart.
    EXPECT_FALSE(first.departamentos_Specified());
    // An empty group arrives as an empty list; an order not billed has an empty date.
    const pedido_venda_produto& second = *r.pedido_venda_produto()[1];
    EXPECT_TRUE(second.lista_parcelas()->parcela_Specified());
    EXPECT_TRUE(second.lista_parcelas()->parcela().isEmpty());
    EXPECT_EQ(second.frete(), nullptr);
    // The group itself is present and only its billing date is blank, so an unbilled order is
    // recognised by the text and not by a null pointer.
    EXPECT_EQ(r.pedido_venda_produto()[2]->infoCadastro()->dFat(), "");

    const std::vector<erpsim::SoapCall> calls = sim.callsOf(QStringLiteral("ListarPedidos"));
    // The simulator also records the call that ended in a fault: page 1 was answered and page 2
    // was refused, which makes two calls for one page of orders.
    ASSERT_EQ(calls.size(), 2u);
    // Only the three properties that were set travel. Those left alone are omitted from the
    // request and not sent empty.
    EXPECT_EQ(calls[0].partElements,
              (QStringList{"pagina", "registros_por_pagina", "filtrar_por_data_de"}));
    // For this service the key headers use an https namespace while the SOAP action below is built
    // on http. Both are identifiers that must match literally, so neither scheme may be changed to
    // agree with the other.
    EXPECT_EQ(calls[0].keyNamespace, "https://" + host() + "/api/v1/produtos/pedido/");
    // The action is sent inside quotation marks and is the service namespace with the operation
    // name appended directly, so "?WSDL" and "ListarPedidos" run together without a separator.
    EXPECT_EQ(calls[0].soapAction,
              "\"http://" + host().toUtf8() + "/api/v1/produtos/pedido/?WSDLListarPedidos\"");
    EXPECT_EQ(calls[1].partValue(QStringLiteral("pagina")), "2");

    // Smaller pages: two of two orders, then the fault.
    sim.clearCalls();
    // Counts orders across the pages: 2 from the first and 2 from the second. The third call
    // throws before the addition takes place, so the count stays at 4.
    int count = 0;
    EXPECT_EQ(pagesUntilNoRecords([&](int page) {
                  pvpListarRequest request;
                  request.Setpagina(page);
                  request.Setregistros_por_pagina(2);
                  request.Setfiltrar_por_data_de(QStringLiteral("01/12/2026"));
                  // The answer is a temporary that is released at the end of this statement, so
                  // only the size is taken from it and no reference is kept.
                  count += GetPedidoVendaProdutoSoap(false, QString(), RIO(SOAPPedidoVenda))
                               ->ListarPedidos(request)
                               ->pedido_venda_produto()
                               .size();
              }),
              2);
    EXPECT_EQ(count, 4);
    expectWellFormed();
}

TEST_F(DocumentLists, InvoicesOfADayInBothDirectionsForTheImsExport) {
    using namespace SOAPNFConsultar;
    // As the IMS export asks: one day, a direction, with the company binding's headers.
    auto listDay = [&](const char* direction, int perPage, const char* day,
                       std::vector<std::unique_ptr<nfListarResponse>>& pages) {
        // Captures by reference work here because the inner lambda is finished before listDay
        // returns. Answers are appended to the caller's vector, which is not emptied first.
        return pagesUntilNoRecords([&](int page) {
            nfListarRequest request;
            request.Setpagina(page);
            request.Setregistros_por_pagina(perPage);
            // The same day is both the start and the end of the range, which limits the list to
            // that single date.
            request.SetdEmiInicial(QString::fromLatin1(day));
            request.SetdEmiFinal(QString::fromLatin1(day));
            request.SettpNF(QString::fromLatin1(direction));
            request.Setapenas_importado_api(QStringLiteral("N"));
            request.SetcDetalhesPedido(QStringLiteral("S"));
            // The service is the invoice query, but the transport is built from the keys and
            // header namespace of the company binding. The recorded namespace is checked at the
            // end of this test to prove that the service does not replace it with its own.
            pages.push_back(
                GetNFConsultarSoap(false, QString(), RIO(SOAPEmpresa))->ListarNF(request));
        });
    };

    std::vector<std::unique_ptr<nfListarResponse>> out;
    // Direction "1" brings the outgoing invoices, and "0" further down brings the incoming one.
    // The page size of 100 is above the four invoices of the day, so one page holds them all.
    ASSERT_EQ(listDay("1", 100, "15/12/2026", out), 1);
    ASSERT_EQ(out[0]->nfCadastro().size(), 4);
    const nfCadastro& sale = *out[0]->nfCadastro()[0];
    EXPECT_EQ(sale.ide()->nNF(), "00004567");
    EXPECT_EQ(sale.ide()->serie(), "001");
    // The trailing underscore belongs to the property name alone; the element it stands for is
    // called "mod".
    EXPECT_EQ(sale.ide()->mod_(), "55");
    // An invoice that was not cancelled has an empty cancellation date. The next invoice in the
    // list carries a date in the same field, so a reader has to test the text and cannot go by the
    // presence of the field.
    EXPECT_EQ(sale.ide()->dCan(), "");
    EXPECT_EQ(sale.nfDestInt()->nCodCli(), 2485994);
    EXPECT_EQ(sale.info()->dInc(), "15/12/2026");
    ASSERT_EQ(sale.det().size(), 2);
    const prod& item = *sale.det()[1]->prod();
    EXPECT_EQ(item.cProd(), "PRD00002");
    EXPECT_EQ(item.cEAN(), "7891234500002");
    EXPECT_EQ(item.xProd(), "Tomada 2P+T 10A Branca");
    EXPECT_EQ(item.NCM(), "8536.69.90");
    EXPECT_EQ(text(item.qCom()), "5");
    EXPECT_EQ(text(item.vUnCom()), "25.00");
    EXPECT_EQ(sale.det()[1]->nfProdInt()->nCodProd(), 2485871);
    EXPECT_EQ(sale.compl_()->nIdPedido(), 2486023);
    EXPECT_EQ(sale.titulos().size(), 2);
    // The category share is reached through the order group inside the invoice, and it keeps both
    // decimals as the other amounts do.
    EXPECT_EQ(text(sale.pedido()->Categorias()[0]->nValorDistribuicao()), "225.00");
    // The cancelled and the voided invoice carry their dates; the voided one no items.
    EXPECT_EQ(out[0]->nfCadastro()[1]->ide()->dCan(), "15/12/2026");
    EXPECT_EQ(out[0]->nfCadastro()[2]->ide()->dInut(), "15/12/2026");
    // The item list was sent but holds nothing, so it counts as specified and empty at once. The
    // check after these two shows the other case, a group that was not sent at all.
    EXPECT_TRUE(out[0]->nfCadastro()[2]->det_Specified());
    EXPECT_TRUE(out[0]->nfCadastro()[2]->det().isEmpty());
    EXPECT_FALSE(out[0]->nfCadastro()[3]->compl__Specified());

    // Clearing is needed because listDay appends: without it out[0] would still be the page of
    // outgoing invoices. It also destroys the records behind sale and item, so neither reference
    // may be used from here on.
    out.clear();
    ASSERT_EQ(listDay("0", 50, "15/12/2026", out), 1);
    ASSERT_EQ(out[0]->nfCadastro().size(), 1);
    const nfCadastro& purchase = *out[0]->nfCadastro()[0];
    EXPECT_EQ(purchase.ide()->nNF(), "00012345");
    EXPECT_EQ(purchase.nfDestInt()->nCodCli(), 2486100);
    ASSERT_EQ(purchase.det().size(), 2);
    const prod& bought = *purchase.det()[1]->prod();
    EXPECT_EQ(bought.uCom(), "CX");
    // A discount of nothing is expected as "0", without decimals, although the tax amount next to
    // it has two. The text follows each value and no common format is imposed.
    EXPECT_EQ(text(bought.vDesc()), "0");
    EXPECT_EQ(text(bought.vICMS()), "172.80");
    EXPECT_EQ(text(bought.pICMS()), "18");
    EXPECT_EQ(text(bought.pICMSST()), "22.5");

    // A day without invoices answers the fault at once.
    out.clear();
    // The fault comes on page 1, so the count is 0 and nothing is appended to the vector.
    EXPECT_EQ(listDay("1", 100, "17/12/2026", out), 0);

    const std::vector<erpsim::SoapCall> calls = sim.callsOf(QStringLiteral("ListarNF"));
    ASSERT_FALSE(calls.empty());
    // The order differs from the one in which the properties were set: apenas_importado_api was
    // set after the dates and the direction but is sent third. The sequence comes from the class
    // and not from the caller.
    EXPECT_EQ(calls[0].partElements,
              (QStringList{"pagina", "registros_por_pagina", "apenas_importado_api", "dEmiInicial",
                           "dEmiFinal", "tpNF", "cDetalhesPedido"}));
    // This is the path of the company service, although the call went to the invoice query. It
    // confirms that the headers come from the transport handed in.
    EXPECT_EQ(calls[0].keyNamespace, "http://" + host() + "/api/v1/geral/empresas/");
    expectWellFormed();
}

// Paging elements have other names here than in the order list, nPagina instead of pagina, yet the
// end of the list is reported by the same fault, so the same helper serves both.
TEST_F(DocumentLists, ReceiptItemsOfADay) {
    using namespace SOAPCupomFiscal;
    std::vector<std::unique_ptr<cfcItensResponse>> pages;
    ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                  cfcItensRequest request;
                  request.SetnPagina(page);
                  request.SetnRegPorPagina(100);
                  request.SetdDtEmisDe(QStringLiteral("15/12/2026"));
                  request.SetdDtEmisAte(QStringLiteral("15/12/2026"));
                  pages.push_back(GetCupomFiscalConsultarSoap(false, QString(), RIO(SOAPEmpresa))
                                      ->CuponsItens(request));
              }),
              1);
    const cfcItensResponse& r = *pages[0];
    EXPECT_EQ(r.nPagina(), 1);
    EXPECT_EQ(r.nTotPaginas(), 1);
    EXPECT_EQ(r.nTotRegistros(), 5);
    ASSERT_EQ(r.itens().size(), 5);
    // A line counts as sold only if neither its receipt nor the line itself was cancelled or
    // returned. All four flags must read "N"; of the five lines of the day, two pass.
    int sold = 0;
    for (const itens& i : r.itens())
        if (i.cCupomCancelado() == "N" && i.cCupomDevolvido() == "N" && i.cItemCancelado() == "N" &&
            i.cItemDevolvido() == "N")
            ++sold;
    EXPECT_EQ(sold, 2);
    EXPECT_EQ(r.itens()[0]->idCliente(), 2486099);
    EXPECT_EQ(r.itens()[0]->idProduto(), 2485870);
    EXPECT_EQ(r.itens()[0]->xProd(), "Cabo Azul Flexível 2 m");
    EXPECT_EQ(text(r.itens()[0]->nQuant()), "2");
    EXPECT_EQ(text(r.itens()[0]->vUnit()), "10.50");
    EXPECT_EQ(r.itens()[0]->nSerieCupom(), "001");
    // This line drops out of the count above because of its own flag, which shows that looking at
    // the receipt's flags alone would not be enough.
    EXPECT_EQ(r.itens()[1]->cItemCancelado(), "S");
    EXPECT_EQ(sim.callsOf(QStringLiteral("CuponsItens"))[0].partElements,
              (QStringList{"nPagina", "nRegPorPagina", "dDtEmisDe", "dDtEmisAte"}));
    expectWellFormed();
}

// Each service has a block of its own, so that its using directive ends with it. Without that, a
// name that two bindings share, such as cadastros, would become ambiguous.
TEST_F(DocumentLists, RegisteredServicesAnswerInTheirOwnPagingStyles) {
    {
        using namespace SOAPEtapasFaturamento;
        std::vector<std::unique_ptr<etaproListarResponse>> pages;
        ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                      etaproListarRequest request;
                      request.Setpagina(page);
                      request.Setregistros_por_pagina(50);
                      pages.push_back(
                          bind<EtapasFaturamentoSoap>(soapModule(), RIO(SOAPEtapasFaturamento))
                              ->ListarEtapasFaturamento(request));
                  }),
                  1);
        ASSERT_EQ(pages[0]->cadastros().size(), 4);
        // The first entry has no operation code at all, so code that looks an operation up has to
        // check the flag before it compares codes.
        EXPECT_FALSE(pages[0]->cadastros()[0]->cCodOperacao_Specified());
        const cadastros& sale = *pages[0]->cadastros()[1];
        EXPECT_EQ(sale.cDescOperacao(), "Venda de Produto");
        ASSERT_EQ(sale.etapas().size(), 4);
        // A stage has both a description in use and a standard one, and the two may differ: here
        // "Conferido" stands beside "Faturar".
        EXPECT_EQ(sale.etapas()[2]->cDescricao(), "Conferido");
        EXPECT_EQ(sale.etapas()[2]->cDescrPadrao(), "Faturar");
        EXPECT_FALSE(pages[0]->cadastros()[2]->etapas_Specified());
    }
    {
        using namespace SOAPNFEntrada;
        std::vector<std::unique_ptr<neListarResponse>> pages;
        ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                      neListarRequest request;
                      request.SetnPagina(page);
                      // Three notes in pages of two give a full first page and a second page with
                      // the one that is left, so the counters below can be told apart.
                      request.SetnRegistrosPorPagina(2);
                      pages.push_back(bind<NotaEntradaSoap>(soapModule(), RIO(SOAPNFEntrada))
                                          ->ListarNotaEnt(request));
                  }),
                  2);
        EXPECT_EQ(pages[0]->nTotalPaginas(), 2);
        // nRegistros counts the notes on this page, while nTotalRegistros counts the whole list: 2
        // against 3 here.
        EXPECT_EQ(pages[0]->nRegistros(), 2);
        EXPECT_EQ(pages[0]->nTotalRegistros(), 3);
        EXPECT_EQ(pages[1]->nPagina(), 2);
        ASSERT_EQ(pages[1]->notas().size(), 1);
        const notas& first = *pages[0]->notas()[0];
        EXPECT_EQ(first.cabec()->cNumeroNotaEnt(), "00012345");
        EXPECT_EQ(text(first.totais()->nTotalNotaEnt()), "4761.06");
        ASSERT_EQ(first.produtos().size(), 2);
        EXPECT_EQ(text(first.produtos()[0]->ICMS()->nAliq()), "12");
        // The group is present and its element blank, whereas the costs of the second item below
        // are missing as a group and give a null pointer.
        EXPECT_EQ(first.produtos()[0]->ICMS_SN()->cModBCSN(), "");
        EXPECT_EQ(first.produtos()[0]->infAdicItem()->nItemPedCompra(), 1);
        EXPECT_EQ(first.produtos()[1]->ICMS_ST()->cModBCST(), "4");
        EXPECT_EQ(first.produtos()[1]->custos(), nullptr);
        EXPECT_TRUE(first.infAdic()->nfRelacionada()->nrNF().isEmpty());
        EXPECT_EQ(first.email()->cEmail(), "compras@exemplo.com.br");
        EXPECT_EQ(pages[0]->notas()[1]->departamentos()->cCodDepto(), "");
    }
    {
        using namespace SOAPPedidoCompra;
        std::vector<std::unique_ptr<com_pedido_pesquisar_response>> pages;
        ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                      com_pedido_pesquisar_request request;
                      request.SetnPagina(page);
                      request.SetnRegsPorPagina(2);
                      // The answer of this search echoes its request, so these values are compared
                      // again further down as they come back on the second page.
                      request.SetlExibirPedidosPendentes(QStringLiteral("S"));
                      request.SetdDataInicial(QStringLiteral("01/12/2026"));
                      request.SetdDataFinal(QStringLiteral("31/12/2026"));
                      pages.push_back(bind<PedidoCompraSoap>(soapModule(), RIO(SOAPPedidoCompra))
                                          ->PesquisarPedCompra(request));
                  }),
                  2);
        // The answer repeats the request's elements before its two counters.
        EXPECT_EQ(pages[1]->nPagina(), 2);
        EXPECT_EQ(pages[1]->nRegsPorPagina(), 2);
        EXPECT_EQ(pages[1]->lExibirPedidosPendentes(), "S");
        EXPECT_EQ(pages[1]->dDataFinal(), "31/12/2026");
        // This property was never set in the request, and the echo leaves it unspecified instead
        // of filling in a default.
        EXPECT_FALSE(pages[1]->lApenasImportadoApi_Specified());
        EXPECT_EQ(pages[0]->nTotalPaginas(), 2);
        EXPECT_EQ(pages[0]->nTotalRegistros(), 3);
        const pedidos_pesquisa& order = *pages[0]->pedidos_pesquisa()[0];
        EXPECT_EQ(order.cabecalho_consulta()->cNumero(), "778");
        EXPECT_EQ(text(order.produtos_consulta()[0]->nValMerc()), "3798.00");
        EXPECT_EQ(order.parcelas_consulta()[1]->dVencto(), "13/02/2027");
        EXPECT_EQ(pages[0]->pedidos_pesquisa()[1]->cabecalho_consulta()->nCodIntCC(),
                  "CC-PRINCIPAL");
        // With two orders to a page, the third order is the first entry of the second page. It has
        // no freight group, hence the null pointer.
        EXPECT_EQ(pages[1]->pedidos_pesquisa()[0]->frete_consulta(), nullptr);
    }
    {
        using namespace SOAPTabelaPreco;
        std::vector<std::unique_ptr<tprListarResponse>> pages;
        ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                      tprListarRequest request;
                      request.SetnPagina(page);
                      request.SetnRegPorPagina(50);
                      pages.push_back(bind<TabelaPrecosSoap>(soapModule(), RIO(SOAPTabelaPreco))
                                          ->ListarTabelasPreco(request));
                  }),
                  1);
        EXPECT_EQ(pages[0]->nTotRegistros(), 3);
        ASSERT_EQ(pages[0]->listaTabelasPreco().size(), 3);
        EXPECT_EQ(pages[0]->listaTabelasPreco()[0]->clientes()->cTag(), "ATACADO");
        EXPECT_EQ(text(pages[0]->listaTabelasPreco()[0]->outrasInfo()->nPercDesconto()), "8");
        EXPECT_EQ(pages[0]->listaTabelasPreco()[1]->caracteristicas()->dDtFinal(), "31/12/2026");
        // A table that is not active is listed all the same, so a caller that wants only active
        // ones has to look at this flag.
        EXPECT_EQ(pages[0]->listaTabelasPreco()[2]->cAtiva(), "N");
    }
    {
        using namespace SOAPOrdemProducao;
        std::vector<std::unique_ptr<copListarResponse>> pages;
        ASSERT_EQ(pagesUntilNoRecords([&](int page) {
                      copListarRequest request;
                      request.Setpagina(page);
                      // Three production orders in pages of two need two pages, and both checks on
                      // single orders below use the first page.
                      request.Setregistros_por_pagina(2);
                      pages.push_back(bind<OrdemProducaoSoap>(soapModule(), RIO(SOAPOrdemProducao))
                                          ->ListarOrdemProducao(request));
                  }),
                  2);
        EXPECT_EQ(pages[0]->total_de_registros(), 3);
        const cadastros& op = *pages[0]->cadastros()[1];
        EXPECT_EQ(op.identificacao()->cNumOP(), "000000000000042");
        EXPECT_EQ(text(op.identificacao()->nQtde()), "12.5");
        EXPECT_EQ(op.outrasInf()->cConcluida(), "S");
        EXPECT_EQ(pages[0]->cadastros()[0]->identificacao()->codigo_local_estoque(), 4152890);
    }
    {
        using namespace SOAPOrdemServico;
        std::vector<std::unique_ptr<osListarResponse>> pages;
        ASSERT_EQ(
            pagesUntilNoRecords([&](int page) {
                osListarRequest request;
                request.Setpagina(page);
                request.Setregistros_por_pagina(50);
                pages.push_back(
                    bind<OrdemServicoSoap>(soapModule(), RIO(SOAPOrdemServico))->ListarOS(request));
            }),
            1);
        ASSERT_EQ(pages[0]->osCadastro().size(), 2);
        const osCadastro& os = *pages[0]->osCadastro()[0];
        EXPECT_EQ(os.Cabecalho()->cNumOS(), "000000000000101");
        EXPECT_EQ(text(os.ServicosPrestados()[0]->impostos()->nAliqISS()), "5");
        EXPECT_EQ(os.Email()->cEnviarPara(), "financeiro@horizonte.com.br");
        // The second service order comes without any services, so indexing its list as is done for
        // the first one would go out of range.
        EXPECT_TRUE(pages[0]->osCadastro()[1]->ServicosPrestados().isEmpty());
        // The request carries filtrar_por_codigo although the test sets only the two paging
        // values, unlike the order list, where unset elements are left out.
        EXPECT_EQ(sim.callsOf(QStringLiteral("ListarOS"))[0].partElements,
                  (QStringList{"pagina", "registros_por_pagina", "filtrar_por_codigo"}));
    }
    {
        using namespace SOAPContratos;
        std::vector<std::unique_ptr<csListarResponse>> pages;
        ASSERT_EQ(
            pagesUntilNoRecords([&](int page) {
                csListarRequest request;
                request.Setpagina(page);
                // One contract to a page puts the two contracts on separate pages, which is why
                // the second one is read from pages[1] at index 0.
                request.Setregistros_por_pagina(1);
                pages.push_back(
                    bind<ContratoSoap>(soapModule(), RIO(SOAPContratos))->ListarContratos(request));
            }),
            2);
        const contratoCadastro& ctr = *pages[0]->contratoCadastro()[0];
        EXPECT_EQ(ctr.cabecalho()->cNumCtr(), "0007/2026");
        EXPECT_EQ(ctr.vencTextos()->cDiaIni(), 1);
        EXPECT_EQ(ctr.vencTextos()->cDiaFim(), 31);
        EXPECT_EQ(text(ctr.itensContrato()[0]->itemLeiTranspImp()->aliMunicipal()), "2.5");
        // The group of expenses is there but the list inside it is not. The pointer can therefore
        // be followed, and the flag has to be asked of the inner list.
        EXPECT_FALSE(ctr.despesasReembolsaveis()->despesaReembolsavel_Specified());
        const contratoCadastro& other = *pages[1]->contratoCadastro()[0];
        ASSERT_EQ(other.despesasReembolsaveis()->despesaReembolsavel().size(), 1);
        EXPECT_EQ(text(other.despesasReembolsaveis()->despesaReembolsavel()[0]->nValorReemb()),
                  "42.80");
    }
    expectWellFormed();
}

TEST_F(DocumentLists, PriceTableItemsArePagedInsideTheirTable) {
    using namespace SOAPTabelaPreco;
    // Returns the owning pointer, so each caller keeps its answer for as long as it needs it. The
    // table code is part of the request, and the page number counts within that one table.
    auto items = [&](qint64 table, int perPage, int page) {
        tprItensListarRequest request;
        request.SetnPagina(page);
        request.SetnRegPorPagina(perPage);
        request.SetnCodTabPreco(table);
        return bind<TabelaPrecosSoap>(soapModule(), RIO(SOAPTabelaPreco))
            ->ListarTabelaItens(request);
    };
    auto two = items(2486301, 50, 1);
    EXPECT_EQ(two->nTotRegistros(), 2);
    // The items hang below a single table record and not directly below the answer, so this
    // pointer is asserted before anything is read through it.
    ASSERT_NE(two->listaTabelaPreco(), nullptr);
    EXPECT_EQ(two->listaTabelaPreco()->nCodTabPreco(), 2486301);
    EXPECT_EQ(two->listaTabelaPreco()->cCodIntTabPreco(), "NATAL-2026");
    ASSERT_EQ(two->listaTabelaPreco()->itensTabela().size(), 2);
    EXPECT_EQ(text(two->listaTabelaPreco()->itensTabela()[1]->nValorTabela()), "10.97");

    // Adds up the items over the pages of a table with three: 2 on the first page and 1 on the
    // second.
    int seen = 0;
    EXPECT_EQ(pagesUntilNoRecords([&](int page) {
                  auto r = items(2486300, 2, page);
                  // Runs for answered pages only, since the call above throws on the third. Each
                  // page has to report the total of 2, not the number of pages that remain.
                  EXPECT_EQ(r->nTotPaginas(), 2);
                  seen += r->listaTabelaPreco()->itensTabela().size();
              }),
              2);
    EXPECT_EQ(seen, 3);
    // A table without items has nothing for its first page.
    EXPECT_EQ(pagesUntilNoRecords([&](int page) { items(2486302, 50, page); }), 0);
    expectWellFormed();
}

}  // namespace
}  // namespace zefra
