#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace zefra::test {

// A file under the shared fixtures folder beside the clone (../shared/fixtures).
QString sharedFixture(const QString& relativePath);
// The shared fixtures' folder `relativeFolder` ("nfe") when it is missing (a
// clone on its own has no ../shared); nothing when it is there.
std::optional<QString> missingSharedFolder(const QString& relativeFolder);
// A file under tests/fixtures of the project.
QString projectFixture(const QString& relativePath);
// A file of the project's source tree ("src/labels/app/UAppEtiqNovo.ui").
QString projectFile(const QString& relativePath);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// A fresh program folder for one test: a temporary folder that programFolder()
// returns while the object lives.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;
    // With a trailing "/".
    QString path() const;
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// Connection data of the servers the test script starts on loopback.
struct ServerAddress {
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;  // MariaDB: database name; Firebird: folder for database files
};
std::optional<ServerAddress> mariaDbServer();
std::optional<ServerAddress> firebirdServer();
// The CUPS queue with the PDF printer, and the folder its jobs land in.
std::optional<std::pair<QString, QString>> pdfPrinter();
// True when the test script promised the servers (ZEFRA_REQUIRE_SERVERS=1):
// a missing server is then a failure, not a skip.
bool serversRequired();

}  // namespace zefra::test

// Skips the test, naming the folder, when the shared sample files it reads are
// not beside the clone.
#define ZEFRA_REQUIRE_SHARED_FIXTURES(folder)                                        \
    do {                                                                             \
        if (const auto missing = ::zefra::test::missingSharedFolder(folder))         \
            GTEST_SKIP() << "pasta de amostras ausente: " << missing->toStdString(); \
    } while (0)

// Skips the test when a server is not there, or fails it when the test script
// said the servers run.
#define ZEFRA_REQUIRE_SERVER(opt, what)                                                \
    do {                                                                               \
        if (!(opt)) {                                                                  \
            if (::zefra::test::serversRequired()) FAIL() << what << " não está no ar"; \
            GTEST_SKIP() << what << " não está no ar";                                 \
        }                                                                              \
    } while (0)
