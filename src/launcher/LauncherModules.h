#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace zefra {

class TFPrincipal;

// One module of the launcher's "Módulos" list.
struct LauncherModule {
    QString caption;
    // Opens the module's window modally through TFPrincipal::ChamaForms.
    std::function<void(TFPrincipal&)> open;
    // The module's form variable: its window while it exists, else nullptr.
    std::function<QWidget*()> form;
};

// The modules in the order the list shows them. Adding a module is adding a
// row here.
const std::vector<LauncherModule>& launcherModules();

}  // namespace zefra
