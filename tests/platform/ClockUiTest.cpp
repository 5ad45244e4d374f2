/*
 * Checks the clock, the dialogs and the process and folder queries through the same free functions
 * that other code calls. The clock and dialog tests put a double in place for their own scope
 * first, so each call lands there and can be inspected. A scripted answer must be queued before
 * the dialog that takes it opens.
 */
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "platform/os/Os.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

using namespace zefra;

TEST(Clock, FakeClockAdvancesOnSleepAndRecordsIt) {
    FakeClock fake(QDateTime(QDate(2026, 12, 14), QTime(15, 59)));
    ScopedClock scoped(fake);
    auto t0 = appClock().tickCount();
    appClock().sleep(13000);
    EXPECT_EQ(appClock().tickCount() - t0, 13000u);
    // Tick count and wall time must move together: 13000 ms takes 15:59:00 to 15:59:13.
    EXPECT_EQ(appClock().now(), QDateTime(QDate(2026, 12, 14), QTime(15, 59, 13)));
    EXPECT_EQ(fake.sleeps(), std::vector<std::uint64_t>({13000}));
}

TEST(RecordingUi, RecordsAndAnswersDialogs) {
    ScopedRecordingUi rec;
    rec.answerMessage(MsgResult::No);
    EXPECT_FALSE(Confirm("Apagar?"));
    EXPECT_TRUE(Confirm("De novo?"));  // unscripted: first positive button
    ShowMessage("Pronto");
    EXPECT_EQ(rec.messages(), QStringList({"Apagar?", "De novo?", "Pronto"}));
    EXPECT_EQ(InputBox("Título", "Quantidade", "1"), "1");  // cancelled gives the default
    rec.answerInput(QString("5"));
    QString v = "1";
    EXPECT_TRUE(InputQuery("Título", "Quantidade", v));
    EXPECT_EQ(v, "5");
    rec.answerFiles({"/tmp/a.xml"});
    EXPECT_EQ(OpenFile({"Abrir", "", "", "XML|*.xml", "", false}), "/tmp/a.xml");
    // The queued file was used up by the call before, so this dialog gives an empty name.
    EXPECT_EQ(OpenFile({"Abrir", "", "", "XML|*.xml", "", false}), "");
}

TEST(RecordingUi, FilterNotation) {
    EXPECT_EQ(toQtFilter("Arquivos XML|*.xml;*.XML|Todos|*.*"),
              "Arquivos XML (*.xml *.XML);;Todos (*)");
}

TEST(Os, ProgramFolderFollowsTheOverride) {
    test::TestProgramFolder folder;
    EXPECT_EQ(programFolder(), folder.path());
    EXPECT_TRUE(programFolder().endsWith('/'));
}

TEST(Os, FindsRunningProcessByName) {
    EXPECT_TRUE(processRunning("test_platform"));
    // Case and an .exe ending make no difference to the match.
    EXPECT_TRUE(processRunning("TEST_PLATFORM.exe"));
    EXPECT_FALSE(processRunning("no-such-process-xyz"));
    EXPECT_FALSE(processRunning(""));
}
