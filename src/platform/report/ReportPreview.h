#pragma once

#include <functional>
#include <memory>

#include "platform/report/ReportPrepare.h"

namespace zefra::report {

// The seam through which the program opens a report's preview window, so
// that code below the windows can show a preview without knowing the widget,
// and tests can put a PDF export in its place.
using PreviewOpener = std::function<void(std::shared_ptr<const PreparedReport>)>;

// Shows the preview of a prepared report, modally, through the installed
// opener (the preview window unless one was installed); returns when it closes.
void OpenPreview(std::shared_ptr<const PreparedReport> report);
// Installs an opener; an empty one restores the preview window. Returns the
// opener it replaced (empty for the window).
PreviewOpener setPreviewOpener(PreviewOpener opener);

}  // namespace zefra::report
