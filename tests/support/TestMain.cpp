// Test entry point: an offscreen application, the Brazilian regional settings
// the program runs under, and recorded dialogs so that no test waits on a modal box.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/regional/Regional.h"
#include "support/RecordingUserInterface.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zefra"));
    zefra::setRegional(zefra::FormatSettings::brazilian());
    zefra::RecordingUserInterface dialogs;
    zefra::setUi(&dialogs);
    int rc = RUN_ALL_TESTS();
    zefra::setUi(nullptr);
    return rc;
}
