// The lookups that answer datasets, paged by the simulator.
#include <gtest/gtest.h>

#include "core/UFuncoes.h"
#include "erp/soap/SoapSimFixture.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "support/RecordingUserInterface.h"

namespace zefra {
namespace {

// Shared by the lookups that return a TClientDataSet. A test uses either the simulator's own
// records or a set of its own given through setRecords, whose size decides how many pages the
// lookup has to read.
class DataSetLookupTest : public test::SoapSimTest {
protected:
    // n locations numbered from 1, the ones in `inactive` with inativo "S".
    void locations(int n) {
        // Each record gets inativo "N", so the lookup keeps them all and RecordCount can be
        // compared with n. The third one has codigo_local_estoque 1003 and codigo 3.
        QByteArray xml = "<r>";
        for (int i = 1; i <= n; ++i)
            xml += "<locaisEncontrados><codigo_local_estoque>" + QByteArray::number(1000 + i) +
                   "</codigo_local_estoque><codigo>" + QByteArray::number(i) +
                   "</codigo><descricao>Local " + QByteArray::number(i) +
                   "</descricao><inativo>N</inativo></locaisEncontrados>";
        // Takes the place of the records that the simulator would otherwise serve for this path,
        // so the counts depend on n alone.
        sim.setRecords(QStringLiteral("/api/v1/estoque/local/"), QStringLiteral("locais.xml"),
                       xml + "</r>");
    }
    // Walks the dataset from the first record and leaves it at the end. A caller that reads fields
    // afterwards must position it again with First or Locate.
    static QStringList column(TClientDataSet& ds, const QString& field) {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(field).AsString();
        return out;
    }
};

TEST_F(DataSetLookupTest, StockLocationsLeaveOutOnlyExactlyInactive) {
    auto ds = fGetLocalEstoque();
    EXPECT_EQ(column(*ds, "descricao"), (QStringList{"Estoque Principal", "Loja", "Expedição"}));
    EXPECT_EQ(column(*ds, "codigo_local_estoque"), (QStringList{"4152890", "4152891", "4152893"}));
    EXPECT_EQ(column(*ds, "codigo"), (QStringList{"01", "02", "04"}));
    ASSERT_EQ(sim.calls().size(), 1u);
    // The request carries paging and no filter on inativo, so inactive locations are dropped after
    // the reply has been read.
    EXPECT_EQ(sim.calls()[0].partElements, (QStringList{"nPagina", "nRegPorPagina"}));
    EXPECT_EQ(sim.calls()[0].partValue("nRegPorPagina"), "50");
    expectWellFormed();
}

TEST_F(DataSetLookupTest, StockLocationsSecondPageFaults) {
    // Records the messages that the lookup shows, so that the test can compare them. It has to
    // exist before the lookup runs.
    ScopedRecordingUi dialogs;
    // At 50 a page, 80 locations make a full first page and a second of 30, which is the one that
    // fails.
    locations(80);
    sim.failCall(QStringLiteral("ListarLocaisEstoque"), 2, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Falha ao consultar os locais."));
    auto ds = fGetLocalEstoque();
    // The records of the page read before the fault are kept; the lookup does not throw or return
    // an empty dataset.
    EXPECT_EQ(ds->RecordCount(), 50);
    EXPECT_EQ(dialogs.messages(), QStringList{"ERROR: Falha ao consultar os locais."});
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarLocaisEstoque")).size(), 2u);
    // The same text is shown to the user and kept in the global, where code running later can read
    // it.
    EXPECT_EQ(pubSOAPUltimoErro, "ERROR: Falha ao consultar os locais.");
}

TEST_F(DataSetLookupTest, AFailureScriptedAfterClearingCountsFromThere) {
    ScopedRecordingUi dialogs;
    locations(80);
    fGetLocalEstoque();  // two calls before the script
    // Clearing also restarts the count that failCall uses. Without it the next lookup would make
    // calls 3 and 4, the fault set for call 2 would not strike, and 80 records would come back.
    sim.clearCalls();
    sim.failCall(QStringLiteral("ListarLocaisEstoque"), 2, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("ERROR: Falha ao consultar os locais."));
    EXPECT_EQ(fGetLocalEstoque()->RecordCount(), 50);
    EXPECT_EQ(dialogs.messages(), QStringList{"ERROR: Falha ao consultar os locais."});
}

TEST_F(DataSetLookupTest, StockLocationsOverThreePages) {
    // Pages of 50, 50 and 20 records, so three calls and no request for an empty fourth page.
    locations(120);
    auto ds = fGetLocalEstoque();
    EXPECT_EQ(ds->RecordCount(), 120);
    EXPECT_EQ(sim.calls().size(), 3u);
    // Index 2 is the third call, which must ask for the third page.
    EXPECT_EQ(sim.calls()[2].partValue("nPagina"), "3");
}

TEST_F(DataSetLookupTest, SellersAllOrOne) {
    QByteArray xml = "<r>";
    // 130 sellers need two pages. Only number 120 has a commission other than 1, so a wrong pick
    // would show in the value as well as in the name.
    for (int i = 1; i <= 130; ++i)
        xml += "<cadastro><codigo>" + QByteArray::number(i) + "</codigo><nome>Vendedor " +
               QByteArray::number(i) + "</nome><comissao>" + (i == 120 ? "2.75" : "1") +
               "</comissao></cadastro>";
    sim.setRecords(QStringLiteral("/api/v1/geral/vendedores/"), QStringLiteral("vendedores.xml"),
                   xml + "</r>");
    // Zero asks for all sellers; another number picks the one with that code.
    auto all = fGetVendedores(0);
    EXPECT_EQ(all->RecordCount(), 130);
    // Drops the calls of the first lookup, so that the two counted below belong to the second
    // alone.
    sim.clearCalls();
    auto one = fGetVendedores(120);
    ASSERT_EQ(one->RecordCount(), 1);
    one->First();
    EXPECT_EQ(one->FieldByName("codigo").AsString(), "120");
    EXPECT_EQ(one->FieldByName("nome").AsString(), "Vendedor 120");
    // A raw Currency value counts ten-thousandths: 2.75 x 10000 = 27500.
    EXPECT_EQ(one->FieldByName("comissao").AsCurrency(), Currency::fromRaw(27500));
    // Every page is still read.
    ASSERT_EQ(sim.calls().size(), 2u);
    // The seller's code is not among the elements sent, so the one seller is picked out of the
    // records after they are read.
    EXPECT_EQ(sim.calls()[0].partElements,
              (QStringList{"pagina", "registros_por_pagina", "apenas_importado_api"}));
    expectWellFormed();
}

TEST_F(DataSetLookupTest, SellersFailureIsSilentButKept) {
    ScopedRecordingUi dialogs;
    sim.failCall(QStringLiteral("ListarVendedores"), 1, erpsim::SoapFaultMode::Http500);
    auto ds = fGetVendedores(0);
    // A failed lookup still returns a dataset, only an empty one, so callers need the kept text to
    // tell failure from having no sellers.
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(pubSOAPUltimoErro, "Resposta inesperada do serviço SOAP da Omie (HTTP 500).");
    // The failed page is neither tried again nor followed by another.
    EXPECT_EQ(sim.calls().size(), 1u);
}

TEST_F(DataSetLookupTest, ProductCatalogueFiltersAndCost) {
    auto ds = fGetProdutosCache(true, QStringLiteral("DESCRICAO"), QStringLiteral("sextavad"));
    ASSERT_EQ(sim.calls().size(), 1u);
    const erpsim::SoapCall c = sim.calls()[0];
    EXPECT_EQ(c.partElements, (QStringList{"pagina", "registros_por_pagina", "apenas_importado_api",
                                           "filtrar_apenas_omiepdv", "filtrar_apenas_descricao",
                                           "filtrar_apenas_marketplace", "filtrar_apenas_pdv",
                                           "exibir_caracteristicas", "inativo", "exibir_obs"}));
    // The text is wrapped in percent signs, so it matches anywhere in the description: "sextavad"
    // finds both "Sextavado" and "Sextavada".
    EXPECT_EQ(c.partValue("filtrar_apenas_descricao"), "%sextavad%");
    EXPECT_EQ(c.partValue("inativo"), "N");
    EXPECT_EQ(column(*ds, "codigo"), (QStringList{"ABC", "PRC-050"}));
    // The column call above left the dataset at its end, so it must go back to the first record
    // before fields are read.
    ds->First();
    EXPECT_EQ(ds->FieldByName("valor_unitario").AsCurrency(), Currency(10));
    EXPECT_EQ(ds->FieldByName("valor_custo").AsCurrency(), Currency(7));
    expectWellFormed();

    // Lower-case filter kinds add no filter; without "only active" the inactive come too.
    sim.clearCalls();
    ds = fGetProdutosCache(false, QStringLiteral("descricao"), QStringLiteral("x"));
    EXPECT_FALSE(sim.calls()[0].partElements.contains("filtrar_apenas_descricao"));
    EXPECT_FALSE(sim.calls()[0].partElements.contains("inativo"));
    // Five products against the two found above, as neither the description nor the inactive flag
    // narrows the list now.
    EXPECT_EQ(ds->RecordCount(), 5);
    ASSERT_TRUE(ds->Locate("codigo", FieldValue(QStringLiteral("ARR-01"))));
    // In ten-thousandths, so 0.1050. The whole-number constructor used above could not express
    // this cost.
    EXPECT_EQ(ds->FieldByName("valor_custo").AsCurrency(), Currency::fromRaw(1050));
    // The expected text goes through fDecodeUTF8 too: the check is that the lookup applies that
    // function, not what the function does.
    EXPECT_EQ(ds->FieldByName("descricao").AsString(), fDecodeUTF8("Arruela Lisa &quot;M6&quot;"));

    sim.clearCalls();
    // EAN and NCM are sent in elements of their own and without the percent signs that a
    // description gets.
    fGetProdutosCache(true, QStringLiteral("EAN"), QStringLiteral("7890000000017"));
    EXPECT_EQ(sim.calls()[0].partValue("ean"), "7890000000017");
    sim.clearCalls();
    fGetProdutosCache(true, QStringLiteral("NCM"), QStringLiteral("7318.16.00"));
    EXPECT_EQ(sim.calls()[0].partValue("ncm"), "7318.16.00");
}

TEST_F(DataSetLookupTest, ProductCataloguePagingStops) {
    ScopedRecordingUi dialogs;
    QByteArray xml = "<r>";
    // 250 products at 100 a page give pages of 100, 100 and 50.
    for (int i = 1; i <= 250; ++i)
        xml += "<produto_servico_cadastro><codigo_produto>" + QByteArray::number(i) +
               "</codigo_produto><codigo>P" + QByteArray::number(i) +
               "</codigo><valor_unitario>1.00</valor_unitario></produto_servico_cadastro>";
    sim.setRecords(QStringLiteral("/api/v1/geral/produtos/"), QStringLiteral("produtos.xml"),
                   xml + "</r>");
    EXPECT_EQ(fGetProdutosCache(false, QString(), QString())->RecordCount(), 250);
    EXPECT_EQ(sim.calls().size(), 3u);

    // A failed first page: its message, and no further page.
    sim.clearCalls();
    // The calls were cleared just before, so call 1 is the first page of the next lookup.
    sim.failCall(QStringLiteral("ListarProdutos"), 1, erpsim::SoapFaultMode::SoapFault);
    EXPECT_EQ(fGetProdutosCache(false, QString(), QString())->RecordCount(), 0);
    EXPECT_EQ(sim.calls().size(), 1u);
    // No text was given to failCall this time, and this is the message such a fault shows.
    EXPECT_EQ(dialogs.messages(), QStringList{"Broken response from Application Server"});

    // A failed middle page is shown and the next pages are still read.
    sim.clearCalls();
    // The message from the failed first page is still recorded; left in, it would make the count
    // below two.
    dialogs.clear();
    sim.failCall(QStringLiteral("ListarProdutos"), 2, erpsim::SoapFaultMode::SoapFault);
    // The first and third pages, 100 + 50 records. The 100 of the failed page are missing from the
    // result, and only the message tells the user so.
    EXPECT_EQ(fGetProdutosCache(false, QString(), QString())->RecordCount(), 150);
    EXPECT_EQ(sim.calls().size(), 3u);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace
}  // namespace zefra
