// The title search, the receivable change, the families' version and the
// customer writes, end to end over HTTPS against the simulator.
#include <gtest/gtest.h>

#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/registers/SOAPClientesCadastro.h"
#include "erp/soap/registers/SOAPContaCorrenteLancamentos.h"
#include "erp/soap/registers/SOAPFamiliasCadastro.h"
#include "erp/soap/registers/SOAPLancContasCorrentes.h"
#include "erp/soap/registers/SOAPLancamentoContaReceber.h"
#include "erp/soap/registers/SOAPPesquisarTitulos.h"
#include "erp/soap/registers/SOAPProjetos.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {
namespace {

// A transport with the key headers of the binding M.
#define RIO(M) fNovoTransporteSOAP<M::APP_KEY, M::APP_SECRET>(0)

// Adds nothing to the fixture but the suite's name. GoogleTest builds a new fixture object for
// each test, so each test has its own simulator and its call counts start from zero.
class SimulatedCalls : public test::SoapSimTest {};

// Asks for one page of a customer's titles, two to a page, so a customer with three titles needs
// two calls. Only these three fields are set, which is why the element list checked further down
// holds exactly three names.
std::unique_ptr<SOAPPesquisarTitulos::ltPesquisarResponse> titlesOf(qint64 customer, qint64 page) {
    using namespace SOAPPesquisarTitulos;
    ltPesquisarRequest request;
    request.SetnPagina(page);
    request.SetnRegPorPagina(2);
    request.SetnCodCliente(customer);
    return GetPesquisarTitulosSoap(false, QString(), RIO(SOAPPesquisarTitulos))
        ->PesquisarLancamentos(request);
}

TEST_F(SimulatedCalls, TitlesOfACustomerPageWithTheirPayments) {
    using namespace SOAPPesquisarTitulos;
    // Kept in a variable for the whole test, because paid, head and open below are plain pointers
    // taken from this response.
    auto first = titlesOf(2485991, 1);
    EXPECT_EQ(first->nPagina(), 1);
    // Three titles at two a page make two pages: two titles on the first and one on the second.
    EXPECT_EQ(first->nTotPaginas(), 2);
    EXPECT_EQ(first->nRegistros(), 2);
    EXPECT_EQ(first->nTotRegistros(), 3);
    // ASSERT rather than EXPECT, since the indexing below would read past the end of a shorter
    // list.
    ASSERT_EQ(first->titulosEncontrados().size(), 2);

    // A title paid in two payments, then one with none.
    const titulosEncontrados* paid = first->titulosEncontrados()[0];
    const cabecTitulo* head = paid->cabecTitulo();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->nCodTitulo(), 9001);
    // Compared as text, so the check covers the two decimal places as well as the amount.
    EXPECT_EQ(decimalText(head->nValorTitulo()), "1250.00");
    EXPECT_EQ(head->cCodProjeto(), 4001);
    EXPECT_EQ(head->cCodVendedor(), 2103);
    EXPECT_EQ(head->observacao(), "Pedido 1287");
    ASSERT_EQ(head->aCodCateg().size(), 1);
    EXPECT_EQ(decimalText(head->aCodCateg()[0]->nPerc()), "100.00");
    ASSERT_EQ(head->departamentos().size(), 1);
    EXPECT_EQ(head->departamentos()[0]->nValorFixo(), "N");
    ASSERT_EQ(paid->lancamentos().size(), 2);
    EXPECT_EQ(decimalText(paid->lancamentos()[0]->nJuros()), "2.50");
    EXPECT_EQ(decimalText(paid->lancamentos()[1]->nValLanc()), "250.00");
    EXPECT_EQ(paid->lancamentos()[1]->cObsLanc(), "");
    // The title's 1250.00 plus the 2.50 of nJuros on the first payment.
    EXPECT_EQ(decimalText(paid->resumo()->nValPago()), "1252.50");

    const titulosEncontrados* open = first->titulosEncontrados()[1];
    EXPECT_TRUE(open->lancamentos().isEmpty());
    // The _Specified call tells a payment date that the reply left out from one that it gave,
    // which the value alone would not show.
    EXPECT_FALSE(open->cabecTitulo()->dDtPagamento_Specified());
    EXPECT_EQ(open->resumo()->cLiquidado(), "N");

    auto second = titlesOf(2485991, 2);
    ASSERT_EQ(second->titulosEncontrados().size(), 1);
    EXPECT_EQ(second->titulosEncontrados()[0]->cabecTitulo()->nCodTitulo(), 9003);
    EXPECT_EQ(second->titulosEncontrados()[0]->lancamentos().size(), 1);

    // Past the last page the ERP answers "no records".
    try {
        // Only two pages exist, so page 3 must throw. FAIL is reached only if an ordinary response
        // comes back instead.
        titlesOf(2485991, 3);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        // The fault must be recognised as "no records", so that a caller reading page after page
        // can tell the end of the list from a real error.
        EXPECT_TRUE(fSemRegistros(f));
        EXPECT_EQ(f.text(), "ERROR: Não existem registros para a página [3]!");
    }
    // Pages 1, 2 and 3: the call that was answered with a fault is recorded like the others.
    const std::vector<erpsim::SoapCall> calls = sim.callsOf(QStringLiteral("PesquisarLancamentos"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].partElements, (QStringList{"nPagina", "nRegPorPagina", "nCodCliente"}));
    EXPECT_EQ(calls[0].keyNamespace, "http://" + host() + "/api/v1/financas/pesquisartitulos/");
    expectWellFormed();
}

// A change sends the fields that were set plus the elements the class must write even when unset.
// The second half checks that the ERP's fault texts reach the caller unaltered.
TEST_F(SimulatedCalls, ReceivableChangeSendsWhatWasSetAndItsRequiredElements) {
    using namespace SOAPLancamentoContaReceber;
    // As the commission report stamps a receivable.
    conta_receber_cadastro change;
    change.Setcodigo_lancamento_omie(9001);
    change.Setcodigo_projeto(77);
    // The accented letters show that text survives the trip as UTF-8; the simulator's reading of
    // it is compared further down.
    change.Setobservacao(QStringLiteral("Comissão 2,5%"));
    auto r = GetLancamentoContaReceberSoap(false, QString(), RIO(SOAPLancamentoContaReceber))
                 ->AlterarContaReceber(change);
    EXPECT_EQ(r->codigo_status(), "0");
    EXPECT_EQ(r->descricao_status(), "Lançamento alterado com sucesso!");
    EXPECT_EQ(r->codigo_lancamento_omie(), 9001);

    ASSERT_EQ(sim.calls().size(), 1u);
    const erpsim::SoapCall call = sim.calls()[0];
    // Three fields were set and five elements go out: valor_documento and acao are written without
    // a value. The order is the class's and not that of the setters, as codigo_projeto was set
    // second but comes last.
    EXPECT_EQ(call.partElements, (QStringList{"codigo_lancamento_omie", "valor_documento",
                                              "observacao", "acao", "codigo_projeto"}));
    EXPECT_EQ(call.soapAction, "\"http://" + host().toUtf8() +
                                   "/api/v1/financas/contareceber/?WSDLAlterarContaReceber\"");
    // The two unset elements are written differently: the decimal as nil, the string as an empty
    // element with its type.
    EXPECT_TRUE(call.body.contains("<valor_documento xsi:nil=\"true\"/>"));
    EXPECT_TRUE(call.body.contains("<acao xsi:type=\"xsd:string\"></acao>"));
    EXPECT_TRUE(call.body.contains("<codigo_projeto xsi:type=\"xsd:long\">77</codigo_projeto>"));
    EXPECT_EQ(call.partValue(QStringLiteral("observacao")), "Comissão 2,5%");
    EXPECT_EQ(call.keyNamespace, "http://" + host() + "/api/v1/financas/contareceber/");

    // A title the ERP does not know, and a fault of the server: the ERP's texts.
    conta_receber_cadastro unknown;
    unknown.Setcodigo_lancamento_omie(123);
    unknown.Setobservacao(QStringLiteral("x"));
    // The number counts the calls of this operation from the start of the test. The successful
    // change above was call 1, the unknown title will be call 2 and gets the simulator's own
    // answer, and call 3 gets the scripted fault. The texts in the loop follow that order.
    sim.failCall(QStringLiteral("AlterarContaReceber"), 3, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Lançamento bloqueado para alteração!"));
    for (const char* text : {"ERROR: Lançamento não cadastrado para o Código [123] !",
                             "ERROR: Lançamento bloqueado para alteração!"}) {
        try {
            GetLancamentoContaReceberSoap(false, QString(), RIO(SOAPLancamentoContaReceber))
                ->AlterarContaReceber(unknown);
            // ADD_FAILURE does not leave the test, so the second text is still tried when the
            // first call wrongly succeeds.
            ADD_FAILURE() << text;
        } catch (const soap::ESOAPFault& f) {
            EXPECT_EQ(f.text(), QString::fromUtf8(text));
        }
    }
    // One successful change and two refused ones: a fault does not lead to a second attempt.
    EXPECT_EQ(sim.calls().size(), 3u);
    expectWellFormed();
}

// The kept connection died under the write, after the server had acted:
// reported, and not sent again.
TEST_F(SimulatedCalls, AReceivableChangeWhoseReplyIsLostIsNotResent) {
    // A harmless read goes first to open the connection, so that the change goes out on one
    // already in use. That is the case where an HTTP client may be inclined to repeat a request by
    // itself.
    SOAPProjetos::projListarRequest projects;
    projects.Setpagina(1);
    projects.Setregistros_por_pagina(50);
    SOAPProjetos::GetProjetosCadastroSoap(false, QString(), RIO(SOAPProjetos))
        ->ListarProjetos(projects);

    // Counted per operation: this is the first AlterarContaReceber, although ListarProjetos has
    // already been called.
    sim.failCall(QStringLiteral("AlterarContaReceber"), 1, erpsim::SoapFaultMode::Reset);
    SOAPLancamentoContaReceber::conta_receber_cadastro change;
    change.Setcodigo_lancamento_omie(9001);
    change.Setobservacao(QStringLiteral("Comissão 2,5%"));
    try {
        SOAPLancamentoContaReceber::GetLancamentoContaReceberSoap(false, QString(),
                                                                  RIO(SOAPLancamentoContaReceber))
            ->AlterarContaReceber(change);
        FAIL();
    } catch (const soap::ESOAPTransportError& e) {
        // No SOAP reply arrived, so the error is a transport error and not an ESOAPFault, and its
        // text names the host.
        EXPECT_EQ(e.text(), "A conexão com o servidor da Omie foi interrompida (" + host() + ").");
    }
    // The count is what matters here: the simulator has already received the write, and a repeat
    // could apply it twice.
    EXPECT_EQ(sim.callsOf(QStringLiteral("AlterarContaReceber")).size(), 1u);
    EXPECT_EQ(sim.calls().size(), 2u);
}

TEST_F(SimulatedCalls, FamiliesServiceAnswersItsVersionAsText) {
    auto rio = RIO(SOAPFamiliasCadastro);
    // The service class is built directly here and not through a Get...Soap function, so the
    // address has to be put on the transport by hand.
    rio->URL = SOAPFamiliasCadastro::soapModule().serviceAddress();
    SOAPFamiliasCadastro::FamiliasCadastroSoap service(rio);
    EXPECT_EQ(service.GetVersion(), "1.0.12");
    ASSERT_EQ(sim.calls().size(), 1u);
    // The operation takes no parameters, so its element is written empty and self-closed, with
    // nothing inside to list.
    EXPECT_TRUE(sim.calls()[0].partElements.isEmpty());
    EXPECT_TRUE(sim.calls()[0].body.contains("<NS1:GetVersion xmlns:NS1=\"http://" +
                                             host().toUtf8() + "/api/v1/geral/familias/?WSDL\"/>"));
    expectWellFormed();
}

// The customer service's own classes let its writes go out.
TEST_F(SimulatedCalls, CustomerWritesGoOutOverTheServicesOwnClasses) {
    using namespace SOAPClientesCadastro;
    // Each use makes a new transport with its key headers and a new service object, so no call
    // depends on what an earlier one left behind.
    auto service = [] {
        return GetClientesCadastroSoap(false, QString(), RIO(SOAPClientesCadastro));
    };

    clientes_cadastro novo;
    novo.Setcodigo_cliente_integracao(QStringLiteral("CLI-900"));
    novo.Setrazao_social(QStringLiteral("Parafusos Norte Ltda"));
    auto created = service()->IncluirCliente(novo);
    EXPECT_EQ(created->codigo_status(), "0");
    EXPECT_EQ(created->descricao_status(), "Cliente cadastrado com sucesso!");
    // The simulator assigns the code, so the test asks only that it is positive.
    EXPECT_GT(created->codigo_cliente_omie(), 0);
    EXPECT_EQ(created->codigo_cliente_integracao(), "CLI-900");
    // codigo_pais was never set, yet it is sent after the two fields that were.
    EXPECT_EQ(sim.calls().back().partElements,
              (QStringList{"codigo_cliente_integracao", "razao_social", "codigo_pais"}));

    clientes_cadastro change;
    change.Setcodigo_cliente_omie(2485991);
    change.Setemail(QStringLiteral("fiscal@ferragenssj.com.br"));
    auto altered = service()->AlterarCliente(change);
    EXPECT_EQ(altered->codigo_cliente_omie(), 2485991);
    // The request named the customer by codigo_cliente_omie alone, so this integration code comes
    // from the simulator's stored record.
    EXPECT_EQ(altered->codigo_cliente_integracao(), "CLI-77");

    clientes_cadastro_chave gone;
    gone.Setcodigo_cliente_omie(1);
    try {
        service()->ExcluirCliente(gone);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.text(), "ERROR: Cliente não cadastrado para o Código [1] !");
    }

    clientes_lote_request batch;
    batch.Setlote(7);
    // Each Add call appends a record to the batch and hands it back to be filled in place.
    batch.Addclientes_cadastro().Setrazao_social(QStringLiteral("A"));
    batch.Addclientes_cadastro().Setrazao_social(QStringLiteral("B"));
    auto done = service()->UpsertClientesPorLote(batch);
    EXPECT_EQ(done->lote(), 7);
    EXPECT_EQ(done->codigo_status(), "0");
    // The array length written in the envelope must match the records added, here two.
    EXPECT_TRUE(
        sim.calls().back().body.contains("SOAP-ENC:arrayType=\"NS1:clientes_cadastro[2]\""));

    // The list request is not known whole: the list operations still refuse.
    clientes_list_request list;
    EXPECT_THROW(service()->ListarClientes(list), soap::ESOAPError);
    // The insert, the change, the refused delete and the batch. ListarClientes threw before
    // sending, so it adds no fifth call.
    EXPECT_EQ(sim.calls().size(), 4u);
    expectWellFormed();
}

// Nothing leaves for a service whose request is known only in part, in
// either revision; the first revision still writes its required records.
TEST_F(SimulatedCalls, EntryIncludeOfEitherRevisionSendsNothing) {
    SOAPLancContasCorrentes::lanccIncluirRequest first;
    auto rio = RIO(SOAPLancContasCorrentes);
    rio->URL = SOAPLancContasCorrentes::soapModule().serviceAddress();
    try {
        SOAPLancContasCorrentes::ContaCorrenteLancamentosSoap(rio).IncluirLancCC(first);
        FAIL();
    } catch (const soap::ESOAPError& e) {
        // The text names both the service class and the operation, so the user can see what was
        // refused.
        EXPECT_EQ(
            e.text(),
            "A operação ContaCorrenteLancamentosSoap.IncluirLancCC ainda não está disponível.");
    }
    SOAPContaCorrenteLancamentos::lanccIncluirRequest later;
    auto rio2 = RIO(SOAPContaCorrenteLancamentos);
    rio2->URL = SOAPContaCorrenteLancamentos::soapModule().serviceAddress();
    // The later revision has a service class of the same name in another namespace, so it needs a
    // transport and a check of its own.
    EXPECT_THROW(
        SOAPContaCorrenteLancamentos::ContaCorrenteLancamentosSoap(rio2).IncluirLancCC(later),
        soap::ESOAPError);
    // Headers handed for a refused call do not linger for the next one.
    EXPECT_TRUE(rio->SOAPHeaders.outgoing().empty());
    // Both refusals happened before any request was sent.
    EXPECT_TRUE(sim.calls().empty());
}

}  // namespace
}  // namespace zefra
