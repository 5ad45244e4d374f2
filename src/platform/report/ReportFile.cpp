#include "platform/report/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "platform/report/ReportError.h"

namespace zefra::report {

namespace {

using pugi::xml_node;

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The attributes of one object of the file, with the designer's defaults for
// what it leaves out (it writes only what differs from them).
class Objeto {
public:
    explicit Objeto(xml_node node) : node_(node) {}

    bool has(const char* name) const { return node_.attribute(name); }
    QString text(const char* name, const QString& fallback = QString()) const {
        const pugi::xml_attribute a = node_.attribute(name);
        return a ? qs(a.value()) : fallback;
    }
    double number(const char* name, double fallback) const {
        bool ok = false;
        const double v = text(name).trimmed().toDouble(&ok);  // always with "."
        return ok && std::isfinite(v) ? v : fallback;
    }
    int integer(const char* name, int fallback) const {
        bool ok = false;
        const qlonglong v = text(name).trimmed().toLongLong(&ok);
        if (!ok || v < INT_MIN || v > INT_MAX) return fallback;
        return int(v);
    }
    bool flag(const char* name, bool fallback) const {
        const QString v = text(name).trimmed();
        if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        return fallback;
    }
    QString name() const { return text("Name"); }
    QRectF rect() const {
        return QRectF(number("Left", 0), number("Top", 0), number("Width", 0), number("Height", 0));
    }

private:
    xml_node node_;
};

// A Windows colour value as the designer writes it: 0x00BBGGRR, clNone for
// no colour, and the system colours as negative values.
std::optional<QColor> corDe(qlonglong valor) {
    const quint32 v = quint32(valor);
    if (v == 0x1FFFFFFFu || v == 0x20000000u) return std::nullopt;  // clNone, clDefault
    if (v & 0x80000000u) {
        switch (v & 0xFFu) {
            case 5:  // clWindow
                return QColor(Qt::white);
            case 15:  // clBtnFace
                return QColor(0xF0, 0xF0, 0xF0);
            case 24:  // clInfoBk
                return QColor(0xFF, 0xFF, 0xE1);
            default:  // the text colours
                return QColor(Qt::black);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::optional<QColor> cor(const Objeto& o, const char* name, qlonglong fallback) {
    bool ok = false;
    qlonglong v = o.text(name).trimmed().toLongLong(&ok);
    if (!ok) v = fallback;
    return corDe(v);
}

QColor corOuPreto(const Objeto& o, const char* name) {
    return cor(o, name, 0).value_or(QColor(Qt::black));
}

QColor preenchimento(const Objeto& o) {
    return cor(o, "Color", 0x1FFFFFFF).value_or(QColor());  // invalid: no fill
}

Frame moldura(const Objeto& o) {
    const int tipo = o.integer("Frame.Typ", 0);
    Frame f;
    f.left = tipo & 1;
    f.right = tipo & 2;
    f.top = tipo & 4;
    f.bottom = tipo & 8;
    f.width = o.number("Frame.Width", 1);
    f.colour = corOuPreto(o, "Frame.Color");
    return f;
}

ReportFont fonte(const Objeto& o) {
    ReportFont f;
    f.family = o.text("Font.Name", QStringLiteral("Arial"));
    if (o.has("Font.Size")) {
        f.sizePt = o.number("Font.Size", 10);
    } else {
        // The height in pixels of a 96 dpi screen, negative for the
        // character height, as the fonts of the designer keep it.
        const double altura = std::abs(o.number("Font.Height", -13));
        f.sizePt = std::round(altura * 72.0 / 96.0);
    }
    if (!(f.sizePt > 0) || f.sizePt > 1000) f.sizePt = 10;
    const int estilo = o.integer("Font.Style", 0);
    f.bold = estilo & 1;
    f.italic = estilo & 2;
    f.colour = corOuPreto(o, "Font.Color");
    return f;
}

int rotacao(const Objeto& o) {
    return o.integer("Rotation", 0);
}

// A field reference as the files write it: source."FIELD", source.FIELD, or
// either between angle brackets. Nothing for any other expression.
std::optional<FieldRef> referencia(QString expressao) {
    expressao = expressao.trimmed();
    if (expressao.startsWith(QLatin1Char('<')) && expressao.endsWith(QLatin1Char('>')))
        expressao = expressao.mid(1, expressao.size() - 2).trimmed();
    static const QRegularExpression re(QStringLiteral(
        "^([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*(?:\"([^\"]+)\"|([A-Za-z_][A-Za-z0-9_]*))$"));
    const QRegularExpressionMatch m = re.match(expressao);
    if (!m.hasMatch()) return std::nullopt;
    const QString campo = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    return FieldRef{m.captured(1), campo.trimmed()};
}

// The format written after an expression inside the brackets:
// [source."FIELD" #n%2.2f], [source."DATE" #ddd/mm/yyyy].
DisplayFormat formatoEmbutido(QString& expressao) {
    static const QRegularExpression re(QStringLiteral("^(.*\\S)\\s+#([nNdD])(.+)$"));
    const QRegularExpressionMatch m = re.match(expressao);
    if (!m.hasMatch()) return {};
    expressao = m.captured(1);
    const QString tipo = m.captured(2).toLower();
    return tipo == QLatin1String("n") ? DisplayFormat::numeric(m.captured(3).trimmed())
                                      : DisplayFormat::dateTime(m.captured(3).trimmed());
}

// The end of the expression opened at `from` (just after the opening
// delimiter): the matching closing delimiter outside quotes; -1 when none.
qsizetype fimExpressao(const QString& t, qsizetype from, const QString& abre,
                       const QString& fecha) {
    int nivel = 0;
    QChar aspas;
    for (qsizetype i = from; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!aspas.isNull()) {
            if (c == aspas) aspas = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspas = c;
        } else if (t.mid(i, fecha.size()) == fecha) {
            if (nivel == 0) return i;
            --nivel;
        } else if (t.mid(i, abre.size()) == abre) {
            ++nivel;
        }
    }
    return -1;
}

struct TextoLido {
    QList<TextPart> partes;
    DisplayFormat formato;  // the first format written inside the brackets
};

TextoLido partesDoTexto(const QString& texto, const QString& abre, const QString& fecha) {
    TextoLido out;
    QString literal;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype inicio = abre.isEmpty() ? -1 : texto.indexOf(abre, i);
        const qsizetype fim =
            inicio < 0 ? -1 : fimExpressao(texto, inicio + abre.size(), abre, fecha);
        if (inicio < 0 || fim < 0) {
            literal += texto.mid(i);
            break;
        }
        literal += texto.mid(i, inicio - i);
        QString expressao = texto.mid(inicio + abre.size(), fim - inicio - abre.size());
        const DisplayFormat formato = formatoEmbutido(expressao);
        if (const std::optional<FieldRef> ref = referencia(expressao)) {
            if (!literal.isEmpty()) out.partes.append(TextPart::text(literal));
            literal.clear();
            out.partes.append(TextPart{QString(), ref});
            if (out.formato.kind == DisplayFormat::None) out.formato = formato;
        }
        // Any other expression is not evaluated and prints nothing.
        i = fim + fecha.size();
    }
    if (!literal.isEmpty()) out.partes.append(TextPart::text(literal));
    return out;
}

// Older files keep the text as UTF-8 bytes, one character per byte.
QString deBytesUtf8(const QString& t) {
    for (QChar c : t)
        if (c.unicode() > 0xFF) return t;
    return QString::fromUtf8(t.toLatin1());
}

QString textoDoMemo(const Objeto& o) {
    if (o.has("Text")) return o.text("Text");
    if (o.has("Memo.UTF8W")) return o.text("Memo.UTF8W");
    if (o.has("Memo.UTF8")) return deBytesUtf8(o.text("Memo.UTF8"));
    return o.text("Memo.Text");
}

std::optional<FieldRef> campoDoObjeto(const Objeto& o) {
    const QString campo = o.text("DataField").trimmed();
    if (campo.isEmpty()) return std::nullopt;
    return FieldRef{o.text("DataSetName").trimmed(), campo};
}

// A picture kept inside the file: the hexadecimal bytes of the picture's
// class name followed by the image file itself, found by its signature.
QImage imagemEmbutida(const QString& hex) {
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    static const QByteArray assinaturas[] = {QByteArray("\x89PNG", 4),
                                             QByteArray("\xFF\xD8\xFF", 3), QByteArray("GIF8"),
                                             QByteArray("BM")};
    for (const QByteArray& a : assinaturas) {
        const qsizetype at = bytes.indexOf(a);
        if (at < 0) continue;
        QImage image;
        if (image.loadFromData(bytes.mid(at))) return image;
    }
    return QImage();
}

QImage imagemDoArquivo(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// The picture named by a field, read once per file for the whole print.
BeforePrint imagemPorLinha(const FieldRef& campo) {
    auto cache = std::make_shared<QHash<QString, QImage>>();
    return [campo, cache](ReportView& view, const ReportRow& row) {
        auto* picture = std::get_if<PictureView>(&view);
        if (!picture) return;
        picture->picture = QImage();
        const QString path = ReportValueText(row.value(campo)).trimmed();
        if (path.isEmpty()) return;
        auto it = cache->constFind(path);
        if (it == cache->constEnd()) it = cache->insert(path, imagemDoArquivo(path));
        picture->picture = it.value();
    };
}

BarcodeType tipoBarras(const QString& nome, bool& conhecido) {
    static const QHash<QString, BarcodeType> tipos = {
        {QStringLiteral("bccodeean13"), BarcodeType::EAN13},
        {QStringLiteral("bccodeean8"), BarcodeType::EAN8},
        {QStringLiteral("bccode128"), BarcodeType::Code128B},
        {QStringLiteral("bccode128a"), BarcodeType::Code128B},
        {QStringLiteral("bccode128b"), BarcodeType::Code128B},
        {QStringLiteral("bccode128c"), BarcodeType::Code128B},
        {QStringLiteral("bccode39"), BarcodeType::Code39},
        {QStringLiteral("bccode39extended"), BarcodeType::Code39},
        {QStringLiteral("bccode_2_5_interleaved"), BarcodeType::Interleaved2of5},
        {QStringLiteral("bccodeupc_a"), BarcodeType::UPCA},
    };
    const auto it = tipos.constFind(nome.trimmed().toLower());
    conhecido = it != tipos.constEnd();
    return conhecido ? it.value() : BarcodeType::Code128B;
}

// Reads one file into a report.
class Leitor {
public:
    Leitor(Report& report, const QString& name, const QList<ReportFileSource>& sources)
        : report_(report), nome_(name), fontes_(sources) {}

    void le(const QByteArray& bytes);

private:
    [[noreturn]] void invalido(const QString& motivo) const {
        throw EReportError(
            QStringLiteral("O arquivo de layout \"%1\" não é um layout de relatório válido: %2")
                .arg(nome_, motivo));
    }
    void pagina(xml_node node);
    void banda(ReportPage& page, xml_node node);
    void view(MasterDataBand& band, xml_node node);
    void texto(MasterDataBand& band, const Objeto& o);
    void barras(MasterDataBand& band, const Objeto& o, bool qr);
    void imagem(MasterDataBand& band, const Objeto& o);
    void linha(MasterDataBand& band, const Objeto& o);
    void forma(MasterDataBand& band, const Objeto& o);

    // The source a band reads, by its DataSet attribute or its user name.
    const ReportFileSource* fonteDaBanda(const Objeto& o, xml_node node) const;
    // The report's name for a source, adding it the first time.
    QString registra(const ReportFileSource& fonte);
    FieldRef resolve(const FieldRef& ref);

    Report& report_;
    QString nome_;
    QList<ReportFileSource> fontes_;
    QHash<const ReportFileSource*, QString> registradas_;
    // While a band is read: its own user name and the name the report gives
    // its source.
    QString bandaUsuario_;
    QString bandaChave_;
};

void Leitor::le(const QByteArray& bytes) {
    pugi::xml_document doc;
    // No entities beyond XML's own; nothing outside the text is read.
    const pugi::xml_parse_result r =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default);
    if (!r) invalido(QStringLiteral("%1 (posição %2)").arg(qs(r.description())).arg(r.offset));
    const xml_node raiz = doc.document_element();
    if (qstrcmp(raiz.name(), "TfrxReport") != 0)
        invalido(QStringLiteral("o elemento principal é \"%1\"").arg(qs(raiz.name())));
    report_.pages.clear();
    report_.dataSources.clear();
    for (xml_node node : raiz.children("TfrxReportPage")) pagina(node);
    if (report_.pages.empty()) invalido(QStringLiteral("nenhuma página de relatório"));
}

void Leitor::pagina(xml_node node) {
    const Objeto o(node);
    ReportPage& page = report_.addPage();
    if (!o.name().isEmpty()) page.name = o.name();
    page.paperWidthMm = o.number("PaperWidth", 210);
    page.paperHeightMm = o.number("PaperHeight", 297);
    // The sizes are stored as the page is turned (a landscape page has them
    // exchanged already), so the orientation adds nothing.
    if (!(page.paperWidthMm > 0) || !(page.paperHeightMm > 0) || page.paperWidthMm > 10000 ||
        page.paperHeightMm > 10000)
        invalido(QStringLiteral("tamanho de papel %1 x %2 mm")
                     .arg(page.paperWidthMm)
                     .arg(page.paperHeightMm));
    page.marginLeftMm = std::max(0.0, o.number("LeftMargin", 10));
    page.marginRightMm = std::max(0.0, o.number("RightMargin", 10));
    page.marginTopMm = std::max(0.0, o.number("TopMargin", 10));
    page.marginBottomMm = std::max(0.0, o.number("BottomMargin", 10));
    page.columns = std::clamp(o.integer("Columns", 1), 1, 100);
    page.columnWidthMm = std::max(0.0, o.number("ColumnWidth", 0));
    page.columnPositionsMm.clear();
    if (page.columns > 1) {
        const QStringList posicoes =
            o.text("ColumnPositions.Text")
                .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        for (const QString& p : posicoes) {
            bool ok = false;
            const double mm = p.trimmed().toDouble(&ok);
            if (ok && std::isfinite(mm)) page.columnPositionsMm.append(mm);
        }
    }
    for (xml_node filho : node.children())
        if (qstrcmp(filho.name(), "TfrxMasterData") == 0) banda(page, filho);
}

const ReportFileSource* Leitor::fonteDaBanda(const Objeto& o, xml_node node) const {
    const QString componente = o.text("DataSet").trimmed();
    const QString usuario = o.text("DataSetName").trimmed();
    for (const ReportFileSource& f : fontes_)
        if (!componente.isEmpty() && f.source &&
            f.component.compare(componente, Qt::CaseInsensitive) == 0)
            return &f;
    if (usuario.isEmpty()) return nullptr;
    QList<const ReportFileSource*> candidatas;
    for (const ReportFileSource& f : fontes_)
        if (f.source && f.source->userName().compare(usuario, Qt::CaseInsensitive) == 0)
            candidatas << &f;
    if (candidatas.size() <= 1) return candidatas.value(0, nullptr);
    // Several share the name: the first that has every field the band reads.
    QSet<QString> campos;
    for (xml_node v : node.children()) {
        const Objeto view(v);
        const TextoLido lido =
            partesDoTexto(textoDoMemo(view), QStringLiteral("["), QStringLiteral("]"));
        for (const TextPart& p : lido.partes)
            if (p.field && p.field->dataSource.compare(usuario, Qt::CaseInsensitive) == 0)
                campos << p.field->field;
        if (const auto ref = referencia(view.text("Expression")))
            if (ref->dataSource.compare(usuario, Qt::CaseInsensitive) == 0) campos << ref->field;
        if (const auto ref = campoDoObjeto(view)) campos << ref->field;
    }
    for (const ReportFileSource* f : candidatas) {
        bool todos = true;
        for (const QString& c : campos) todos = todos && f->source->hasField(c);
        if (todos) return f;
    }
    return candidatas.front();
}

QString Leitor::registra(const ReportFileSource& fonte) {
    const auto it = registradas_.constFind(&fonte);
    if (it != registradas_.constEnd()) return it.value();
    QString chave = fonte.component.trimmed();
    if (chave.isEmpty()) chave = fonte.source->userName();
    // Unique within the report, whatever the caller named its components.
    while (report_.findDataSource(chave)) chave += QLatin1Char('_');
    report_.addDataSource(fonte.source, chave);
    registradas_.insert(&fonte, chave);
    return chave;
}

FieldRef Leitor::resolve(const FieldRef& ref) {
    FieldRef out = ref;
    if (ref.dataSource.isEmpty() ||
        (!bandaUsuario_.isEmpty() &&
         ref.dataSource.compare(bandaUsuario_, Qt::CaseInsensitive) == 0)) {
        if (!bandaChave_.isEmpty()) out.dataSource = bandaChave_;
        return out;
    }
    for (const ReportFileSource& f : fontes_) {
        if (f.source && f.source->userName().compare(ref.dataSource, Qt::CaseInsensitive) == 0) {
            out.dataSource = registra(f);
            return out;
        }
    }
    return out;  // preparing the report names the missing source
}

void Leitor::banda(ReportPage& page, xml_node node) {
    const Objeto o(node);
    const ReportFileSource* fonte = fonteDaBanda(o, node);
    const QString usuario = o.text("DataSetName").trimmed();
    if (!fonte && (!usuario.isEmpty() || !o.text("DataSet").trimmed().isEmpty()))
        throw EReportError(
            QStringLiteral(
                "O layout \"%1\" lê a fonte de dados \"%2\", que esta impressão não tem.")
                .arg(nome_, usuario.isEmpty() ? o.text("DataSet").trimmed() : usuario));
    if (!fonte && o.integer("RowCount", 1) <= 0) return;  // a band that never prints

    MasterDataBand& band = report_.addBand(page);
    if (!o.name().isEmpty()) band.name = o.name();
    bandaChave_ = fonte ? registra(*fonte) : QString();
    bandaUsuario_ = fonte ? fonte->source->userName() : QString();
    band.dataSource = fonte ? fonte->source : nullptr;
    const double larguraUtil =
        unitsFromMm(page.paperWidthMm - page.marginLeftMm - page.marginRightMm);
    const QRectF r = o.rect();
    band.rect = QRectF(std::max(0.0, r.left()), 0, r.width() > 0 ? r.width() : larguraUtil,
                       std::max(0.0, r.height()));
    if (band.rect.height() <= 0)
        invalido(QStringLiteral("a banda %1 não tem altura").arg(band.name));
    band.columns = std::clamp(o.integer("Columns", 1), 1, 100);
    band.columnWidth = std::max(0.0, o.number("ColumnWidth", 0));
    band.columnGap = std::max(0.0, o.number("ColumnGap", 0));
    for (xml_node filho : node.children()) view(band, filho);
    bandaChave_.clear();
    bandaUsuario_.clear();
}

void Leitor::view(MasterDataBand& band, xml_node node) {
    const Objeto o(node);
    const char* classe = node.name();
    const size_t antes = band.objects.size();
    if (qstrcmp(classe, "TfrxMemoView") == 0 || qstrcmp(classe, "TfrxSysMemoView") == 0)
        texto(band, o);
    else if (qstrcmp(classe, "TfrxBarCodeView") == 0)
        barras(band, o, false);
    else if (qstrcmp(classe, "TfrxBarcode2DView") == 0)
        barras(band, o, true);
    else if (qstrcmp(classe, "TfrxPictureView") == 0)
        imagem(band, o);
    else if (qstrcmp(classe, "TfrxLineView") == 0)
        linha(band, o);
    else if (qstrcmp(classe, "TfrxShapeView") == 0)
        forma(band, o);
    // Anything else (scripts, charts, subreports, rich text...) is skipped.
    if (band.objects.size() > antes)
        viewBase(band.objects.back().view).visible = o.flag("Visible", true);
}

void Leitor::texto(MasterDataBand& band, const Objeto& o) {
    TextView v;
    v.name = o.name();
    v.rect = o.rect();
    v.font = fonte(o);
    v.fill = preenchimento(o);
    const QString h = o.text("HAlign");
    v.hAlign = h == QLatin1String("haCenter")  ? HAlign::Center
               : h == QLatin1String("haRight") ? HAlign::Right
               : h == QLatin1String("haBlock") ? HAlign::Justify
                                               : HAlign::Left;
    const QString va = o.text("VAlign");
    v.vAlign = va == QLatin1String("vaCenter")   ? VAlign::Center
               : va == QLatin1String("vaBottom") ? VAlign::Bottom
                                                 : VAlign::Top;
    v.wordWrap = o.flag("WordWrap", true);
    v.clipped = o.flag("Clipped", true);
    v.rotation = rotacao(o);
    v.frame = moldura(o);
    v.gapX = o.number("GapX", 2);
    v.gapY = o.number("GapY", 1);

    const QString texto = textoDoMemo(o);
    if (!o.flag("AllowExpressions", true)) {
        v.setText(texto);
    } else {
        QString abre = QStringLiteral("["), fecha = QStringLiteral("]");
        const QStringList delimitadores = o.text("ExpressionDelimiters").split(QLatin1Char(','));
        if (delimitadores.size() == 2 && !delimitadores[0].isEmpty() &&
            !delimitadores[1].isEmpty()) {
            abre = delimitadores[0];
            fecha = delimitadores[1];
        }
        TextoLido lido = partesDoTexto(texto, abre, fecha);
        if (texto.trimmed().isEmpty())
            if (const auto campo = campoDoObjeto(o)) lido.partes = {TextPart{QString(), campo}};
        for (TextPart& p : lido.partes)
            if (p.field) p.field = resolve(*p.field);
        v.parts = lido.partes;
        v.format = lido.formato;
    }
    const QString tipo = o.text("DisplayFormat.Kind");
    const QString formato = o.text("DisplayFormat.FormatStr");
    if (tipo == QLatin1String("fkNumeric") && !formato.trimmed().isEmpty())
        v.format = DisplayFormat::numeric(formato);
    else if (tipo == QLatin1String("fkDateTime") && !formato.trimmed().isEmpty())
        v.format = DisplayFormat::dateTime(formato);
    band.add(std::move(v));
}

void Leitor::barras(MasterDataBand& band, const Objeto& o, bool qr) {
    BarcodeView v;
    v.name = o.name();
    v.rect = o.rect();
    v.fill = preenchimento(o);
    v.rotation = rotacao(o);
    v.showText = !qr && o.flag("ShowText", true);
    if (qr) {
        const QString tipo = o.text("BarType", QStringLiteral("bcCodeQR")).trimmed();
        if (tipo.compare(QLatin1String("bcCodeQR"), Qt::CaseInsensitive) != 0) return;
        v.type = BarcodeType::QRCode;
    } else {
        bool conhecido = false;
        v.type = tipoBarras(o.text("BarType", QStringLiteral("bcCode39")), conhecido);
    }
    if (const auto ref = referencia(o.text("Expression")))
        v.field = resolve(*ref);
    else if (const auto campo = campoDoObjeto(o))
        v.field = resolve(*campo);
    else
        v.text = o.text("Text", QStringLiteral("12345678"));
    band.add(std::move(v));
}

void Leitor::imagem(MasterDataBand& band, const Objeto& o) {
    PictureView v;
    v.name = o.name();
    v.rect = o.rect();
    v.fill = preenchimento(o);
    v.stretch = o.flag("Stretched", true);
    v.keepAspect = o.flag("KeepAspectRatio", true);
    v.center = o.flag("Center", false);
    v.frame = moldura(o);
    std::optional<FieldRef> campo = campoDoObjeto(o);
    const QString link = o.text("FileLink").trimmed();
    if (!campo && link.startsWith(QLatin1Char('[')) && link.endsWith(QLatin1Char(']')))
        campo = referencia(link.mid(1, link.size() - 2));
    if (!campo) {
        if (o.has("Picture.PropData")) v.picture = imagemEmbutida(o.text("Picture.PropData"));
        if (v.picture.isNull() && !link.isEmpty() && !link.startsWith(QLatin1Char('['))) {
            const QString caminho =
                QFileInfo(link).isAbsolute() ? link : QFileInfo(nome_).absoluteDir().filePath(link);
            v.picture = imagemDoArquivo(caminho);
        }
    }
    band.add(std::move(v));
    if (campo) band.last().beforePrint.append(imagemPorLinha(resolve(*campo)));
}

void Leitor::linha(MasterDataBand& band, const Objeto& o) {
    LineView v;
    v.name = o.name();
    v.rect = o.rect();
    if (!o.flag("Diagonal", false)) {
        // Straight across or down, whichever way it is longer.
        if (std::abs(v.rect.width()) >= std::abs(v.rect.height()))
            v.rect.setHeight(0);
        else
            v.rect.setWidth(0);
    }
    v.width = std::max(0.0, o.number("Frame.Width", 1));
    v.colour = corOuPreto(o, "Frame.Color");
    band.add(std::move(v));
}

void Leitor::forma(MasterDataBand& band, const Objeto& o) {
    ShapeView v;
    const QString tipo = o.text("Shape", QStringLiteral("skRectangle"));
    if (tipo == QLatin1String("skEllipse"))
        v.shape = ShapeView::Ellipse;
    else if (tipo == QLatin1String("skRectangle") || tipo == QLatin1String("skRoundRectangle"))
        v.shape = ShapeView::Rectangle;
    else
        return;  // triangles, diamonds and diagonals are not drawn
    v.name = o.name();
    v.rect = o.rect();
    v.fill = preenchimento(o);
    v.lineWidth = std::max(0.0, o.number("Frame.Width", 1));
    v.lineColour = corOuPreto(o, "Frame.Color");
    band.add(std::move(v));
}

}  // namespace

void LoadReportXml(Report& report, const QByteArray& bytes, const QString& name,
                   const QList<ReportFileSource>& sources) {
    Leitor(report, name, sources).le(bytes);
}

void LoadReportFile(Report& report, const QString& path, const QList<ReportFileSource>& sources) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw EReportError(
            QStringLiteral("O arquivo de layout \"%1\" não foi encontrado.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Não foi possível ler o arquivo de layout \"%1\": %2")
                               .arg(path, file.errorString()));
    LoadReportXml(report, file.readAll(), path, sources);
}

}  // namespace zefra::report
