#pragma once

// Shared by the source files of TEtiqNovoLogica; not for other users.

#include <QString>

#include "labels/app/EtiqNovoLogica.h"
#include "platform/regional/Currency.h"

namespace zefra {

// Marks the logic busy for its lifetime. `ativo()` is false when the logic was
// busy already: the handler that made it must then do nothing.
class TEtiqNovoLogica::Ocupado {
public:
    explicit Ocupado(TEtiqNovoLogica& l) : l_(l), ativo_(!l.ocupado_) {
        if (ativo_) l_.ocupado_ = true;
    }
    ~Ocupado() {
        if (ativo_) l_.ocupado_ = false;
    }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
    bool ativo() const { return ativo_; }

private:
    TEtiqNovoLogica& l_;
    bool ativo_;
};

// The wait window for one operation: opened when it is not up yet and, in
// that case, closed again on every way out.
class TEtiqNovoLogica::Espera {
public:
    explicit Espera(TAmbienteEtq& amb) : amb_(amb), dono_(!amb.esperaAberta()) {
        if (dono_) amb_.abreEspera();
    }
    ~Espera() {
        if (dono_) amb_.fechaEspera();
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    TAmbienteEtq& amb_;
    bool dono_;
};

// Texts of the item filter label.
inline QString filtrarSoSelecionados() {
    return QStringLiteral("Filtrar só selecionados");
}
inline QString mostrarTodos() {
    return QStringLiteral("Mostrar todos");
}

// Neither blank nor "0": an ERP code worth looking up.
bool fCodigoInformado(const QString& codigo);
// The ERP code held from character 101 of a lookup combo's item.
QString fCodigoDoItem(const QString& item);
// A lookup combo's item: the name padded with dots and cut to 100 characters,
// then the code.
QString fItemCombo(const QString& nome, const QString& codigo);
// A number from an ERP text as a currency amount with four decimals.
Currency fValorOmie(const QString& texto);
// That amount as the locale's text ("12,5", "0").
QString fTextoValorOmie(const QString& texto);

}  // namespace zefra
