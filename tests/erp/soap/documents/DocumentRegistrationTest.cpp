// The registration data of the document services and every class of theirs,
// checked against tables typed apart from the bindings.
#include <gtest/gtest.h>

#include <set>

#include "erp/soap/documents/ClassNotation.h"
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
#include "support/ScopedSoapEndpoint.h"

namespace zefra {
namespace {

using test::ExpectedElement;

constexpr bool W = true;   // the operation changes ERP data
constexpr bool R = false;  // reads, lists, status queries, tax simulation

// One expected operation. The registration test compares every field with the description the
// binding gives, so a renamed class or a wrong write flag shows up under the operation's name.
struct OperationCase {
    const char* name;
    const char* request;
    const char* response;
    // Filled with W or R in the rows. The flag is compared in both directions, so a read marked as
    // a write fails just as a write marked as a read does.
    bool changesData;
};

// Everything expected of one service. Both table-driven tests walk the same rows, so a new service
// needs one entry here, its class table, and new totals at the end of the registration test.
struct ServiceCase {
    // Holds the function and not its result. Building the table therefore asks no binding for its
    // description; the tests do that in their loops, the registration test after it has set the
    // endpoint.
    soap::SoapModuleRef module;
    const char* moduleName;
    const char* interfaceName;
    const char* path;
    // Scheme of the key header namespace alone. It varies between services and says nothing about
    // how the service is reached.
    const char* headerScheme;
    // True where the binding registers a complete SOAP action, false where it registers a pattern
    // with a placeholder for the operation name.
    bool finishedAction;
    bool factory;
    // The order is part of the expectation, because the test compares row i with operation i of
    // the module. Two operations that change places fail even if both are described correctly.
    std::vector<OperationCase> operations;  // in slot order
    // Compared twice: with the number of classes the module describes and with the number of
    // distinct rows in its class table.
    int classes;
    // A set, so the order in which the names are typed does not matter and a type used by several
    // lists is named once.
    std::set<QString> arrayTypes;
    // Returns the class table by reference. It is called by the test that compares the classes,
    // while the registration test does without it.
    const std::vector<test::ClassNotation>& (*table)();
};

// The rows are built on the first call and shared by reference afterwards, so the tests must not
// depend on changing them.
const std::vector<ServiceCase>& services() {
    static const std::vector<ServiceCase> cases = {
        {&SOAPPedidoVenda::soapModule,
         "SOAPPedidoVenda",
         "PedidoVendaProdutoSoap",
         "/api/v1/produtos/pedido/",
         "https://",
         false,
         true,
         {{"IncluirPedido", "pedido_venda_produto", "pedido_venda_produto_response", W},
          {"AlterarPedidoVenda", "pedido_venda_produto", "pedido_venda_produto_response", W},
          {"ConsultarPedido", "pvpConsultarRequest", "pvpConsultarResponse", R},
          {"ListarPedidos", "pvpListarRequest", "pvpListarResponse", R},
          {"ExcluirPedido", "pvpExcluirRequest", "pvpExcluirResponse", W},
          {"StatusPedido", "pvpStatusRequest", "pvpStatusResponse", R},
          {"TrocarEtapaPedido", "pvpTrocarEtapaRequest", "pvpTrocarEtapaResponse", W},
          {"AlterarPedFaturado", "pvpAlterarPedFatRequest", "pvpAlterarPedFatResponse", W},
          {"SimularImpostos", "pvpSimularImpRequest", "pvpSimularImpResponse", R},
          {"DevolverPedido", "pvpDevolverRequest", "pvpDevolverResponse", W}},
         70,
         {"ListaNfeArray", "mensagensArray", "nrNFArray", "nrCupomFiscalArray",
          "nrProdutorRuralArray", "parcelaArray", "nrModelo1_1AArray", "pedido_venda_produtoArray",
          "departamentosArray", "detArray", "det_simul_respArray", "det_simulArray"},
         &test::classesOfPedidoVenda},
        {&SOAPEtapasFaturamento::soapModule,
         "SOAPEtapasFaturamento",
         "EtapasFaturamentoSoap",
         "/api/v1/produtos/etapafat/",
         "http://",
         true,
         false,
         {{"ListarEtapasFaturamento", "etaproListarRequest", "etaproListarResponse", R}},
         4,
         {"etapasArray", "cadastrosArray"},
         &test::classesOfEtapasFaturamento},
        {&SOAPNFConsultar::soapModule,
         "SOAPNFConsultar",
         "NFConsultarSoap",
         "/api/v1/produtos/nfconsultar/",
         "https://",
         false,
         true,
         {{"ConsultarNF", "nfChave", "nfCadastro", R},
          {"ListarNF", "nfListarRequest", "nfListarResponse", R}},
         22,
         {"nfCadastroArray", "detArray", "titulosArray", "DepartamentosArray", "CategoriasArray"},
         &test::classesOfNFConsultar},
        {&SOAPCupomFiscal::soapModule,
         "SOAPCupomFiscal",
         "CupomFiscalConsultarSoap",
         "/api/v1/produtos/cupomfiscalconsultar/",
         "http://",
         false,
         true,
         {{"CuponsPagamentos", "cfcPagamentosRequest", "cfcPagamentosResponse", R},
          {"CuponsItens", "cfcItensRequest", "cfcItensResponse", R}},
         6,
         {"pagamentosArray", "itensArray"},
         &test::classesOfCupomFiscal},
        {&SOAPNFEntrada::soapModule,
         "SOAPNFEntrada",
         "NotaEntradaSoap",
         "/api/v1/produtos/notaentrada/",
         "http://",
         false,
         false,
         {{"IncluirNotaEnt", "neIncluirRequest", "neIncluirResponse", W},
          {"AlterarNotaEnt", "neAlterarRequest", "neAlterarResponse", W},
          {"ConsultarNotaEnt", "neConsultarRequest", "neConsultarResponse", R},
          {"ListarNotaEnt", "neListarRequest", "neListarResponse", R},
          {"StatusNotaEnt", "neStatusRequest", "neStatusResponse", R},
          {"ExcluirNotaEnt", "neExcluirRequest", "neExcluirResponse", W}},
         45,
         {"produtosArray", "notasArray", "ListaNfeArray", "mensagensArray", "nrProdutorRuralArray",
          "nrNFArray", "nrCupomFiscalArray", "nrModelo1_1AArray"},
         &test::classesOfNFEntrada},
        {&SOAPPedidoCompra::soapModule,
         "SOAPPedidoCompra",
         "PedidoCompraSoap",
         "/api/v1/produtos/pedidocompra/",
         "http://",
         false,
         false,
         {{"IncluirPedCompra", "com_pedido_incluir_request", "com_pedido_incluir_response", W},
          {"AlteraPedCompra", "com_pedido_alterar_request", "com_pedido_alterar_response", W},
          {"ExcluirPedCompra", "com_pedido_excluir_request", "com_pedido_excluir_response", W},
          {"UpsertPedCompra", "com_pedido_upsert_request", "com_pedido_upsert_response", W},
          {"ConsultarPedCompra", "com_pedido_consultar_request", "pedidos_pesquisa", R},
          {"PesquisarPedCompra", "com_pedido_pesquisar_request", "com_pedido_pesquisar_response",
           R}},
         25,
         {"pedidos_pesquisaArray", "produtos_consultaArray", "parcelas_consultaArray",
          "produtos_incluirArray", "produtos_alterarArray", "produtos_upsertArray"},
         &test::classesOfPedidoCompra},
        {&SOAPTabelaPreco::soapModule,
         "SOAPTabelaPreco",
         "TabelaPrecosSoap",
         "/api/v1/produtos/tabelaprecos/",
         "http://",
         false,
         false,
         {{"IncluirTabelaPreco", "tprIncluirRequest", "tprIncluirResponse", W},
          {"AlterarTabelaPreco", "tprAlterarRequest", "tprAlterarResponse", W},
          {"ExcluirTabelaPreco", "tprExcluirRequest", "tprExcluirResponse", W},
          {"ConsultarTabelaPreco", "tprConsultarRequest", "tprConsultarResponse", R},
          {"ListarTabelasPreco", "tprListarRequest", "tprListarResponse", R},
          {"ListarTabelaItens", "tprItensListarRequest", "tprItensListarResponse", R},
          {"AtivarTabelaPreco", "tprAtivarRequest", "tprAtivarResponse", W},
          {"SuspenderTabelaPreco", "tprSuspenderRequest", "tprSuspenderResponse", W},
          {"AtualizarProdutos", "tprAtualizarRequest", "tprAtualizarResponse", W}},
         27,
         {"listaTabelasPrecoArray", "itensTabelaArray"},
         &test::classesOfTabelaPreco},
        {&SOAPOrdemProducao::soapModule,
         "SOAPOrdemProducao",
         "OrdemProducaoSoap",
         "/api/v1/produtos/op/",
         "http://",
         false,
         false,
         {{"IncluirOrdemProducao", "copIncluirRequest", "copIncluirResponse", W},
          {"AlterarOrdemProducao", "copAlterarRequest", "copAlterarResponse", W},
          {"UpsertOrdemProducao", "copUpsertRequest", "copUpsertResponse", W},
          {"ExcluirOrdemProducao", "copExcluirRequest", "copExcluirResponse", W},
          {"ConsultarOrdemProducao", "copConsultarRequest", "copConsultarResponse", R},
          {"ListarOrdemProducao", "copListarRequest", "copListarResponse", R},
          {"ConcluirOrdemProducao", "copConcluirRequest", "copConcluirResponse", W},
          {"ReverterOrdemProducao", "copReverterRequest", "copReverterResponse", W}},
         21,
         {"cadastrosArray"},
         &test::classesOfOrdemProducao},
        {&SOAPOrdemServico::soapModule,
         "SOAPOrdemServico",
         "OrdemServicoSoap",
         "/api/v1/servicos/os/",
         "http://",
         false,
         false,
         {{"IncluirOS", "osCadastro", "osStatus", W},
          {"ConsultarOS", "osChave", "osCadastro", R},
          {"ListarOS", "osListarRequest", "osListarResponse", R},
          {"StatusOS", "osStatusRequest", "osStatusResponse", R},
          {"TrocarEtapaOS", "osTrocarEtapaRequest", "osTrocarEtapaResponse", W}},
         20,
         {"osCadastroArray", "ServicosPrestadosArray", "ParcelasArray", "DepartamentosArray",
          "ListaRpsNfseArray", "mensagensArray", "filtrar_por_codigoArray"},
         &test::classesOfOrdemServico},
        {&SOAPContratos::soapModule,
         "SOAPContratos",
         "ContratoSoap",
         "/api/v1/servicos/contrato/",
         "http://",
         false,
         false,
         {{"IncluirContrato", "contratoCadastro", "csStatus", W},
          {"AlterarContrato", "contratoCadastro", "csStatus", W},
          {"UpsertContrato", "contratoCadastro", "csStatus", W},
          {"ConsultarContrato", "csConsultarRequest", "csConsultarResponse", R},
          {"ListarContratos", "csListarRequest", "csListarResponse", R},
          {"ExcluirItem", "csExcluirItemRequest", "csExcluirItemResponse", W}},
         24,
         {"despesaReembolsavelArray", "ItensExclusaoArray", "departamentosArray",
          "itensContratoArray", "contratoCadastroArray"},
         &test::classesOfContratos},
    };
    return cases;
}

// The array types a module needs: one per class that some list holds.
std::set<QString> arrayTypesOf(const soap::SoapModuleDesc& m) {
    // The set merges repeats: a class held by lists in several places yields one array type. An
    // element "det" that is a list of class det contributes "detArray", and the nested class is
    // asked for only when the element is a list.
    std::set<QString> out;
    for (const soap::SoapClassDesc* cls : m.classes())
        for (const soap::SoapElementDesc& e : cls->elements())
            if (e.kind == soap::SoapKind::List) out.insert(e.nested().name() + "Array");
    return out;
}

TEST(DocumentBindings, RegistrationOfEveryService) {
    // The expected addresses below are built from this host, so the endpoint has to be in place
    // before the first module is asked for its addresses and must last until the loop is done. The
    // object is kept in a named variable for that reason.
    test::ScopedSoapEndpoint endpoint(QStringLiteral("https://app.omie.com.br"));
    const QString host = QStringLiteral("app.omie.com.br");
    // Totals over all services, compared with fixed numbers after the loop. They catch a service
    // whose row was dropped from the table, which the loop itself could not notice.
    int classes = 0, arrays = 0, operations = 0;
    for (const ServiceCase& c : services()) {
        const soap::SoapModuleDesc& m = c.module();
        // Names the service in every failure message of this iteration; without it a failed
        // comparison in the loop would not tell which row it came from.
        SCOPED_TRACE(c.moduleName);
        EXPECT_EQ(m.moduleName(), c.moduleName);
        EXPECT_EQ(m.interfaceName(), c.interfaceName);
        EXPECT_EQ(m.path(), c.path);
        // The service namespace starts with http for every row, including those whose header
        // namespace starts with https. It is an identifier and therefore does not follow the
        // scheme of the endpoint.
        EXPECT_EQ(m.namespaceUri(), "http://" + host + c.path + "?WSDL");
        EXPECT_EQ(m.headerNamespace(), c.headerScheme + host + c.path);
        // Whatever scheme the names carry, the service is reached over HTTPS.
        EXPECT_EQ(m.serviceAddress(), "https://" + host + c.path);
        EXPECT_EQ(m.defaultWsdlLocation(), "https://" + host + c.path + "?WSDL");
        // The enumeration is reduced to a yes or no so that it can be compared with the flag in
        // the row.
        EXPECT_EQ(m.actionForm() == soap::ActionForm::Finished, c.finishedAction);
        EXPECT_EQ(m.hasFactory(), c.factory);
        // Stops the test if the lengths differ, because the loop below uses one index for both
        // sequences and would read past the shorter one.
        ASSERT_EQ(m.operations().size(), c.operations.size());
        for (std::size_t i = 0; i < c.operations.size(); ++i) {
            const OperationCase& want = c.operations[i];
            const soap::SoapOperationDesc& op = m.operations()[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(op.name, want.name);
            EXPECT_EQ(op.request, want.request);
            EXPECT_EQ(op.response, want.response);
            EXPECT_EQ(op.changesData, want.changesData);
            // The name is appended to a namespace that ends in "?WSDL", which gives
            // "?WSDLIncluirPedido" for the first operation of the first row.
            EXPECT_EQ(m.soapAction(op.name), m.namespaceUri() + want.name);
            // Every operation can be called: its classes are all described.
            EXPECT_NE(m.findClass(op.request), nullptr);
            EXPECT_NE(m.findClass(op.response), nullptr);
        }
        // A finished action can name a single operation, so it is compared with the first one of
        // the row. The row with this form has exactly one operation; the others register the
        // placeholder "%operationName%" literally.
        if (c.finishedAction)
            EXPECT_EQ(m.registeredAction(), m.namespaceUri() + c.operations[0].name);
        else
            EXPECT_EQ(m.registeredAction(), m.namespaceUri() + "%operationName%");
        EXPECT_EQ(int(m.classes().size()), c.classes);
        // Both sides are sets, so a missing array type and a surplus one fail alike.
        EXPECT_EQ(arrayTypesOf(m), c.arrayTypes);
        classes += int(m.classes().size());
        arrays += int(arrayTypesOf(m).size());
        operations += int(m.operations().size());
    }
    // The per-service class counts add up as 70 + 4 + 22 + 6 + 45 + 25 + 27 + 21 + 20 + 24 = 264.
    // When a service gains a class, both its row and this total have to change.
    EXPECT_EQ(classes, 264);
    EXPECT_EQ(arrays, 50);
    // The operations add up as 10 + 1 + 2 + 2 + 6 + 6 + 9 + 8 + 5 + 6 = 55.
    EXPECT_EQ(operations, 55);
}

// The one property whose element travels under another name.
QString xmlName(const char* cls, const QString& property) {
    // The class is tested along with the property, so a property called mod_ in another class
    // would keep its name. qstrcmp returns 0 when the texts are equal.
    if (qstrcmp(cls, "ide") == 0 && property == QLatin1String("mod_")) return QStringLiteral("mod");
    return property;
}

// Compares in both directions: every row of the table must match a described class element by
// element, and every described class must have a row. Either check alone would let a class go
// missing on one side.
TEST(DocumentBindings, EveryClassAsItsTableWritesIt) {
    for (const ServiceCase& c : services()) {
        const soap::SoapModuleDesc& m = c.module();
        SCOPED_TRACE(c.moduleName);
        // Collects the names seen in this service's table. It starts empty for each service
        // because different services may use the same class name.
        std::set<QString> tabled;
        for (const test::ClassNotation& t : c.table()) {
            SCOPED_TRACE(t.name);
            // The second member of the result is false when the name was already there, so a class
            // that is tabled twice is reported here and does not hide a missing one in the count.
            EXPECT_TRUE(tabled.insert(QString::fromLatin1(t.name)).second);
            const std::vector<ExpectedElement> expected =
                test::expandNotation(QString::fromUtf8(t.list));
            // A negative number means that the row states no element count. Where a count is
            // given, it checks the reading of the notation itself, before the result is used to
            // judge the binding.
            if (t.elements >= 0) {
                EXPECT_EQ(int(expected.size()), t.elements);
            }
            const soap::SoapClassDesc* cls = m.findClass(QString::fromLatin1(t.name));
            // A missing class ends the whole test and not just this row, since the pointer is
            // dereferenced next. Later classes and services are then not looked at in that run.
            ASSERT_NE(cls, nullptr);
            const std::vector<ExpectedElement> described = test::describedElements(*cls);
            ASSERT_EQ(described.size(), expected.size());
            // Elements are compared by position, so their order counts as well as their names.
            // This matters because the order in the description is the order expected for the
            // elements of a request.
            for (std::size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(expected[i].name.toStdString());
                // The tables write the property name, while the description holds the name of the
                // element, so the expected side goes through xmlName. Standard strings are used so
                // that a failure prints readable text.
                EXPECT_EQ(described[i].name.toStdString(),
                          xmlName(t.name, expected[i].name).toStdString());
                // The kinds are cast to integers so that both values print as numbers when they
                // differ.
                EXPECT_EQ(int(described[i].kind), int(expected[i].kind));
                EXPECT_EQ(described[i].required, expected[i].required);
                EXPECT_EQ(described[i].nested.toStdString(), expected[i].nested.toStdString());
            }
            // A record made from the description is of its typed class.
            EXPECT_EQ(&cls->create()->soapClass(), cls);
        }
        // Together with the loop below this shows that the table and the module hold the same
        // classes: the sizes agree and no described class is without a row.
        EXPECT_EQ(int(tabled.size()), c.classes);
        for (const soap::SoapClassDesc* cls : m.classes()) {
            EXPECT_TRUE(tabled.count(cls->name())) << cls->name().toStdString();
            // Each class has to point back to the very module that lists it. The addresses are
            // compared, so an equal description belonging to another module would not pass.
            EXPECT_EQ(&cls->module(), &m);
        }
    }
}

// Checks the reader that the class tables depend on. An error in it could make a wrong table agree
// with a wrong binding, so its result is compared with elements written out by hand.
TEST(DocumentBindings, NotationReader) {
    using K = soap::SoapKind;
    // One line covers each form: a question mark makes an element optional, b and c share the type
    // that follows them while only b is optional, "X.cls" is reduced to "cls", brackets after a
    // class make a list, and parentheses around the type may be left out.
    const auto e = test::expandNotation(
        "`a`? Int64; `b`?, `c` text; `d` (`X.cls`); `e`? (`lst`[]), `f` `obj`, `g`? `arr`[]");
    const std::vector<ExpectedElement> want = {
        {"a", K::Int64, false, ""},    {"b", K::Text, false, ""},    {"c", K::Text, true, ""},
        {"d", K::Object, true, "cls"}, {"e", K::List, false, "lst"}, {"f", K::Object, true, "obj"},
        {"g", K::List, false, "arr"}};
    EXPECT_EQ(e, want);
    // Names that are never followed by a type are rejected instead of being dropped, so an
    // unfinished table entry cannot shorten the expected list unnoticed.
    EXPECT_THROW(test::expandNotation("`a`?, `b`?"), std::invalid_argument);
    // A word that is not a known type is an error too; "texto" is not accepted in place of "text".
    EXPECT_THROW(test::expandNotation("`a` texto"), std::invalid_argument);
}

TEST(DocumentBindings, FactoriesBindTheServiceAddressOrItsDescription) {
    test::ScopedSoapEndpoint endpoint(QStringLiteral("https://app.omie.com.br"));
    // Called without arguments, the factory makes its own transport and sets the service address
    // on it directly.
    auto pedidos = SOAPPedidoVenda::GetPedidoVendaProdutoSoap();
    EXPECT_EQ(pedidos->transport()->URL, "https://app.omie.com.br/api/v1/produtos/pedido/");
    // With true, the transport gets the location of the description plus a service and a port
    // name. The port is the interface name, and the service is the same name without its "Soap"
    // ending.
    auto nf = SOAPNFConsultar::GetNFConsultarSoap(true);
    EXPECT_EQ(nf->transport()->WSDLLocation,
              "https://app.omie.com.br/api/v1/produtos/nfconsultar/?WSDL");
    EXPECT_EQ(nf->transport()->Service, "NFConsultar");
    EXPECT_EQ(nf->transport()->Port, "NFConsultarSoap");
    // Although the binding was made through the description, the address that calls would go to is
    // still the service address, without the "?WSDL" suffix.
    EXPECT_EQ(nf->transport()->effectiveAddress(),
              "https://app.omie.com.br/api/v1/produtos/nfconsultar/");
    // The test keeps its own share of this transport, so it can look at what the factory writes
    // into the object it was given.
    auto rio = std::make_shared<THTTPRIO>();
    auto cupons = SOAPCupomFiscal::GetCupomFiscalConsultarSoap(true, QString(), rio);
    EXPECT_EQ(rio->WSDLLocation,
              "https://app.omie.com.br/api/v1/produtos/cupomfiscalconsultar/?WSDL");
    EXPECT_EQ(rio->Service, "CupomFiscalConsultar");
    EXPECT_EQ(rio->Port, "CupomFiscalConsultarSoap");
    // The pointers are compared, which proves that the factory used the transport of the caller
    // and did not configure a copy.
    EXPECT_EQ(cupons->transport(), rio);
}

}  // namespace
}  // namespace zefra
