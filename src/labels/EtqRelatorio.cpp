/*
 * Turns a label layout into a report with one data band that repeats per row. EtqGeraRelatorio
 * lets EtqCriaPagina clear the report and set up source, paper, columns and band, then appends the
 * object EtqMontaView makes for each item, in layout order. Fixed content is settled while
 * building; what depends on the row is left to field references and to before-print hooks.
 * EtqContextoView carries the source name and the calibration offsets, plus optional callbacks
 * through which a caller can supply width factors, preview texts and pictures.
 */
#include "labels/EtqRelatorio.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

#include "labels/EtqDecisoes.h"
#include "labels/EtqFonte.h"
#include "platform/report/Barcode.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"

namespace zefra {

using namespace zefra::report;

namespace {

constexpr double kFatorPadrao = 0.55;

QColor corOuPreto(int cor) {
    const QColor c = CorParaQColor(cor);
    return c.isValid() ? c : QColor(Qt::black);
}

int espessura(const TItemEtq& item) {
    // A thickness of zero or less still draws a line of 1.
    return std::max(1, item.Espessura);
}

bool girado(const TItemEtq& item) {
    // A turn of 180 degrees keeps the text's width and height as they are, so only the quarter
    // turns count.
    return item.Rotacao == 90 || item.Rotacao == 270;
}

// The box a text is fitted into: width and height exchanged when it is turned.
std::pair<double, double> caixaTexto(const TItemEtq& item) {
    if (girado(item)) return {item.A.mm(), item.L.mm()};
    return {item.L.mm(), item.A.mm()};
}

void preenchimento(ViewBase& view, const TItemEtq& item) {
    // A negative colour means no background, and the view's own fill is left alone.
    if (item.CorFundo >= 0) view.fill = CorParaQColor(item.CorFundo);
}

void posiciona(ViewBase& view, const TItemEtq& item, Millimetres calibX, Millimetres calibY) {
    // The offsets are added while still in millimetres and move the box without resizing it: X 10
    // with an offset of 0.5 is placed at 10.5.
    view.rect = QRectF(EtqUnidades(item.X + calibX), EtqUnidades(item.Y + calibY),
                       EtqUnidades(item.L), EtqUnidades(item.A));
}

double fatorDe(const EtqContextoView& ctx, const TItemEtq& item) {
    return ctx.fator ? ctx.fator(item.Fonte, item.Negrito)
                     : EtqFatorLargura(item.Fonte, item.Negrito);
}

// Serves fields, fixed texts and rectangles. A rectangle matches neither content branch, so it
// stays without text and gets only its fill and frame.
BandObject criaTexto(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    TextView v;
    v.name = nome;
    posiciona(v, item, ctx.calibX, ctx.calibY);
    v.font.family = item.Fonte;
    v.font.sizePt = item.Tamanho.pt();
    v.font.colour = corOuPreto(item.CorFonte);
    v.font.bold = item.Negrito;
    v.font.italic = item.Italico;
    preenchimento(v, item);
    v.hAlign = EtqAlinhamento(item.Alinha);
    v.vAlign = VAlign::Top;
    v.wordWrap = item.Quebra;
    v.clipped = true;
    v.rotation = item.Rotacao;

    double fator = kFatorPadrao;
    // The typeface is measured only when the text is to shrink; otherwise the factor is not used.
    if (item.ReduzFonte && item.Tipo != tiRetangulo) fator = fatorDe(ctx, item);
    const auto [largura, altura] = caixaTexto(item);
    QList<BeforePrint> ganchos;

    if (item.Tipo == tiCampo) {
        const QString prefixo = SemColchetes(item.Prefixo);
        const QString sufixo = SemColchetes(item.Sufixo);
        const FieldRef campo{ctx.fonte, item.Campo.trimmed()};
        v.format = EtqFormato(item.Formato);
        // Counts the characters printed around the value, for the preview and the print hook
        // alike. A prefix of 3 characters, no suffix and a numeric format give 6, so a value of 4
        // characters is fitted as 10.
        int extra = int(prefixo.size() + sufixo.size());
        if (v.format.kind == DisplayFormat::Numeric) extra += 3;  // separators and currency sign
        if (ctx.previa) {
            // The preview's text stands where the field would; it shrinks
            // as the print shrinks a value of the same length.
            const EtqPreviaCampo previa = ctx.previa(item);
            // The preview shows texto but is fitted by the length of valor, because extra already
            // holds the prefix and suffix.
            v.setText(previa.texto);
            if (item.ReduzFonte)
                v.font.sizePt = std::trunc(EtqFonteQueCabe(fator, largura, altura,
                                                           extra + int(previa.valor.size()),
                                                           item.Tamanho.pt(), item.Quebra));
        } else {
            // The parts print in the order they are appended, and empty ones are left out. The
            // value's length is unknown until a row is read, so shrinking is left to a hook.
            v.parts.clear();
            if (!prefixo.isEmpty()) v.parts.append(TextPart::text(prefixo));
            if (!campo.field.isEmpty())
                v.parts.append(TextPart::value(campo.dataSource, campo.field));
            if (!sufixo.isEmpty()) v.parts.append(TextPart::text(sufixo));
            if (item.ReduzFonte)
                ganchos.append(EtqReducao(campo, extra, fator, largura, altura, item.Tamanho.pt(),
                                          item.Quebra));
        }
    } else if (item.Tipo == tiTexto) {
        v.setText(item.Texto);  // brackets print as typed: never an expression
        // Fixed text is the same on each label, so its size is settled once here, without a hook.
        if (item.ReduzFonte)
            v.font.sizePt = std::trunc(EtqFonteQueCabe(
                fator, largura, altura, int(item.Texto.size()), item.Tamanho.pt(), item.Quebra));
    }
    // A rectangle is framed even without Borda, and the frame takes the font colour.
    if (item.Tipo == tiRetangulo || item.Borda)
        v.frame = Frame::all(espessura(item), corOuPreto(item.CorFonte));
    return BandObject{ReportView(std::move(v)), ganchos};
}

BandObject criaBarras(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    BarcodeView v;
    v.name = nome;
    posiciona(v, item, ctx.calibX, ctx.calibY);
    v.type = EtqTipoBarras(item.TipoBarras);
    v.showText = item.MostraTexto;
    v.rotation = item.Rotacao;
    preenchimento(v, item);
    // The field wins over the fixed text, and a name of blanks counts as no field. Prefix and
    // suffix are not used for these codes.
    if (!item.Campo.trimmed().isEmpty())
        v.field = FieldRef{ctx.fonte, item.Campo.trimmed()};
    else
        v.text = item.Texto;
    return BandObject{ReportView(std::move(v)), {}};
}

BandObject criaQR(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    BarcodeView v;
    v.name = nome;
    posiciona(v, item, ctx.calibX, ctx.calibY);
    ConfiguraQR(v);
    v.showText = false;
    preenchimento(v, item);
    const bool campo = !item.Campo.trimmed().isEmpty();
    if (!campo) v.text = item.Texto;  // fixed text gets no prefix or suffix
    // The view is moved into the object here, so its properties must be set before this line; the
    // hook is attached afterwards.
    BandObject objeto{ReportView(std::move(v)), {}};
    if (campo)
        objeto.beforePrint.append(
            EtqTextoQR(FieldRef{ctx.fonte, item.Campo.trimmed()}, item.Prefixo, item.Sufixo));
    return objeto;
}

// Gives a null image for an empty path, a missing file, a folder or a file that cannot be decoded.
// The auto transform applies the orientation stored in the file, such as that of a photo taken
// sideways.
QImage leImagem(const QString& arquivo) {
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return QImage();
    QImageReader reader(arquivo);  // a bad file leaves the picture empty
    reader.setAutoTransform(true);
    return reader.read();
}

BandObject criaImagem(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    PictureView v;
    v.name = nome;
    posiciona(v, item, ctx.calibX, ctx.calibY);
    v.stretch = v.keepAspect = v.center = true;
    preenchimento(v, item);
    const bool campo = !item.Campo.trimmed().isEmpty();
    // Only a fixed picture is loaded now. With a field, the hook reads it per label, and the
    // picture items of one context share the cache in ctx.imagens.
    if (!campo)  // the picture travels inside the report
        v.picture = ctx.imagem ? ctx.imagem(item.Arquivo) : leImagem(item.Arquivo);
    BandObject objeto{ReportView(std::move(v)), {}};
    if (campo)
        objeto.beforePrint.append(
            EtqImagemDoCampo(FieldRef{ctx.fonte, item.Campo.trimmed()}, ctx.imagens));
    return objeto;
}

BandObject criaLinha(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    LineView v;
    v.name = nome;
    if (item.L >= item.A)  // horizontal through the middle of the box
        v.rect = QRectF(EtqUnidades(item.X + ctx.calibX),
                        EtqUnidades(item.Y + item.A / 2 + ctx.calibY), EtqUnidades(item.L), 0);
    else
        v.rect = QRectF(EtqUnidades(item.X + item.L / 2 + ctx.calibX),
                        EtqUnidades(item.Y + ctx.calibY), 0, EtqUnidades(item.A));
    v.width = espessura(item);
    v.colour = corOuPreto(item.CorFonte);
    return BandObject{ReportView(std::move(v)), {}};
}

}  // namespace

// The source is registered under this name and the field references use it too, so both must get
// it from here or the fields would not be found.
QString EtqNomeFonte(const ReportDataSource* fonte) {
    const QString nome = fonte ? fonte->userName() : QString();
    return nome.isEmpty() ? QStringLiteral("frxDBPRINT") : nome;
}

int EtqColunas(const TLayoutEtq& layout) {
    // A count of zero or less becomes one, so the width sum and the column positions have at least
    // one column to work with.
    return std::max(1, layout.Colunas);
}

Millimetres EtqLarguraPapel(const TLayoutEtq& layout) {
    // A paper width set in the layout wins. Otherwise 3 columns of 30 mm with gaps of 2 and a left
    // margin of 4 give 90 + 4 + 4 = 98 mm; there is one gap fewer than columns.
    if (layout.PapelLarg.mm() > 0) return layout.PapelLarg;
    const int colunas = EtqColunas(layout);
    return colunas * layout.Larg + layout.MargEsq + (colunas - 1) * layout.DistCol;
}

Millimetres EtqAlturaPapel(const TLayoutEtq& layout) {
    if (layout.PapelAlt.mm() > 0) return layout.PapelAlt;
    // The band is Alt + DistLin high, so it ends 0.05 mm before the paper does: margin 2, label 25
    // and gap 3 give 30.05.
    return layout.MargSup + layout.Alt + layout.DistLin + Millimetres(0.05);
}

QList<double> EtqPosicoesColunas(const TLayoutEtq& layout) {
    QList<double> posicoes;
    // Left edges in millimetres, counted from the first column: labels of 30 with gaps of 2 give
    // 0, 32 and 64.
    for (int i = 0; i < EtqColunas(layout); ++i)
        posicoes.append(i * (layout.Larg + layout.DistCol).mm());
    return posicoes;
}

MasterDataBand& EtqCriaPagina(Report& relatorio, ReportDataSource* fonte,
                              const TLayoutEtq& layout) {
    const int colunas = EtqColunas(layout);
    // Whatever the report held is lost, so this comes before the source, the printer and the page
    // are set.
    relatorio.clear();
    if (fonte) relatorio.addDataSource(fonte, EtqNomeFonte(fonte));
    try {
        // A printer that is not installed is no error: printerName is simply not set.
        if (const auto instalada = FindInstalledPrinter(layout.Impressora))
            relatorio.printerName = *instalada;
    } catch (const std::exception&) {
        // the system could not list its printers: the report keeps its own
    }
    ReportPage& pagina = relatorio.addPage();
    pagina.paperWidthMm = EtqLarguraPapel(layout).mm();
    pagina.paperHeightMm = EtqAlturaPapel(layout).mm();
    pagina.marginLeftMm = layout.MargEsq.mm();
    pagina.marginTopMm = layout.MargSup.mm();
    pagina.marginRightMm = 0;
    pagina.marginBottomMm = 0;
    pagina.columns = 1;
    // The column width and positions are set only for several columns.
    if (colunas > 1) {
        pagina.columns = colunas;
        pagina.columnWidthMm = layout.Larg.mm();
        pagina.columnPositionsMm = EtqPosicoesColunas(layout);
    }
    MasterDataBand& banda = relatorio.addBand(pagina);
    banda.dataSource = fonte;
    // The gap between rows is part of the band, so repeated bands fall at the label pitch: 25 + 3
    // puts a label every 28 mm.
    banda.rect = QRectF(0, 0, EtqUnidades(layout.Larg), EtqUnidades(layout.Alt + layout.DistLin));
    return banda;
}

void Posiciona(ViewBase& view, const TItemEtq& item, const TLayoutEtq& layout) {
    posiciona(view, item, layout.CalibX, layout.CalibY);
}

void ConfiguraQR(BarcodeView& view) {
    // Checked before the type is set. The exception passes through criaQR, EtqMontaView and
    // EtqGeraRelatorio, none of which catches it, so a layout with a QR item can end in
    // EReportError instead of a false result.
    if (!QrCodeAvailable())
        throw EReportError(
            QStringLiteral("Este FastReport não reconhece o tipo QR Code (veja ConfiguraQR)."));
    view.type = BarcodeType::QRCode;
}

BandObject EtqMontaView(const TItemEtq& item, const QString& nome, const EtqContextoView& ctx) {
    BandObject objeto;
    switch (item.Tipo) {
        case tiCampo:
        case tiTexto:
        case tiRetangulo:
            objeto = criaTexto(item, nome, ctx);
            break;
        case tiBarras:
            objeto = criaBarras(item, nome, ctx);
            break;
        case tiQRCode:
            objeto = criaQR(item, nome, ctx);
            break;
        case tiImagem:
            objeto = criaImagem(item, nome, ctx);
            break;
        case tiLinha:
            objeto = criaLinha(item, nome, ctx);
            break;
    }
    // The print condition is decided last, after the content.
    if (item.CondTipo != ctSempre && !item.CondCampo.trimmed().isEmpty())
        objeto.beforePrint.append(
            EtqCondicao(FieldRef{ctx.fonte, item.CondCampo.trimmed()}, item.CondTipo));
    return objeto;
}

bool EtqGeraRelatorio(Report* relatorio, ReportDataSource* fonte, const TLayoutEtq& layout,
                      QString& erro) {
    erro.clear();
    if (!relatorio || !fonte) {
        erro = QStringLiteral("Relatório ou fonte de dados não informados.");
        return false;
    }
    // The band reference points into the report, so the report must not be cleared while the items
    // are being added.
    MasterDataBand& banda = EtqCriaPagina(*relatorio, fonte, layout);
    EtqContextoView ctx;
    ctx.fonte = EtqNomeFonte(fonte);
    ctx.calibX = layout.CalibX;
    ctx.calibY = layout.CalibY;
    // Views are named by item index, Etq0, Etq1 and so on, and go into the band in the order of
    // the layout's items.
    for (int i = 0; i < layout.Itens.size(); ++i)
        banda.objects.push_back(
            EtqMontaView(layout.Itens[i], QStringLiteral("Etq") + QString::number(i), ctx));
    return true;
}

BarcodeType EtqTipoBarras(int tipoBarras) {
    switch (tipoBarras) {
        case tbEAN13:
            return BarcodeType::EAN13;
        case tbEAN8:
            return BarcodeType::EAN8;
        case tbCode39:
            return BarcodeType::Code39;
        case tbInterleaved2of5:
            return BarcodeType::Interleaved2of5;
        case tbUPCA:
            return BarcodeType::UPCA;
        default:
            // Unknown codes fall back to Code 128 B.
            return BarcodeType::Code128B;
    }
}

// The numeric formats also make criaTexto reserve 3 more characters: 1234.5 has 6, so 9 are
// counted, enough for 1.234,50. Unknown codes leave the value unformatted.
DisplayFormat EtqFormato(int formato) {
    switch (formato) {
        case fmNumero2:
            return DisplayFormat::numeric(QStringLiteral("%2.2n"));
        case fmMoeda:
            return DisplayFormat::numeric(QStringLiteral("%2.2m"));
        case fmInteiro:
            return DisplayFormat::numeric(QStringLiteral("%2.0n"));
        case fmData:
            return DisplayFormat::dateTime(QStringLiteral("dd/mm/yyyy"));
        case fmNumero3:
            return DisplayFormat::numeric(QStringLiteral("%2.3n"));
        default:
            return DisplayFormat();
    }
}

HAlign EtqAlinhamento(int alinha) {
    switch (alinha) {
        case alCentro:
            return HAlign::Center;
        case alDireita:
            return HAlign::Right;
        case alJustificado:
            return HAlign::Justify;
        default:
            return HAlign::Left;
    }
}

}  // namespace zefra
