#pragma once

#include <QFile>
#include <QString>
#include <numeric>

#include "erp/json/UFuncoesJSON.h"
#include "erpsim/ErpSimulator.h"
#include "erpsim/JsonRoutes.h"
#include "platform/clock/Clock.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedErpEndpoint.h"
#include "support/TestSupport.h"

namespace zefra::test {

// The JSON client's switches as the program starts, restored afterwards.
class ScopedOmieGlobais {
public:
    ScopedOmieGlobais() { reset(); }
    ~ScopedOmieGlobais() {
        reset();
        pOmieFechaSessao();
    }
    static void reset() {
        pubOmieLog = false;
        pubOmieLogArquivo.clear();
        pubOmieMostraErros = true;
        pubOmieOnErro = nullptr;
        pubOmieUltimoErro.clear();
        pubOmieProgresso = nullptr;
        pubOmieCancelado = false;
        pubOmieManterQuebras = true;
        pubOmieProdBuscaLocal = true;
        pubOmieProdBuscaLocalMaxPag = 10;
    }
};

// A simulator the client trusts, a fake clock, recorded dialogs, a program
// folder of its own and short time-outs.
class OmieTestEnv {
public:
    OmieTestEnv()
        : endpoint_(sim.baseAddress(), erpsim::ErpSimulator::caFile()), scopedClock_(clock) {
        saved_ = omieTimeouts();
        setOmieTimeouts({std::chrono::milliseconds(3000), std::chrono::milliseconds(3000),
                         std::chrono::milliseconds(3000)});
    }
    ~OmieTestEnv() {
        setOmieTimeouts(saved_);
        pOmieFechaSessao();  // before the simulator goes
    }

    QString url(const char* path) const { return sim.baseAddress() + QString::fromUtf8(path); }
    // Total time slept on the fake clock, in ms.
    std::uint64_t slept() const {
        return std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), std::uint64_t{0});
    }
    // The log, when pubOmieLog was switched on with pubOmieLogArquivo set.
    QString log() const { return QString::fromUtf8(readFile(pubOmieLogArquivo)); }
    void logTo(const QString& name) {
        pubOmieLog = true;
        pubOmieLogArquivo = folder.file(name);
    }

    ScopedOmieGlobais globais;
    erpsim::ErpSimulator sim;
    FakeClock clock;
    ScopedRecordingUi dialogs;
    TestProgramFolder folder;

private:
    ScopedErpEndpoint endpoint_;
    ScopedClock scopedClock_;
    http::HttpTimeouts saved_;
};

}  // namespace zefra::test
