// The frame the screenshot programs share: the PNG file named on the command
// line, a pinned clock and a fresh program folder, and the grab that saves the
// window and ends the event loop. The programs are not tests: each draws one
// window of the README as a user sees it (run under xvfb-run).
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "support/FakeClock.h"

namespace zefra::test {

// Returns the PNG file named as the first argument; without one prints
// "uso: <program> arquivo.png" and returns an empty text.
inline QString screenshotTarget(int argc, char** argv, const char* program) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s arquivo.png\n", program);
        return {};
    }
    return QString::fromLocal8Bit(argv[1]);
}

// After `delayMs` (time for the window to lay itself out) saves `window` as a
// PNG file at `out`, prints its name (or the failure) and ends the event loop
// with 0 when saved, 1 when not. `window` must outlive the event loop.
inline void grabAndQuit(QWidget& window, const QString& out, int delayMs = 300) {
    QTimer::singleShot(delayMs, &window, [&window, out] {
        const bool ok = window.grab().save(out, "PNG");
        std::fprintf(ok ? stdout : stderr, ok ? "%s\n" : "não foi possível gravar %s\n",
                     qPrintable(out));
        QCoreApplication::exit(ok ? 0 : 1);
    });
}

// The program's clock pinned at `now` and an empty program folder (removed
// at the end) for as long as this lives.
class ScreenshotScene {
public:
    explicit ScreenshotScene(const QDateTime& now) : clock_(now), scoped_(clock_) {
        qputenv("ZEFRA_PROGRAM_DIR", folder_.path().toUtf8());
    }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    FakeClock clock_;
    ScopedClock scoped_;
    QTemporaryDir folder_;
};

}  // namespace zefra::test
