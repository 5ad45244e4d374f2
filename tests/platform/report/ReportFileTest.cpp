// Report layout files: what of a file becomes pages, bands and views, how
// bands find their data source, and the messages of a file that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/regional/Currency.h"
#include "platform/report/PdfCheck.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::report;

namespace {

QString fixture(const char* name) {
    return test::projectFixture(QStringLiteral("report/") + QString::fromLatin1(name));
}

// The print rows and the two-column rows share their user name, as the
// label window publishes them; the images have one of their own.
struct Fontes {
    // Values passed to addRow follow the order of these fields. A row may be shorter than the
    // list: the rows below leave out PRODUTO_imagem.
    ReportTable linhas{
        QStringLiteral("frxDBPRINT"),
        {QStringLiteral("PROdescricao"), QStringLiteral("PROcodigo"),
         QStringLiteral("PROvalor_unitario"), QStringLiteral("PROean"), QStringLiteral("ENTnumero"),
         QStringLiteral("ENTvolume_de"), QStringLiteral("ENTvolume_ate"),
         QStringLiteral("PRODUTO_VrUnit"), QStringLiteral("PROpeso_liq"),
         QStringLiteral("PROquantidade"), QStringLiteral("PRODUTO_imagem")}};
    ReportTable pares{
        QStringLiteral("frxDBPRINT"),
        {QStringLiteral("ESQean"), QStringLiteral("ESQdescricao"), QStringLiteral("ESQvalor"),
         QStringLiteral("DIRean"), QStringLiteral("DIRdescricao"), QStringLiteral("DIRvalor")}};
    ReportTable imagens{QStringLiteral("frxDBPRINTimagens"), {QStringLiteral("arquivo_local")}};

    // Pairs each table with its component name, such as frxPRINT, which differs from the user name
    // the table itself carries. The entries point into this object, so it has to outlive every
    // report loaded with them.
    QList<ReportFileSource> lista() {
        return {{QStringLiteral("frxPRINT"), &linhas},
                {QStringLiteral("frxPRINTEspecial"), &pares},
                {QStringLiteral("frxPRINTimagens"), &imagens}};
    }
};

// Finds a view of the band by name. A name that is not there throws std::runtime_error, while a
// view of another kind makes std::get throw std::bad_variant_access, so a test can tell the two
// apart. The reference points into the band and is valid as long as the band's objects are.
template <typename V>
const V& view(const MasterDataBand& band, const QString& name) {
    for (const BandObject& o : band.objects)
        if (viewBase(o.view).name == name) return std::get<V>(o.view);
    throw std::runtime_error(("sem a view " + name).toStdString());
}

// Writes the parts as one line, with a field as {source.field} and a literal as it stands, so that
// a test can compare the whole structure of a text at once.
QString textOf(const TextView& v) {
    QString out;
    for (const TextPart& p : v.parts)
        out += p.field ? QStringLiteral("{%1.%2}").arg(p.field->dataSource, p.field->field)
                       : p.literal;
    return out;
}

// Wraps the XML of a page in the root element the loader expects. An empty argument gives a
// well-formed report without pages.
QByteArray relatorio(const QByteArray& pagina) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"6\">" + pagina +
           "</TfrxReport>";
}

}  // namespace

TEST(ReportFile, ALabelFileBecomesItsPageBandAndViews) {
    Fontes f;
    Report r;
    // Set before loading to show that the loader leaves the report's name alone.
    r.name = QStringLiteral("fica");
    LoadReportFile(r, fixture("etiqueta-produto.fr3"), f.lista());
    EXPECT_EQ(r.name, QStringLiteral("fica"));
    ASSERT_EQ(r.pages.size(), 1u);
    const ReportPage& page = r.pages[0];
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 50);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 30);
    EXPECT_EQ(page.marginLeftMm, 0);
    EXPECT_EQ(page.marginTopMm, 0);
    EXPECT_EQ(page.columns, 1);
    // The page header is not a label: only the master band stands.
    ASSERT_EQ(page.bands.size(), 1u);
    const MasterDataBand& band = page.bands[0];
    EXPECT_EQ(band.name, QStringLiteral("MasterData1"));
    EXPECT_EQ(band.dataSource, &f.linhas);  // the component the file names
    // Positions in the file count 96 units to the inch: 30 mm x 96 / 25.4 = 113.386, the full
    // height of the label.
    EXPECT_NEAR(band.rect.height(), 113.3859, 1e-6);
    EXPECT_EQ(band.rect.top(), 0);
    // The rich-text object is skipped.
    EXPECT_EQ(band.objects.size(), 6u);

    const TextView& descricao = view<TextView>(band, QStringLiteral("Memo1"));
    // The file writes the user name frxDBPRINT, which two sources share. The loaded text refers to
    // the component name instead, and that is unique.
    EXPECT_EQ(textOf(descricao), QStringLiteral("{frxPRINT.PROdescricao}"));
    EXPECT_TRUE(descricao.visible);  // the script that hides it is not run
    EXPECT_EQ(descricao.font.family, QStringLiteral("Arial"));
    EXPECT_EQ(descricao.font.sizePt, 8);
    EXPECT_TRUE(descricao.font.bold);
    EXPECT_FALSE(descricao.wordWrap);
    // 3.77953 units are 1 mm.
    EXPECT_NEAR(descricao.rect.left(), 3.77953, 1e-6);
    // An expression that is no field prints nothing.
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Memo2"))),
              QStringLiteral("Cód. {frxPRINT.PROcodigo} "));
    const TextView& preco = view<TextView>(band, QStringLiteral("Memo3"));
    EXPECT_EQ(preco.hAlign, HAlign::Right);
    EXPECT_EQ(preco.font.colour, QColor(Qt::red));
    // An invalid colour stands for no fill, so the background shows through.
    EXPECT_FALSE(preco.fill.isValid());
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Memo4"))),
              QStringLiteral("Pedido {frxPRINT.ENTnumero} - {frxPRINT.ENTvolume_de}/"
                             "{frxPRINT.ENTvolume_ate}"));

    const BarcodeView& ean = view<BarcodeView>(band, QStringLiteral("BarCode1"));
    EXPECT_EQ(ean.type, BarcodeType::EAN13);
    EXPECT_EQ(ean.field, (FieldRef{QStringLiteral("frxPRINT"), QStringLiteral("PROean")}));
    EXPECT_TRUE(ean.showText);
    const BarcodeView& qr = view<BarcodeView>(band, QStringLiteral("Barcode2D1"));
    EXPECT_EQ(qr.type, BarcodeType::QRCode);
    EXPECT_EQ(qr.field, (FieldRef{QStringLiteral("frxPRINT"), QStringLiteral("PROcodigo")}));
    EXPECT_FALSE(qr.showText);

    EXPECT_EQ(r.findDataSource(QStringLiteral("frxPRINT")), &f.linhas);
    // Three sources were offered, but the report takes up just the one its band reads.
    EXPECT_EQ(r.dataSources.size(), 1);
}

TEST(ReportFile, ColumnsFormatsFramesLinesShapesAndPictures) {
    Fontes f;
    Report r;
    LoadReportFile(r, fixture("gondola-colunas.fr3"), f.lista());
    const ReportPage& page = r.pages.at(0);
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 104);  // as written, whatever the orientation
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 30.05);
    EXPECT_DOUBLE_EQ(page.marginLeftMm, 1);
    EXPECT_EQ(page.columns, 3);
    EXPECT_DOUBLE_EQ(page.columnWidthMm, 33);
    // Each column is 33 mm wide and starts 35 mm after the one before, which leaves gaps of 2 mm.
    // The last ends at 70 + 33 = 103 mm, and with the left margin of 1 mm that fills the 104 mm of
    // paper.
    EXPECT_EQ(page.columnPositionsMm, (QList<double>{0, 35, 70}));
    const MasterDataBand& band = page.bands.at(0);

    // Older files keep the text as UTF-8 bytes.
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Titulo"))),
              QStringLiteral("Preço à vista"));
    EXPECT_EQ(view<TextView>(band, QStringLiteral("Preco")).format,
              DisplayFormat::numeric(QStringLiteral("%2.2m")));
    const TextView& peso = view<TextView>(band, QStringLiteral("Peso"));
    EXPECT_EQ(textOf(peso), QStringLiteral("Peso {frxPRINT.PROpeso_liq} kg"));
    EXPECT_EQ(peso.format, DisplayFormat::numeric(QStringLiteral("%2.3n")));
    // In this view the brackets are plain text, so they must come through unread, quotes included.
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Literal"))),
              QStringLiteral("[frxDBPRINT.\"PROcodigo\"]"));
    // The expression between the two words is dropped but the blanks on both sides of it stay,
    // hence two in a row.
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Calculo"))),
              QStringLiteral("Total  itens"));

    EXPECT_EQ(view<TextView>(band, QStringLiteral("Vertical")).rotation, 90);
    const TextView& moldura = view<TextView>(band, QStringLiteral("Moldura"));
    EXPECT_EQ(moldura.frame, Frame::all(2, QColor(Qt::blue)));
    EXPECT_FALSE(moldura.fill.isValid());
    const LineView& linha = view<LineView>(band, QStringLiteral("Linha"));
    EXPECT_EQ(linha.rect.height(), 0);  // straight across
    EXPECT_DOUBLE_EQ(linha.width, 1.5);
    EXPECT_EQ(linha.colour, QColor(Qt::red));
    EXPECT_GT(view<LineView>(band, QStringLiteral("Diagonal")).rect.height(), 0);
    const ShapeView& circulo = view<ShapeView>(band, QStringLiteral("Circulo"));
    EXPECT_EQ(circulo.shape, ShapeView::Ellipse);
    EXPECT_EQ(circulo.fill, QColor(Qt::yellow));
    EXPECT_EQ(circulo.lineColour, QColor(0, 0x80, 0));
    // The loader leaves out a shape it does not support. The type of the exception shows that the
    // view is missing, not that it is of another kind.
    EXPECT_THROW(view<ShapeView>(band, QStringLiteral("Triangulo")), std::runtime_error);

    const PictureView& logo = view<PictureView>(band, QStringLiteral("Logo"));
    EXPECT_EQ(logo.picture.size(), QSize(4, 2));  // kept inside the file
    EXPECT_TRUE(logo.center);
    const PictureView& foto = view<PictureView>(band, QStringLiteral("Foto"));
    // A hidden view is still loaded, with its flag off, instead of being dropped.
    EXPECT_FALSE(foto.visible);
    const BarcodeView& codigo = view<BarcodeView>(band, QStringLiteral("Codigo"));
    EXPECT_EQ(codigo.type, BarcodeType::EAN8);
    EXPECT_FALSE(codigo.showText);
    // The file gives seven digits and the loader keeps them as written. The eighth, the check
    // digit, is added on printing: 3 x (9 + 3 + 5 + 7) + (6 + 8 + 0) = 86, and 4 more make 90, so
    // the code reads 96385074.
    EXPECT_EQ(codigo.text, QStringLiteral("9638507"));
    EXPECT_EQ(codigo.fill, QColor(Qt::white));
}

TEST(ReportFile, AFilePrintsItsRowsWithTheirFormats) {
    Fontes f;
    // Raw currency values count ten-thousandths: 12345000 is 1234.50 and prints as "R$ 1.234,50",
    // and the weight 2500 is 0.25 and prints as "0,250". The second row gives its weight as a
    // plain double, 1.5, to show that the format works for that type too.
    f.linhas.addRow({QStringLiteral("Parafuso"), QStringLiteral("PAR-01"),
                     QStringLiteral("R$ 1,00"), QStringLiteral("7891234567895"),
                     QStringLiteral("PV 1"), 1, 2, QVariant::fromValue(Currency::fromRaw(12345000)),
                     QVariant::fromValue(Currency::fromRaw(2500)), 1});
    f.linhas.addRow({QStringLiteral("Porca"), QStringLiteral("POR-02"), QStringLiteral("R$ 2,00"),
                     QStringLiteral("7890000000017"), QStringLiteral("PV 1"), 2, 2,
                     QVariant::fromValue(Currency::fromRaw(5000)), 1.5, 1});
    Report r;
    LoadReportFile(r, fixture("gondola-colunas.fr3"), f.lista());
    const PreparedReport prepared = PrepareReport(r);
    ASSERT_EQ(prepared.pages.size(), 1u);  // both in one row of three columns
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("g.pdf"));
    ExportPdf(prepared, pdf);
    // pdfText collapses runs of blanks, which is why "Total itens" is looked for with one blank
    // although the view holds two.
    const QString text = test::pdfText(pdf);
    for (const char* t : {"Preço à vista", "R$ 1.234,50", "R$ 0,50", "Peso 0,250 kg",
                          "Peso 1,500 kg", "[frxDBPRINT.\"PROcodigo\"]", "Total itens"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The same fixed code on both labels (the decoder names it once per page).
    EXPECT_EQ(test::pdfBarcodes(pdf), QStringList{QStringLiteral("EAN-8:96385074")});
}

// The user name alone does not settle which source is meant, so the loader looks at the fields the
// band's views read. The references then carry the component name of the source it chose,
// frxPRINTEspecial.
TEST(ReportFile, ABandTakesTheSourceWhoseFieldsItReads) {
    Fontes f;
    Report r;
    LoadReportFile(r, fixture("etiqueta-dupla.fr3"), f.lista());
    const MasterDataBand& band = r.pages.at(0).bands.at(0);
    // Two sources are called frxDBPRINT; only the pairs have ESQ and DIR fields.
    EXPECT_EQ(band.dataSource, &f.pares);
    EXPECT_EQ(textOf(view<TextView>(band, QStringLiteral("Dir"))),
              QStringLiteral("{frxPRINTEspecial.DIRdescricao} {frxPRINTEspecial.DIRvalor}"));
    EXPECT_EQ(view<BarcodeView>(band, QStringLiteral("EsqEan")).field,
              (FieldRef{QStringLiteral("frxPRINTEspecial"), QStringLiteral("ESQean")}));
}

// Rows fill the band's columns from left to right before moving down. With two columns and two
// bands to a page, rows 1 to 4 go on the first page and row 5 on the second.
TEST(ReportFile, BandColumnsPrintRowsSideBySide) {
    ReportTable rows(QStringLiteral("dados"), {QStringLiteral("n")});
    for (int i = 1; i <= 5; ++i) rows.addRow({i});
    Report r;
    // DataSet names a component that is not among the sources, so the band has to find its table
    // by the user name in DataSetName. The height of 37.795 units is just under 10 mm (37.7953),
    // so two bands fit on the 20 mm page.
    LoadReportXml(r,
                  relatorio("<TfrxReportPage PaperWidth=\"100\" PaperHeight=\"20\" "
                            "LeftMargin=\"0\" TopMargin=\"0\" RightMargin=\"0\" BottomMargin=\"0\">"
                            "<TfrxMasterData Name=\"M\" Height=\"37.795\" Width=\"151.18\" "
                            "Columns=\"2\" ColumnWidth=\"151.18\" ColumnGap=\"37.795\" "
                            "DataSet=\"X\" DataSetName=\"dados\">"
                            "<TfrxMemoView Name=\"T\" Width=\"50\" Height=\"20\" "
                            "Text=\"[dados.&quot;n&quot;]\"/></TfrxMasterData></TfrxReportPage>"),
                  QStringLiteral("colunas.fr3"), {{QStringLiteral("frxDados"), &rows}});
    const PreparedReport p = PrepareReport(r);
    ASSERT_EQ(p.pages.size(), 2u);  // two rows of 10 mm on a page of 20
    ASSERT_EQ(p.pages[0].views.size(), 4u);
    EXPECT_EQ(p.pages[0].views[1].content, QStringLiteral("2"));
    // The second column starts after the width and the gap of the first: 151.18 + 37.795 = 188.975
    // units, which is 50 mm.
    EXPECT_NEAR(mmFromUnits(p.pages[0].views[1].origin.x()), 50, 1e-3);
    // The third view is row 3, back in the first column and one band height further down.
    EXPECT_NEAR(mmFromUnits(p.pages[0].views[2].origin.y()), 10, 1e-3);
    EXPECT_EQ(p.pages[1].views.size(), 1u);
}

TEST(ReportFile, UnreadableFilesAreNamedInTheirMessage) {
    Fontes f;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("sumiu.fr3"));
    Report r;
    try {
        LoadReportFile(r, missing, f.lista());
        // Reached if the load did not throw. FAIL records the failure and leaves the test.
        FAIL();
    } catch (const EReportError& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("O arquivo de layout \"%1\" não foi encontrado.").arg(missing));
    }
    // Pairs the content of a file with a part of the message it must cause. The cases go from the
    // outside in: not XML, XML that breaks off, another root element, no page, a paper size below
    // zero, an unknown data source, and a band without height. The last band has no name in its
    // XML, yet the message calls it MasterData1, so the loader has to give it one.
    const struct {
        QByteArray bytes;
        const char* mensagem;
    } casos[] = {
        {"PK\x03\x04 nada de XML", "não é um layout de relatório válido"},
        {"<?xml version=\"1.0\"?><TfrxReport><TfrxReportPage>",
         "não é um layout de relatório válido"},
        {"<?xml version=\"1.0\"?><Relatorio/>", "o elemento principal é \"Relatorio\""},
        {relatorio(""), "nenhuma página de relatório"},
        {relatorio("<TfrxReportPage PaperWidth=\"-5\"/>"), "tamanho de papel"},
        {relatorio("<TfrxReportPage><TfrxMasterData Height=\"10\" DataSetName=\"frxDBOUTRO\"/>"
                   "</TfrxReportPage>"),
         "lê a fonte de dados \"frxDBOUTRO\", que esta impressão não tem"},
        {relatorio("<TfrxReportPage><TfrxMasterData DataSetName=\"frxDBPRINT\"/></TfrxReportPage>"),
         "a banda MasterData1 não tem altura"},
    };
    for (const auto& c : casos) {
        try {
            LoadReportXml(r, c.bytes, QStringLiteral("ruim.fr3"), f.lista());
            // ADD_FAILURE does not leave the test, so the remaining cases still run when one of
            // them fails to throw.
            ADD_FAILURE() << c.mensagem;
        } catch (const EReportError& e) {
            // The XML comes from memory, so the name passed to the load is what tells the user
            // which file is meant.
            EXPECT_TRUE(e.text().contains(QStringLiteral("ruim.fr3"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.mensagem))) << e.text().toStdString();
        }
    }
    // A field the rows do not have stops the print, naming view and field.
    LoadReportXml(r,
                  relatorio("<TfrxReportPage><TfrxMasterData Height=\"10\" DataSet=\"frxPRINT\">"
                            "<TfrxMemoView Name=\"M\" Text=\"[frxDBPRINT.&quot;NAOEXISTE&quot;]\"/>"
                            "</TfrxMasterData></TfrxReportPage>"),
                  QStringLiteral("campo.fr3"), f.lista());
    // The load above accepted the unknown field; it is PrepareReport that refuses it, once there
    // is a row to print. The row can be added after loading because the report points to this
    // table and holds no copy.
    f.linhas.addRow({QStringLiteral("x")});
    try {
        PrepareReport(r);
        FAIL();
    } catch (const EReportError& e) {
        // The message begins with the name of the view, so that the user can find the faulty text
        // in the layout.
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("M: "))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("NAOEXISTE")));
    }
}
