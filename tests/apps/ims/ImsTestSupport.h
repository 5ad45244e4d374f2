#pragma once

// An IMS export against the loopback simulator: the ERP's records of the
// example day (tests/fixtures/ims/erp), the clock on 20/07/2026, a fresh
// output folder and the log lines as the run writes them.

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "apps/ims/IMSExportacao.h"
#include "erp/soap/SoapSimFixture.h"
#include "support/FakeClock.h"
#include "support/TestSupport.h"

// Readable QStrings in the test's failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace zefra::test {

class ImsSimTest : public SoapSimTest {
protected:
    void SetUp() override {
        SoapSimTest::SetUp();
        ASSERT_TRUE(saida.isValid());
        for (const auto& [path, file] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"/api/v1/geral/empresas/", "empresas.xml"},
                 {"/api/v1/geral/clientes/", "clientes.xml"},
                 {"/api/v1/geral/produtos/", "produtos.xml"},
                 {"/api/v1/produtos/nfconsultar/", "notas.xml"},
                 {"/api/v1/produtos/cupomfiscalconsultar/", "itens.xml"}})
            sim.setRecords(
                QString::fromLatin1(path), QString::fromLatin1(file),
                readFile(projectFixture(QStringLiteral("ims/erp/") + QString::fromLatin1(file))));
        parametros.codIMS = QStringLiteral("88");
        parametros.flag = QStringLiteral("3");
        parametros.dataIni = QDate(2026, 7, 15);
        parametros.dataFim = QDate(2026, 7, 15);
        parametros.pasta = saida.path();
    }

    // The output folder's files, by name.
    QStringList arquivos() const {
        return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QByteArray arquivo(const QString& name) const {
        return readFile(QDir(saida.path()).filePath(name));
    }
    static QByteArray golden(const QString& name) {
        return readFile(projectFixture(QStringLiteral("ims/exemplo/") + name));
    }
    // The output folder as the log names it, with its trailing separator.
    QString pastaLog() const { return QDir::toNativeSeparators(saida.path() + QLatin1Char('/')); }

    FakeClock clock{QDateTime(QDate(2026, 7, 20), QTime(9, 30))};
    ScopedClock scopedClock{clock};
    QTemporaryDir saida;
    QStringList log;
    QString razao = QString(30, QLatin1Char(' '));
    QString cnpj = QString(14, QLatin1Char(' '));
    TParametrosIMS parametros;
    TExportacaoIMS exportacao{razao, cnpj, [this](const QString& linha) { log << linha; }};
};

}  // namespace zefra::test
