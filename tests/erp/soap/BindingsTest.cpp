// The bindings' registration data and record trees, checked through what
// they put on the wire.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/registers/SOAPAjusteEstoque.h"
#include "erp/soap/registers/SOAPCategorias.h"
#include "erp/soap/registers/SOAPClientesCadastro.h"
#include "erp/soap/registers/SOAPConsultaEstoque.h"
#include "erp/soap/registers/SOAPDocumentoAnexo.h"
#include "erp/soap/registers/SOAPEmpresa.h"
#include "erp/soap/registers/SOAPLocalEstoque.h"
#include "erp/soap/registers/SOAPProdutosCadastro.h"
#include "erp/soap/registers/SOAPProjetos.h"
#include "erp/soap/registers/SOAPResumoEstoque.h"
#include "erp/soap/registers/SOAPVendedoresCadastro.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/soap/SoapWireForm.h"

namespace zefra {
namespace {

using soap::SoapModuleDesc;

// A transport with the key headers of the binding M.
#define RIO(M) fNovoTransporteSOAP<M::APP_KEY, M::APP_SECRET>(0)

struct ModuleCase {
    soap::SoapModuleRef module;
    const char* path;
    const char* headerScheme;  // "" without headers
    bool finishedAction;
    int operations;
};

const ModuleCase kModules[] = {
    {&SOAPDocumentoAnexo::soapModule, "/api/v1/geral/anexo/", "https://", false, 5},
    {&SOAPEmpresa::soapModule, "/api/v1/geral/empresas/", "http://", false, 2},
    {&SOAPClientesCadastro::soapModule, "/api/v1/geral/clientes/", "https://", false, 11},
    {&SOAPVendedoresCadastro::soapModule, "/api/v1/geral/vendedores/", "http://", false, 6},
    {&SOAPProjetos::soapModule, "/api/v1/geral/projetos/", "http://", false, 6},
    {&SOAPCategorias::soapModule, "/api/v1/geral/categorias/", "https://", false, 2},
    {&SOAPProdutosCadastro::soapModule, "/api/v1/geral/produtos/", "http://", false, 10},
    {&SOAPAjusteEstoque::soapModule, "/api/v1/estoque/ajuste/", "http://", false, 3},
    {&SOAPConsultaEstoque::soapModule, "/api/v1/estoque/consulta/", "http://", false, 5},
    {&SOAPLocalEstoque::soapModule, "/api/v1/estoque/local/", "http://", true, 1},
    {&SOAPResumoEstoque::soapModule, "/api/v1/estoque/resumo/", "http://", true, 1},
};

TEST(SoapBindings, RegistrationDataOfEveryService) {
    test::ScopedErpEndpoint endpoint(QStringLiteral("https://app.omie.com.br"), QString());
    std::set<QString> interfaces;
    for (const ModuleCase& c : kModules) {
        const SoapModuleDesc& m = c.module();
        SCOPED_TRACE(m.moduleName().toStdString());
        EXPECT_EQ(m.path(), c.path);
        EXPECT_EQ(m.namespaceUri(), QStringLiteral("http://app.omie.com.br") + c.path + "?WSDL");
        EXPECT_EQ(m.headerNamespace(), c.headerScheme + QStringLiteral("app.omie.com.br") + c.path);
        EXPECT_EQ(m.serviceAddress(), QStringLiteral("https://app.omie.com.br") + c.path);
        EXPECT_EQ(m.actionForm() == soap::ActionForm::Finished, c.finishedAction);
        EXPECT_EQ(int(m.operations().size()), c.operations);
        EXPECT_TRUE(m.interfaceName().endsWith("Soap"));
        EXPECT_TRUE(interfaces.insert(m.interfaceName()).second);
        std::set<QString> classNames;
        for (const soap::SoapOperationDesc& op : m.operations())
            EXPECT_EQ(m.soapAction(op.name), m.namespaceUri() + op.name);
        for (const soap::SoapClassDesc* cls : m.classes()) {
            EXPECT_TRUE(classNames.insert(cls->name()).second) << cls->name().toStdString();
            EXPECT_EQ(&cls->module(), &m);
            // Nested classes belong to the same service.
            for (const soap::SoapElementDesc& e : cls->elements())
                if (e.nested) {
                    EXPECT_EQ(&e.nested().module(), &m) << e.name.toStdString();
                }
        }
        // Every operation whose classes are described answers with its own class.
        for (const soap::SoapOperationDesc& op : m.operations()) {
            const soap::SoapClassDesc* req = m.findClass(op.request);
            const soap::SoapClassDesc* resp = m.findClass(op.response);
            if (req && resp) {
                EXPECT_EQ(resp->create()->soapClass().name(), op.response);
            }
        }
    }
}

// Classes of the same name in two services are different classes.
TEST(SoapBindings, RepeatedClassNamesAreDistinctPerService) {
    EXPECT_NE(&SOAPVendedoresCadastro::cadastro::descriptor(),
              &SOAPProjetos::cadastro::descriptor());
    EXPECT_EQ(SOAPVendedoresCadastro::cadastro::descriptor().size(), 8);
    EXPECT_EQ(SOAPProjetos::cadastro::descriptor().size(), 4);
    EXPECT_NE(SOAPClientesCadastro::caracteristicas::descriptor().indexOf("campo"), -1);
    EXPECT_EQ(SOAPProdutosCadastro::caracteristicas::descriptor().indexOf("campo"), -1);
    // The product list filter and a product's characteristics share one class.
    SOAPProdutosCadastro::produto_servico_list_request filter;
    SOAPProdutosCadastro::caracteristicas& c = filter.Addcaracteristicas();
    EXPECT_EQ(&c.soapClass(), &SOAPProdutosCadastro::caracteristicas::descriptor());
}

class SoapWireOfBindings : public test::SoapSimTest {};

QStringList partElements(const QByteArray& body) {
    pugi::xml_document doc;
    doc.load_buffer(body.constData(), std::size_t(body.size()));
    QStringList out;
    pugi::xml_node part = doc.document_element().child("SOAP-ENV:Body").first_child().first_child();
    for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling())
        out << QString::fromUtf8(c.name());
    return out;
}

TEST_F(SoapWireOfBindings, AdjustmentWritesTheSetAndTheRequiredInClassOrder) {
    using namespace SOAPAjusteEstoque;
    estoque_mov_ajuste_cadastro a;
    a.Setvalor(fStrToDecimal(QStringLiteral("6,33")));
    a.Setquan(fStrToDecimal(QStringLiteral("2,5")));
    a.Settipo(QStringLiteral("SAI"));
    a.Setdata(QStringLiteral("15/12/2026"));
    const QByteArray body = soap::wire::writeRequest(
        soapModule(), *soapModule().operation("IncluirAjusteEstoque"), &a, {});
    EXPECT_EQ(partElements(body), (QStringList{"data", "tipo", "quan", "valor", "empresa"}));
    EXPECT_TRUE(body.contains("<quan xsi:type=\"xsd:decimal\">2.5</quan>"));
    EXPECT_TRUE(body.contains("<valor xsi:type=\"xsd:decimal\">6.33</valor>"));
    EXPECT_TRUE(body.contains("<empresa xsi:type=\"xsd:long\">0</empresa>"));

    // Through the service, the simulator books it and answers the ids.
    a.Setcodigo_local_estoque(4152890);
    a.Setobs(QStringLiteral("Contagem"));
    auto r =
        GetAjusteEstoqueSoap(false, QString(), RIO(SOAPAjusteEstoque))->IncluirAjusteEstoque(a);
    EXPECT_EQ(r->codigo_status(), "0");
    EXPECT_GT(r->id_ajuste(), 0);
    ASSERT_EQ(sim.calls().size(), 1u);
    EXPECT_EQ(sim.calls()[0].partElements, (QStringList{"codigo_local_estoque", "data", "tipo",
                                                        "quan", "valor", "obs", "empresa"}));
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, CustomerRecordAlwaysCarriesItsCountryCode) {
    using namespace SOAPClientesCadastro;
    clientes_cadastro c;
    const QByteArray body =
        soap::wire::writeRequest(soapModule(), *soapModule().operation("UpsertCliente"), &c, {});
    EXPECT_EQ(partElements(body), QStringList{"codigo_pais"});
}

TEST_F(SoapWireOfBindings, PagingElementsAreAlwaysSent) {
    SOAPVendedoresCadastro::vendListarRequest v;
    EXPECT_EQ(partElements(soap::wire::writeRequest(
                  SOAPVendedoresCadastro::soapModule(),
                  *SOAPVendedoresCadastro::soapModule().operation("ListarVendedores"), &v, {})),
              (QStringList{"pagina", "registros_por_pagina"}));
    SOAPLocalEstoque::locaisListarRequest l;
    const QByteArray body = soap::wire::writeRequest(
        SOAPLocalEstoque::soapModule(),
        *SOAPLocalEstoque::soapModule().operation("ListarLocaisEstoque"), &l, {});
    EXPECT_EQ(partElements(body), (QStringList{"nPagina", "nRegPorPagina"}));
    EXPECT_TRUE(body.contains("<nPagina xsi:type=\"xsd:long\">0</nPagina>"));
}

TEST_F(SoapWireOfBindings, ListsPageAndReadBackTheirRecords) {
    using namespace SOAPLocalEstoque;
    locaisListarRequest req;
    req.SetnPagina(1);
    req.SetnRegPorPagina(3);
    auto r = GetLocalEstoqueSoap(false, QString(), RIO(SOAPLocalEstoque))->ListarLocaisEstoque(req);
    EXPECT_EQ(r->nTotPaginas(), 2);
    EXPECT_EQ(r->nTotRegistros(), 4);
    ASSERT_EQ(r->locaisEncontrados().size(), 3);
    EXPECT_EQ(r->locaisEncontrados()[0]->codigo_local_estoque(), 4152890);
    EXPECT_EQ(r->locaisEncontrados()[0]->descricao(), "Estoque Principal");
    EXPECT_TRUE(r->locaisEncontrados()[1]->inativo_Specified());
    EXPECT_EQ(r->locaisEncontrados()[1]->inativo(), "");
    EXPECT_FALSE(r->locaisEncontrados()[1]->dInc_Specified());

    using namespace SOAPConsultaEstoque;
    ListarEstPosRequest pos;
    pos.SetnPagina(1);
    pos.SetnRegPorPagina(50);
    pos.SetdDataPosicao(QStringLiteral("15/12/2026"));
    pos.SetcExibeTodos(QStringLiteral("N"));
    pos.Setcodigo_local_estoque(4152890);
    auto p =
        GetConsultaEstoqueSoap(false, QString(), RIO(SOAPConsultaEstoque))->ListarPosEstoque(pos);
    ASSERT_EQ(p->produtos().size(), 2);
    EXPECT_EQ(p->produtos()[0]->nCodProd(), 42);
    EXPECT_EQ(decimalText(p->produtos()[0]->nSaldo()), "150");
    EXPECT_EQ(decimalText(p->produtos()[0]->nCMC()), "6.3275");

    using namespace SOAPEmpresa;
    empresas_list_request e;
    e.Setpagina(1);
    e.Setregistros_por_pagina(50);
    e.Setapenas_importado_api(QStringLiteral("N"));
    auto emp = GetEmpresasCadastroSoap(false, QString(), RIO(SOAPEmpresa))->ListarEmpresas(e);
    ASSERT_EQ(emp->empresas_cadastro().size(), 1);
    EXPECT_EQ(emp->empresas_cadastro()[0]->cnpj(), "98.765.432/0001-10");
    EXPECT_EQ(emp->empresas_cadastro()[0]->website(), "www.exemplo.com.br");

    using namespace SOAPProjetos;
    projListarRequest pr;
    pr.Setpagina(1);
    pr.Setregistros_por_pagina(100);
    auto proj = GetProjetosCadastroSoap(false, QString(), RIO(SOAPProjetos))->ListarProjetos(pr);
    ASSERT_EQ(proj->cadastro().size(), 2);
    EXPECT_EQ(proj->cadastro()[1]->inativo(), "S");
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, AttachmentUploadAndFaults) {
    using namespace SOAPDocumentoAnexo;
    docIncluirAnexoRequest a;
    a.SetcTabela(QStringLiteral("pedido"));
    a.SetnId(1287);
    a.SetcNomeArquivo(QStringLiteral("nota.zip"));
    a.SetcArquivo(QStringLiteral("UEsDBA=="));
    a.SetcMd5(QStringLiteral("0123456789abcdef0123456789abcdef"));
    auto r = GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a);
    EXPECT_EQ(r->cCodStatus(), "0");
    EXPECT_EQ(r->nId(), 1287);
    EXPECT_EQ(sim.calls()[0].keyNamespace, "https://" + host() + "/api/v1/geral/anexo/");

    sim.failCall(QStringLiteral("IncluirAnexo"), 2, erpsim::SoapFaultMode::SoapFault);
    try {
        GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.text(), "Broken response from Application Server");
    }
    sim.failCall(QStringLiteral("IncluirAnexo"), 3, erpsim::SoapFaultMode::Http500);
    EXPECT_THROW(GetDocumentoAnexoSoap(false, QString(), RIO(SOAPDocumentoAnexo))->IncluirAnexo(a),
                 soap::ESOAPHttpError);
    // Without the key headers the ERP refuses the call.
    try {
        GetDocumentoAnexoSoap()->IncluirAnexo(a);
        FAIL();
    } catch (const soap::ESOAPFault& f) {
        EXPECT_EQ(f.text(), "ERROR: A chave de acesso não está preenchida ou não é válida!");
    }
    expectWellFormed();
}

TEST_F(SoapWireOfBindings, ASlowAnswerTimesOutWithoutRetry) {
    sim.failCall(QStringLiteral("ListarLocaisEstoque"), 1, erpsim::SoapFaultMode::Timeout);
    auto rio = RIO(SOAPLocalEstoque);
    rio->HTTPWebNode.ReceiveTimeout = 300;
    SOAPLocalEstoque::locaisListarRequest req;
    req.SetnPagina(1);
    req.SetnRegPorPagina(50);
    try {
        SOAPLocalEstoque::GetLocalEstoqueSoap(false, QString(), rio)->ListarLocaisEstoque(req);
        FAIL();
    } catch (const soap::ESOAPTransportError& e) {
        EXPECT_EQ(e.text(), "Tempo esgotado aguardando a resposta da Omie (" + host() + ").");
    }
    EXPECT_EQ(sim.calls().size(), 1u);
}

}  // namespace
}  // namespace zefra
