// What sets some services apart, pinned by the XML they write and read: the
// text-answering GetVersion, the class named like an operation, the service
// without key headers, required records never set, integer codes beside a
// text flag, the two revisions of a service, and replies that do not fit.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <type_traits>

#include "erp/soap/registers/SOAPCaracteristicasCadastro.h"
#include "erp/soap/registers/SOAPContaCorrenteCadastro.h"
#include "erp/soap/registers/SOAPContaCorrenteLancamentos.h"
#include "erp/soap/registers/SOAPContasPagar.h"
#include "erp/soap/registers/SOAPFamiliasCadastro.h"
#include "erp/soap/registers/SOAPLancContasCorrentes.h"
#include "erp/soap/registers/SOAPLancamentoContaPagar.h"
#include "erp/soap/registers/SOAPPesquisarTitulos.h"
#include "platform/soap/FakePoster.h"
#include "platform/soap/SoapErrors.h"
#include "platform/soap/SoapWireForm.h"
#include "support/ScopedErpEndpoint.h"

namespace zefra {
namespace {

// Pins the exact bytes that selected SOAP bindings write, and the records or errors they make of
// replies. Requests go through written(), which serialises a record without sending it, and
// bodyOf(), which cuts away the envelope; replies are built by reply() and parsed by read() with
// the descriptor of the class asked for. Tests of a whole service call create a FakePoster, queue
// its replies and then look at the posts it recorded. The fixture holds the endpoint for the
// length of each test, because the expected namespaces carry its host. The two envelope constants
// have to match the writer byte for byte.
const char* const kEnvelopeOpen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">";
const char* const kEnvelopeClose = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

class BindingQuirks : public ::testing::Test {
protected:
    test::ScopedErpEndpoint endpoint{QStringLiteral("https://app.omie.com.br"), QString()};
};

// Serialises one request without any transport. The result of module.operation() is dereferenced
// unchecked, so the name must be one the module registers. A null record is for an operation that
// takes no request, such as GetVersion. The empty last argument goes with an envelope that has no
// Header part, which bodyOf() depends on.
QByteArray written(const soap::SoapModuleDesc& module, const char* operation,
                   const TRemotable* record) {
    return soap::wire::writeRequest(module, *module.operation(QString::fromUtf8(operation)), record,
                                    {});
}

// The body between the envelope's opening and closing, as written.
QByteArray bodyOf(const QByteArray& envelope) {
    // These are EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value
    // and so cannot stand in a function that returns one. After a mismatch the cut below still
    // goes by length alone, so the comparison in the caller will probably fail as well; the
    // message here is the one to read first.
    EXPECT_TRUE(envelope.startsWith(kEnvelopeOpen)) << envelope.constData();
    EXPECT_TRUE(envelope.endsWith(kEnvelopeClose)) << envelope.constData();
    // Takes the middle by arithmetic: start after the opening, and keep the total size less both
    // ends. An 8-byte body between the two constants gives mid(open, open + 8 + close - open -
    // close), which is those 8 bytes.
    return envelope.mid(int(qstrlen(kEnvelopeOpen)), envelope.size() - int(qstrlen(kEnvelopeOpen)) -
                                                         int(qstrlen(kEnvelopeClose)));
}

// The envelope declares ns1, xsi and SOAP-ENC because the parts passed in use these prefixes, for
// instance in xsi:nil and SOAP-ENC:arrayType. The part goes in as it stands, without escaping, so
// it has to be XML already.
QByteArray reply(const QByteArray& operation, const QByteArray& part) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"urn:x\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body><ns1:" +
           operation + "Response>" + part + "</ns1:" + operation +
           "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

template <class T>
std::unique_ptr<T> read(const QByteArray& body) {
    // The reader returns an owned base pointer, and it is T's own descriptor that picks the class
    // to build, which is what makes the static_cast below valid. Ownership passes through
    // release() straight into the new unique_ptr. When the reply does not fit, the exception
    // leaves from this line and there is no record to free.
    auto r = soap::wire::readResponse(200, body, T::descriptor());
    return std::unique_ptr<T>(static_cast<T*>(r.release()));
}

TEST_F(BindingQuirks, GetVersionTakesNothingAndAnswersTheTextOfString) {
    using namespace SOAPFamiliasCadastro;
    const soap::SoapModuleDesc& m = soapModule();
    EXPECT_EQ(bodyOf(written(m, "GetVersion", nullptr)),
              "<NS1:GetVersion xmlns:NS1=\"http://app.omie.com.br/api/v1/geral/familias/?WSDL\"/>");
    // The name string_ used on the C++ side stands for the element string on the wire; the replies
    // below and the error text both use the wire name.
    EXPECT_EQ(m.externalName(QStringLiteral("GetVersion"), QStringLiteral("string_")), "string");
    EXPECT_TRUE(m.answersText(*m.operation(QStringLiteral("GetVersion"))));
    EXPECT_FALSE(m.answersText(*m.operation(QStringLiteral("IncluirFamilia"))));
    static_assert(
        std::is_same_v<decltype(std::declval<FamiliasCadastroSoap&>().GetVersion()), QString>);

    test::FakePoster poster;
    // Replies are handed out in the order they are queued, one per call: a plain text, a nil
    // element that must read as an empty string, and an element named return, which must raise
    // because the answer is looked up by the name string.
    poster.reply(200, reply("GetVersion", "<string xsi:type=\"xsd:string\">1.0.12</string>"));
    poster.reply(200, reply("GetVersion", "<string xsi:nil=\"true\"/>"));
    poster.reply(200, reply("GetVersion", "<return>1.0.12</return>"));
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = m.serviceAddress();
    FamiliasCadastroSoap service(rio);
    EXPECT_EQ(service.GetVersion(), "1.0.12");
    // The operation name follows ?WSDL with no separator, and the quotes are part of the header
    // value.
    EXPECT_EQ(poster.posts[0].soapAction,
              "\"http://app.omie.com.br/api/v1/geral/familias/?WSDLGetVersion\"");
    // GetVersion changes no data, so it may use a connection that is already open; operations
    // marked as writes are posted with freshConnection set.
    EXPECT_FALSE(poster.posts[0].freshConnection);
    EXPECT_EQ(service.GetVersion(), "");
    try {
        service.GetVersion();
        FAIL();
    } catch (const soap::ESOAPError& e) {
        EXPECT_EQ(e.text(),
                  "Resposta inválida do serviço SOAP da Omie: falta o elemento string em "
                  "GetVersionResponse.");
    }
    // Asked for a record, it refuses before sending anything.
    EXPECT_THROW(service.invoke(QStringLiteral("GetVersion"), nullptr), soap::ESOAPError);
    // Three queued replies and three posts: the refused invoke() above added none.
    EXPECT_EQ(poster.posts.size(), 3u);
}

TEST_F(BindingQuirks, ListarContasCorrentesIsAClassBesideTheOperation) {
    using namespace SOAPContaCorrenteCadastro;
    const soap::SoapModuleDesc& m = soapModule();
    // The account record has the same name as one of the operations. IncluirContaCorrente takes
    // this class as its request, while the operation ListarContasCorrentes takes
    // fin_conta_corrente_listar_request. The part element is therefore named after the request
    // class and never after the operation, as the two bodies below show.
    ListarContasCorrentes account;
    EXPECT_EQ(bodyOf(written(m, "IncluirContaCorrente", &account)),
              "<NS1:IncluirContaCorrente "
              "xmlns:NS1=\"http://app.omie.com.br/api/v1/geral/contacorrente/?WSDL\">"
              "<ListarContasCorrentes xsi:type=\"NS1:ListarContasCorrentes\"/>"
              "</NS1:IncluirContaCorrente>");
    fin_conta_corrente_listar_request list;
    EXPECT_EQ(
        bodyOf(written(m, "ListarContasCorrentes", &list)),
        "<NS1:ListarContasCorrentes "
        "xmlns:NS1=\"http://app.omie.com.br/api/v1/geral/contacorrente/?WSDL\">"
        "<fin_conta_corrente_listar_request xsi:type=\"NS1:fin_conta_corrente_listar_request\"/>"
        "</NS1:ListarContasCorrentes>");
    for (const char* op : {"IncluirContaCorrente", "AlterarContaCorrente", "UpsertContaCorrente"})
        EXPECT_EQ(m.operation(QString::fromUtf8(op))->request, "ListarContasCorrentes") << op;
    EXPECT_EQ(m.operation(QStringLiteral("ConsultarContaCorrente"))->response,
              "ListarContasCorrentes");
    EXPECT_EQ(m.operation(QStringLiteral("ListarContasCorrentes"))->request,
              "fin_conta_corrente_listar_request");
    using Service = ContaCorrenteCadastroSoap;
    // Settled at compile time, with declval so that no service is built. Together with the next
    // assertion it proves that the shared name was not mixed up: ConsultarContaCorrente returns
    // the account record, and the method ListarContasCorrentes returns the list response.
    static_assert(std::is_same_v<decltype(std::declval<Service&>().ConsultarContaCorrente(
                                     std::declval<const fin_conta_corrente_chave&>())),
                                 std::unique_ptr<ListarContasCorrentes>>);
    static_assert(std::is_same_v<decltype(std::declval<Service&>().ListarContasCorrentes(
                                     std::declval<const fin_conta_corrente_listar_request&>())),
                                 std::unique_ptr<fin_conta_corrente_listar_response>>);

    // The list answer holds records of that class under an element of its name.
    auto r = read<fin_conta_corrente_listar_response>(
        reply("ListarContasCorrentes",
              "<fin_conta_corrente_listar_response><ListarContasCorrentes "
              "SOAP-ENC:arrayType=\"ns1:ListarContasCorrentes[2]\"><item/><item/>"
              "</ListarContasCorrentes></fin_conta_corrente_listar_response>"));
    ASSERT_EQ(r->ListarContasCorrentes().size(), 2);
    // The items in the reply are bare, without xsi:type, so their class can come only from the
    // list's own element description. Descriptors are compared by address, as there is one per
    // class.
    EXPECT_EQ(&r->ListarContasCorrentes()[0]->soapClass(), &ListarContasCorrentes::descriptor());
}

TEST_F(BindingQuirks, CharacteristicsRegisterHasNoHeaderPair) {
    const soap::SoapModuleDesc& m = SOAPCaracteristicasCadastro::soapModule();
    EXPECT_EQ(m.headerScheme(), soap::HeaderScheme::None);
    EXPECT_TRUE(m.headerNamespace().isEmpty());
    SOAPCaracteristicasCadastro::caractListarRequest list;
    const QByteArray xml = written(m, "ListarCaracteristicas", &list);
    EXPECT_FALSE(xml.contains("Header"));
    EXPECT_EQ(bodyOf(xml),
              "<NS1:ListarCaracteristicas "
              "xmlns:NS1=\"http://app.omie.com.br/api/v1/geral/caracteristicas/?WSDL\">"
              "<caractListarRequest xsi:type=\"NS1:caractListarRequest\"/>"
              "</NS1:ListarCaracteristicas>");
}

// The first revision requires its nested records: never set, they go as
// nil and an empty array; the later revision leaves them out.
TEST_F(BindingQuirks, RequiredRecordsNeverSetGoAsNilAndEmptyArray) {
    SOAPLancContasCorrentes::lanccIncluirRequest first;
    // All four elements are required and none was set, so each is written in class order: records
    // as xsi:nil, the list as an array of size 0.
    EXPECT_EQ(bodyOf(written(SOAPLancContasCorrentes::soapModule(), "IncluirLancCC", &first)),
              "<NS1:IncluirLancCC xmlns:NS1=\"http://app.omie.com.br/api/v1/financas/"
              "contacorrentelancamentos/?WSDL\">"
              "<lanccIncluirRequest xsi:type=\"NS1:lanccIncluirRequest\">"
              "<cabecalho xsi:nil=\"true\"/>"
              "<detalhes xsi:nil=\"true\"/>"
              "<transferencia xsi:nil=\"true\"/>"
              "<departamentos xsi:type=\"SOAP-ENC:Array\" "
              "SOAP-ENC:arrayType=\"NS1:departamentos[0]\"/>"
              "</lanccIncluirRequest></NS1:IncluirLancCC>");
    SOAPContaCorrenteLancamentos::lanccIncluirRequest later;
    EXPECT_EQ(bodyOf(written(SOAPContaCorrenteLancamentos::soapModule(), "IncluirLancCC", &later)),
              "<NS1:IncluirLancCC xmlns:NS1=\"http://app.omie.com.br/api/v1/financas/"
              "contacorrentelancamentos/?WSDL\">"
              "<lanccIncluirRequest xsi:type=\"NS1:lanccIncluirRequest\"/></NS1:IncluirLancCC>");
    // Set, a nested record goes in the later revision too.
    later.Setdetalhes(std::make_unique<SOAPContaCorrenteLancamentos::detalhes>());
    // The setter took ownership of the record, so from here on it is reached through detalhes().
    // AddaCodCateg() appends an empty item, which is why the array below is written with size 1
    // and holds a self-closed item.
    later.detalhes()->SetcCodCateg(QStringLiteral("1.01.01"));
    later.detalhes()->AddaCodCateg();
    EXPECT_TRUE(
        written(SOAPContaCorrenteLancamentos::soapModule(), "IncluirLancCC", &later)
            .contains("<detalhes xsi:type=\"NS1:detalhes\"><cCodCateg xsi:type=\"xsd:string\">"
                      "1.01.01</cCodCateg><aCodCateg xsi:type=\"SOAP-ENC:Array\" "
                      "SOAP-ENC:arrayType=\"NS1:aCodCateg[1]\"><item xsi:type=\"NS1:aCodCateg\"/>"
                      "</aCodCateg></detalhes>"));
}

TEST_F(BindingQuirks, TitleHeaderCarriesIntegerCodesAndATextFlag) {
    using namespace SOAPPesquisarTitulos;
    // Despite the letter c in front, cCodProjeto and cCodVendedor are integers and go as xsd:long,
    // while nValorFixo is text and carries S or N. nValorTitulo was never set but is required, so
    // it leads the body as nil, in its place in the class order.
    cabecTitulo head;
    head.SetcCodProjeto(77);
    head.SetcCodVendedor(12);
    head.Adddepartamentos().SetnValorFixo(QStringLiteral("S"));
    const QByteArray body = bodyOf(written(soapModule(), "PesquisarLancamentos", &head));
    EXPECT_EQ(body,
              "<NS1:PesquisarLancamentos "
              "xmlns:NS1=\"http://app.omie.com.br/api/v1/financas/pesquisartitulos/?WSDL\">"
              "<cabecTitulo xsi:type=\"NS1:cabecTitulo\">"
              "<nValorTitulo xsi:nil=\"true\"/>"
              "<cCodProjeto xsi:type=\"xsd:long\">77</cCodProjeto>"
              "<cCodVendedor xsi:type=\"xsd:long\">12</cCodVendedor>"
              "<departamentos xsi:type=\"SOAP-ENC:Array\" "
              "SOAP-ENC:arrayType=\"NS1:departamentos[1]\">"
              "<item xsi:type=\"NS1:departamentos\">"
              "<nValorFixo xsi:type=\"xsd:string\">S</nValorFixo></item></departamentos>"
              "</cabecTitulo></NS1:PesquisarLancamentos>");

    auto r = read<titulosEncontrados>(
        reply("PesquisarLancamentos",
              "<titulosEncontrados><cabecTitulo><cCodProjeto>4001</cCodProjeto>"
              "<departamentos SOAP-ENC:arrayType=\"ns1:departamentos[1]\"><item>"
              "<nValorFixo>N</nValorFixo><nDistrValor>10.5</nDistrValor></item></departamentos>"
              "</cabecTitulo></titulosEncontrados>"));
    EXPECT_EQ(r->cabecTitulo()->cCodProjeto(), 4001);
    EXPECT_EQ(r->cabecTitulo()->departamentos()[0]->nValorFixo(), "N");
    // Decimals are compared through their text, so the test sees the digits as they were read and
    // not a rounded binary value.
    EXPECT_EQ(decimalText(r->cabecTitulo()->departamentos()[0]->nDistrValor()), "10.5");
    EXPECT_THROW(read<titulosEncontrados>(
                     reply("PesquisarLancamentos",
                           "<t><cabecTitulo><cCodVendedor>Ana</cCodVendedor></cabecTitulo></t>")),
                 soap::ESOAPError);
}

// A reply of the entry service read through both revisions: the first
// leaves the later elements aside.
TEST_F(BindingQuirks, EachRevisionReadsTheServicesReplyItsOwnWay) {
    const QByteArray entry = reply(
        "ConsultaLancCC",
        "<lanccConsultarResponse><detalhes><cCodCateg>1.01.01</cCodCateg>"
        "<aCodCateg SOAP-ENC:arrayType=\"ns1:aCodCateg[1]\"><item/></aCodCateg>"
        "<cObs>Tarifa</cObs></detalhes><departamentos SOAP-ENC:arrayType=\"ns1:departamentos[0]\"/>"
        "</lanccConsultarResponse>");
    auto first = read<SOAPLancContasCorrentes::lanccConsultarResponse>(entry);
    ASSERT_NE(first->detalhes(), nullptr);
    EXPECT_EQ(first->detalhes()->cCodCateg(), "1.01.01");
    // The first revision has no element aCodCateg at all, yet reading a reply that contains it
    // succeeded above: an element unknown to the class is passed over and raises nothing.
    EXPECT_EQ(first->detalhes()->soapClass().indexOf(QStringLiteral("aCodCateg")), -1);
    auto later = read<SOAPContaCorrenteLancamentos::lanccConsultarResponse>(entry);
    EXPECT_EQ(later->detalhes()->cCodCateg(), "1.01.01");
    EXPECT_EQ(later->detalhes()->aCodCateg().size(), 1);
    // An array of size 0 that is present in the reply counts as specified, which sets it apart
    // from an element the reply leaves out.
    EXPECT_TRUE(later->departamentos_Specified());

    const QByteArray payable =
        reply("ConsultarContaPagar",
              "<conta_pagar_cadastro><valor_documento>99.90</valor_documento>"
              "<codigo_categoria>2.01.03</codigo_categoria>"
              "<categorias SOAP-ENC:arrayType=\"ns1:categorias[2]\"><item/><item/></categorias>"
              "<acao>ALTERAR</acao><bloquear_exclusao>S</bloquear_exclusao>"
              "<cnab_integracao_bancaria/></conta_pagar_cadastro>");
    auto pagar1 = read<SOAPContasPagar::conta_pagar_cadastro>(payable);
    // The trailing zero survives: 99.90 is read and given back as 99.90, not as 99.9.
    EXPECT_EQ(decimalText(pagar1->valor_documento()), "99.90");
    EXPECT_EQ(pagar1->codigo_categoria(), "2.01.03");
    EXPECT_EQ(pagar1->acao(), "ALTERAR");
    EXPECT_EQ(pagar1->soapClass().indexOf(QStringLiteral("bloquear_exclusao")), -1);
    auto pagar2 = read<SOAPLancamentoContaPagar::conta_pagar_cadastro>(payable);
    EXPECT_EQ(pagar2->categorias().size(), 2);
    EXPECT_EQ(pagar2->bloquear_exclusao(), "S");
    // The reply holds this record as an empty element, and that is enough for a record object to
    // exist; the pointer is not null.
    EXPECT_NE(pagar2->cnab_integracao_bancaria(), nullptr);

    // A payable of either revision always sends its two required elements.
    SOAPContasPagar::conta_pagar_cadastro empty1;
    SOAPLancamentoContaPagar::conta_pagar_cadastro empty2;
    // A required decimal never set goes as nil, but a required text never set goes as an empty
    // element with its type. Both revisions must write exactly this run of bytes, with nothing
    // between the two elements.
    const QByteArray required =
        "<valor_documento xsi:nil=\"true\"/><acao xsi:type=\"xsd:string\"></acao>";
    EXPECT_TRUE(written(SOAPContasPagar::soapModule(), "IncluirContaPagar", &empty1)
                    .contains("<conta_pagar_cadastro xsi:type=\"NS1:conta_pagar_cadastro\">" +
                              required + "</conta_pagar_cadastro>"));
    EXPECT_TRUE(written(SOAPLancamentoContaPagar::soapModule(), "IncluirContaPagar", &empty2)
                    .contains("<conta_pagar_cadastro xsi:type=\"NS1:conta_pagar_cadastro\">" +
                              required + "</conta_pagar_cadastro>"));

    // Each revision takes only its own classes.
    test::FakePoster poster;
    auto rio = std::make_shared<THTTPRIO>();
    rio->URL = SOAPContaCorrenteLancamentos::soapModule().serviceAddress();
    SoapInterface service(SOAPContaCorrenteLancamentos::soapModule(), rio);
    SOAPLancContasCorrentes::lanccIncluirRequest ofTheFirst;
    try {
        // Both revisions have a class called lanccIncluirRequest, so the name cannot tell them
        // apart; the check has to go by the module the record's class belongs to. It comes before
        // any sending, hence the empty list of posts afterwards.
        service.invoke(QStringLiteral("IncluirLancCC"), &ofTheFirst);
        FAIL();
    } catch (const soap::ESOAPError& e) {
        EXPECT_EQ(e.text(),
                  "A operação ContaCorrenteLancamentosSoap.IncluirLancCC recebe um "
                  "lanccIncluirRequest de SOAPContaCorrenteLancamentos, não de "
                  "SOAPLancContasCorrentes.");
    }
    EXPECT_TRUE(poster.posts.empty());
}

// Replies that do not fit their class raise the layer's text; no record is
// handed back half filled.
TEST_F(BindingQuirks, RepliesThatDoNotFitRaiseInPortuguese) {
    using namespace SOAPPesquisarTitulos;
    const QByteArray good =
        reply("PesquisarLancamentos",
              "<ltPesquisarResponse><nPagina>1</nPagina><nTotPaginas>1</nTotPaginas>"
              "<titulosEncontrados SOAP-ENC:arrayType=\"ns1:titulosEncontrados[1]\"><item>"
              "<cabecTitulo><nCodTitulo>9001</nCodTitulo><nValorTitulo>1250.00</nValorTitulo>"
              "<observacao>Pedido</observacao></cabecTitulo>"
              "<lancamentos SOAP-ENC:arrayType=\"ns1:lancamentos[0]\"/><resumo/></item>"
              "</titulosEncontrados></ltPesquisarResponse>");
    // The unchanged reply has to be readable, or the cases below could fail for a reason other
    // than the one change each of them makes.
    ASSERT_EQ(read<ltPesquisarResponse>(good)->titulosEncontrados().size(), 1);

    const QString prefix = QStringLiteral("Resposta inválida do serviço SOAP da Omie: ");
    struct Case {
        QByteArray body;
        QString text;
    };
    QByteArray decimal = good;
    // Brazilian notation, with a point for thousands and a comma for decimals, is refused on the
    // wire; taking it for 1.25 or 1250 would alter an amount without notice.
    decimal.replace("1250.00", "1.250,00");
    QByteArray integer = good;
    integer.replace("<nCodTitulo>9001", "<nCodTitulo>9001A");
    QByteArray valueAsRecord = good;
    valueAsRecord.replace("<observacao>Pedido</observacao>", "<observacao><a>1</a></observacao>");
    QByteArray recordAsText = good;
    recordAsText.replace("<resumo/>", "<resumo>quitado</resumo>");
    QByteArray listAsText = good;
    listAsText.replace("<lancamentos SOAP-ENC:arrayType=\"ns1:lancamentos[0]\"/>",
                       "<lancamentos>nenhum</lancamentos>");
    const QByteArray mismatched = QByteArray(good).replace("</nPagina>", "</nPag>");
    // Each message names the class that owns the element and then the element, as in
    // cabecTitulo.nValorTitulo, and quotes the offending text when the value itself is at fault.
    // Cut, plain-text, malformed and empty bodies have no element to name and get a sentence each.
    const Case cases[] = {
        {decimal, prefix + "o elemento cabecTitulo.nValorTitulo não é um número decimal "
                           "(\"1.250,00\")."},
        {integer, prefix + "o elemento cabecTitulo.nCodTitulo não é um número inteiro "
                           "(\"9001A\")."},
        {valueAsRecord,
         prefix + "o elemento cabecTitulo.observacao traz um registro onde se espera um valor."},
        {recordAsText,
         prefix + "o elemento titulosEncontrados.resumo traz um texto onde se espera um registro."},
        {listAsText, prefix + "o elemento titulosEncontrados.lancamentos traz um texto onde se "
                              "espera uma lista."},
        {good.left(good.size() / 2), prefix + "a resposta chegou incompleta."},
        {"Service Temporarily Unavailable", prefix + "o conteúdo não é XML."},
        // The position is that of the closing tag's name that does not match.
        {mismatched, prefix + QStringLiteral("o conteúdo não é um XML válido (erro na posição %1).")
                                  .arg(mismatched.indexOf("</nPag>") + 2)},
        {"", prefix + "a resposta veio vazia."},
    };
    for (const Case& c : cases) {
        try {
            read<ltPesquisarResponse>(c.body);
            // Reached only when the reading did not raise. ADD_FAILURE records it and lets the
            // loop go on to the next case, whereas FAIL would leave the test.
            ADD_FAILURE() << c.body.constData();
        } catch (const soap::ESOAPError& e) {
            EXPECT_EQ(e.text(), c.text) << e.text().toStdString();
        }
    }

    // Through a service the caller gets the exception and nothing else.
    test::FakePoster poster;
    poster.reply(200, decimal);
    ltPesquisarRequest request;
    std::unique_ptr<ltPesquisarResponse> got;
    // The assignment happens only if the call returns, so got stays null when it throws; the check
    // below relies on that.
    EXPECT_THROW(got = GetPesquisarTitulosSoap()->PesquisarLancamentos(request), soap::ESOAPError);
    EXPECT_EQ(got, nullptr);
}

}  // namespace
}  // namespace zefra
