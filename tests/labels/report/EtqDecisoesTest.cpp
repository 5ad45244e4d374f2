/*
 * Checks the choices made afresh for each label: whether an item prints, what a QR code says and
 * which picture appears. A layout with one item goes through EtqGeraRelatorio, which attaches the
 * beforePrint steps, and then through PrepareReport, which applies them row by row. As a page
 * holds one label, page n shows what row n decided. The column PROvalor_unitario serves as a plain
 * carrier for numbers, texts and file paths alike.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "labels/EtqRelatorio.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;

namespace {

// One column and no paper size of its own keep one label on a page. With more columns several rows
// would share a page, and the page index would no longer be the row index.
TLayoutEtq umItem(const TItemEtq& item) {
    TLayoutEtq l;
    l.Larg = Millimetres(50);
    l.Alt = Millimetres(30);
    l.Colunas = 1;
    l.Itens = {item};
    return l;
}

TItemEtq texto(const QString& t) {
    TItemEtq i = ItemPadrao(tiTexto);
    i.Texto = t;
    i.L = Millimetres(20);
    i.A = Millimetres(5);
    return i;
}

// Which labels (pages, one label each) print the item.
QList<bool> impresso(const TLayoutEtq& layout, ReportTable& rows) {
    // A fresh report is built on each call, so a test can change the condition of its item and ask
    // again with the same rows. A hidden item leaves its page in place without views, hence the
    // result has one entry per row.
    Report r;
    QString erro;
    EXPECT_TRUE(EtqGeraRelatorio(&r, &rows, layout, erro)) << erro.toStdString();
    const PreparedReport prepared = PrepareReport(r);
    QList<bool> out;
    for (const PreparedPage& p : prepared.pages) out.append(!p.views.empty());
    return out;
}

// Values keep their variant type, so a null, an empty string, a text and a real number reach the
// condition as different inputs. Their order becomes the order of the pages.
ReportTable valores(const QVariantList& values) {
    ReportTable rows(QStringLiteral("frxDBPRINT"), {QStringLiteral("PROvalor_unitario")});
    for (const QVariant& v : values) rows.addRow({v});
    return rows;
}

}  // namespace

TEST(EtqDecisoes, ConditionGreaterThanZeroPerLabel) {
    TItemEtq item = texto(QStringLiteral("Oferta"));
    item.CondTipo = ctMaiorQueZero;
    item.CondCampo = QStringLiteral("PROvalor_unitario");
    ReportTable rows =
        valores({QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("-1"), QString(),
                 QStringLiteral("abc"), QVariant(), QStringLiteral("R$ 12,90"), 3.5});
    // Only "5", "R$ 12,90" and the number 3.5 count as above zero; the currency sign and decimal
    // comma do not get in the way. Zero, a negative value, an empty text, letters and null hide
    // the item without making the report fail.
    EXPECT_EQ(impresso(umItem(item), rows),
              (QList<bool>{true, false, false, false, false, false, true, true}));
}

TEST(EtqDecisoes, ConditionsOnFilledAndEmptyFields) {
    // Three spaces stand for a field that looks empty on paper: they must count as empty, exactly
    // as null does. The two conditions are therefore opposites on each of these rows.
    ReportTable rows = valores({QStringLiteral("x"), QStringLiteral("   "), QVariant()});
    TItemEtq item = texto(QStringLiteral("Lote"));
    item.CondCampo = QStringLiteral("PROvalor_unitario");
    item.CondTipo = ctPreenchido;
    EXPECT_EQ(impresso(umItem(item), rows), (QList<bool>{true, false, false}));
    item.CondTipo = ctVazio;
    EXPECT_EQ(impresso(umItem(item), rows), (QList<bool>{false, true, true}));
    item.CondTipo = 7;  // unknown code: always prints
    EXPECT_EQ(impresso(umItem(item), rows), (QList<bool>{true, true, true}));
    item.CondTipo = ctPreenchido;
    item.CondCampo = QStringLiteral("PROnao_existe");  // a field that cannot be read hides the item
    EXPECT_EQ(impresso(umItem(item), rows), (QList<bool>{false, false, false}));

    item.CondCampo.clear();  // a condition without a field adds nothing
    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, umItem(item), erro));
    // No step is attached at all, so nothing is evaluated while printing and the item appears on
    // each label.
    EXPECT_TRUE(r.pages[0].bands[0].objects[0].beforePrint.isEmpty());
}

TEST(EtqDecisoes, QrTextFromTheFieldWithPrefixAndSuffix) {
    TItemEtq qr = ItemPadrao(tiQRCode);
    qr.L = qr.A = Millimetres(15);
    qr.Campo = QStringLiteral("PROvalor_unitario");
    qr.Prefixo = QStringLiteral("https://loja.example/p/");
    qr.Sufixo = QStringLiteral("?src=etq");
    qr.CondTipo = ctPreenchido;  // content first, condition last
    qr.CondCampo = QStringLiteral("PROvalor_unitario");
    ReportTable rows = valores({QStringLiteral("123"), QVariant(), QStringLiteral("it's")});
    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, umItem(qr), erro));
    // One step sets the text and the other applies the condition. Both read the same field, so the
    // null row hides the code instead of printing a prefix joined to its suffix.
    EXPECT_EQ(r.pages[0].bands[0].objects[0].beforePrint.size(), 2);
    const PreparedReport prepared = PrepareReport(r);
    ASSERT_EQ(prepared.pages.size(), 3u);
    ASSERT_EQ(prepared.pages[0].views.size(), 1u);
    EXPECT_EQ(prepared.pages[0].views[0].content,
              QStringLiteral("https://loja.example/p/123?src=etq"));
    EXPECT_TRUE(prepared.pages[1].views.empty());  // null value: hidden by its condition
    // The apostrophe must come through single, neither doubled nor ending the text early.
    EXPECT_EQ(prepared.pages[2].views[0].content,
              QStringLiteral("https://loja.example/p/it's?src=etq"));
}

TEST(EtqDecisoes, PictureFromTheFieldNeverShowsAnEarlierLabelsPicture) {
    QTemporaryDir dir;
    const QString red = dir.filePath(QStringLiteral("vermelho.png"));
    const QString broken = dir.filePath(QStringLiteral("quebrado.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(red));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não é uma imagem");
    f.close();

    TItemEtq pic = ItemPadrao(tiImagem);
    pic.L = pic.A = Millimetres(10);
    pic.Campo = QStringLiteral("PROvalor_unitario");
    // The order matters: the missing and the broken file follow a good picture, so a leftover red
    // image would show up there. The second good row proves that a failure does not spoil later
    // labels, and the empty path after it tests for leftovers again.
    ReportTable rows =
        valores({red, dir.filePath(QStringLiteral("nao_existe.png")), broken, red, QString()});
    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, umItem(pic), erro));
    const PreparedReport prepared = PrepareReport(r);
    ASSERT_EQ(prepared.pages.size(), 5u);
    QList<bool> shown;
    for (const PreparedPage& p : prepared.pages)
        shown.append(!std::get<PictureView>(p.views.at(0).view).picture.isNull());
    // The view stays on the page even when it has no picture, so the test asks whether the image
    // is null and not whether the view is there.
    EXPECT_EQ(shown, (QList<bool>{true, false, false, true, false}));
    EXPECT_EQ(std::get<PictureView>(prepared.pages[3].views[0].view).picture.pixelColor(1, 1),
              QColor(Qt::red));
}

TEST(EtqDecisoes, FixedPictureTravelsInsideTheReport) {
    QTemporaryDir dir;
    const QString blue = dir.filePath(QStringLiteral("azul.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(blue));
    TItemEtq pic = ItemPadrao(tiImagem);
    pic.Arquivo = blue;
    ReportTable rows = valores({1});
    Report r;
    QString erro;
    ASSERT_TRUE(EtqGeraRelatorio(&r, &rows, umItem(pic), erro));
    ASSERT_TRUE(QFile::remove(blue));  // loaded when the report was built
    // Looks at the report itself, before PrepareReport. The image is already in the view, and with
    // no beforePrint step the file is not needed again at printing time.
    const PictureView& v = std::get<PictureView>(r.pages[0].bands[0].objects[0].view);
    EXPECT_EQ(v.picture.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(r.pages[0].bands[0].objects[0].beforePrint.isEmpty());
}
