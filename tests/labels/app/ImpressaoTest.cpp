// Printing from the label window: a sales order from the ERP simulator made
// into print rows and printed through a report layout file, a layout of the
// store, the preview and the CUPS PDF queue, read back with pdftotext and
// zbarimg; the messages that stop a print, the printer reset, the settings
// kept at each print and the product images.
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QUuid>

#include "core/UFuncoesIni.h"
#include "erp/json/JsonValue.h"
#include "erpsim/JsonRoutes.h"
#include "labels/EtqBanco.h"
#include "labels/app/EtiquetaTeste.h"
#include "platform/report/PdfCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "support/PreviewToPdf.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::test;
using namespace zefra::unit_literals;

namespace {

// The register's record of a product, with an EAN whose check digit is right
// (the shared fixtures' are not), so that the printed codes decode.
JsonValue produto(qint64 id, const char* codigo, const char* descricao, const char* ean,
                  const char* preco) {
    // The number fills %1 first, then one call fills %2 to %5 together, so a percent sign in a
    // description is not taken for a placeholder. The price goes in without quotes and needs a
    // decimal point. Texts go in as they are and must hold no quote or backslash.
    const QString json = QStringLiteral(
                             "{\"codigo_produto\": %1, \"codigo\": \"%2\", \"descricao\": \"%3\", "
                             "\"ean\": \"%4\", \"unidade\": \"UN\", \"valor_unitario\": %5, "
                             "\"peso_liq\": 0.2, \"peso_bruto\": 0.25, \"marca\": \"Condulux\", "
                             "\"inativo\": \"N\"}")
                             .arg(id)
                             .arg(QString::fromUtf8(codigo), QString::fromUtf8(descricao),
                                  QString::fromUtf8(ean), QString::fromUtf8(preco));
    return *parseJson(json);
}

class Impressao : public EtiquetaTeste {
protected:
    void SetUp() override {
        // The base must run first: it creates the logic object whose hooks are replaced below.
        EtiquetaTeste::SetUp();
        // Replaces the simulator's own product list for this fixture. A request that names a
        // product code gets that product alone, and one without a code gets both.
        erp.env.sim.json().setResponder(
            QStringLiteral("/api/v1/geral/produtos/"), QStringLiteral("ListarProdutos"),
            [](const erpsim::RecordedRequest& r) -> std::optional<erpsim::SimReply> {
                erpsim::PagedList lista;
                lista.recordsMember = QStringLiteral("produto_servico_cadastro");
                const JsonValue* porCodigo = r.param->member(u"produtosPorCodigo");
                const QString id = porCodigo && porCodigo->size() > 0
                                       ? porCodigo->at(0).member(u"codigo_produto")->text()
                                       : QString();
                // Only the first code of the request is looked at. For 2485871 the list holds just
                // the "Tomada", and for an empty id it holds the two products.
                for (JsonValue p : {produto(2485870, "PRD00001", "Cabo Azul Flexível 2 m",
                                            "7891234567895", "10.50"),
                                    produto(2485871, "PRD00002", "Tomada 2P+T 10A Branca",
                                            "7891234567901", "25.00")})
                    if (id.isEmpty() || p.member(u"codigo_produto")->text() == id)
                        lista.records.push_back(p);
                return erpsim::JsonRoutes::page(lista, *r.param);
            });
        // These hooks keep the tests from starting a viewer, a script or a download: each call is
        // only noted down. The image hook answers false, as a failed download would.
        l->OpenPDF = [this](const QString& arquivo) { abertos << arquivo; };
        l->executaLimpaBuffer = [this](const QString& script) { scripts << script; };
        l->baixaImagem = [this](const QString& url, const QString& arquivo) {
            baixados << url + QStringLiteral(" > ") + arquivo;
            return false;
        };
        // The folder has to exist before a layout file is copied into it.
        QDir().mkpath(TEtiqNovoLogica::pPathEtiqueta());
    }

    // A report layout file of the project's fixtures in the labels folder.
    void layoutArquivo(const char* fixture, const QString& nome) {
        // QFile::copy refuses to overwrite, so an earlier file of that name has to go first.
        QFile::remove(TEtiqNovoLogica::pPathEtiqueta() + nome);
        // A failed ASSERT in a helper ends the helper and not the calling test, which would go on
        // without the layout.
        ASSERT_TRUE(
            QFile::copy(projectFixture(QStringLiteral("report/") + QString::fromLatin1(fixture)),
                        TEtiqNovoLogica::pPathEtiqueta() + nome));
    }
    // A 60 x 40 mm layout of the store: description, price, EAN-13 and QR code.
    int layoutDoBanco(const QString& nome) {
        TLayoutEtq layout;
        layout.Nome = nome;
        layout.Larg = 60_mm;
        layout.Alt = 40_mm;
        layout.Colunas = 1;
        TItemEtq descricao = ItemPadrao(tiCampo);
        descricao.Campo = QStringLiteral("PROdescricao");
        descricao.X = 2_mm;
        descricao.Y = 1_mm;
        descricao.L = 56_mm;
        descricao.A = 6_mm;
        // Copying the description keeps its left edge, width and height. It is 6 mm high from 1 mm
        // down, so the price starts at 7 mm, right beneath it.
        TItemEtq preco = descricao;
        preco.Campo = QStringLiteral("PROvalor_unitario");
        preco.Y = 7_mm;
        TItemEtq ean = ItemPadrao(tiBarras);
        ean.Campo = QStringLiteral("PROean");
        ean.TipoBarras = tbEAN13;
        ean.X = 2_mm;
        ean.Y = 14_mm;
        ean.L = 36_mm;
        ean.A = 22_mm;
        TItemEtq qr = ItemPadrao(tiQRCode);
        // The QR code carries PROcodigo while the bars carry PROean, so each page shows two
        // different values when read back.
        qr.Campo = QStringLiteral("PROcodigo");
        qr.X = 41_mm;
        qr.Y = 16_mm;
        qr.L = 17_mm;
        // The pieces fit without overlap: the bars end at 2 + 36 = 38 mm and the QR code runs from
        // 41 to 58 mm of the 60. Downwards the bars end at 36 mm of the 40.
        qr.A = 17_mm;
        layout.Itens = {descricao, preco, ean, qr};
        TEtqBanco banco(TEtiqNovoLogica::EtqBanco());
        banco.SalvaLayout(layout);
        // The Id is read after the save. It is the number the layout list keeps beside the name
        // and the one used to delete the layout later.
        return layout.Id;
    }
    void escolhe(const QString& layout) {
        // The list must already hold the layout, so the file or the stored layout has to exist
        // before the window opens or the list is loaded again. A missing name gives -1, which
        // would mean nothing chosen.
        const int i = int(c.itens(QStringLiteral("cbLayout")).indexOf(layout));
        ASSERT_GE(i, 0) << layout.toStdString();
        c.setIndice(QStringLiteral("cbLayout"), i);
    }
    // The window opened, order 1310 (3 and 2 units) searched and every item marked.
    void pedidoMarcado() {
        abre();
        pesquisa(0, QStringLiteral("1310"));
        // Marking gives each row as many labels as the units ordered. The dialogs are cleared
        // afterwards so that the messages checked later come from the print alone.
        l->labPROmarcarClick();
        erp.env.dialogs.clear();
    }
    // The name does not change from one print to the next, so each PDF takes the place of the one
    // before it.
    QString pdf() const {
        return TEtiqNovoLogica::pPathEtiqueta() + QStringLiteral("_Etiqueta.pdf");
    }

    QStringList abertos, scripts, baixados;
};

// One entry per printed page: three labels of the first product, then two of the second. The
// layout file, the store layout and the CUPS queue must all give this same list.
const QList<QStringList> kCodigos = {{"EAN-13:7891234567895", "QR-Code:PRD00001"},
                                     {"EAN-13:7891234567895", "QR-Code:PRD00001"},
                                     {"EAN-13:7891234567895", "QR-Code:PRD00001"},
                                     {"EAN-13:7891234567901", "QR-Code:PRD00002"},
                                     {"EAN-13:7891234567901", "QR-Code:PRD00002"}};

// Each page's text, split by the form feeds pdftotext writes between pages.
QStringList paginas(const QString& pdf) {
    QStringList p = test::pdfText(pdf).split(QLatin1Char('\f'));
    // A form feed after the last page leaves an empty piece at the end. Without dropping it, five
    // pages would count as six.
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

}  // namespace

TEST_F(Impressao, AnOrderToPdfThroughALayoutFile) {
    // The file goes in before the window opens, because opening it reads the folder into the
    // layout list.
    layoutArquivo("etiqueta-produto.fr3", QStringLiteral("Produto 50x30.fr3"));
    pedidoMarcado();
    ASSERT_EQ(col("QtdEtq"), (QStringList{"3", "2"}));
    // With this box ticked the print goes to a PDF that is handed to OpenPDF, with no preview in
    // between.
    c.setMarcado(QStringLiteral("ckCFGGeraPDF"), true);
    escolhe(QStringLiteral("Produto 50x30.fr3"));
    l->Image1Click();

    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
    EXPECT_EQ(abertos, QStringList{pdf()});  // opened once
    EXPECT_TRUE(scripts.isEmpty());          // the printer reset is off
    // There is one print row per label, not per item: 3 + 2 = 5.
    EXPECT_EQ(dm.CDSPrint->RecordCount(), 5);
    EXPECT_EQ(test::pdfPageSizes(pdf()).size(), 5);
    const QStringList texto = paginas(pdf());
    ASSERT_EQ(texto.size(), 5);
    // The register says "Flexível", but the printed text has lost its accent.
    const char* descricoes[] = {"Cabo Azul Flexivel 2 m", "Cabo Azul Flexivel 2 m",
                                "Cabo Azul Flexivel 2 m", "Tomada 2P+T 10A Branca",
                                "Tomada 2P+T 10A Branca"};
    const char* precos[] = {"R$ 10,50", "R$ 10,50", "R$ 10,50", "R$ 25,00", "R$ 25,00"};
    // The count starts again for each item while the total stays at 2, so the third label of the
    // first item reads 3/2.
    const char* volumes[] = {"1/2", "2/2", "3/2", "1/2", "2/2"};
    for (int i = 0; i < 5; ++i) {
        const QString t = texto[i];
        EXPECT_TRUE(t.contains(QString::fromUtf8(descricoes[i]))) << i << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(precos[i]))) << i << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Pedido PV 000000000001310 - ") +
                               QString::fromLatin1(volumes[i])))
            << i << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("CABEÇALHO")));  // not a master band
    }
    EXPECT_EQ(test::pdfBarcodesPerPage(pdf()), kCodigos);

    // The six choices of the panel are kept for the next opening.
    const QString ini = TEtiqNovoLogica::pIniEtiqueta();
    EXPECT_EQ(fLerINI(ini, ConsultasTeste::kKey, QStringLiteral("GERA_PDF")),
              QStringLiteral("SIM"));
    EXPECT_EQ(fLerINI(ini, ConsultasTeste::kKey, QStringLiteral("VOLUMES")), QStringLiteral("0"));
    EXPECT_EQ(fLerINI(ini, ConsultasTeste::kKey, QStringLiteral("PARCELAMENTO_OPCAO")),
              QStringLiteral("0"));

    // A second print replaces the file; one that cannot remove it says so
    // and exports nothing.
    l->Image1Click();
    EXPECT_EQ(abertos.size(), 2);
    QFile::remove(pdf());
    // A folder with something inside stands where the PDF should go. A file removal fails on it,
    // as it would for a file held open elsewhere.
    QDir().mkpath(pdf() + QStringLiteral("/aberto"));  // a name that cannot be deleted
    l->Image1Click();
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("O arquivo: ") + pdf() +
                          QStringLiteral("\rest\u00e1 aberto, feche-o antes de prosseguir.")});
    // The failed removal must stop the print before the export, so the viewer is not called a
    // third time.
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_EQ(dm.CDSPrint->RecordCount(), 5);  // the rows stay for the next attempt
}

TEST_F(Impressao, AStoreLayoutPreviewedAndTheTwoColumnFile) {
    const int id = layoutDoBanco(QStringLiteral("Gôndola"));
    layoutArquivo("etiqueta-dupla.fr3", QStringLiteral("Gondola dupla.fr3"));
    pedidoMarcado();
    // While this object lives, a preview is turned into a PDF in the given folder and its page
    // count is kept, so no window has to be closed by hand.
    ScopedPreviewToPdf previa(erp.env.folder.path());
    // Store layouts are listed with "[Meu] " before their name, which sets them apart from files
    // in the same list.
    escolhe(QStringLiteral("[Meu] Gôndola"));
    EXPECT_EQ(c.dadoItem(QStringLiteral("cbLayout"), c.indice(QStringLiteral("cbLayout"))), id);
    l->Image1Click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
    ASSERT_EQ(previa.pdfs.size(), 1);
    EXPECT_TRUE(abertos.isEmpty());  // no PDF of its own
    EXPECT_EQ(previa.pages.first(), 5);
    const QStringList texto = paginas(previa.pdfs.first());
    ASSERT_EQ(texto.size(), 5);
    EXPECT_TRUE(texto[0].contains(QStringLiteral("Cabo Azul Flexivel 2 m")));
    EXPECT_TRUE(texto[4].contains(QStringLiteral("R$ 25,00")));
    EXPECT_EQ(test::pdfBarcodesPerPage(previa.pdfs.first()), kCodigos);

    // Five labels on a "dupla" file: three rows of pairs.
    escolhe(QStringLiteral("Gondola dupla.fr3"));
    l->Image1Click();
    ASSERT_EQ(previa.pdfs.size(), 2);
    // Labels go two to a row: 5 labels make two full rows and one half row, so 3 rows and 3 pages.
    EXPECT_EQ(dm.CDSPrintEspecial->RecordCount(), 3);
    EXPECT_EQ(previa.pages.last(), 3);
    // Page one holds labels 1 and 2, which are the same product, and a repeated code is listed
    // once. Page two pairs label 3 with label 4, the first of the other product. Page three has
    // label 5 alone.
    EXPECT_EQ(test::pdfBarcodesPerPage(previa.pdfs.last()),
              (QList<QStringList>{{"EAN-13:7891234567895"},
                                  {"EAN-13:7891234567895", "EAN-13:7891234567901"},
                                  {"EAN-13:7891234567901"}}));
}

TEST_F(Impressao, MessagesThatStopAPrint) {
    abre();
    // The checks run in a fixed order, layout before items. Each step below removes the cause of
    // the last message to reach the next check.
    l->Image1Click();
    EXPECT_EQ(mensagens(), QStringList{"Selecione um layout de etiqueta"});
    // The print rows may never have been created, and then there is nothing to ask IsEmpty about.
    EXPECT_TRUE(!dm.CDSPrint->Active() || dm.CDSPrint->IsEmpty());

    // No item rows made yet: nothing is saved either.
    const int id = layoutDoBanco(QStringLiteral("Caixa"));
    // Loads the store layouts again and leaves the given one chosen, which gets past the first
    // check.
    l->pAtualizaLayoutsUsuario(id);
    EXPECT_EQ(txt("cbLayout"), "[Meu] Caixa");
    erp.env.dialogs.clear();
    dm.CDSProduto->Close();
    l->Image1Click();
    EXPECT_EQ(mensagens(), QStringList{"Selecione os itens que deseja imprimir"});
    // A closed dataset gives the same message as rows without labels, but it stops earlier, before
    // the settings are written. An absent VOLUMES entry shows which of the two stops was met.
    EXPECT_TRUE(
        fLerINI(TEtiqNovoLogica::pIniEtiqueta(), ConsultasTeste::kKey, QStringLiteral("VOLUMES"))
            .isEmpty());

    // Items without labels: the six settings are saved, nothing printed.
    pesquisa(0, QStringLiteral("1310"));
    erp.env.dialogs.clear();
    // The text and the choice are set apart on purpose: the VOLUMES setting keeps the position
    // chosen in cbVolumes, here 2, and not what is typed in entVOLUMES.
    c.setTexto(QStringLiteral("entVOLUMES"), QStringLiteral("dois"));
    c.setIndice(QStringLiteral("cbVolumes"), 2);
    l->Image1Click();
    EXPECT_EQ(mensagens(), QStringList{"Selecione os itens que deseja imprimir"});
    EXPECT_EQ(
        fLerINI(TEtiqNovoLogica::pIniEtiqueta(), ConsultasTeste::kKey, QStringLiteral("VOLUMES")),
        QStringLiteral("2"));
    EXPECT_EQ(txt("entVOLUMES"), "1");  // not a whole number

    // A layout of the store deleted after the list was made.
    l->labPROmarcarClick();
    { TEtqBanco(TEtiqNovoLogica::EtqBanco()).ExcluiLayout(id); }
    erp.env.dialogs.clear();
    ScopedPreviewToPdf previa(erp.env.folder.path());
    l->Image1Click();
    // The list still offers the deleted layout, so its absence is noticed only when the layout is
    // built. The text after the line break names the id that was looked for.
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Nao foi possivel montar o layout:\rLayout de etiqueta "
                                         "não encontrado (id %1).")
                              .arg(id)});
    EXPECT_TRUE(previa.pdfs.isEmpty());

    // A layout file removed from the folder after the scan prints nothing and says so.
    layoutArquivo("etiqueta-produto.fr3", QStringLiteral("Some.fr3"));
    // The window is already open, so the list has to be read again before the new file can be
    // chosen.
    l->pCarregarLayouts();
    escolhe(QStringLiteral("Some.fr3"));
    QFile::remove(TEtiqNovoLogica::pPathEtiqueta() + QStringLiteral("Some.fr3"));
    erp.env.dialogs.clear();
    l->Image1Click();
    // The failure must give one message and no preview. The text names the layout as listed and
    // also the full path that could not be read.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("Não foi possível imprimir com o layout Some.fr3:\r")));
    EXPECT_TRUE(
        mensagens()[0].contains(TEtiqNovoLogica::pPathEtiqueta() + QStringLiteral("Some.fr3")));
    EXPECT_TRUE(previa.pdfs.isEmpty());
}

TEST_F(Impressao, ThePrinterResetRunsItsScriptBehindTheWaitWindow) {
    layoutArquivo("etiqueta-produto.fr3", QStringLiteral("P.fr3"));
    pedidoMarcado();
    ScopedPreviewToPdf previa(erp.env.folder.path());
    escolhe(QStringLiteral("P.fr3"));
    // Opening and searching may show the wait window too, so its openings are compared with this
    // starting count.
    const int aberturas = amb.aberturas;
    c.setMarcado(QStringLiteral("ckCFGbufferELGIN"), true);
    l->Image1Click();
    // The script is looked for in the program folder and runs once per print, however many labels
    // there are.
    EXPECT_EQ(scripts, QStringList{pubPATH + QStringLiteral("LIMPAR_BUFFER.sh")});
    EXPECT_EQ(amb.aberturas, aberturas + 1);
    // The wait window must be closed again by the time the print returns.
    EXPECT_FALSE(amb.aberta);
    EXPECT_EQ(previa.pdfs.size(), 1);  // and the print went on

    c.setMarcado(QStringLiteral("ckCFGbufferELGIN"), false);
    l->Image1Click();
    EXPECT_EQ(scripts.size(), 1);
    EXPECT_EQ(amb.aberturas, aberturas + 1);
}

TEST_F(Impressao, ProductImagesAreFetchedOverHttpsIntoSafeNames) {
    // The simulator serves the images; a product code that would leave the
    // folder becomes a plain name.
    QByteArray png;
    {
        // The picture is made in memory so that the file saved later can be compared with it byte
        // for byte.
        QImage imagem(4, 3, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        imagem.save(&b, "PNG");
    }
    // Any path under /imagens/ gets the same picture, apart from one that answers 404 to show what
    // a missing image does.
    erp.env.sim.addHandler("/imagens/", [png](const erpsim::RecordedRequest& r) {
        erpsim::SimReply reply;
        // Both returns are wrapped in std::optional because the lambda states no return type, and
        // two different types would not compile.
        if (r.path == "/imagens/falta.jpg") return std::optional(erpsim::emptyReply(404));
        reply.contentType = "image/png";
        reply.body = png;
        return std::optional(reply);
    });
    l->baixaImagem = &TEtiqNovoLogica::fBaixaImagem;  // the real download
    abre();
    TClientDataSet& p = *dm.CDSProduto;
    p.CreateDataSet();
    // The values fill the first four fields by position: IDItemOmie empty, QtdEtq 1, PROquantidade
    // 1 and PROcodigo_produto 2485890. The last one ties the row to its images, and one label
    // gives one print row.
    p.AppendRecord({QString(), 1, Currency(1), QStringLiteral("2485890")});
    TClientDataSet& imagens = *dm.CDSImagens;
    imagens.CreateDataSet();
    const QString base = erp.env.sim.baseAddress();
    // Only the first four fields are given. The fifth, arquivo_local, is filled in by the print.
    imagens.AppendRecord({QStringLiteral("2485890"), QStringLiteral("../../PRD 10"), 1,
                          base + QStringLiteral("/imagens/1.png")});
    imagens.AppendRecord({QStringLiteral("2485890"), QStringLiteral("../../PRD 10"), 2,
                          base + QStringLiteral("/imagens/falta.jpg")});
    imagens.AppendRecord({QStringLiteral("2485890"), QStringLiteral("../../PRD 10"), 3,
                          base + QStringLiteral("/imagens/3.png")});
    // No item row has product 999, yet its image gets a local name too. NUL is a device name on
    // Windows, and the leading underscore makes it an ordinary one.
    imagens.AppendRecord(
        {QStringLiteral("999"), QStringLiteral("NUL"), 1, base + QStringLiteral("/imagens/x.png")});
    layoutArquivo("etiqueta-produto.fr3", QStringLiteral("P.fr3"));
    l->pCarregarLayouts();
    escolhe(QStringLiteral("P.fr3"));
    ScopedPreviewToPdf previa(erp.env.folder.path());
    l->Image1Click();

    const QString pasta = TEtiqNovoLogica::pPastaImagens();
    EXPECT_EQ(pasta, pubPATH + QStringLiteral("imagens/"));
    // A name is an underscore, the code with slashes and spaces turned into underscores, another
    // underscore, the sequence and ".jpg". "../../PRD 10" with sequence 1 gives
    // "_.._.._PRD_10_1.jpg". The extension is the same whatever the address ends in.
    EXPECT_EQ(col("arquivo_local", dm.CDSImagens),
              (QStringList{pasta + "_.._.._PRD_10_1.jpg", pasta + "_.._.._PRD_10_2.jpg",
                           pasta + "_.._.._PRD_10_3.jpg", pasta + "_NUL_1.jpg"}));
    // The bytes are stored as received: a PNG stays a PNG under its .jpg name.
    EXPECT_EQ(readFile(pasta + QStringLiteral("_.._.._PRD_10_1.jpg")), png);
    // The row keeps its local name even though the download failed, so a filled arquivo_local does
    // not prove that the file exists.
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("_.._.._PRD_10_2.jpg")));  // not found
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();     // says nothing
    // The item row keeps the last image of its product.
    EXPECT_EQ(col("PRODUTO_imagem"), QStringList{pasta + "_.._.._PRD_10_3.jpg"});
    // The print rows take the image from the item row, so the download has to be finished before
    // they are built.
    EXPECT_EQ(col("PRODUTO_imagem", dm.CDSPrint), QStringList{pasta + "_.._.._PRD_10_3.jpg"});
    EXPECT_TRUE(QDir(erp.env.folder.path()).entryList({"*PRD*"}).isEmpty());  // nothing outside
}

TEST_F(Impressao, TheSameLabelsOnTheCupsPdfQueue) {
    const auto fila = pdfPrinter();
    // The queue is unpacked only after this check, as a machine without one has nothing to unpack.
    ZEFRA_REQUIRE_SERVER(fila, "A fila de impressão PDF do CUPS");
    const auto [queue, saida] = *fila;
    // cups-pdf names its file after the job, which is the layout's name.
    const QString nome =
        QStringLiteral("zefra-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // The random part of the name keeps this run's PDF apart from others in the output folder,
    // which may be shared.
    layoutArquivo("etiqueta-produto.fr3", nome + QStringLiteral(".fr3"));
    pedidoMarcado();
    escolhe(nome + QStringLiteral(".fr3"));
    // The user presses "Imprimir" in the preview and picks the PDF queue.
    const report::PreviewOpener anterior =
        report::setPreviewOpener([queue](std::shared_ptr<const report::PreparedReport> r) {
            report::PrintReport(*r, queue);
        });
    // Two seconds are taken off because file times can be coarser than the clock, and a file
    // written at once could otherwise look too old.
    const QDateTime inicio = QDateTime::currentDateTime().addSecs(-2);
    l->Image1Click();
    // The former opener goes back before any check, so a failing test cannot leave later ones
    // printing to the queue.
    report::setPreviewOpener(anterior);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();

    QString achado;
    // Starts at -1, the value a round without a match also gives, so the t > 0 test below is
    // needed to keep two empty rounds from counting as equal.
    qint64 tamanho = -1;
    QElapsedTimer relogio;
    relogio.start();
    // The queue works in the background and the print returns before the file is there, so the
    // folder is watched for up to a minute.
    while (relogio.elapsed() < 60000) {
        QString candidato;
        qint64 t = -1;
        for (const QFileInfo& f : QDir(saida).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            if (f.fileName().contains(nome) && f.lastModified() >= inicio) {
                candidato = f.absoluteFilePath();
                t = f.size();
            }
        // A file counts as finished when two rounds 300 ms apart see the same size above zero.
        // With sizes 0, 8000, 20000, 20000 the fourth round accepts it, while a single look could
        // catch a half-written PDF.
        if (!candidato.isEmpty() && t > 0 && t == tamanho) {
            achado = candidato;
            break;
        }
        tamanho = t;
        QThread::msleep(300);
    }
    // Stops here when the time runs out, since the checks below need a path to read.
    ASSERT_FALSE(achado.isEmpty())
        << "nenhum PDF de " << nome.toStdString() << " em " << saida.toStdString();
    EXPECT_EQ(test::pdfPageSizes(achado).size(), 5);
    EXPECT_EQ(test::pdfBarcodesPerPage(achado), kCodigos);
    // The output folder is not the test's own, so its PDF is removed by hand. The two checks above
    // do not end the test when they fail, so this line still runs.
    QFile::remove(achado);
}
