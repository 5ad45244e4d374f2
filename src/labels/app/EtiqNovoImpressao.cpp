// The print button: the printer reset, the print settings, the product
// images, the print rows, and the report of the chosen layout in the preview
// or in "_Etiqueta.pdf".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/ErpEndpoint.h"
#include "labels/EtqRotinas.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/http/HttpsDownload.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/regional/Regional.h"
#include "platform/report/DataSetSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPrepare.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

// Takes the chosen layout and the item rows through to a PDF or a preview. The click runs the
// optional buffer script, then pGerarEtiqueta saves the print choices, fetches the images, copies
// the form into one input record, has the print datasets filled from it and passes the layout's
// name to imprime. The order matters: images are fetched first because their local paths are
// written into the item rows that the print rows are made from. The steps share the datasets of
// dm_ and the controls behind c_, and a check that fails ends the run with a message.
void TEtiqNovoLogica::Image1Click() {
    if (c_.indice(u"cbLayout"_s) < 0) {
        ShowMessage(u"Selecione um layout de etiqueta"_s);
        return;
    }
    if (fLimpaBufferELGIN()) pGerarEtiqueta();
}

// Gives true on every path, so the caller goes on to print whether or not the box is ticked or a
// script hook is set.
bool TEtiqNovoLogica::fLimpaBufferELGIN() {
    if (c_.marcado(u"ckCFGbufferELGIN"_s)) {
        // Lives only inside this block: the window it opened closes before the pump() below, which
        // lets the screen catch up. A window that was already up stays open.
        Espera espera(amb_);
        amb_.mensagemEspera(QString());
        pump();
#if defined(_WIN32)
        const QString script = pubPATH + u"LIMPAR_BUFFER.BAT"_s;
#else
        const QString script = pubPATH + u"LIMPAR_BUFFER.sh"_s;
#endif
        if (executaLimpaBuffer) executaLimpaBuffer(script);
    }
    pump();
    return true;
}

QString TEtiqNovoLogica::pPastaImagens() {
#if defined(_WIN32)
    return u"C:/zefra/imagens/"_s;
#else
    return pubPATH + u"imagens/"_s;
#endif
}

// " AB/12 " with seq 3 is trimmed, its slash becomes "_", and the result is "AB_12_3.jpg". An
// empty code with seq 1 gives "__1.jpg", and ".x" gives "_.x_1.jpg".
QString TEtiqNovoLogica::fArquivoImagem(const QString& codigo, int seq) {
    // The ERP's product code becomes part of a path: only letters, digits,
    // "-", "_" and "." stay, and it never starts with a dot or names a device.
    QString nome;
    for (QChar ch : codigo.trimmed()) {
        // isLetterOrNumber() also accepts accented letters, so the limit of 128 is what keeps the
        // name plain ASCII: "Ç" becomes "_".
        const bool ok =
            (ch.unicode() < 128 && ch.isLetterOrNumber()) || ch == u'-' || ch == u'_' || ch == u'.';
        nome += ok ? ch : u'_';
    }
    if (nome.isEmpty() || nome.startsWith(u'.')) nome.prepend(u'_');
    // Windows reserves these names whatever extension follows, hence the optional part after the
    // dot: "com1.a" matches and becomes "_com1.a", while "COM10" does not match.
    static const QRegularExpression dispositivo(u"^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    if (dispositivo.match(nome).hasMatch()) nome.prepend(u'_');
    return nome + u"_"_s + QString::number(seq) + u".jpg"_s;
}

bool TEtiqNovoLogica::fBaixaImagem(const QString& url, const QString& arquivo) {
    http::DownloadOptions opcoes;
    opcoes.trustedCaFile = erp::erpCaFileForTests();  // empty but in tests: the system's store
    return http::downloadToFile(url, arquivo, opcoes);
}

void TEtiqNovoLogica::pGetImagem(const QString& url, const QString& arquivo) {
    if (baixaImagem) baixaImagem(url, arquivo);  // a failed download says nothing
}

// The two combos are kept as item positions, not texts, so reordering their items changes what a
// saved value means. The keys are written in order inside one try: a failed write leaves the later
// keys unwritten and shows a single message.
void TEtiqNovoLogica::gravaConfigImpressao() {
    const std::pair<const char*, QString> chaves[] = {
        {"TEXTO_FIXO", c_.texto(u"eTextoFixo"_s)},
        {"VOLUMES", QString::number(c_.indice(u"cbVolumes"_s))},
        {"GERA_PDF", c_.marcado(u"ckCFGGeraPDF"_s) ? u"SIM"_s : u"NAO"_s},
        {"PARCELAMENTO_OPCAO", QString::number(c_.indice(u"cbParcela"_s))},
        {"PARCELAMENTO_TEXTO", c_.texto(u"ePARCELAS_texto"_s)},
        {"PARCELAMENTO_QTD", c_.texto(u"ePARCELAS"_s)},
    };
    try {
        for (const auto& [chave, valor] : chaves) pGravaConfig(QString::fromLatin1(chave), valor);
    } catch (const IniWriteError& e) {
        // The labels still print; the choices are only not kept.
        ShowMessage(e.text());
    }
}

// Walks the image rows, gives each a file name made from its code and sequence, and links it to
// the item row with the same product code. A closed image dataset means there is nothing to fetch.
void TEtiqNovoLogica::baixaImagens() {
    TClientDataSet& imagens = *dm_.CDSImagens;
    if (!imagens.Active()) return;
    const QString pasta = pPastaImagens();
    QDir().mkpath(pasta);
    TClientDataSet& p = produtos();
    for (imagens.First(); !imagens.Eof(); imagens.Next()) {
        const QString arquivo = pasta + fArquivoImagem(imagens.FieldByName(u"codigo"_s).AsString(),
                                                       imagens.FieldByName(u"Seq"_s).AsInteger());
        pGetImagem(imagens.FieldByName(u"url"_s).AsString().trimmed(), arquivo);
        imagens.Edit();
        // Recorded whatever came of the download, because pGetImagem reports no result.
        imagens.FieldByName(u"arquivo_local"_s).setAsString(QDir::toNativeSeparators(arquivo));
        imagens.Post();
        if (p.Active() && p.Locate(u"PROcodigo_produto"_s,
                                   FieldValue(imagens.FieldByName(u"codigo_produto"_s).AsString()),
                                   loCaseInsensitive)) {
            // An item has room for one image path, so with several images for one product the last
            // in dataset order stays.
            p.Edit();
            p.FieldByName(u"PRODUTO_imagem"_s).setAsString(QDir::toNativeSeparators(arquivo));
            p.Post();
        }
    }
    imagens.First();
}

// Options and header texts are copied here once, so the print rows are built from one state of the
// form. The datasets are handed over by pointer, not copied.
TEntradaEtq TEtiqNovoLogica::entradaImpressao() const {
    TEntradaEtq e;
    e.produtos = dm_.CDSProduto;
    e.parcelas = dm_.CDSParcelas;
    TOpcoesEtq& o = e.opcoes;
    o.layout = c_.texto(u"cbLayout"_s);
    o.naoImprimirPreco = c_.marcado(u"ckNOTpreco"_s);
    o.naoImprimirBarras = c_.marcado(u"ckNOTbarras"_s);
    o.volumes = c_.indice(u"cbVolumes"_s);
    o.textoFixo = c_.texto(u"eTextoFixo"_s);
    o.parcela = c_.indice(u"cbParcela"_s);
    o.parcelas = c_.texto(u"ePARCELAS"_s);
    o.parcelasTexto = c_.texto(u"ePARCELAS_texto"_s);
    o.usaVlrTabela = c_.marcado(u"ckUsaVlrTabela"_s);
    o.moeda = c_.texto(u"eMOEDA"_s);
    o.mascTab = c_.marcado(u"ckMascTab"_s);
    o.valorTabela = c_.marcado(u"ckValorTabela"_s);
    o.casasDecimais = c_.marcado(u"ckCasasDecimais"_s);
    o.criaEAN = c_.marcado(u"ckCFGcriaEAN"_s);
    // Each name serves both as the control to read and as the key to store under, so a box added
    // to Caixas() is carried along with no change here.
    for (const QString& caixa : TCabecalhoEtq::Caixas()) e.cabecalho.set(caixa, c_.texto(caixa));
    return e;
}

void TEtiqNovoLogica::pGerarEtiqueta() {
    if (c_.indice(u"cbLayout"_s) < 0) {
        ShowMessage(u"Selecione o layout de impressão"_s);
        return;
    }
    if (!produtos().Active()) {
        ShowMessage(u"Selecione os itens que deseja imprimir"_s);
        return;
    }
    gravaConfigImpressao();
    // Must come before entradaImpressao, which copies the form: an empty box or "abc" is already
    // "1" by then.
    if (!TryStrToInt(c_.texto(u"entVOLUMES"_s))) c_.setTexto(u"entVOLUMES"_s, u"1"_s);
    baixaImagens();
    const TEntradaEtq entrada = entradaImpressao();
    // The zefra:: qualifier is needed: without it the name would find this member function instead
    // of the free one. A result of 0 means no print row was made.
    if (zefra::pGerarEtiqueta(entrada, *dm_.CDSPrint, *dm_.CDSPrintEspecial) == 0) {
        ShowMessage(u"Selecione os itens que deseja imprimir"_s);
        return;
    }
    imprime(entrada.opcoes.layout);
}

void TEtiqNovoLogica::imprime(const QString& layout) {
    using namespace report;
    // Declared ahead of the report, which receives their addresses: locals are destroyed in
    // reverse order, so the sources outlive it. The two row sources share one name here; a layout
    // file tells them apart by the keys frxPRINT and frxPRINTEspecial.
    DataSetSource linhas(*dm_.CDSPrint, u"frxDBPRINT"_s);
    DataSetSource pares(*dm_.CDSPrintEspecial, u"frxDBPRINT"_s);
    DataSetSource imagens(*dm_.CDSImagens, u"frxDBPRINTimagens"_s);
    Report relatorio;
    if (EhLayoutUsuario(layout)) {
        // Two-column rows never go to a layout of the store.
        QString erro;
        // The id comes from the combo's current item while the name came as an argument, so the
        // selection must not change between the two readings.
        const int id = c_.dadoItem(u"cbLayout"_s, c_.indice(u"cbLayout"_s));
        if (!EtqMontaRelatorio(&relatorio, &linhas, id, EtqBanco(), EtqLib(), erro)) {
            ShowMessage(u"Nao foi possivel montar o layout:\r"_s + erro);
            return;
        }
    } else {
        // A layout file that is gone, or cannot be read, prints nothing.
        try {
            LoadReportFile(relatorio, pPathEtiqueta() + layout,
                           {{u"frxPRINT"_s, &linhas},
                            {u"frxPRINTEspecial"_s, &pares},
                            {u"frxPRINTimagens"_s, &imagens}});
        } catch (const EReportError& e) {
            ShowMessage(u"Não foi possível imprimir com o layout "_s + layout + u":\r"_s +
                        e.text());
            return;
        }
    }
    relatorio.name = layout;
    auto preparado = std::make_shared<PreparedReport>(PrepareReport(relatorio));
    if (c_.marcado(u"ckCFGGeraPDF"_s)) {
        const QString pdf = pPathEtiqueta() + u"_Etiqueta.pdf"_s;
        // The existence test comes first because remove() also returns false for a missing file,
        // which would be reported as an open one.
        if (QFileInfo::exists(pdf) && !QFile::remove(pdf)) {
            ShowMessage(u"O arquivo: "_s + pdf + u"\r"_s +
                        u"está aberto, feche-o antes de prosseguir."_s);
            return;
        }
        PdfOptions opcoes;
        opcoes.title = layout;
        ExportPdf(*preparado, pdf, opcoes);
        if (OpenPDF) OpenPDF(pdf);  // once
        return;
    }
    OpenPreview(preparado);
}

}  // namespace zefra
