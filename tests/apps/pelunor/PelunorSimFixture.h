#pragma once

// The commission report's processing against the simulator: an account with
// sellers, billed and unbilled orders, customers whose receivables span pages,
// and projects; the report's tables; the waiting texts, log lines and totals
// the processing shows.

#include <QStringList>
#include <memory>

#include "apps/pelunor/PelunorProcessamento.h"
#include "apps/pelunor/PelunorRegistros.h"
#include "apps/pelunor/PelunorTabelas.h"
#include "core/UDMGlobals.h"
#include "erp/soap/SoapSimFixture.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

namespace zefra::test {

class PelunorSimTest : public SoapSimTest {
protected:
    void SetUp() override {
        SoapSimTest::SetUp();
        savedPath_ = pubPATH;
        pubPATH = folder.path();
        pCarregarRegras(regras, fArquivoRegrasPelunor());
        pCarregarMoeda(moeda, fArquivoMoedaDolar());
        records = commissionRecords();
    }
    void TearDown() override {
        pubPATH = savedPath_;
        SoapSimTest::TearDown();
    }

    void addRule(int ordem, double de, double ate, double percentual) {
        regras.AppendRecord({ordem, Currency::fromDouble(de), Currency::fromDouble(ate),
                             Currency::fromDouble(percentual)});
    }
    void addQuote(const QDate& day, double value) {
        moeda.AppendRecord({day, Currency::fromDouble(value)});
    }

    // The inputs of the reviewer's run: product PRD-1, 120 days, March 2026,
    // project 4001, Real, manager 3,00, receivables updated.
    static TPelunorEntrada entrada() {
        TPelunorEntrada e;
        e.codPro = QStringLiteral("PRD-1");
        e.dias = QStringLiteral("120");
        e.dataIni = QDate(2026, 3, 1);
        e.dataFim = QDate(2026, 3, 31);
        e.projeto = projectItem(QStringLiteral("Obra Centro"), 4001);
        e.moeda = 0;
        e.comGerente = QStringLiteral("3,00");
        e.atualizar = true;
        return e;
    }

    bool run(const TPelunorEntrada& e) {
        records.apply(sim);
        TPelunorTela tela;
        tela.aguarde = [this](const QString& t) { waits << t; };
        tela.fecharAguarde = [this] { waits << QStringLiteral("<fechado>"); };
        tela.limparRegistro = [this] { log.clear(); };
        tela.registrar = [this](const QString& l) { log << l; };
        tela.totais = [this](const QString& c, const QString& g) { totals = {c, g}; };
        processamento = std::make_unique<TPelunorProcessamento>(
            TPelunorTabelas{regras, moeda, vendedor, pedido, receber, resultado, detalhe}, tela);
        return processamento->labCarregarClick(e);
    }

    // A table's rows, each as its fields' texts joined by "|".
    static QStringList rows(TClientDataSet& t, const QStringList& fields) {
        QStringList out;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList values;
            for (const QString& f : fields) values << t.FieldByName(f).AsString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    erpsim::CommissionRecords records;
    TClientDataSet regras, moeda, vendedor, pedido, receber, resultado, detalhe;
    std::unique_ptr<TPelunorProcessamento> processamento;
    QStringList waits, log;
    std::pair<QString, QString> totals;

private:
    QString savedPath_;
};

}  // namespace zefra::test
