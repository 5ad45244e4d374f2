/*
 * Turns barcode data into vector bars and text labels through zint and paints them scaled into a
 * box. PaintBarcode asks EncodeBarcode for the symbol, which answers from a process-wide cache or
 * runs encode; encode normalises the text with BarcodeData, picks the zint symbology and copies
 * zint's shapes into an EncodedSymbol. Failures travel as the symbol's error text rather than as
 * exceptions, so ok() has to be tested before the size and shapes are used.
 */
#include "platform/report/Barcode.h"

#include <zint.h>
#include <QHash>
#include <QPainterPath>

#include "platform/report/ReportText.h"

namespace zefra::report {

namespace {

// EAN-13 and EAN-8 share one zint symbology, which tells them apart by the number of digits, so
// BarcodeData must have padded the input first. The final return serves a value outside the enum,
// since the switch has no default.
int symbology(BarcodeType type) {
    switch (type) {
        case BarcodeType::EAN13:
        case BarcodeType::EAN8:
            return BARCODE_EANX;
        case BarcodeType::Code128B:
            return BARCODE_CODE128B;
        case BarcodeType::Code39:
            return BARCODE_CODE39;
        case BarcodeType::Interleaved2of5:
            return BARCODE_C25INTER;
        case BarcodeType::UPCA:
            return BARCODE_UPCA;
        case BarcodeType::QRCode:
            return BARCODE_QRCODE;
    }
    return BARCODE_CODE128B;
}

// Digits of the EAN/UPC symbols: without and with their check digit.
struct DigitLengths {
    int data = 0;  // 0: not an EAN/UPC symbol
    int withCheck = 0;
};

DigitLengths digitLengths(BarcodeType type) {
    switch (type) {
        case BarcodeType::EAN13:
            return {12, 13};
        case BarcodeType::EAN8:
            return {7, 8};
        case BarcodeType::UPCA:
            return {11, 12};
        default:
            return {};
    }
}

// Accepts ASCII digits only, where QChar::isDigit would also take those of other scripts. Empty
// text gives false, so padDigits does not turn it into a row of zeros.
bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !s.isEmpty();
}

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0x7F) return false;
    return true;
}

constexpr int kEciUtf8 = 26;

// Digits of a fixed-length symbol without its check digit: shorter inputs are
// padded; a full input with the check digit is kept for zint to verify.
QString padDigits(const QString& data, int dataLength) {
    // With a data length of 7, "789" becomes "0000789". Text with any other character is left
    // alone, as zeros in front would not make it valid.
    if (!allDigits(data) || data.size() >= dataLength) return data;
    return QString(dataLength - data.size(), QLatin1Char('0')) + data;
}

// A failed result carries an error text, zero size and no shapes, because the size and shapes are
// filled in only after zint has succeeded.
std::shared_ptr<EncodedSymbol> encode(BarcodeType type, const QString& data, bool showText) {
    auto out = std::make_shared<EncodedSymbol>();
    out->matrix = type == BarcodeType::QRCode;
    const QString input = BarcodeData(type, data);
    int zintSymbology = symbology(type);
    const DigitLengths lengths = digitLengths(type);
    // For EAN-8, 7 digits get their check digit from zint, 8 are verified and 9 are refused here.
    // Input that is not all digits skips these tests and is left for zint to judge.
    if (lengths.data > 0 && allDigits(input)) {
        if (input.size() > lengths.withCheck) {
            out->error = QStringLiteral("Código de barras inválido");
            return out;
        }
        // Given with its check digit, the code is verified rather than taken
        // as a longer number (8 digits would otherwise make an EAN-13).
        if (input.size() == lengths.withCheck)
            zintSymbology = type == BarcodeType::UPCA ? BARCODE_UPCA_CHK : BARCODE_EANX_CHK;
    }
    struct Deleter {
        void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
    };
    // The symbol owns the vector data read below, and ZBarcode_Delete frees both on every return
    // path. That is why the bars and labels are copied out instead of being pointed to.
    std::unique_ptr<zint_symbol, Deleter> symbol(ZBarcode_Create());
    if (!symbol) {
        out->error = QStringLiteral("Sem memória para o código de barras");
        return out;
    }
    symbol->symbology = zintSymbology;
    symbol->input_mode = UNICODE_MODE;
    // Without a character-set marker scanners guess one, and accented text
    // comes out as other characters: say it is UTF-8. Plain ASCII needs none.
    if (out->matrix && !isAscii(input)) symbol->eci = kEciUtf8;
    symbol->output_options = BARCODE_QUIET_ZONES;
    symbol->show_hrt = showText && !out->matrix ? 1 : 0;
    const QByteArray utf8 = input.toUtf8();
    // The length is counted in UTF-8 bytes, not in QString characters: "é" counts as two. The last
    // argument is the rotation angle.
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()),
        0);
    // Codes below ZINT_ERROR are warnings: zint has still made a symbol, so it is drawn.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        out->error = QStringLiteral("Código de barras inválido");
        return out;
    }
    const zint_vector* v = symbol->vector;
    out->width = v->width;
    out->height = v->height;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        out->bars.append(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_string* s = v->strings; s; s = s->next)
        out->labels.append({QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length),
                            QPointF(s->x, s->y), s->fsize, s->halign});
    return out;
}

}  // namespace

QString BarcodeData(BarcodeType type, const QString& data) {
    const QString d = data.trimmed();
    // The numbers are the data lengths without the check digit and must agree with digitLengths.
    // QR content is returned untrimmed, since blanks may be part of what it encodes.
    switch (type) {
        case BarcodeType::EAN13:
            return padDigits(d, 12);
        case BarcodeType::EAN8:
            return padDigits(d, 7);
        case BarcodeType::UPCA:
            return padDigits(d, 11);
        case BarcodeType::QRCode:
            return data;
        default:
            return d;
    }
}

bool QrCodeAvailable() {
    return ZBarcode_ValidID(BARCODE_QRCODE) != 0;
}

std::shared_ptr<const EncodedSymbol> EncodeBarcode(BarcodeType type, const QString& data,
                                                   bool showText) {
    static QHash<QString, std::shared_ptr<const EncodedSymbol>> cache;
    constexpr int kCacheMax = 1024;
    // The type number ends at the T or F, so the free text after it cannot make two different
    // requests share a key. Failed encodings are cached as well and keep returning the same error.
    const QString key = QString::number(int(type)) + (showText ? u'T' : u'F') + data;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return it.value();
    // The whole cache is dropped when full instead of tracking which entries are old. Callers that
    // still hold a symbol keep it alive through their shared_ptr.
    if (cache.size() >= kCacheMax) cache.clear();
    std::shared_ptr<const EncodedSymbol> symbol = encode(type, data, showText);
    cache.insert(key, symbol);
    return symbol;
}

void PaintBarcode(QPainter& p, const QRectF& box, BarcodeType type, const QString& data,
                  bool showText, const QColor& colour) {
    if (data.trimmed().isEmpty() || box.width() <= 0 || box.height() <= 0) return;
    const std::shared_ptr<const EncodedSymbol> symbol = EncodeBarcode(type, data, showText);
    if (!symbol->ok()) {
        UnitText text(p);
        // The notice's font follows the box height between 4 and 10: a height of 18 gives 6, a
        // height of 60 gives 10.
        text.setFont(QStringLiteral("Arial"), std::min(10.0, std::max(4.0, box.height() / 3)));
        text.setColour(Qt::red);
        text.draw(box, Qt::AlignCenter | Qt::TextWordWrap, symbol->error);
        return;
    }
    if (symbol->width <= 0 || symbol->height <= 0) return;
    double sx = box.width() / symbol->width;
    double sy = box.height() / symbol->height;
    QPointF at = box.topLeft();
    // A matrix symbol needs one scale for both axes. A 50 by 50 symbol in a 100 by 60 box gets
    // min(2, 1.2) = 1.2, so it is 60 wide and starts 20 from the left edge. Linear symbols stretch
    // on each axis separately.
    if (symbol->matrix) {
        const double s = std::min(sx, sy);
        at +=
            QPointF((box.width() - symbol->width * s) / 2, (box.height() - symbol->height * s) / 2);
        sx = sy = s;
    }
    QPainterPath path;
    // With winding fill, rectangles that overlap stay solid; the default odd-even rule would leave
    // holes there.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& r : symbol->bars)
        path.addRect(
            QRectF(at.x() + r.x() * sx, at.y() + r.y() * sy, r.width() * sx, r.height() * sy));
    p.fillPath(path, colour);
    if (symbol->labels.isEmpty()) return;
    UnitText text(p);
    text.setColour(colour);
    // Text is sized by the smaller scale so that it is not enlarged beyond either axis, while its
    // position follows each axis like the bars.
    const double fontScale = std::min(sx, sy);
    for (const EncodedSymbol::Label& label : symbol->labels) {
        text.setFont(QStringLiteral("Arial"), label.size * fontScale);
        text.drawAt(QPointF(at.x() + label.baseline.x() * sx, at.y() + label.baseline.y() * sy),
                    label.hAlign, label.text);
    }
}

}  // namespace zefra::report
