/*
 * Wraps what the program needs from the operating system: its own folder, starting other programs,
 * giving memory back and looking for a running process. The functions are independent and keep no
 * state; the last two choose their method per platform when compiled.
 */
#include "platform/os/Os.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
#endif

namespace zefra {

QString programFolder() {
    QString dir = qEnvironmentVariable("ZEFRA_PROGRAM_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty()) dir = QDir::currentPath();
    dir = QDir::cleanPath(dir);
    // cleanPath() drops a trailing "/" except on the root folder, which must not become "//".
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

bool shellOpen(const QString& target) {
    if (target.isEmpty()) return false;
    // AssumeLocalFile makes a bare name such as "leia.txt" a file in the current folder rather
    // than a host name; an explicit scheme is still honoured.
    QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

bool shellRun(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void trimWorkingSet() {
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(_WIN32)
    // Both sizes at -1 ask Windows to take as many pages as possible out of the working set.
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
#endif
}

namespace {
// Both sides of a comparison pass through here: " Notepad.EXE" becomes "notepad". Trimming also
// removes the line break that ends "comm".
QString baseName(QString name) {
    name = name.trimmed();
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return name.toLower();
}
}  // namespace

bool processRunning(const QString& name) {
    const QString wanted = baseName(name);
    if (wanted.isEmpty()) return false;
#if defined(_WIN32)
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL ok = Process32FirstW(snap, &entry); ok && !found; ok = Process32NextW(snap, &entry))
        found = baseName(QString::fromWCharArray(entry.szExeFile)) == wanted;
    CloseHandle(snap);
    return found;
#else
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toLongLong(&numeric);
        // Only the folders in /proc with a number for a name are processes.
        if (!numeric) continue;
        // The executable's own name first; "comm" is cut at 15 characters.
        QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
        // Empty when the link cannot be read, as for another user's process; "comm" then decides.
        QString target = exe.symLinkTarget();
        if (!target.isEmpty() && baseName(QFileInfo(target).fileName()) == wanted) return true;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        // The wanted name is cut to the same length: "gerenciador-de-notas" is compared as
        // "gerenciador-de-".
        if (comm.open(QIODevice::ReadOnly) &&
            baseName(QString::fromLocal8Bit(comm.readAll())) == wanted.left(15))
            return true;
    }
    return false;
#endif
}

}  // namespace zefra
