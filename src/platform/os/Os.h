#pragma once

#include <QString>
#include <QStringList>

namespace zefra {

// The program folder with a trailing "/": the executable's folder, or the
// folder named by ZEFRA_PROGRAM_DIR (tests and portable installs).
QString programFolder();

// Opens a document, folder or address with the desktop's default handler;
// false when nothing could open it. Nothing waits for the opened program.
bool shellOpen(const QString& target);

// Runs a batch or shell script without waiting for it; false when it could not start.
bool shellRun(const QString& program, const QStringList& arguments = {});

// Gives unused heap pages back to the system after a big window closes.
void trimWorkingSet();

// Whether a process whose executable name equals `name` (without regard to
// case; a trailing ".exe" ignored) is running.
bool processRunning(const QString& name);

}  // namespace zefra
