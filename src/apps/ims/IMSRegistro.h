#pragma once

#include <QString>
#include <functional>

namespace zefra {

// One record of an IMS file, put together field by field from its layout.
class TRegistroIMS {
public:
    // Told of a number that does not fit its field: the value as given and
    // the width of the field.
    using Estouro = std::function<void(const QString& valor, int largura)>;

    explicit TRegistroIMS(Estouro estouro = {}) : estouro_(std::move(estouro)) {}

    // Text as it stands.
    TRegistroIMS& literal(const QString& text);
    TRegistroIMS& brancos(int count);
    // A field by the formatter's rule (fFormatar): a longer value is cut.
    TRegistroIMS& campo(int width, const QString& code, const QString& value);
    // An amount, quantity, count or ERP id: one that does not fit is written
    // as nines, never cut to its first digits, and reported to the Estouro.
    TRegistroIMS& numero(int width, const QString& code, const QString& value);

    const QString& texto() const { return texto_; }

private:
    Estouro estouro_;
    QString texto_;
};

}  // namespace zefra
