// The customer and product lookups against the simulator's services.
#include <gtest/gtest.h>

#include "core/UFuncoes.h"
#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/registers/SOAPClientesCadastro.h"
#include "erp/soap/registers/UFuncoesSOAP.h"

namespace zefra {
namespace {

// The lookups tested here return a name and value list and put the text of a failure in the global
// pubSOAPUltimoErro. The fixture restores the key and the secret but not that global, so each
// check of it follows a lookup made in the same test.
class LookupTest : public test::SoapSimTest {};

TEST_F(LookupTest, ProductWithNothingToAskSendsNothing) {
    EXPECT_TRUE(fGetProduto(0, QString(), QString()).isEmpty());
    // Blanks alone count as no code and no EAN, just like the null strings above.
    EXPECT_TRUE(fGetProduto(0, QStringLiteral("   "), QStringLiteral(" ")).isEmpty());
    EXPECT_TRUE(sim.calls().empty());
}

TEST_F(LookupTest, ProductByIdAsksByIdOnly) {
    // Both an id and a code are given. The id wins, and the code is left out of the request.
    const ListaNomeValor p = fGetProduto(42, QStringLiteral("ABC"), QString());
    ASSERT_EQ(sim.calls().size(), 1u);
    const erpsim::SoapCall call = sim.calls()[0];
    EXPECT_EQ(call.operation, "ConsultarProduto");
    // The quotes are part of the SOAPAction header's value.
    EXPECT_EQ(QString::fromUtf8(call.soapAction),
              "\"http://" + host() + "/api/v1/geral/produtos/?WSDLConsultarProduto\"");
    EXPECT_EQ(call.partElements, QStringList{"codigo_produto"});
    EXPECT_EQ(call.partValue("codigo_produto"), "42");
    // The lookups send the categories binding's key headers to every service.
    EXPECT_EQ(call.appKey, "KEY-123");
    EXPECT_EQ(call.appSecret, "SEGREDO-456");
    EXPECT_EQ(call.keyNamespace, "https://" + host() + "/api/v1/geral/categorias/");
    EXPECT_EQ(call.secretNamespace, "https://" + host() + "/api/v1/geral/categorias/");
    expectWellFormed();

    // caract_volumes and caract_embalagemcom are taken from the characteristics "Volumes: 3" and
    // "Embalagem com: 12". The same characteristics also appear in the last line, joined by " - ".
    const QStringList expected = {
        "codigo_produto=42",
        "codigo=ABC",
        "descricao=Parafuso Sextavado 1/4 Zincado",
        "ean=7891234567895",
        "ncm=7318.15.00",
        "unidade=UN",
        "valor_unitario=10.00",
        "tipoItem=00",
        "descricao_familia=Fixadores",
        "descr_detalhada=Parafuso sextavado rosca inteira|Aço 1020",
        "obs_internas=Gaveta 12",
        "quantidade_estoque=150",
        "peso_liq=0.010",
        "peso_bruto=0.012",
        "altura=1.5",
        "largura=0.6",
        "profundidade=0.6",
        "marca=Ciser",
        "dInc=10/01/2024",
        "caract_volumes=3",
        "caract_embalagemcom=12",
        "caracteristicas=Volumes: 3 - Embalagem com: 12 - Acabamento: Zincado",
    };
    // Compares the whole list, so an added, missing or moved line fails the test as well as a
    // wrong value.
    EXPECT_EQ(p.lines(), expected);
    EXPECT_TRUE(pubSOAPUltimoErro.isEmpty());

    // With an id of zero and a code, the lookup asks by code instead.
    fGetProduto(0, QStringLiteral("ABC"), QString());
    EXPECT_EQ(sim.calls().back().partElements, QStringList{"codigo"});
    EXPECT_EQ(sim.calls().back().partValue("codigo"), "ABC");
}

TEST_F(LookupTest, ProductCharacteristicRules) {
    // No characteristics: one volume, a pack of one, no characteristics line.
    ListaNomeValor p = fGetProduto(45, QString(), QString());
    EXPECT_EQ(p.value("caract_volumes"), "1");
    EXPECT_EQ(p.value("caract_embalagemcom"), "1");
    // Asked with contains, because the value of a missing name reads as empty and would not show
    // whether the line exists.
    EXPECT_FALSE(p.contains("caracteristicas"));
    EXPECT_EQ(p.value("valor_unitario"), "0.15");
    EXPECT_FALSE(p.contains("marca"));
    // "VOLUME" with "dois" keeps 1; "embalagem" in any case counts.
    p = fGetProduto(47, QString(), QString());
    EXPECT_EQ(p.value("caract_volumes"), "1");
    EXPECT_EQ(p.value("caract_embalagemcom"), "10");
    // The line keeps each characteristic as the ERP wrote it, with its own case and even the value
    // that could not be used as a number.
    EXPECT_EQ(p.value("caracteristicas"), "VOLUME: dois - embalagem: 10");
}

TEST_F(LookupTest, ProductByIdThenByEanMerges) {
    // An id and an EAN make two calls, first ConsultarProduto and then ListarProdutos, and both
    // answers go into one list. Two different products are used, 42 and 44, so that each value
    // shows which call it came from.
    const ListaNomeValor p = fGetProduto(42, QString(), QStringLiteral("7890000000017"));
    ASSERT_EQ(sim.calls().size(), 2u);
    const erpsim::SoapCall list = sim.calls()[1];
    EXPECT_EQ(list.operation, "ListarProdutos");
    EXPECT_EQ(list.partElements,
              (QStringList{"pagina", "registros_por_pagina", "apenas_importado_api",
                           "filtrar_apenas_omiepdv", "inativo", "ean"}));
    EXPECT_EQ(list.partValue("registros_por_pagina"), "100");
    EXPECT_EQ(list.partValue("inativo"), "N");  // only an active product answers by EAN
    EXPECT_EQ(list.keyNamespace, "https://" + host() + "/api/v1/geral/categorias/");
    // The EAN's product overwrites the product names...
    EXPECT_EQ(p.value("codigo_produto"), "44");
    EXPECT_EQ(p.value("descricao"), "Porca Sextavada M8");
    EXPECT_EQ(p.value("caracteristicas"), "Material: Aço carbono");
    // ...a name it lacks keeps the earlier value's absence rules (empty removes)...
    EXPECT_EQ(p.value("obs_internas"), "");
    // ...and what only the lookup by id sets stays.
    EXPECT_EQ(p.value("dInc"), "10/01/2024");
    // These two still belong to product 42, while caracteristicas above belongs to product 44: the
    // merged list can hold values of both.
    EXPECT_EQ(p.value("caract_volumes"), "3");
    EXPECT_EQ(p.value("caract_embalagemcom"), "12");
    expectWellFormed();
}

TEST_F(LookupTest, ProductFailuresReadAsNotFoundButLeaveTheirText) {
    // A product the ERP does not know is no failure.
    EXPECT_TRUE(fGetProduto(999, QString(), QString()).isEmpty());
    EXPECT_TRUE(pubSOAPUltimoErro.isEmpty());
    // An EAN nobody has: the page fault is the ERP's "no records".
    EXPECT_TRUE(fGetProduto(0, QString(), QStringLiteral("000")).isEmpty());
    EXPECT_TRUE(pubSOAPUltimoErro.isEmpty());

    // Set for every call, as the operation is called twice below and has to fail both times.
    sim.failAlways(QStringLiteral("ConsultarProduto"), erpsim::SoapFaultMode::SoapFault);
    EXPECT_TRUE(fGetProduto(42, QString(), QString()).isEmpty());
    // The returned list is empty, just as for an unknown product. Only this text tells the two
    // cases apart.
    EXPECT_EQ(pubSOAPUltimoErro, "Broken response from Application Server");
    // The lookup by EAN still gives its values.
    const ListaNomeValor p = fGetProduto(42, QString(), QStringLiteral("7890000000017"));
    EXPECT_EQ(p.value("codigo_produto"), "44");
    // Only the lookup by id sets dInc, and that one failed.
    EXPECT_FALSE(p.contains("dInc"));
    // The EAN call that succeeded does not wipe the text of the id call that failed before it, so
    // a caller can receive values and an error text together.
    EXPECT_EQ(pubSOAPUltimoErro, "Broken response from Application Server");
}

TEST_F(LookupTest, CustomerRecord) {
    const ListaNomeValor c = fGetDadosCliente(2485991);
    ASSERT_EQ(sim.calls().size(), 1u);
    EXPECT_EQ(sim.calls()[0].partElements, QStringList{"codigo_cliente_omie"});
    EXPECT_EQ(sim.calls()[0].keyNamespace, "https://" + host() + "/api/v1/geral/categorias/");
    expectWellFormed();
    // Each tag is followed by "; ", the last one included. Free text is expected as fDecodeUTF8
    // returns it, while codes, numbers and dates are written here as plain literals.
    const QStringList expected = {
        "inativo=N",
        "codigo_cliente_omie=2485991",
        "razao_social=" + fDecodeUTF8("Ferragens São João Ltda"),
        "nome_fantasia=" + fDecodeUTF8("Ferragens São João"),
        "cnpj_cpf=12.345.678/0001-95",
        "contato=" + fDecodeUTF8("José &amp; Maria"),
        "tag=Cliente; OPERADOR; ",
        "produtor_rural=N",
        "observacao=" + fDecodeUTF8("Entregar pela manhã"),
        "endereco=" + fDecodeUTF8("Rua das Acácias"),
        "endereco_numero=120",
        "bairro=" + fDecodeUTF8("Vila Operária"),
        "complemento=" + fDecodeUTF8("Galpão 2"),
        "cidade=" + fDecodeUTF8("SAO PAULO (SP)"),
        "estado=SP",
        "cep=01234-000",
        "telefone1_ddd=11",
        "telefone1_numero=3333-4444",
        "email=compras@ferragenssj.com.br",
        "data_inc=05/11/2021",
    };
    EXPECT_EQ(c.lines(), expected);
    // Written out by hand, because the list above uses fDecodeUTF8 on both sides. This line pins
    // the visible effect: the accents are gone.
    EXPECT_EQ(c.value("razao_social"), "Ferragens Sao Joao Ltda");
}

TEST_F(LookupTest, CustomerNotesAreCutAfterCleaning) {
    // 1100 characters, over the limit of 1024. Replacing the first letter with an accented one
    // keeps the length and gives the cleaning something to change.
    const QString longNote = QString(1100, QLatin1Char('a')).replace(0, 1, QStringLiteral("á"));
    sim.setRecords(QStringLiteral("/api/v1/geral/clientes/"), QStringLiteral("clientes.xml"),
                   "<r><clientes_cadastro><codigo_cliente_omie>7</codigo_cliente_omie>"
                   "<observacao>" +
                       longNote.toUtf8() +
                       "</observacao>"
                       "<obs_detalhadas>curta</obs_detalhadas></clientes_cadastro></r>");
    const ListaNomeValor c = fGetDadosCliente(7);
    // The order matters: the text is cleaned first and cut to 1024 characters afterwards.
    EXPECT_EQ(c.value("observacao"), fDecodeUTF8(longNote).left(1024));
    EXPECT_EQ(c.value("observacao").size(), 1024);
    // A short note comes through whole.
    EXPECT_EQ(c.value("obs_detalhadas"), "curta");
    // No stamp and no tags: no data_inc and no tag line.
    EXPECT_EQ(c.value("data_inc"), "");
    EXPECT_EQ(c.value("tag"), "");
}

TEST_F(LookupTest, CustomerCallFailureGivesAnEmptyListAndItsText) {
    // Only the first call fails, so the second lookup in this test gets the simulator's normal
    // answer.
    sim.failCall(QStringLiteral("ConsultarCliente"), 1, erpsim::SoapFaultMode::Http500);
    EXPECT_TRUE(fGetDadosCliente(2485991).isEmpty());
    EXPECT_EQ(pubSOAPUltimoErro, "Resposta inesperada do serviço SOAP da Omie (HTTP 500).");
    // The next lookup starts with a clean slate.
    EXPECT_TRUE(fGetDadosCliente(1).isEmpty());
    EXPECT_TRUE(pubSOAPUltimoErro.isEmpty());
}

}  // namespace
}  // namespace zefra

namespace zefra {
namespace {

// Runs the simulator with a certificate that the client must not accept, to see how a failed TLS
// handshake reaches the callers.
class UntrustedServerTest : public test::SoapSimTest {
protected:
    // The option has to go in through the constructor, since the fixture creates its server there.
    // The helper is static because it runs before the base class is built.
    UntrustedServerTest() : SoapSimTest(untrusted()) {}
    static erpsim::ErpSimulator::Options untrusted() {
        erpsim::ErpSimulator::Options o;
        o.untrustedCertificate = true;
        return o;
    }
};

TEST_F(UntrustedServerTest, CallFailsAndTheCustomerReadsAsEmpty) {
    // The lookup does not throw on a transport failure: it returns an empty list and leaves the
    // reason in pubSOAPUltimoErro.
    EXPECT_TRUE(fGetDadosCliente(2485991).isEmpty());
    EXPECT_EQ(
        pubSOAPUltimoErro,
        "O certificado do servidor da Omie não é válido ou não é confiável (" + host() + ").");
    // The TLS handshake failed, so the service never saw the request.
    EXPECT_TRUE(sim.calls().empty());
    // Called directly, the binding raises the transport failure.
    SOAPClientesCadastro::clientes_cadastro_chave key;
    key.Setcodigo_cliente_omie(2485991);
    InserirChave();
    EXPECT_THROW(SOAPClientesCadastro::GetClientesCadastroSoap(false, QString(), pSOAP_objHTTPRIO())
                     ->ConsultarCliente(key),
                 soap::ESOAPTransportError);
}

}  // namespace
}  // namespace zefra
