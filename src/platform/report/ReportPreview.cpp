/*
 * Hands a prepared report to the installed opener or, when none is set, to the modal preview
 * window over the active window.
 */
#include "platform/report/ReportPreview.h"

#include <QApplication>

#include "platform/report/ReportOutput.h"

namespace zefra::report {

namespace {
// A function-local static is created on first use, whatever the initialisation order.
PreviewOpener& installed() {
    static PreviewOpener opener;
    return opener;
}
}  // namespace

void OpenPreview(std::shared_ptr<const PreparedReport> report) {
    if (installed()) {
        installed()(std::move(report));
        return;
    }
    ShowPreview(std::move(report), QApplication::activeWindow());
}

PreviewOpener setPreviewOpener(PreviewOpener opener) {
    PreviewOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

}  // namespace zefra::report
