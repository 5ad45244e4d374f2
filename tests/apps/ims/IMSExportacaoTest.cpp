// Whole exports against the loopback ERP simulator: the example day with its
// log and its five files, the requests as the ERP receives them, paging, and
// what an ERP failure or an unwritable file leaves behind.
#include <gtest/gtest.h>

#include <QDir>

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/ImsTestSupport.h"
#include "erp/SoapTransporte.h"

namespace zefra::test {
namespace {

const QString kDia = QStringLiteral("15/07/2026");
const QStringList kArquivosDoDia = {"B0088M07.D15", "C0088M07.D15", "P0088M07.D15", "S0088M07.D15",
                                    "V0088M07.D15"};

class IMSExportacao : public ImsSimTest {
protected:
    // `n` outgoing invoices of one item each on the day given, for the
    // customer with a CNPJ or, to spare the lookups, for none.
    static QByteArray notasDeVenda(int n, const QString& dia, bool cliente = false) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><registros>";
        for (int i = 0; i < n; ++i)
            xml += "<nfCadastro><ide><nNF>" + QByteArray::number(10000 + i) + "</nNF><dEmi>" +
                   dia.toUtf8() + "</dEmi><tpNF>1</tpNF><dCan></dCan><dInut></dInut></ide>" +
                   QByteArray(cliente ? "<nfDestInt><nCodCli>3003</nCodCli></nfDestInt>" : "") +
                   "<det xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:det[1]\"><item>"
                   "<prod><cProd>PRD-001</cProd><xProd>Cabo</xProd><qCom>1</qCom>"
                   "<vUnCom>10.50</vUnCom></prod><nfProdInt><nCodProd>5001</nCodProd>"
                   "</nfProdInt></item></det><info><dInc>" +
                   dia.toUtf8() + "</dInc></info></nfCadastro>";
        return xml + "</registros>";
    }
};

TEST_F(IMSExportacao, TheExampleDayLogsItsStepsAndWritesTheFiveFilesExactly) {
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    const QString p = pastaLog();
    const QString hifens = QStringLiteral(" - ") + QString(82, QLatin1Char('-'));
    EXPECT_EQ(log, QStringList({"20/07/2026 - Lendo dados da empresa",
                                " ",
                                "15/07/2026 - Lendo NF de compra",
                                "15/07/2026 - - Criando arquivo " + p + "B0088M07.D15",
                                "15/07/2026 - - Criando arquivo " + p + "S0088M07.D15",
                                " ",
                                " ",
                                hifens,
                                " ",
                                "15/07/2026 - Lendo NF de venda",
                                "15/07/2026 - Lendo Cupons Fiscais",
                                "15/07/2026 - Coletando informações complementares (clientes) ",
                                "15/07/2026 - Coletando informações complementares (produtos)",
                                "15/07/2026 - Montando arquivos clientes/produtos/vendas",
                                "15/07/2026 - - Criando arquivo " + p + "C0088M07.D15",
                                "15/07/2026 - - Criando arquivo " + p + "P0088M07.D15",
                                "15/07/2026 - - Criando arquivo " + p + "V0088M07.D15",
                                " ",
                                " ",
                                "15/07/2026 - Fim"}));
    // Nothing else in the folder: no temporary file was left behind.
    EXPECT_EQ(arquivos(), kArquivosDoDia);
    for (const QString& name : kArquivosDoDia)
        EXPECT_EQ(arquivo(name), golden(name)) << name.toStdString();
    // The company data stays for the next run; the tables keep the day.
    EXPECT_EQ(razao, QStringLiteral("Distribuidora Exemplo Ltda    "));
    EXPECT_EQ(cnpj, QStringLiteral("98765432000110"));
    EXPECT_EQ(exportacao.contexto().TEmpresa.value(QStringLiteral("website")),
              QStringLiteral("www.exemplo.com.br"));
    EXPECT_EQ(exportacao.tabelas().ArqC.RecordCount(), 3);
    EXPECT_EQ(exportacao.tabelas().ArqV.RecordCount(), 5);
    expectWellFormed();
}

TEST_F(IMSExportacao, APurchaseDiscountIsMeasuredAgainstTheLinesGrossValue) {
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    const QStringList b = QString::fromLatin1(arquivo(QStringLiteral("B0088M07.D15")))
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Header, the two items of the live invoice, trailer: the cancelled one is left out.
    ASSERT_EQ(b.size(), 4);
    // Quantity 4 at 2,50 with a discount of 1,00: 10%, positions 87 to 90.
    EXPECT_EQ(b[1].mid(86, 4), QStringLiteral("1000"));
    EXPECT_EQ(b[1].mid(54, 8), QStringLiteral("00000004"));
    EXPECT_EQ(b[1].mid(62, 10), QStringLiteral("0000000250"));
    EXPECT_EQ(b[1].mid(90, 10), QStringLiteral("0000000100"));
    EXPECT_EQ(b[3].mid(6, 8), QStringLiteral("00000004"));
}

TEST_F(IMSExportacao, EveryRequestCarriesItsElementsInOrderAndTheCompanyHeaders) {
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    const QString empresaNs = "http://" + host() + "/api/v1/geral/empresas/";
    const QString lookupNs = "https://" + host() + "/api/v1/geral/categorias/";

    const auto empresa = sim.callsOf(QStringLiteral("ListarEmpresas"));
    ASSERT_EQ(empresa.size(), 1u);
    EXPECT_EQ(empresa[0].partElements,
              QStringList({"pagina", "registros_por_pagina", "apenas_importado_api"}));
    EXPECT_EQ(empresa[0].partValue("registros_por_pagina"), "10");
    EXPECT_EQ(empresa[0].partValue("apenas_importado_api"), "N");

    // One page each way: the page count said there was no second one.
    const auto notas = sim.callsOf(QStringLiteral("ListarNF"));
    ASSERT_EQ(notas.size(), 2u);
    const QStringList elementos = {
        "pagina", "registros_por_pagina", "apenas_importado_api", "dEmiInicial", "dEmiFinal",
        "tpNF",   "cDetalhesPedido"};
    for (const auto& [call, porPagina, tipo] :
         {std::tuple{notas[0], "50", "0"}, std::tuple{notas[1], "100", "1"}}) {
        EXPECT_EQ(call.partElements, elementos);
        EXPECT_EQ(call.partValue("pagina"), "1");
        EXPECT_EQ(call.partValue("registros_por_pagina"), porPagina);
        EXPECT_EQ(call.partValue("apenas_importado_api"), "N");
        EXPECT_EQ(call.partValue("dEmiInicial"), kDia);
        EXPECT_EQ(call.partValue("dEmiFinal"), kDia);
        EXPECT_EQ(call.partValue("tpNF"), tipo);
        EXPECT_EQ(call.partValue("cDetalhesPedido"), "S");
    }
    const auto cupons = sim.callsOf(QStringLiteral("CuponsItens"));
    ASSERT_EQ(cupons.size(), 1u);
    EXPECT_EQ(cupons[0].partElements,
              QStringList({"nPagina", "nRegPorPagina", "dDtEmisDe", "dDtEmisAte"}));
    EXPECT_EQ(cupons[0].partValue("nRegPorPagina"), "100");
    EXPECT_EQ(cupons[0].partValue("dDtEmisDe"), kDia);
    EXPECT_EQ(cupons[0].partValue("dDtEmisAte"), kDia);

    // The export's own requests carry the company binding's headers whatever
    // the service; the lookups keep theirs.
    for (const auto& list : {empresa, notas, cupons})
        for (const erpsim::SoapCall& c : list) {
            EXPECT_EQ(c.keyNamespace, empresaNs) << c.operation.toStdString();
            EXPECT_EQ(c.secretNamespace, empresaNs) << c.operation.toStdString();
            EXPECT_EQ(c.appKey, "KEY-123");
        }
    // One lookup per live invoice and per receipt item taken; one per product.
    const auto clientes = sim.callsOf(QStringLiteral("ConsultarCliente"));
    QStringList pedidos;
    for (const auto& c : clientes) {
        pedidos << c.partValue("codigo_cliente_omie");
        EXPECT_EQ(c.keyNamespace, lookupNs);
    }
    EXPECT_EQ(pedidos, QStringList({"3001", "3002", "3003", "3004", "3004"}));
    QStringList produtos;
    for (const auto& c : sim.callsOf(QStringLiteral("ConsultarProduto")))
        produtos << c.partValue("codigo_produto");
    EXPECT_EQ(produtos, QStringList({"5001", "5002", "5003"}));
    // The last transport the export made stays shared, with its time-outs.
    ASSERT_TRUE(objHTTPRIO);
    EXPECT_EQ(objHTTPRIO->HTTPWebNode.ConnectTimeout, 240000);
    EXPECT_EQ(objHTTPRIO->HTTPWebNode.SendTimeout, 240000);
    EXPECT_EQ(objHTTPRIO->HTTPWebNode.ReceiveTimeout, 240000);
    expectWellFormed();
}

TEST_F(IMSExportacao, HeadersTakeTheLastCompanyListedAndTheRegisterDataTheFirst) {
    sim.setRecords(QStringLiteral("/api/v1/geral/empresas/"), QStringLiteral("empresas.xml"),
                   "<registros><empresas_cadastro><cnpj>11.111.111/0001-11</cnpj>"
                   "<razao_social>Primeira Empresa</razao_social><website>www.primeira.com.br"
                   "</website></empresas_cadastro><empresas_cadastro><cnpj>2.222.222/0001-22"
                   "</cnpj><razao_social>Segunda Empresa de Nome Muito Comprido Ltda"
                   "</razao_social></empresas_cadastro></registros>");
    exportacao.LoadSoapEmpresa();
    EXPECT_EQ(razao, QStringLiteral("Segunda Empresa de Nome Muito "));
    EXPECT_EQ(cnpj, QStringLiteral("02222222000122"));
    EXPECT_EQ(exportacao.contexto().TEmpresa.value(QStringLiteral("cnpj")), "11.111.111/0001-11");
    EXPECT_EQ(exportacao.contexto().TEmpresa.value(QStringLiteral("website")),
              "www.primeira.com.br");
    EXPECT_EQ(exportacao.contexto().TEmpresa.value(QStringLiteral("email")), "");
}

TEST_F(IMSExportacao, AFailedCompanyRequestEndsTheRunBeforeAnyFile) {
    sim.failCall(QStringLiteral("ListarEmpresas"), 1, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("Broken response from Application Server"));
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    EXPECT_EQ(log, QStringList({"20/07/2026 - Lendo dados da empresa",
                                "20/07/2026 - Falha ao ler os dados da empresa: Broken response "
                                "from Application Server",
                                "20/07/2026 - Geração interrompida: nenhum arquivo foi gerado"}));
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(sim.calls().size(), 1u);
}

TEST_F(IMSExportacao, AFailedSecondPageSpoilsOnlyThatDaysSalesFiles) {
    // 101 sales on the 15th (two pages), one on the 16th.
    QByteArray notas = notasDeVenda(101, kDia);
    notas.replace("</registros>", notasDeVenda(1, QStringLiteral("16/07/2026"), true)
                                      .mid(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                      "<registros>")
                                               .size()));
    sim.setRecords(QStringLiteral("/api/v1/produtos/nfconsultar/"), QStringLiteral("notas.xml"),
                   notas);
    parametros.dataFim = QDate(2026, 7, 16);
    // Purchases of the two days (one call each), then the sales of the 15th: page 2 fails.
    sim.failCall(QStringLiteral("ListarNF"), 4, erpsim::SoapFaultMode::SoapFault,
                 QStringLiteral("Broken response from Application Server"));
    ASSERT_TRUE(exportacao.bPesquisar(parametros));

    EXPECT_TRUE(
        log.contains(QStringLiteral("15/07/2026 - Falha ao ler as NF de venda, página 2: "
                                    "Broken response from Application Server")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("15/07/2026 - Arquivos C, P e V deste dia não foram gerados")));
    EXPECT_FALSE(log.contains(QStringLiteral("15/07/2026 - Lendo Cupons Fiscais")));
    EXPECT_EQ(log.last(), QStringLiteral("16/07/2026 - Fim"));
    // No sales files of the 15th, the 16th's all there; purchases are not touched.
    EXPECT_EQ(arquivos(), QStringList({"C0088M07.D16", "P0088M07.D16", "V0088M07.D16"}));
    const QStringList v = QString::fromLatin1(arquivo(QStringLiteral("V0088M07.D16")))
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(v.size(), 4);  // one invoice and the receipt item of the 16th
}

TEST_F(IMSExportacao, PagesAreAskedUpToThePageCountOnly) {
    sim.setRecords(QStringLiteral("/api/v1/produtos/nfconsultar/"), QStringLiteral("notas.xml"),
                   notasDeVenda(101, kDia));
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    QStringList paginas;
    for (const auto& c : sim.callsOf(QStringLiteral("ListarNF")))
        paginas << c.partValue("tpNF") + ":" + c.partValue("pagina");
    // No purchases: the ERP's no-records answer ends that list at once.
    EXPECT_EQ(paginas, QStringList({"0:1", "1:1", "1:2"}));
    EXPECT_FALSE(arquivos().contains(QStringLiteral("B0088M07.D15")));
    const QStringList v = QString::fromLatin1(arquivo(QStringLiteral("V0088M07.D15")))
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(v.size(), 101 + 1 + 2);  // the invoices' items, the receipt item, header, trailer
}

TEST_F(IMSExportacao, AFailedLookupIsLoggedAndThatDaysFilesAreNotWritten) {
    struct Case {
        const char* operation;
        QStringList written;
        const char* line;
    };
    const std::vector<Case> cases = {
        // The first customer asked is the supplier of the purchases.
        {"ConsultarCliente",
         {"C0088M07.D15", "P0088M07.D15", "V0088M07.D15"},
         "15/07/2026 - Falha ao ler o cliente 3001: Broken response from Application Server"},
        {"ConsultarProduto",
         {"B0088M07.D15", "S0088M07.D15"},
         "15/07/2026 - Falha ao ler o produto 5001: Broken response from Application Server"},
    };
    for (const Case& c : cases) {
        for (const QString& f : arquivos()) QFile::remove(QDir(saida.path()).filePath(f));
        log.clear();
        sim.clearCalls();
        sim.failCall(QString::fromLatin1(c.operation), 1, erpsim::SoapFaultMode::SoapFault);
        ASSERT_TRUE(exportacao.bPesquisar(parametros));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << log.join('\n').toStdString();
        EXPECT_EQ(arquivos(), c.written) << c.operation;
        EXPECT_EQ(log.last(), QStringLiteral("15/07/2026 - Fim"));
    }
}

TEST_F(IMSExportacao, AFileThatCannotBeWrittenEndsTheRunAndLeavesNoHalfFile) {
    // A folder where the customer file should go: it cannot take its name.
    ASSERT_TRUE(QDir(saida.path()).mkdir(QStringLiteral("C0088M07.D15")));
    EXPECT_THROW(exportacao.bPesquisar(parametros), EArquivoIMS);
    EXPECT_EQ(arquivos(), QStringList({"B0088M07.D15", "S0088M07.D15"}));
    ASSERT_GE(log.size(), 2);
    EXPECT_TRUE(
        log[log.size() - 2].startsWith("20/07/2026 - Não foi possível criar o arquivo " +
                                       QDir::toNativeSeparators(saida.path() + "/C0088M07.D15")))
        << log[log.size() - 2].toStdString();
    EXPECT_EQ(log.last(), QStringLiteral("20/07/2026 - Geração interrompida"));
    EXPECT_FALSE(exportacao.emExecucao());
}

TEST_F(IMSExportacao, ElementsMissingFromAnInvoiceReadAsEmpty) {
    // An invoice without recipient or stamps; an item without product data
    // and one without the ERP's product codes.
    sim.setRecords(QStringLiteral("/api/v1/produtos/nfconsultar/"), QStringLiteral("notas.xml"),
                   QByteArray("<registros><nfCadastro><ide><dEmi>15/07/2026</dEmi><tpNF>1</tpNF>"
                              "</ide><det xsi:type=\"SOAP-ENC:Array\" "
                              "SOAP-ENC:arrayType=\"ns1:det[2]\"><item><nfProdInt><nCodProd>5001"
                              "</nCodProd></nfProdInt></item><item><prod><cProd>X-1</cProd>"
                              "<xProd>Sem cadastro</xProd><qCom>2</qCom><vUnCom>3.00</vUnCom>"
                              "</prod></item></det></nfCadastro></registros>"));
    sim.setRecords(QStringLiteral("/api/v1/produtos/cupomfiscalconsultar/"),
                   QStringLiteral("itens.xml"), "<registros/>");
    ASSERT_TRUE(exportacao.bPesquisar(parametros));
    EXPECT_EQ(log.last(), QStringLiteral("15/07/2026 - Fim"));
    TTabelasIMS& t = exportacao.tabelas();
    ASSERT_EQ(t.ArqV.RecordCount(), 1);  // only the item with product data
    t.ArqV.First();
    EXPECT_EQ(t.ArqV.FieldByName(QStringLiteral("codigoprodutoOmie")).AsString(), "0");
    EXPECT_EQ(t.ArqV.FieldByName(QStringLiteral("codigocliente")).AsString(), "");
    // No recipient: no customer lookup was sent.
    EXPECT_TRUE(sim.callsOf(QStringLiteral("ConsultarCliente")).empty());
}

TEST_F(IMSExportacao, ASecondRunIsRefusedWhileOneRuns) {
    // From inside the run (its log lets the window's events run), the same
    // export is asked to run again.
    TExportacaoIMS* self = nullptr;
    std::vector<bool> again;
    TExportacaoIMS e(razao, cnpj, [&](const QString&) {
        if (again.empty()) again.push_back(self->bPesquisar(parametros));
    });
    self = &e;
    EXPECT_TRUE(e.bPesquisar(parametros));
    EXPECT_EQ(again, std::vector<bool>{false});
    EXPECT_EQ(sim.callsOf(QStringLiteral("ListarEmpresas")).size(), 1u);
    EXPECT_FALSE(e.emExecucao());
}

}  // namespace
}  // namespace zefra::test
