/*
 * Builds a record by appending each field to texto_, so the order of the calls is the layout of
 * the record. Each method returns the record itself to let calls be chained.
 */
#include "apps/ims/IMSRegistro.h"

#include "apps/ims/IMSCampos.h"

namespace zefra {

TRegistroIMS& TRegistroIMS::literal(const QString& text) {
    texto_ += text;
    return *this;
}

TRegistroIMS& TRegistroIMS::brancos(int count) {
    texto_ += QString(count, QLatin1Char(' '));
    return *this;
}

TRegistroIMS& TRegistroIMS::campo(int width, const QString& code, const QString& value) {
    texto_ += fFormatar(width, code, value);
    return *this;
}

TRegistroIMS& TRegistroIMS::numero(int width, const QString& code, const QString& value) {
    const QString field = fFormatarSemCorte(width, code, value);
    if (field.size() <= width) {
        texto_ += field;
        return *this;
    }
    // A field that comes out as 5 characters for a width of 4 becomes 9999, so the fields after it
    // keep their positions.
    texto_ += QString(width, QLatin1Char('9'));
    if (estouro_) estouro_(value, width);
    return *this;
}

}  // namespace zefra
