#include "launcher/LauncherModules.h"

#include "apps/UAppColetor.h"
#include "apps/UAppIMS.h"
#include "apps/UAppMovEstoque.h"
#include "apps/UAppPacking.h"
#include "apps/UAppPelunor.h"
#include "labels/app/UAppEtiqNovo.h"
#include "launcher/LauncherLogic.h"
#include "launcher/UPrincipal.h"

namespace zefra {

namespace {

// A module whose window lives in `form` while it is open; `after` runs once
// the window is gone.
template <class T>
LauncherModule moduleRow(const QString& caption, T*& form, void (*after)() = nullptr) {
    return {caption,
            [&form, after](TFPrincipal& launcher) {
                launcher.ChamaForms(form, true);
                if (after) after();
            },
            [&form]() -> QWidget* { return form; }};
}

}  // namespace

const std::vector<LauncherModule>& launcherModules() {
    static const std::vector<LauncherModule> modules = {
        // After the label app closes it is marked as no longer new.
        moduleRow(QStringLiteral("Etiqueta"), FAppEtiqNovo, &launcher::markLabelAppNew),
        moduleRow(QStringLiteral("Conferencia de Pedidos (Packing/Picking)"), FAppPacking),
        moduleRow(QStringLiteral("Conferência de Estoque (via coletor de dados)"), FAppColetor),
        moduleRow(QStringLiteral("Movimentar Estoque"), FAppMovEstoque),
        moduleRow(QStringLiteral("Arquivo IMS"), FAppIMS),
        moduleRow(QStringLiteral("Comissão Pelunor"), FAppPelunor),
    };
    return modules;
}

}  // namespace zefra
