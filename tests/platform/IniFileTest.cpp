#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::readFile;
using zefra::test::writeFile;

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = "t.ini") { return dir.filePath(name); }
};

TEST_F(IniFileTest, ReadsWithProfileSemantics) {
    writeFile(path(), "; comment\r\n[Geral]\r\n  App = NOVO  \r\nQuoted=\" a b \"\r\nEmpty=\r\n"
                      "Dup=first\r\nDup=second\r\nbroken line\r\n[geral]\r\nOther=x\r\n[DB]\r\nTIPO_DB=SQLITE\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("GERAL", "app"), "NOVO");
    EXPECT_EQ(ini.readString("geral", "QUOTED"), " a b ");
    EXPECT_EQ(ini.readString("Geral", "Empty", "def"), "");
    EXPECT_EQ(ini.readString("Geral", "Dup"), "first");
    EXPECT_EQ(ini.readString("Geral", "Other"), "x");  // a repeated header continues the section
    EXPECT_EQ(ini.readString("Geral", "missing", "def"), "def");
    EXPECT_EQ(ini.readString("Nope", "App", "def"), "def");
    EXPECT_EQ(ini.readString("db", "tipo_db"), "SQLITE");
    EXPECT_EQ(ini.readInteger("Geral", "App", 5), 5);
    EXPECT_TRUE(ini.valueExists("GERAL", "empty"));
    EXPECT_EQ(ini.sections(), QStringList({"Geral", "DB"}));
    EXPECT_EQ(ini.keys("Geral"), QStringList({"App", "Quoted", "Empty", "Dup", "Other"}));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndWriteCreatesIt) {
    IniFile ini(path("new.ini"));
    EXPECT_EQ(ini.readString("A", "b", "d"), "d");
    ini.writeString("GERAL", "APP", "NOVO");
    ini.writeInteger("GERAL", "N", 3);
    EXPECT_EQ(readFile(path("new.ini")), "[GERAL]\r\nAPP=NOVO\r\nN=3\r\n");
    EXPECT_EQ(IniFile(path("new.ini")).readInteger("geral", "n", 0), 3);
}

TEST_F(IniFileTest, WriteKeepsCommentsOrderAndLineBreaks) {
    writeFile(path(), "# top\n[A]\nk1=1\n\n[B]\n; note\nk=v\n");
    IniFile ini(path());
    ini.writeString("a", "K1", "one");
    ini.writeString("A", "k2", "two");
    ini.writeString("C", "x", "y");
    EXPECT_EQ(readFile(path()), "# top\n[A]\nk1=one\nk2=two\n\n[B]\n; note\nk=v\n[C]\nx=y\n");
    ini.deleteKey("B", "K");
    ini.eraseSection("A");
    EXPECT_EQ(readFile(path()), "# top\n[B]\n; note\n[C]\nx=y\n");
}

TEST_F(IniFileTest, ValueWithLineBreakCannotInjectKeys) {
    IniFile ini(path());
    ini.writeString("DB", "NOME", "x\r\n[DB]\r\nTIPO_DB=MYSQL");
    EXPECT_EQ(IniFile(path()).readString("DB", "TIPO_DB", "none"), "none");
}

TEST_F(IniFileTest, ReadsWindows1252AndUtf8AndKeepsTheEncoding) {
    // "Descrição" in Windows-1252
    writeFile(path("ansi.ini"), "[S]\r\nK=Descri\xE7\xE3o\r\n");
    IniFile ansi(path("ansi.ini"));
    EXPECT_EQ(ansi.readString("S", "K"), QString::fromUtf8("Descrição"));
    ansi.writeString("S", "L", QString::fromUtf8("ação"));
    EXPECT_EQ(readFile(path("ansi.ini")), "[S]\r\nK=Descri\xE7\xE3o\r\nL=a\xE7\xE3o\r\n");

    writeFile(path("bom.ini"), "\xEF\xBB\xBF[S]\r\nK=Descri\xC3\xA7\xC3\xA3o\r\n");
    EXPECT_EQ(IniFile(path("bom.ini")).readString("s", "k"), QString::fromUtf8("Descrição"));
    IniFile(path("bom.ini")).writeString("S", "K", QString::fromUtf8("Açúcar"));
    EXPECT_EQ(readFile(path("bom.ini")), "\xEF\xBB\xBF[S]\r\nK=A\xC3\xA7\xC3\xBA" "car\r\n");

    writeFile(path("plain.ini"), "[S]\r\nK=\xE2\x82\xAC\r\n");  // euro sign in UTF-8
    EXPECT_EQ(IniFile(path("plain.ini")).readString("S", "K"), QString::fromUtf8("€"));
}

TEST_F(IniFileTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    IniFile ini(path());
    ini.writeString("DB", "TIPO_DB", "SQLITE");
    ini.writeString("SQLITE", "ARQUIVO", "ZFdados.dat");
    const QByteArray before = readFile(path());

    IniFile::setWriteInterruptForTests([] { throw std::runtime_error("processo morto"); });
    EXPECT_THROW(ini.writeString("DB", "TIPO_DB", "MYSQL"), std::runtime_error);
    IniFile::setWriteInterruptForTests({});

    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(IniFile(path()).readString("DB", "TIPO_DB"), "SQLITE");
    EXPECT_EQ(ini.readString("DB", "TIPO_DB"), "SQLITE");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"t.ini"}));
}

TEST_F(IniFileTest, WriteIntoMissingFolderFailsWithMessage) {
    IniFile ini(dir.filePath("no/such/folder/x.ini"));
    try {
        ini.writeString("A", "b", "c");
        FAIL() << "write should fail";
    } catch (const IniWriteError& e) {
        EXPECT_TRUE(e.text().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo"))) << e.what();
    }
}

TEST_F(IniFileTest, SeesChangesMadeByOthers) {
    IniFile reader(path());
    EXPECT_EQ(reader.readString("A", "b", "d"), "d");
    IniFile(path()).writeString("A", "b", "written elsewhere");
    EXPECT_EQ(reader.readString("A", "b", "d"), "written elsewhere");
}
