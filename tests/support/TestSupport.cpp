/*
 * Finds fixtures and source files, redirects the program folder and reads server and printer
 * settings, all through environment variables. They are read again on each call, so a change holds
 * from the next one. A server or printer that is not configured comes back as nullopt, leaving the
 * caller to skip or fail.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace zefra::test {

QString sharedFixture(const QString& relativePath) {
    // The built-in folder serves only when the variable is unset; one set to empty text makes the
    // path relative to the working directory.
    QString root =
        qEnvironmentVariable("ZEFRA_SHARED_DIR", QStringLiteral(ZEFRA_DEFAULT_SHARED_DIR));
    return QDir(root).filePath(QStringLiteral("fixtures/") + relativePath);
}

std::optional<QString> missingSharedFolder(const QString& relativeFolder) {
    const QString folder = sharedFixture(relativeFolder);
    // A plain file of that name counts as missing too.
    if (QFileInfo(folder).isDir()) return std::nullopt;
    return QDir::cleanPath(folder);
}

QString projectFixture(const QString& relativePath) {
    QString root =
        qEnvironmentVariable("ZEFRA_SOURCE_DIR", QStringLiteral(ZEFRA_DEFAULT_SOURCE_DIR));
    return QDir(root).filePath(QStringLiteral("tests/fixtures/") + relativePath);
}

QString projectFile(const QString& relativePath) {
    QString root =
        qEnvironmentVariable("ZEFRA_SOURCE_DIR", QStringLiteral(ZEFRA_DEFAULT_SOURCE_DIR));
    // An absolute path comes back unchanged, whatever the root.
    return QDir(root).filePath(relativePath);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // Throws, so that an unreadable file is not taken for an empty one.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

TestProgramFolder::TestProgramFolder() {
    // Kept apart from the value because qgetenv returns empty bytes both for an unset variable and
    // for an empty one.
    hadPrevious_ = qEnvironmentVariableIsSet("ZEFRA_PROGRAM_DIR");
    previous_ = qgetenv("ZEFRA_PROGRAM_DIR");
    qputenv("ZEFRA_PROGRAM_DIR", dir_.path().toUtf8());
}

// Runs before dir_ is destroyed, so the variable stops naming the folder before it is removed.
// Nested objects must end in reverse order.
TestProgramFolder::~TestProgramFolder() {
    if (hadPrevious_)
        qputenv("ZEFRA_PROGRAM_DIR", previous_);
    else
        qunsetenv("ZEFRA_PROGRAM_DIR");
}

QString TestProgramFolder::path() const {
    return dir_.path() + QLatin1Char('/');
}

namespace {
std::optional<ServerAddress> fromEnv(const char* prefix) {
    auto env = [&](const char* name) {
        // "ZEFRA_TEST_MARIADB" and "_PORT" make ZEFRA_TEST_MARIADB_PORT.
        return qEnvironmentVariable((QByteArray(prefix) + name).constData());
    };
    QString port = env("_PORT");
    // The port alone decides whether a server is configured; the other values may be empty.
    if (port.isEmpty()) return std::nullopt;
    ServerAddress a;
    a.host = env("_HOST");
    if (a.host.isEmpty()) a.host = QStringLiteral("127.0.0.1");
    // Text that is not a number gives port 0.
    a.port = port.toInt();
    a.user = env("_USER");
    a.password = env("_PASSWORD");
    a.database = env("_DATABASE");
    return a;
}
}  // namespace

std::optional<ServerAddress> mariaDbServer() {
    return fromEnv("ZEFRA_TEST_MARIADB");
}
std::optional<ServerAddress> firebirdServer() {
    return fromEnv("ZEFRA_TEST_FIREBIRD");
}

std::optional<std::pair<QString, QString>> pdfPrinter() {
    QString queue = qEnvironmentVariable("ZEFRA_TEST_PRINTER");
    QString out = qEnvironmentVariable("ZEFRA_TEST_PRINTER_OUT");
    if (queue.isEmpty() || out.isEmpty()) return std::nullopt;
    return std::make_pair(queue, out);
}

bool serversRequired() {
    // Only the exact text "1" counts; "true" does not.
    return qEnvironmentVariable("ZEFRA_REQUIRE_SERVERS") == QLatin1String("1");
}

}  // namespace zefra::test
