/*
 * Exercises what the label editor previews and prints: the rows picked for a preview, the test
 * print, the calibration page and wrapped text turned by 90 degrees. Apart from the first test,
 * which calls ConstroiDadosPreview directly, the tests store a layout, open the editor over it and
 * drive its handlers. Results are read back as text, barcodes and page counts from captured PDFs,
 * or as pixels of the painted canvas. Opening an editor destroys the one before it, so older
 * references end there.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "labels/editor/CanvasGeometria.h"
#include "labels/editor/DadosPrevia.h"
#include "labels/editor/EditorTeste.h"
#include "support/PreviewToPdf.h"

using namespace zefra;
using zefra::test::Editor;
using zefra::test::itemEm;
using zefra::test::layoutDe;

namespace {

class Previa : public Editor {
protected:
    // Base class members are constructed first, so the temporary folder already exists here, and
    // it outlives this member too.
    test::ScopedPreviewToPdf pdf{pasta.path()};
};

// Bands of dark pixels across the box: columns (vertical == true) or rows.
int faixasDeTinta(const QImage& img, const QRect& caixa, bool colunas) {
    // Counts changes from blank to ink, so a run of inked columns is one band: blank, ink, ink,
    // blank, ink gives 2. One pixel with a gray value below 110 marks the whole column or row as
    // ink, which leaves out pale edges. The box must lie inside the image, as QImage::pixel has no
    // defined result outside it.
    int faixas = 0;
    bool dentro = false;
    const int n = colunas ? caixa.width() : caixa.height();
    for (int i = 0; i < n; ++i) {
        bool tinta = false;
        const int m = colunas ? caixa.height() : caixa.width();
        for (int j = 0; j < m && !tinta; ++j) {
            const QPoint p = colunas ? QPoint(caixa.x() + i, caixa.y() + j)
                                     : QPoint(caixa.x() + j, caixa.y() + i);
            tinta = qGray(img.pixel(p)) < 110;
        }
        if (tinta && !dentro) ++faixas;
        dentro = tinta;
    }
    return faixas;
}

}  // namespace

TEST_F(Previa, PreviewDataStartsAtTheChosenRecordOrIsOneSampleRow) {
    dados = test::linhasDeImpressao(10);
    TClientDataSet previa;
    // The start index is zero-based: 7 means record 8, and of ten records that leaves COD8 to
    // COD10.
    ASSERT_TRUE(ConstroiDadosPreview(dados.get(), 7, previa));
    EXPECT_EQ(previa.RecordCount(), 3);
    EXPECT_EQ(previa.FieldByName(QStringLiteral("PROcodigo")).AsString(), QStringLiteral("COD8"));
    previa.Last();
    EXPECT_EQ(previa.FieldByName(QStringLiteral("PROcodigo")).AsString(), QStringLiteral("COD10"));
    EXPECT_EQ(dados->RecNo(), 1);  // the caller's cursor stays
    // Ten records are available from index 0, yet four are taken: the preview is capped.
    ASSERT_TRUE(ConstroiDadosPreview(dados.get(), 0, previa));
    EXPECT_EQ(previa.RecordCount(), 4);

    // A filtered caller: the records are those its record browser lists.
    dados->setFilter(QStringLiteral("PROquantidade > 5"));
    dados->setFiltered(true);
    // PROquantidade equals the record number, so the filter leaves 6 to 10 and index 1 is COD7,
    // followed by COD8 to COD10.
    ASSERT_TRUE(ConstroiDadosPreview(dados.get(), 1, previa));
    EXPECT_EQ(previa.RecordCount(), 4);
    EXPECT_EQ(previa.FieldByName(QStringLiteral("PROcodigo")).AsString(), QStringLiteral("COD7"));
    dados->setFiltered(false);

    TClientDataSet vazio;
    vazio.FieldDefs().Add(QStringLiteral("Contador"), ftInteger);
    vazio.FieldDefs().Add(QStringLiteral("PROquantidade"), ftInteger);
    vazio.FieldDefs().Add(QStringLiteral("PRODUTO_VrUnit"), ftCurrency);
    vazio.FieldDefs().Add(QStringLiteral("Valor"), ftFloat);
    vazio.FieldDefs().Add(QStringLiteral("Quando"), ftDate);
    vazio.FieldDefs().Add(QStringLiteral("Ativo"), ftBoolean);
    vazio.FieldDefs().Add(QStringLiteral("PROdescricao"), ftString, 5);
    vazio.FieldDefs().Add(QStringLiteral("LoteInterno"), ftString, 5);
    vazio.CreateDataSet();
    // With fields but no records, one row is made up: catalogue fields get their sample value,
    // others a value by type, and text is cut to the field size.
    ASSERT_TRUE(ConstroiDadosPreview(&vazio, 0, previa));
    ASSERT_EQ(previa.RecordCount(), 1);
    auto campo = [&](const char* n) -> TField& { return previa.FieldByName(QString::fromUtf8(n)); };
    EXPECT_EQ(campo("Contador").AsInteger(), 1);
    EXPECT_EQ(campo("PROquantidade").AsInteger(), 10);
    EXPECT_DOUBLE_EQ(campo("PRODUTO_VrUnit").AsFloat(), 12.9);
    EXPECT_DOUBLE_EQ(campo("Valor").AsFloat(), 12.9);
    EXPECT_EQ(campo("Quando").AsDate(), QDate(2026, 12, 15));  // the clock's today
    EXPECT_TRUE(campo("Ativo").AsBoolean());
    EXPECT_EQ(campo("PROdescricao").AsString(), QStringLiteral("CAMIS"));
    // No sample exists for this field, so its own name is used, cut to five characters.
    EXPECT_EQ(campo("LoteInterno").AsString(), QStringLiteral("LoteI"));
    EXPECT_FALSE(ConstroiDadosPreview(nullptr, 0, previa));
}

TEST_F(Previa, TheTestPrintRunsOnThePreviewDataIntoThePreviewWindow) {
    dados = test::linhasDeImpressao(6);
    TLayoutEtq l = layoutDe(QStringLiteral("Teste"), 50, 30);
    TItemEtq descricao = itemEm(tiCampo, 1, 1, 48, 6);
    descricao.Campo = QStringLiteral("PROdescricao");
    TItemEtq preco = itemEm(tiCampo, 1, 7, 48, 6);
    preco.Campo = QStringLiteral("PRODUTO_VrUnit");
    preco.Formato = fmMoeda;
    TItemEtq ean = itemEm(tiBarras, 2, 14, 46, 15);
    ean.Campo = QStringLiteral("PROean");
    ean.TipoBarras = tbEAN13;
    l.Itens = {descricao, preco, ean};
    EditorEtiqueta& e = abre(guarda(l), dados.get());
    // Index 3 is the fourth of six records, so three labels are left to print.
    e.cbRegistroChange(3);
    e.TestarImpressao();
    ASSERT_EQ(pdf.pdfs.size(), 1) << dialogos.lastMessage().toStdString();
    EXPECT_EQ(pdf.pages[0], 3);  // records 4 to 6
    const QString texto = test::pdfText(pdf.pdfs[0]);
    // The unit price is 12,90 times the record number: 4 gives 51,60 and 6 gives 77,40.
    for (const char* t : {"Produto número 4", "R$ 51,60", "Produto número 6", "R$ 77,40"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Produto número 3")));
    // The barcodes are decoded from the PDF with their check digit. For 789123400004 the weighted
    // sum is 70, so that digit is 0.
    EXPECT_EQ(test::pdfBarcodes(pdf.pdfs[0]),
              (QStringList{"EAN-13:" + test::ean13("789123400004"),
                           "EAN-13:" + test::ean13("789123400005"),
                           "EAN-13:" + test::ean13("789123400006")}));
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // Without data there is nothing to print.
    EditorEtiqueta& sem = abre(e.IdSelecionado());
    sem.TestarImpressao();
    EXPECT_EQ(dialogos.lastMessage(),
              QStringLiteral("Não há fonte de dados para montar a prévia."));
    EXPECT_EQ(dialogos.entries().back().msgKind, MsgKind::Warning);
    EXPECT_EQ(pdf.pdfs.size(), 1);
}

TEST_F(Previa, CalibrationPageExplainsItselfThenOpens) {
    TLayoutEtq l = layoutDe(QStringLiteral("Calibrar"), 100, 50);
    l.CalibX = Millimetres(2);
    EditorEtiqueta& e = abre(guarda(l));
    e.btCalibrarClick();
    EXPECT_EQ(
        dialogos.lastMessage(),
        QStringLiteral("Será aberta uma página de teste com a moldura do tamanho da etiqueta.\n"
                       "1) Imprima na impressora do layout;\n2) Compare a moldura com a "
                       "etiqueta real e meça o desvio em milímetros;\n3) Informe em \"Ajuste "
                       "fino\": X (+ move para a direita) e Y (+ move para baixo).\nDepois "
                       "salve o layout."));
    ASSERT_EQ(pdf.pdfs.size(), 1);
    // Collapses line breaks and repeated spaces, so the match does not depend on how the page text
    // is split.
    QString texto = test::pdfText(pdf.pdfs[0]).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("TESTE DE CALIBRAÇÃO - 100 x 50 mm.")))
        << texto.toStdString();
    EXPECT_EQ(test::pdfPageSizes(pdf.pdfs[0]).size(), 1);
}

TEST_F(Previa, RotatedWrappedTextShowsOnTheCanvasAsItPrints) {
    dados = std::make_unique<TClientDataSet>();
    dados->FieldDefs().Add(QStringLiteral("PROdescricao"), ftString, 60);
    dados->CreateDataSet();
    dados->AppendRecord({QStringLiteral("PRIMEIRA SEGUNDA")});
    TLayoutEtq l = layoutDe(QStringLiteral("Girado"), 60, 60);
    // Turned by 90 degrees, the text runs along the 40 mm height and its lines stack across the 14
    // mm width.
    TItemEtq girado = itemEm(tiCampo, 5, 5, 14, 40);
    girado.Campo = QStringLiteral("PROdescricao");
    girado.Rotacao = 90;
    girado.Quebra = true;
    girado.Tamanho = Points(14);
    l.Itens = {girado};
    EditorEtiqueta& e = abre(guarda(l), dados.get());

    const QImage img = test::pintaCanvas(e);
    // Converts the item's millimetres to canvas pixels at the current zoom, the scale the image
    // was painted at.
    const QRect caixa = RetItem(e.layout().Itens[0], e.zoom());
    EXPECT_EQ(faixasDeTinta(img, caixa, true), 2);  // two lines side by side, read upwards

    e.TestarImpressao();
    ASSERT_EQ(pdf.pdfs.size(), 1) << dialogos.lastMessage().toStdString();
    const QStringList linhas =
        test::pdfText(pdf.pdfs[0]).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList limpas;
    for (const QString& s : linhas)
        if (!s.trimmed().isEmpty() && s.trimmed() != QStringLiteral("\f")) limpas << s.trimmed();
    EXPECT_EQ(limpas, (QStringList{"PRIMEIRA", "SEGUNDA"}));

    // Unturned, the same text is two rows.
    e.Seleciona(0);
    // The panel describes the selected item, hence the selection first. Width and height are
    // swapped along with the rotation, so a line again has 40 mm to run in.
    PainelProps p = e.painel();
    p.cbRotacao = 0;
    p.edL = QStringLiteral("40");
    p.edA = QStringLiteral("14");
    e.PropAlterada(Controle::cbRotacao, p);
    e.Seleciona(-1);
    EXPECT_EQ(faixasDeTinta(test::pintaCanvas(e), RetItem(e.layout().Itens[0], e.zoom()), false),
              2);
}
