#include "labels/EtqRelatorio.h"

#include <cmath>

#include "labels/EtqDecisoes.h"
#include "labels/EtqFonte.h"
#include "platform/report/Barcode.h"
#include "platform/report/Picture.h"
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
    return std::max(1, item.Espessura);
}

bool girado(const TItemEtq& item) {
    return item.Rotacao == 90 || item.Rotacao == 270;
}

// The box a text is fitted into: width and height exchanged when it is turned.
std::pair<double, double> caixaTexto(const TItemEtq& item) {
    if (girado(item)) return {item.A.mm(), item.L.mm()};
    return {item.L.mm(), item.A.mm()};
}

void preenchimento(ViewBase& view, const TItemEtq& item) {
    if (item.CorFundo >= 0) view.fill = CorParaQColor(item.CorFundo);
}

// Everything a report run shares between its items.
struct Contexto {
    Report& relatorio;
    MasterDataBand& banda;
    const TLayoutEtq& layout;
    QString fonte;
    std::shared_ptr<EtqCacheImagens> imagens = std::make_shared<EtqCacheImagens>();
};

void criaTexto(Contexto& ctx, const TItemEtq& item, const QString& nome) {
    TextView v;
    v.name = nome;
    Posiciona(v, item, ctx.layout);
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
    if (item.ReduzFonte && item.Tipo != tiRetangulo)
        fator = EtqFatorLargura(item.Fonte, item.Negrito);
    const auto [largura, altura] = caixaTexto(item);
    QList<BeforePrint> ganchos;

    if (item.Tipo == tiCampo) {
        const QString prefixo = SemColchetes(item.Prefixo);
        const QString sufixo = SemColchetes(item.Sufixo);
        const FieldRef campo{ctx.fonte, item.Campo.trimmed()};
        v.parts.clear();
        if (!prefixo.isEmpty()) v.parts.append(TextPart::text(prefixo));
        if (!campo.field.isEmpty()) v.parts.append(TextPart::value(campo.dataSource, campo.field));
        if (!sufixo.isEmpty()) v.parts.append(TextPart::text(sufixo));
        v.format = EtqFormato(item.Formato);
        if (item.ReduzFonte) {
            int extra = int(prefixo.size() + sufixo.size());
            if (v.format.kind == DisplayFormat::Numeric)
                extra += 3;  // separators and currency sign
            ganchos.append(
                EtqReducao(campo, extra, fator, largura, altura, item.Tamanho.pt(), item.Quebra));
        }
    } else if (item.Tipo == tiTexto) {
        v.setText(item.Texto);  // brackets print as typed: never an expression
        if (item.ReduzFonte)
            v.font.sizePt = std::trunc(EtqFonteQueCabe(
                fator, largura, altura, int(item.Texto.size()), item.Tamanho.pt(), item.Quebra));
    }
    if (item.Tipo == tiRetangulo || item.Borda)
        v.frame = Frame::all(espessura(item), corOuPreto(item.CorFonte));

    ctx.banda.add(std::move(v));
    ctx.banda.last().beforePrint += ganchos;
}

void criaBarras(Contexto& ctx, const TItemEtq& item, const QString& nome) {
    BarcodeView v;
    v.name = nome;
    Posiciona(v, item, ctx.layout);
    v.type = EtqTipoBarras(item.TipoBarras);
    v.showText = item.MostraTexto;
    v.rotation = item.Rotacao;
    preenchimento(v, item);
    if (!item.Campo.trimmed().isEmpty())
        v.field = FieldRef{ctx.fonte, item.Campo.trimmed()};
    else
        v.text = item.Texto;
    ctx.banda.add(std::move(v));
}

void criaQR(Contexto& ctx, const TItemEtq& item, const QString& nome) {
    BarcodeView v;
    v.name = nome;
    Posiciona(v, item, ctx.layout);
    ConfiguraQR(v);
    v.showText = false;
    preenchimento(v, item);
    const bool campo = !item.Campo.trimmed().isEmpty();
    if (!campo) v.text = item.Texto;  // fixed text gets no prefix or suffix
    ctx.banda.add(std::move(v));
    if (campo)
        ctx.banda.last().beforePrint.append(
            EtqTextoQR(FieldRef{ctx.fonte, item.Campo.trimmed()}, item.Prefixo, item.Sufixo));
}

void criaImagem(Contexto& ctx, const TItemEtq& item, const QString& nome) {
    PictureView v;
    v.name = nome;
    Posiciona(v, item, ctx.layout);
    v.stretch = v.keepAspect = v.center = true;
    preenchimento(v, item);
    const bool campo = !item.Campo.trimmed().isEmpty();
    if (!campo)  // travels inside the report; a bad file leaves it empty
        v.picture = ReadPicture(item.Arquivo, v.rect.size());
    ctx.banda.add(std::move(v));
    if (campo)
        ctx.banda.last().beforePrint.append(
            EtqImagemDoCampo(FieldRef{ctx.fonte, item.Campo.trimmed()}, ctx.imagens));
}

void criaLinha(Contexto& ctx, const TItemEtq& item, const QString& nome) {
    LineView v;
    v.name = nome;
    const TLayoutEtq& l = ctx.layout;
    if (item.L >= item.A)  // horizontal through the middle of the box
        v.rect = QRectF(EtqUnidades(item.X + l.CalibX), EtqUnidades(item.Y + item.A / 2 + l.CalibY),
                        EtqUnidades(item.L), 0);
    else
        v.rect = QRectF(EtqUnidades(item.X + item.L / 2 + l.CalibX), EtqUnidades(item.Y + l.CalibY),
                        0, EtqUnidades(item.A));
    v.width = espessura(item);
    v.colour = corOuPreto(item.CorFonte);
    ctx.banda.add(std::move(v));
}

}  // namespace

QString EtqNomeFonte(const ReportDataSource* fonte) {
    const QString nome = fonte ? fonte->userName() : QString();
    return nome.isEmpty() ? QStringLiteral("frxDBPRINT") : nome;
}

int EtqColunas(const TLayoutEtq& layout) {
    return std::max(1, layout.Colunas);
}

Millimetres EtqLarguraPapel(const TLayoutEtq& layout) {
    if (layout.PapelLarg.mm() > 0) return layout.PapelLarg;
    const int colunas = EtqColunas(layout);
    return colunas * layout.Larg + layout.MargEsq + (colunas - 1) * layout.DistCol;
}

Millimetres EtqAlturaPapel(const TLayoutEtq& layout) {
    if (layout.PapelAlt.mm() > 0) return layout.PapelAlt;
    return layout.MargSup + layout.Alt + layout.DistLin + Millimetres(0.05);
}

QList<double> EtqPosicoesColunas(const TLayoutEtq& layout) {
    QList<double> posicoes;
    for (int i = 0; i < EtqColunas(layout); ++i)
        posicoes.append(i * (layout.Larg + layout.DistCol).mm());
    return posicoes;
}

MasterDataBand& EtqCriaPagina(Report& relatorio, ReportDataSource* fonte,
                              const TLayoutEtq& layout) {
    const int colunas = EtqColunas(layout);
    relatorio.clear();
    if (fonte) relatorio.addDataSource(fonte, EtqNomeFonte(fonte));
    try {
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
    if (colunas > 1) {
        pagina.columns = colunas;
        pagina.columnWidthMm = layout.Larg.mm();
        pagina.columnPositionsMm = EtqPosicoesColunas(layout);
    }
    MasterDataBand& banda = relatorio.addBand(pagina);
    banda.dataSource = fonte;
    banda.rect = QRectF(0, 0, EtqUnidades(layout.Larg), EtqUnidades(layout.Alt + layout.DistLin));
    return banda;
}

void Posiciona(ViewBase& view, const TItemEtq& item, const TLayoutEtq& layout) {
    view.rect = QRectF(EtqUnidades(item.X + layout.CalibX), EtqUnidades(item.Y + layout.CalibY),
                       EtqUnidades(item.L), EtqUnidades(item.A));
}

void ConfiguraQR(BarcodeView& view) {
    if (!QrCodeAvailable())
        throw EReportError(
            QStringLiteral("Este FastReport não reconhece o tipo QR Code (veja ConfiguraQR)."));
    view.type = BarcodeType::QRCode;
}

bool EtqGeraRelatorio(Report* relatorio, ReportDataSource* fonte, const TLayoutEtq& layout,
                      QString& erro) {
    erro.clear();
    if (!relatorio || !fonte) {
        erro = QStringLiteral("Relatório ou fonte de dados não informados.");
        return false;
    }
    MasterDataBand& banda = EtqCriaPagina(*relatorio, fonte, layout);
    Contexto ctx{*relatorio, banda, layout, EtqNomeFonte(fonte)};
    for (int i = 0; i < layout.Itens.size(); ++i) {
        const TItemEtq& item = layout.Itens[i];
        const QString nome = QStringLiteral("Etq") + QString::number(i);
        switch (item.Tipo) {
            case tiCampo:
            case tiTexto:
            case tiRetangulo:
                criaTexto(ctx, item, nome);
                break;
            case tiBarras:
                criaBarras(ctx, item, nome);
                break;
            case tiQRCode:
                criaQR(ctx, item, nome);
                break;
            case tiImagem:
                criaImagem(ctx, item, nome);
                break;
            case tiLinha:
                criaLinha(ctx, item, nome);
                break;
        }
        // The print condition is decided last, after the content.
        if (item.CondTipo != ctSempre && !item.CondCampo.trimmed().isEmpty())
            banda.last().beforePrint.append(
                EtqCondicao(FieldRef{ctx.fonte, item.CondCampo.trimmed()}, item.CondTipo));
    }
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
            return BarcodeType::Code128B;
    }
}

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
