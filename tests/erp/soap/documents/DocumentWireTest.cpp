// What the document records put on the wire and read back: element order,
// the required elements that always travel, renamed elements and kinds that
// their names do not tell.
#include <gtest/gtest.h>

#include <functional>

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
#include "erp/soap/documents/WireHelpers.h"

namespace zefra {
namespace {

using test::childNames;
using test::isNil;
using test::writePart;
using test::WrittenPart;

// Each test fills records through their setters, has writePart serialise them for a given service
// module and call, and checks the resulting XML either as a parsed tree or as raw text. The last
// test goes the other way: readReply turns reply XML into records, whose getters and Specified
// flags are then checked. Two tests are tables whose rows hold a function that builds and writes
// one record, run by a loop at the end. Together they tell apart an element left out, one sent as
// nil, one sent empty and a list sent with no items.
std::unique_ptr<TXSDecimal> dec(const char* text) {
    return std::make_unique<TXSDecimal>(QString::fromLatin1(text));
}

struct OrderCase {
    const char* what;
    // Called from the loop, so each row builds a fresh record that nothing set in another row can
    // touch.
    std::function<QByteArray()> write;
    QStringList elements;  // the part's children, in order
};

// The whole list of child names is compared, so an extra, a missing or a misplaced element fails
// the row.
TEST(DocumentWire, ElementsTravelInClassOrderSetOrRequired) {
    namespace PV = SOAPPedidoVenda;
    namespace NF = SOAPNFConsultar;
    namespace OS = SOAPOrdemServico;
    const OrderCase cases[] = {
        {"order list, only page, size and start date",
         [] {
             // The setters run in the reverse of the wire order: date, size, page go in, and page,
             // size, date come out.
             PV::pvpListarRequest r;
             r.Setfiltrar_por_data_de(QStringLiteral("01/12/2026"));
             r.Setregistros_por_pagina(50);
             r.Setpagina(1);
             return writePart(PV::soapModule(), "ListarPedidos", r);
         },
         {"pagina", "registros_por_pagina", "filtrar_por_data_de"}},
        {"order list, its sort element spelled descrescente",
         [] {
             // Page and size are never set here, yet they travel because they are required.
             PV::pvpListarRequest r;
             r.Setordem_descrescente(QStringLiteral("S"));
             return writePart(PV::soapModule(), "ListarPedidos", r);
         },
         {"pagina", "registros_por_pagina", "ordem_descrescente"}},
        {"invoice list, ordem_decrescente alone",
         [] {
             // This request has two separate sort elements whose names differ by one letter. This
             // row and the next set one each and check that the other stays out.
             NF::nfListarRequest r;
             r.Setordem_decrescente(QStringLiteral("S"));
             return writePart(NF::soapModule(), "ListarNF", r);
         },
         {"pagina", "registros_por_pagina", "ordem_decrescente"}},
        {"invoice list, ordem_descrescente alone",
         [] {
             NF::nfListarRequest r;
             r.Setordem_descrescente(QStringLiteral("S"));
             return writePart(NF::soapModule(), "ListarNF", r);
         },
         {"pagina", "registros_por_pagina", "ordem_descrescente"}},
        {"incoming invoices of a day as the IMS export asks, setters in any order",
         [] {
             // Seven setters in mixed order: cDetalhesPedido is set first and travels last, pagina
             // is set last and travels first. The unset sort elements do not appear.
             NF::nfListarRequest r;
             r.SetcDetalhesPedido(QStringLiteral("S"));
             r.SettpNF(QStringLiteral("0"));
             r.SetdEmiFinal(QStringLiteral("15/12/2026"));
             r.Setapenas_importado_api(QStringLiteral("N"));
             r.SetdEmiInicial(QStringLiteral("15/12/2026"));
             r.Setregistros_por_pagina(50);
             r.Setpagina(1);
             return writePart(NF::soapModule(), "ListarNF", r);
         },
         {"pagina", "registros_por_pagina", "apenas_importado_api", "dEmiInicial", "dEmiFinal",
          "tpNF", "cDetalhesPedido"}},
        {"service-order list: its code filter list always travels",
         [] {
             // The unset code filter comes after ordem_decrescente here and before
             // ordem_descrescente in the next row, so the two rows together fix its place between
             // the two spellings.
             OS::osListarRequest r;
             r.Setordem_decrescente(QStringLiteral("S"));
             return writePart(OS::soapModule(), "ListarOS", r);
         },
         {"pagina", "registros_por_pagina", "ordem_decrescente", "filtrar_por_codigo"}},
        {"service-order list, ordem_descrescente alone",
         [] {
             OS::osListarRequest r;
             r.Setordem_descrescente(QStringLiteral("N"));
             return writePart(OS::soapModule(), "ListarOS", r);
         },
         {"pagina", "registros_por_pagina", "filtrar_por_codigo", "ordem_descrescente"}},
        {"receipt items of a day",
         [] {
             // The end date is set first, but the start date still travels first.
             SOAPCupomFiscal::cfcItensRequest r;
             r.SetdDtEmisAte(QStringLiteral("15/12/2026"));
             r.SetdDtEmisDe(QStringLiteral("15/12/2026"));
             return writePart(SOAPCupomFiscal::soapModule(), "CuponsItens", r);
         },
         {"nPagina", "nRegPorPagina", "dDtEmisDe", "dDtEmisAte"}},
        {"billing stages, sort order last",
         [] {
             SOAPEtapasFaturamento::etaproListarRequest r;
             r.Setordem_decrescente(QStringLiteral("S"));
             return writePart(SOAPEtapasFaturamento::soapModule(), "ListarEtapasFaturamento", r);
         },
         {"pagina", "registros_por_pagina", "ordem_decrescente"}},
        {"sales order with header only: its agricultural data always travels",
         [] {
             // The order's item list det was never filled and is left out, while agropecuario,
             // just as unset, is sent. Being required is a matter of each element, not of its
             // being an object or a list.
             PV::pedido_venda_produto r;
             r.Setcabecalho(std::make_unique<PV::cabecalho>());
             return writePart(PV::soapModule(), "IncluirPedido", r);
         },
         {"cabecalho", "agropecuario"}},
        {"order answer: number after the status",
         [] {
             // The number is set before the code but travels last, after the two status elements,
             // which were never set and travel as required.
             PV::pedido_venda_produto_response r;
             r.Setnumero_pedido(QStringLiteral("000000000001287"));
             r.Setcodigo_pedido(1287);
             return writePart(PV::soapModule(), "IncluirPedido", r);
         },
         {"codigo_pedido", "codigo_status", "descricao_status", "numero_pedido"}},
        {"goods return: its items object always travels",
         [] {
             // No setter is called, so the only child is the required one.
             PV::pvpDevolverRequest r;
             return writePart(PV::soapModule(), "DevolverPedido", r);
         },
         {"itens"}},
        {"tax simulation with customer, profile and one item",
         [] {
             PV::pvpSimularImpRequest r;
             // The item is added first and travels last. An optional list such as this one appears
             // once it has an item.
             r.Adddet_simul();
             r.Setcliente_simul(std::make_unique<PV::cliente_simul>());
             r.Setcodigo_cliente(4711);
             return writePart(PV::soapModule(), "SimularImpostos", r);
         },
         {"codigo_cliente", "cliente_simul", "det_simul"}},
        {"inbound invoice with nothing set: its seven parts always travel",
         [] {
             // Lists such as produtos are among the seven, so here even a list without items is
             // written, unlike det in the sales order.
             SOAPNFEntrada::neIncluirRequest r;
             return writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", r);
         },
         {"cabec", "frete", "infAdic", "email", "obs", "produtos", "departamentos"}},
        {"inbound invoice header with its integration code only",
         [] {
             // The header is written on its own as the part. Nothing inside it is required, so the
             // one field that was set is its only child.
             SOAPNFEntrada::cabec c;
             c.SetcCodIntNotaEnt(QStringLiteral("NE-1"));
             return writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", c);
         },
         {"cCodIntNotaEnt"}},
        {"simple-national ICMS with no setter called",
         [] {
             // The single child is the one required element of this tax record; its other fields
             // stay out until they are set.
             SOAPNFEntrada::ICMS_SN r;
             return writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", r);
         },
         {"cModBCSN"}},
        {"purchase-order search: the flags and dates always travel",
         [] {
             // All nine elements are required, so a search with nothing set still sends its
             // paging, five flags and both dates.
             SOAPPedidoCompra::com_pedido_pesquisar_request r;
             return writePart(SOAPPedidoCompra::soapModule(), "PesquisarPedCompra", r);
         },
         {"nPagina", "nRegsPorPagina", "lExibirPedidosPendentes", "lExibirPedidosFaturados",
          "lExibirPedidosRecebidos", "lExibirPedidosCancelados", "lExibirPedidosEncerrados",
          "dDataInicial", "dDataFinal"}},
        {"production-order list",
         [] {
             SOAPOrdemProducao::copListarRequest r;
             return writePart(SOAPOrdemProducao::soapModule(), "ListarOrdemProducao", r);
         },
         {"pagina", "registros_por_pagina"}},
        {"service order with nothing set: its seven parts always travel",
         [] {
             OS::osCadastro r;
             return writePart(OS::soapModule(), "IncluirOS", r);
         },
         {"Cabecalho", "InformacoesAdicionais", "Email", "Departamentos", "ServicosPrestados",
          "Parcelas", "Observacoes"}},
        {"contract with nothing set: its eight parts always travel",
         [] {
             // As with the service order, this covers only the top-level parts; what is sent
             // inside a part depends on that part's own fields.
             SOAPContratos::contratoCadastro r;
             return writePart(SOAPContratos::soapModule(), "IncluirContrato", r);
         },
         {"cabecalho", "departamentos", "infAdic", "vencTextos", "itensContrato", "emailCliente",
          "observacoes", "despesasReembolsaveis"}},
    };
    for (const OrderCase& c : cases) {
        // The part is a node inside the document that was parsed from the written bytes, so w is
        // kept as a local while its children are read.
        WrittenPart w(c.write());
        EXPECT_EQ(childNames(w.part), c.elements) << c.what;
    }
}

// Covers what the order table cannot show: whether an element that is present is nil, an empty
// object or an array of length zero.
TEST(DocumentWire, RequiredObjectsNeverSetTravelAsNil) {
    namespace PV = SOAPPedidoVenda;
    {
        PV::pedido_venda_produto order;
        // Adddet returns the new item, which stays owned by the order, and Setproduto takes over
        // the product passed to it.
        order.Adddet().Setproduto(std::make_unique<PV::produto>());
        WrittenPart w(writePart(PV::soapModule(), "IncluirPedido", order));
        EXPECT_TRUE(isNil(w.part.child("agropecuario")));
        pugi::xml_node item = w.part.child("det").child("item");
        // Only these two children: produto because it was set, tributavel because it is required.
        // The item's optional objects are left out.
        EXPECT_EQ(childNames(item), (QStringList{"produto", "tributavel"}));
        EXPECT_TRUE(isNil(item.child("tributavel")));
        // A product with no field set is still an object, so it is sent empty and not as nil.
        // Passing an empty object and passing none give different XML.
        EXPECT_FALSE(isNil(item.child("produto")));
    }
    {
        // The thirteen tax and detail objects of an inbound item always travel.
        SOAPNFEntrada::neIncluirRequest r;
        // Adds an item and sets nothing in it, so everything found inside it below is there
        // because it is required.
        r.Addprodutos();
        WrittenPart w(writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", r));
        pugi::xml_node item = w.part.child("produtos").child("item");
        const QStringList objects = {
            "ICMS",     "ICMS_ST",     "ICMS_SN",     "ICMS_INTER",      "IPI",
            "PIS",      "COFINS",      "infAdicItem", "rastreabilidade", "medicamentos",
            "veiculos", "combustivel", "custos"};
        // Compares order as well as presence, so moving one of the thirteen in the class breaks
        // this check.
        EXPECT_EQ(childNames(item), objects);
        for (const QString& o : objects)
            EXPECT_TRUE(isNil(item.child(o.toUtf8()))) << o.toStdString();
        // An unset object part is nil, whereas the list beside it is an array whose length in
        // brackets counts its items, one here.
        EXPECT_TRUE(isNil(w.part.child("cabec")));
        EXPECT_STREQ(w.part.child("produtos").attribute("SOAP-ENC:arrayType").value(),
                     "NS1:produtos[1]");
        // A vehicle's three parts are optional, unlike the item's.
        SOAPNFEntrada::veiculos v;
        // The WrittenPart is a temporary that lives until the end of the full expression, long
        // enough for childNames to read its nodes and return a list of its own.
        EXPECT_TRUE(
            childNames(
                WrittenPart(writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", v)).part)
                .isEmpty());
        v.SetpinturaCor(std::make_unique<SOAPNFEntrada::pinturaCor>());
        EXPECT_EQ(
            childNames(
                WrittenPart(writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", v)).part),
            QStringList{"pinturaCor"});
    }
    {
        // A price table's customer rule always carries its tag.
        SOAPTabelaPreco::tprIncluirRequest r;
        // Set before the customers but expected last on the wire, after the four object parts.
        r.SetcOrigem(QStringLiteral("API"));
        r.Setclientes(std::make_unique<SOAPTabelaPreco::clientes>());
        WrittenPart w(writePart(SOAPTabelaPreco::soapModule(), "IncluirTabelaPreco", r));
        EXPECT_EQ(childNames(w.part), (QStringList{"produtos", "clientes", "outrasInfo",
                                                   "caracteristicas", "cOrigem"}));
        // This produtos is a single object, so it is nil when unset, unlike the item list of the
        // same name in the inbound invoice.
        EXPECT_TRUE(isNil(w.part.child("produtos")));
        EXPECT_TRUE(isNil(w.part.child("outrasInfo")));
        EXPECT_TRUE(isNil(w.part.child("caracteristicas")));
        // This check proves that cTag is there. The text comparison below cannot, because pugixml
        // also returns an empty string for a node that does not exist.
        EXPECT_EQ(childNames(w.part.child("clientes")), QStringList{"cTag"});
        EXPECT_STREQ(w.part.child("clientes").child("cTag").text().get(), "");
        EXPECT_STREQ(w.part.child("cOrigem").text().get(), "API");
    }
    {
        // Inside the service order's parts only what was set travels; each
        // rendered service always carries its taxes.
        SOAPOrdemServico::osCadastro r;
        auto header = std::make_unique<SOAPOrdemServico::Cabecalho>();
        header->SetcCodIntOS(QStringLiteral("OS-9"));
        // The move hands the header to the order and leaves the local pointer null, so its fields
        // have to be filled before this line.
        r.SetCabecalho(std::move(header));
        r.AddServicosPrestados().SetnQtde(dec("2"));
        WrittenPart w(writePart(SOAPOrdemServico::soapModule(), "IncluirOS", r));
        EXPECT_EQ(childNames(w.part.child("Cabecalho")), QStringList{"cCodIntOS"});
        pugi::xml_node service = w.part.child("ServicosPrestados").child("item");
        // The quantity was set and impostos is required; no other field of the service is sent.
        EXPECT_EQ(childNames(service), (QStringList{"nQtde", "impostos"}));
        EXPECT_TRUE(isNil(service.child("impostos")));
        // A required list without items is written as an array of length zero and not as nil,
        // which is how the unset impostos goes.
        EXPECT_STREQ(w.part.child("Parcelas").attribute("SOAP-ENC:arrayType").value(),
                     "NS1:Parcelas[0]");
    }
}

// Each row checks the declared xsi:type together with the text, since the prefix of a name, such
// as n or c, does not tell which type is sent.
TEST(DocumentWire, KindsTheNamesDoNotTell) {
    struct Case {
        const char* what;
        std::function<QByteArray()> write;
        // Searched for as a piece of the whole body, so other elements around it do not matter,
        // but spacing and attribute order inside it do.
        const char* snippet;
    };
    const Case cases[] = {
        {"invoice item's indTot is a decimal",
         [] {
             // A decimal is passed as an object made from text, and the text 1 reaches the wire
             // without added decimal places.
             SOAPNFConsultar::prod p;
             p.SetindTot(dec("1"));
             return writePart(SOAPNFConsultar::soapModule(), "ListarNF", p);
         },
         "<indTot xsi:type=\"xsd:decimal\">1</indTot>"},
        {"purchase-order nCodIntCC is text",
         [] {
             SOAPPedidoCompra::cabecalho_incluir c;
             // Starts with n but takes text. As a number, a code such as CC-7 could not be sent at
             // all.
             c.SetnCodIntCC(QStringLiteral("CC-7"));
             return writePart(SOAPPedidoCompra::soapModule(), "IncluirPedCompra", c);
         },
         "<nCodIntCC xsi:type=\"xsd:string\">CC-7</nCodIntCC>"},
        {"RPS number is text",
         [] {
             SOAPOrdemServico::ListaRpsNfse l;
             // Text keeps the leading zeros: 00123 would become 123 as an integer.
             l.SetnRps(QStringLiteral("00123"));
             l.SetcInscrMunicipal(4567);
             return writePart(SOAPOrdemServico::soapModule(), "StatusOS", l);
         },
         "<nRps xsi:type=\"xsd:string\">00123</nRps>"},
        {"service-invoice municipal registration an integer",
         [] {
             SOAPOrdemServico::ListaRpsNfse l;
             // The opposite of nRps in the same record: the name starts with c, yet the value is
             // an integer and is sent as xsd:long.
             l.SetcInscrMunicipal(4567);
             return writePart(SOAPOrdemServico::soapModule(), "StatusOS", l);
         },
         "<cInscrMunicipal xsi:type=\"xsd:long\">4567</cInscrMunicipal>"},
        {"contract's first billing day an integer",
         [] {
             SOAPContratos::vencTextos v;
             // Another c name that holds an integer.
             v.SetcDiaIni(5);
             return writePart(SOAPContratos::soapModule(), "IncluirContrato", v);
         },
         "<cDiaIni xsi:type=\"xsd:long\">5</cDiaIni>"},
        {"simulated item's integration code an integer, required",
         [] {
             // No setter is called: the required integer goes out with its default 0, so the
             // server gets a number and not a nil.
             SOAPPedidoVenda::produto_simul p;
             return writePart(SOAPPedidoVenda::soapModule(), "SimularImpostos", p);
         },
         "<codigo_item_integracao xsi:type=\"xsd:long\">0</codigo_item_integracao>"},
        {"order item's integration code text",
         [] {
             SOAPPedidoVenda::ide i;
             // The same element name as in the simulated item, but of another type. The two
             // records cannot share one declaration for it.
             i.Setcodigo_item_integracao(QStringLiteral("IT-1"));
             return writePart(SOAPPedidoVenda::soapModule(), "IncluirPedido", i);
         },
         "<codigo_item_integracao xsi:type=\"xsd:string\">IT-1</codigo_item_integracao>"},
        {"inbound referenced-document numbers are text",
         [] {
             SOAPNFEntrada::nfRelacionada n;
             // The zeros in front count here too: 000123 must arrive with all six characters.
             n.SetnNFRef(QStringLiteral("000123"));
             return writePart(SOAPNFEntrada::soapModule(), "IncluirNotaEnt", n);
         },
         "<nNFRef xsi:type=\"xsd:string\">000123</nNFRef>"},
        {"invoice model travels as mod",
         [] {
             SOAPNFConsultar::ide i;
             // The trailing underscore exists only in the C++ member; the element is written
             // without it.
             i.Setmod_(QStringLiteral("55"));
             return writePart(SOAPNFConsultar::soapModule(), "ListarNF", i);
         },
         "<mod xsi:type=\"xsd:string\">55</mod>"},
        {"complementary identifiers travel as compl, of class compl",
         [] {
             SOAPNFConsultar::nfCadastro n;
             // Both names lose the underscore here, the element's and the class's in xsi:type.
             // Nothing was set inside, so the element is written closed and empty, not nil.
             n.Setcompl_(std::make_unique<SOAPNFConsultar::compl_>());
             return writePart(SOAPNFConsultar::soapModule(), "ListarNF", n);
         },
         "<compl xsi:type=\"NS1:compl\"/>"},
        {"referenced invoice list between the texts and the signature",
         [] {
             // The setters run signature, list, key, while the wire has key, list, signature. The
             // snippet stops inside the cSigNFRef tag, which is enough to prove that it follows
             // the list directly.
             SOAPPedidoVenda::nfRelacionada n;
             n.SetcSigNFRef(QStringLiteral("S"));
             n.AddnrNF().SetnrChave(QStringLiteral("3526"));
             n.SetcChaveRef(QStringLiteral("K"));
             return writePart(SOAPPedidoVenda::soapModule(), "IncluirPedido", n);
         },
         "<cChaveRef xsi:type=\"xsd:string\">K</cChaveRef><nrNF xsi:type=\"SOAP-ENC:Array\" "
         "SOAP-ENC:arrayType=\"NS1:nrNF[1]\"><item xsi:type=\"NS1:nrNF\"><nrChave "
         "xsi:type=\"xsd:string\">3526</nrChave></item></nrNF><cSigNFRef"},
    };
    for (const Case& c : cases) {
        // Kept in a variable so that a failing row can print the whole body next to its name.
        const QByteArray body = c.write();
        EXPECT_TRUE(body.contains(c.snippet)) << c.what << "\n" << body.constData();
    }
}

// Reads replies back, with attention to what an absent element leaves behind: a false Specified
// flag, a null object or an empty list.
TEST(DocumentWire, RepliesFillRenamedAndLookAlikeElements) {
    using test::readReply;
    auto list = readReply<SOAPNFConsultar::nfListarResponse>(
        "<pagina>1</pagina><total_de_paginas>1</total_de_paginas><registros>1</registros>"
        "<total_de_registros>1</total_de_registros><nfCadastro "
        "SOAP-ENC:arrayType=\"ns1:nfCadastro[1]\"><item><ide><mod>55</mod><nNF>00004567</nNF>"
        "</ide><compl><nIdPedido>4711</nIdPedido><cModFrete>9</cModFrete></compl></item>"
        "</nfCadastro>");
    ASSERT_EQ(list->nfCadastro().size(), 1);
    // Refers to an invoice owned by list, so list has to stay alive for the checks below.
    const SOAPNFConsultar::nfCadastro& nf = *list->nfCadastro()[0];
    ASSERT_NE(nf.ide(), nullptr);
    EXPECT_EQ(nf.ide()->mod_(), "55");
    // Two underscores in a row: the first belongs to the member mod_, the second to the _Specified
    // ending. The same holds for compl_.
    EXPECT_TRUE(nf.ide()->mod__Specified());
    EXPECT_EQ(nf.ide()->nNF(), "00004567");
    EXPECT_TRUE(nf.compl__Specified());
    ASSERT_NE(nf.compl_(), nullptr);
    EXPECT_EQ(nf.compl_()->nIdPedido(), 4711);
    EXPECT_TRUE(nf.compl_()->nIdPedido_Specified());
    // The flag is kept for each field: of the identifiers in compl, nIdPedido was in the reply and
    // nIdNF was not.
    EXPECT_FALSE(nf.compl_()->nIdNF_Specified());
    EXPECT_FALSE(nf.info_Specified());
    EXPECT_EQ(nf.info(), nullptr);
    // An absent list reads as empty, so it can be looped over without a null check, while an
    // absent object such as info is a null pointer.
    EXPECT_TRUE(nf.det().isEmpty());

    // Status descriptions: cDesStatus on include, cDescStatus on delete.
    const QByteArray status =
        "<nCodNotaEnt>10</nCodNotaEnt><cCodStatus>0</cCodStatus><cDesStatus>Incluída</cDesStatus>"
        "<cDescStatus>Excluída</cDescStatus>";
    // The same reply is read into four classes. It carries both spellings with different texts, so
    // a class that read the wrong one would return the other text. The spelling a class does not
    // know does not stop the read.
    EXPECT_EQ(readReply<SOAPNFEntrada::neIncluirResponse>(status)->cDesStatus(), "Incluída");
    EXPECT_EQ(readReply<SOAPNFEntrada::neExcluirResponse>(status)->cDescStatus(), "Excluída");
    // A delete answer that uses cDesStatus, the spelling of the include answers, so the operation
    // alone does not tell which name a service uses.
    EXPECT_EQ(readReply<SOAPTabelaPreco::tprExcluirResponse>(status)->cDesStatus(), "Incluída");
    EXPECT_EQ(readReply<SOAPPedidoCompra::com_pedido_excluir_response>(status)->cDescStatus(),
              "Excluída");

    // A contract read: absent, then present with one item's transparency rates.
    auto none = readReply<SOAPContratos::csConsultarResponse>("");
    // An empty reply is not an error: the record is still created, with its object null and its
    // flag false.
    EXPECT_FALSE(none->contratoCadastro_Specified());
    EXPECT_EQ(none->contratoCadastro(), nullptr);
    auto one = readReply<SOAPContratos::csConsultarResponse>(
        "<contratoCadastro><cabecalho><nCodCtr>88</nCodCtr></cabecalho><itensContrato "
        "SOAP-ENC:arrayType=\"ns1:itensContrato[1]\"><item><itemLeiTranspImp><aliMunicipal>2.5"
        "</aliMunicipal><fonte>IBPT</fonte></itemLeiTranspImp></item></itensContrato>"
        "</contratoCadastro>");
    EXPECT_TRUE(one->contratoCadastro_Specified());
    // The asserts guard the dereferences that follow; without them a failed read would crash the
    // test and not report.
    ASSERT_NE(one->contratoCadastro(), nullptr);
    ASSERT_EQ(one->contratoCadastro()->itensContrato().size(), 1);
    // Points into the contract held by one, which keeps ownership, so it is valid only while one
    // exists.
    const auto* rates = one->contratoCadastro()->itensContrato()[0]->itemLeiTranspImp();
    ASSERT_NE(rates, nullptr);
    // The rate is compared as text through decimalText, which checks the exact digits and involves
    // no floating-point rounding.
    EXPECT_EQ(decimalText(rates->aliMunicipal()), "2.5");
    EXPECT_EQ(rates->fonte(), "IBPT");
    // The item had rates but no header, so its header pointer is null. Code that reads items has
    // to check each part by itself.
    EXPECT_EQ(one->contratoCadastro()->itensContrato()[0]->itemCabecalho(), nullptr);
}

}  // namespace
}  // namespace zefra
