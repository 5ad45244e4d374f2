/*
 * Checks the helpers that read and write single INI keys and those that tie stored texts to check
 * boxes and combo boxes. The INI tests go through a real file in a temporary folder, and the
 * control tests use widgets that are never shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include "core/UFuncoes.h"
#include "platform/ini/IniFile.h"
#include "support/TestSupport.h"

using namespace zefra;

TEST(UFuncoesIni, ReadsAndWritesSingleKeys) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Config.INI"));
    // The file does not exist yet. Reading gives an empty text, the same as for an unknown key, so
    // a caller cannot tell the two apart.
    EXPECT_EQ(fLerINI(file, QStringLiteral("DB"), QStringLiteral("TIPO_DB")), QString());
    EXPECT_TRUE(fGravarINI(file, QStringLiteral("DB"), QStringLiteral("TIPO_DB"),
                           QStringLiteral("SQLITE")));
    EXPECT_TRUE(
        fGravarINI(file, QStringLiteral("geral"), QStringLiteral("Obs"), QStringLiteral("Ação")));
    // Section and key are found whatever their case, here written as DB and read as db.
    EXPECT_EQ(fLerINI(file, QStringLiteral("db"), QStringLiteral("tipo_db")),
              QStringLiteral("SQLITE"));
    EXPECT_EQ(fLerINI(file, QStringLiteral("GERAL"), QStringLiteral("OBS")),
              QStringLiteral("Ação"));
    EXPECT_EQ(fLerINI(file, QStringLiteral("DB"), QStringLiteral("OUTRA")), QString());
}

TEST(UFuncoesIni, WriteErrorsReachTheCaller) {
    QTemporaryDir dir;
    // The folders in this path do not exist; writing does not create them but throws.
    const QString missing = dir.filePath(QStringLiteral("nao/existe/Config.INI"));
    EXPECT_THROW(
        fGravarINI(missing, QStringLiteral("DB"), QStringLiteral("X"), QStringLiteral("1")),
        IniWriteError);
}

TEST(UFuncoesControles, CheckBoxesAndCombos) {
    // Only the exact text "SIM" counts as checked, which is also what RetCheckText gives for a
    // checked box.
    EXPECT_TRUE(RetCheck(QStringLiteral("SIM")));
    for (const char* other : {"sim", "Sim", " SIM", "NAO", "", "S"})
        EXPECT_FALSE(RetCheck(QString::fromUtf8(other))) << other;

    QCheckBox box;
    EXPECT_EQ(RetCheckText(&box), QStringLiteral("NAO"));
    box.setChecked(true);
    EXPECT_EQ(RetCheckText(&box), QStringLiteral("SIM"));

    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("A")});
    EXPECT_EQ(RetComboIndex(&combo, QStringLiteral("a")), 2);  // the highest match wins
    EXPECT_EQ(RetComboIndex(&combo, QStringLiteral("b")), 1);
    EXPECT_EQ(RetComboIndex(&combo, QStringLiteral("c")), -1);
    combo.addItem(QStringLiteral("ação"));
    // A and O fold to a and o, while ç and ã already match exactly; in the next lookup Ç and Ã
    // would have to fold too, so nothing is found.
    EXPECT_EQ(RetComboIndex(&combo, QStringLiteral("AçãO")), 3);
    EXPECT_EQ(RetComboIndex(&combo, QStringLiteral("AÇÃO")), -1);  // only ASCII letters fold
}
