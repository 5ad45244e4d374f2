/*
 * Pins how IniFile reads and rewrites a file on disk: lookups ignore case and forgive odd lines,
 * while edits keep the untouched lines, the line breaks and the encoding as they were. Typically a
 * test puts raw bytes in its own temporary folder, acts through an IniFile, then compares the
 * bytes or asks a second IniFile. The second object matters because it shows what reached the
 * disk, not what the first one remembers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"
#include "support/TestSupport.h"

using namespace zefra;
using zefra::test::readFile;
using zefra::test::writeFile;

class IniFileTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so no file passes from one test to the
    // next; the folder goes away with the fixture.
    QTemporaryDir dir;
    QString path(const QString& name = "t.ini") { return dir.filePath(name); }
};

TEST_F(IniFileTest, ReadsWithProfileSemantics) {
    writeFile(path(),
              "; comment\r\n[Geral]\r\n  App = NOVO  \r\nQuoted=\" a b \"\r\nEmpty=\r\n"
              "Dup=first\r\nDup=second\r\nbroken "
              "line\r\n[geral]\r\nOther=x\r\n[DB]\r\nTIPO_DB=SQLITE\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("GERAL", "app"), "NOVO");
    // Quotes are dropped but the blanks inside them stay, whereas the unquoted App value loses the
    // blanks around it.
    EXPECT_EQ(ini.readString("geral", "QUOTED"), " a b ");
    // A key that is present but empty gives the empty text; the default is for missing keys.
    EXPECT_EQ(ini.readString("Geral", "Empty", "def"), "");
    EXPECT_EQ(ini.readString("Geral", "Dup"), "first");
    EXPECT_EQ(ini.readString("Geral", "Other"), "x");  // a repeated header continues the section
    EXPECT_EQ(ini.readString("Geral", "missing", "def"), "def");
    EXPECT_EQ(ini.readString("Nope", "App", "def"), "def");
    EXPECT_EQ(ini.readString("db", "tipo_db"), "SQLITE");
    // NOVO is not a number, so the default is returned instead of an error.
    EXPECT_EQ(ini.readInteger("Geral", "App", 5), 5);
    EXPECT_TRUE(ini.valueExists("GERAL", "empty"));
    EXPECT_EQ(ini.sections(), QStringList({"Geral", "DB"}));
    // Dup is listed once, the line without an equals sign is not a key, and Other joins from the
    // repeated header.
    EXPECT_EQ(ini.keys("Geral"), QStringList({"App", "Quoted", "Empty", "Dup", "Other"}));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndWriteCreatesIt) {
    IniFile ini(path("new.ini"));
    EXPECT_EQ(ini.readString("A", "b", "d"), "d");
    ini.writeString("GERAL", "APP", "NOVO");
    ini.writeInteger("GERAL", "N", 3);
    // A file created from nothing gets CRLF line breaks; an existing one keeps its own, as the
    // next test shows with plain LF.
    EXPECT_EQ(readFile(path("new.ini")), "[GERAL]\r\nAPP=NOVO\r\nN=3\r\n");
    EXPECT_EQ(IniFile(path("new.ini")).readInteger("geral", "n", 0), 3);
}

TEST_F(IniFileTest, WriteKeepsCommentsOrderAndLineBreaks) {
    writeFile(path(), "# top\n[A]\nk1=1\n\n[B]\n; note\nk=v\n");
    IniFile ini(path());
    ini.writeString("a", "K1", "one");
    ini.writeString("A", "k2", "two");
    ini.writeString("C", "x", "y");
    // The new key k2 goes after the last key of its section and before the blank line, not after
    // it. An unknown section is added at the end of the file.
    EXPECT_EQ(readFile(path()), "# top\n[A]\nk1=one\nk2=two\n\n[B]\n; note\nk=v\n[C]\nx=y\n");
    ini.deleteKey("B", "K");
    ini.eraseSection("A");
    // Erasing A also takes the blank line that closed it, but the comment above its header stays.
    EXPECT_EQ(readFile(path()), "# top\n[B]\n; note\n[C]\nx=y\n");
}

TEST_F(IniFileTest, ValueWithLineBreakCannotInjectKeys) {
    IniFile ini(path());
    ini.writeString("DB", "NOME", "x\r\n[DB]\r\nTIPO_DB=MYSQL");
    // If the line breaks in the value reached the file as they are, this read would find
    // TIPO_DB=MYSQL as a key of its own.
    EXPECT_EQ(IniFile(path()).readString("DB", "TIPO_DB", "none"), "none");
}

TEST_F(IniFileTest, ReadsWindows1252AndUtf8AndKeepsTheEncoding) {
    // "Descrição" in Windows-1252
    writeFile(path("ansi.ini"), "[S]\r\nK=Descri\xE7\xE3o\r\n");
    IniFile ansi(path("ansi.ini"));
    // The bytes E7 and E3 do not form valid UTF-8 here, so the file is taken as Windows-1252, and
    // the key added next must be written in that encoding too.
    EXPECT_EQ(ansi.readString("S", "K"), QString::fromUtf8("Descrição"));
    ansi.writeString("S", "L", QString::fromUtf8("ação"));
    EXPECT_EQ(readFile(path("ansi.ini")), "[S]\r\nK=Descri\xE7\xE3o\r\nL=a\xE7\xE3o\r\n");

    writeFile(path("bom.ini"), "\xEF\xBB\xBF[S]\r\nK=Descri\xC3\xA7\xC3\xA3o\r\n");
    EXPECT_EQ(IniFile(path("bom.ini")).readString("s", "k"), QString::fromUtf8("Descrição"));
    IniFile(path("bom.ini")).writeString("S", "K", QString::fromUtf8("Açúcar"));
    // The literal is split before "car" because a hex escape takes every hex digit that follows,
    // and "c" and "a" would be read as part of it.
    EXPECT_EQ(readFile(path("bom.ini")),
              "\xEF\xBB\xBF[S]\r\nK=A\xC3\xA7\xC3\xBA"
              "car\r\n");

    writeFile(path("plain.ini"), "[S]\r\nK=\xE2\x82\xAC\r\n");  // euro sign in UTF-8
    // With no byte order mark, bytes that are valid UTF-8 are read as UTF-8, giving one euro sign
    // instead of three Windows-1252 characters.
    EXPECT_EQ(IniFile(path("plain.ini")).readString("S", "K"), QString::fromUtf8("€"));
}

TEST_F(IniFileTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    IniFile ini(path());
    ini.writeString("DB", "TIPO_DB", "SQLITE");
    ini.writeString("SQLITE", "ARQUIVO", "ZFdados.dat");
    const QByteArray before = readFile(path());

    // The hook throws in the middle of a write, standing in for a process that dies there.
    IniFile::setWriteInterruptForTests([] { throw std::runtime_error("processo morto"); });
    EXPECT_THROW(ini.writeString("DB", "TIPO_DB", "MYSQL"), std::runtime_error);
    // The hook is set on the class, not on one object, so it must be cleared or it would break
    // later writes in other tests.
    IniFile::setWriteInterruptForTests({});

    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(IniFile(path()).readString("DB", "TIPO_DB"), "SQLITE");
    // The object that failed to write must also answer with the old value, or it would disagree
    // with the disk.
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
        EXPECT_TRUE(e.text().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo")))
            << e.what();
    }
}

TEST_F(IniFileTest, SeesChangesMadeByOthers) {
    IniFile reader(path());
    EXPECT_EQ(reader.readString("A", "b", "d"), "d");
    IniFile(path()).writeString("A", "b", "written elsewhere");
    // The reader has already seen the file as missing; an answer kept from that first read would
    // be "d" again.
    EXPECT_EQ(reader.readString("A", "b", "d"), "written elsewhere");
}

TEST_F(IniFileTest, DoubledByteOrderMarksChangeNoOtherKey) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Writes the UTF-16 mark and then each character with its low byte first.
    auto utf16 = [](const QString& text) {
        QByteArray out("\xFF\xFE");
        for (QChar c : text) out += char(c.unicode() & 0xFF), out += char(c.unicode() >> 8);
        return out;
    };
    const QString body = QStringLiteral("[A]\r\nk=1\r\n[B]\r\nj=Descrição\r\n");
    const Case cases[] = {
        // The text itself starts with U+FEFF U+FFFE after the file's own mark.
        {"utf16", utf16(QString(QChar(0xFEFF)) + QChar(0xFFFE) + body)},
        {"utf8", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF") + body.toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.name), c.bytes);
        IniFile ini(path(c.name));
        EXPECT_EQ(ini.readString("A", "k"), "1");
        EXPECT_EQ(ini.readString("B", "j"), QString::fromUtf8("Descrição"));
        ini.writeString("B", "x", "2");
        // The second write starts from what the first one left, so marks lost or added along the
        // way would show up.
        ini.writeString("B", "x", "3");
        const QByteArray after = readFile(path(c.name));
        // All the leading marks must survive: 6 bytes come before the first bracket in the UTF-16
        // case and 9 in the UTF-8 case.
        EXPECT_TRUE(
            after.startsWith(c.bytes.left(c.bytes.indexOf('[') > 0 ? c.bytes.indexOf('[') : 6)));
        IniFile again(path(c.name));
        EXPECT_EQ(again.readString("A", "k"), "1");
        EXPECT_EQ(again.readString("B", "j"), QString::fromUtf8("Descrição"));
        EXPECT_EQ(again.readString("B", "x"), "3");
    }
}

TEST_F(IniFileTest, AWriteRemovesTheCopyACrashedWriteLeft) {
    writeFile(path("Config.INI"), "[DB]\r\nTIPO_DB=SQLITE\r\n");
    // Only a leftover of this same file may go, recognised by its six-character ending. Backup
    // also mixes cases in six letters and yet stays, so mixed case alone is not enough; qw1234 and
    // 202401 have the length but no capitals. A file a user might have named must survive.
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {"Config.INI.aBcDeF", true},  {"Config.INI.Xk3pQz", true},  {"Config.INI.qw1234", false},
        {"Config.INI.backup", false}, {"Config.INI.Backup", false}, {"Config.INI.BACKUP", false},
        {"Config.INI.202401", false}, {"Config.INI.old", false},    {"Config.INI.aBcDeFg", false},
        {"Outro.INI.aBcDeF", false},
    };
    for (const Case& c : cases) writeFile(path(c.name), "[DB]\r\nTIPO_DB=MYS");
    IniFile(path("Config.INI")).writeString("DB", "TIPO_DB", "FIREBIRD");
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(path(c.name)), !c.removed) << c.name;
    EXPECT_EQ(IniFile(path("Config.INI")).readString("DB", "TIPO_DB"), "FIREBIRD");
}

TEST_F(IniFileTest, ABinaryFileIsNotTextAndIsNeverWritten) {
    const char png[] = "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\x00\x00\x01[A]\nk=v\n";
    // The length is given because the data holds zero bytes; without it the array would end after
    // the first eight. The minus one leaves out the literal's terminator.
    const QByteArray binary(png, sizeof png - 1);
    writeFile(path(), binary);
    IniFile ini(path());
    EXPECT_FALSE(ini.isText());
    try {
        ini.writeString("A", "k", "w");
        FAIL() << "a binary file was written";
    } catch (const IniWriteError& e) {
        EXPECT_TRUE(e.text().contains(QString::fromUtf8("não é um arquivo de texto"))) << e.what();
    }
    EXPECT_EQ(readFile(path()), binary);

    // Empty content, a tab, a form feed and a closing 0x1A still count as text, so a control
    // character does not by itself make a file binary.
    for (const char* text : {"", "[A]\tk=v\fx\r\n", "\xEF\xBB\xBF[A]\r\nk=\xC3\xA7\r\n\x1A"}) {
        writeFile(path(), text);
        EXPECT_TRUE(IniFile(path()).isText()) << text;
    }
    EXPECT_TRUE(IniFile(path("missing.ini")).isText());
}

TEST_F(IniFileTest, ReadingCostGrowsLinearlyWithTheFile) {
    // Twenty times the sections must cost far less than twenty squared times.
    auto makeFile = [&](const QString& name, int sections) {
        QByteArray bytes;
        for (int i = 0; i < sections; ++i)
            bytes += QStringLiteral("[Conta %1]\r\nNOME=Conta %1\r\nAPP_KEY=%2\r\n\r\n")
                         .arg(i)
                         .arg(1000000 + i)
                         .toUtf8();
        writeFile(path(name), bytes);
    };
    auto secondsToReadAll = [&](const QString& name) {
        double best = 1e9;
        // Keeps the faster of two runs to damp noise from the machine. The IniFile is built inside
        // the timed part, so parsing counts as well as the lookups.
        for (int run = 0; run < 2; ++run) {
            QElapsedTimer timer;
            timer.start();
            IniFile ini(path(name));
            for (const QString& s : ini.sections()) ini.readString(s, "app_key");
            best = std::min(best, timer.nsecsElapsed() / 1e9);
        }
        return best;
    };
    makeFile("small.ini", 1000);
    makeFile("large.ini", 20000);
    const double small = secondsToReadAll("small.ini");
    const double large = secondsToReadAll("large.ini");
    EXPECT_EQ(IniFile(path("large.ini")).readString("conta 19999", "APP_KEY"), "1019999");
    // Linear cost gives a ratio near 20 and quadratic cost one near 400, so 60 separates them with
    // room for noise. The floor of one millisecond stops a tiny first time from making the limit
    // too strict.
    EXPECT_LT(large, 60 * std::max(small, 1e-3)) << small << " s against " << large << " s";
}

TEST_F(IniFileTest, EditsKeepTheLookupsInStep) {
    // A and a are one section in two pieces with B between them, so erasing B moves lines that the
    // lookups still have to find.
    writeFile(path(), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nz=3\r\n");
    IniFile ini(path());
    ini.eraseSection("b");
    EXPECT_FALSE(ini.sectionExists("B"));
    EXPECT_EQ(ini.sections(), QStringList({"A"}));
    ini.writeString("A", "novo", "4");
    ini.deleteKey("A", "K");
    // K is removed from the first piece, while novo was added at the end of the last one, hence
    // after z.
    EXPECT_EQ(ini.keys("a"), QStringList({"z", "novo"}));
    EXPECT_EQ(ini.readString("A", "z"), "3");
    // The first header stays although it has no keys left.
    EXPECT_EQ(readFile(path()), "[A]\r\n[a]\r\nz=3\r\nnovo=4\r\n");
}
