/*
 * Exercises the launcher's rules without a window: the text of an account row, the list height,
 * the date format check, the backup reminder, the choice of the current account and two settings
 * kept in INI files. Several of these functions read or write program-wide variables such as
 * pubPATH and pubAPP_KEY, so tests set what they need first. The account tests share a fixture
 * that resets those variables, while the INI tests point pubPATH at a folder of their own and
 * clear it at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LauncherTestSupport.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "launcher/LauncherLogic.h"
#include "support/TestSupport.h"

using namespace zefra;
using namespace zefra::launcher;
using zefra::test::account;

TEST(LauncherLogic, AccountItemPadsTheNameAndCarriesTheKey) {
    const QString item =
        accountItem(account(QStringLiteral("LOJA CENTRO"), QStringLiteral("38123456789")));
    // The name fills a field of 100 characters and the key follows it: 11 letters, 89 blanks and
    // an 11-digit key make 111.
    EXPECT_EQ(item.size(), 111);
    EXPECT_EQ(item.left(11), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(item.mid(11, 89), QString(89, QLatin1Char(' ')));
    EXPECT_EQ(item.mid(100), QStringLiteral("38123456789"));
    EXPECT_EQ(accountItemKey(item), QStringLiteral("38123456789"));

    // A name longer than 100 characters is cut so the key still starts at 101.
    const QString longItem =
        accountItem(account(QString(120, QLatin1Char('N')), QStringLiteral("K1")));
    EXPECT_EQ(longItem.mid(100), QStringLiteral("K1"));
    // Only characters 101 to 150 make the key.
    EXPECT_EQ(accountItemKey(QString(100, QLatin1Char(' ')) + QString(60, QLatin1Char('9'))),
              QString(50, QLatin1Char('9')));
}

TEST(LauncherLogic, ListHeightGrowsBy28PerAccount) {
    // The height is 35 for the first account plus 28 for each further one: 12 accounts give 35 +
    // 11 x 28 = 343. An empty list keeps the height of one row.
    const std::pair<int, int> cases[] = {{0, 35}, {1, 35}, {2, 63}, {4, 119}, {12, 343}};
    for (auto [count, height] : cases) EXPECT_EQ(accountListHeight(count), height) << count;
}

TEST(LauncherLogic, ShortDateFormatNeedsLowerCaseFourDigitYear) {
    // Order and separators are free; what counts is a run of four lower-case y. A mixed yYyy is
    // refused, so the comparison must stay case-sensitive.
    const std::pair<const char*, bool> cases[] = {
        {"dd/MM/yyyy", true},  {"d/M/yyyy", true},    {"yyyy-MM-dd", true}, {"dd/MM/yy", false},
        {"dd/MM/YYYY", false}, {"dd/MM/yYyy", false}, {"", false}};
    for (auto [format, valid] : cases)
        EXPECT_EQ(shortDateFormatValid(QString::fromUtf8(format)), valid) << format;
    EXPECT_EQ(shortDateFormatMessage(),
              QStringLiteral("O formato de data é inválido. Verifique as configurações do windows\r"
                             "Formato correto: dd/mm/aaaa"));
}

TEST(LauncherLogic, BackupReminderOnMondaysFrom16h) {
    const QDate monday(2026, 12, 14);
    // All cases are built from this date, so the test stops here if it is not a Monday (day 1 in
    // Qt).
    ASSERT_EQ(monday.dayOfWeek(), 1);
    // The limit is inclusive: 16:00 is due and one second earlier is not. It then holds until the
    // end of the same day, and the neighbouring days are not due even at a late enough hour.
    const std::pair<QDateTime, bool> cases[] = {
        {QDateTime(monday, QTime(16, 0)), true},
        {QDateTime(monday, QTime(15, 59, 59)), false},
        {QDateTime(monday, QTime(23, 59)), true},
        {QDateTime(monday, QTime(0, 0)), false},
        {QDateTime(monday.addDays(1), QTime(16, 0)), false},   // Tuesday
        {QDateTime(monday.addDays(-1), QTime(18, 0)), false},  // Sunday
    };
    for (const auto& [when, due] : cases)
        EXPECT_EQ(backupReminderDue(when), due) << when.toString().toStdString();
    EXPECT_EQ(
        backupReminderMessage(QStringLiteral("/opt/zefra/")),
        QStringLiteral("Faça o backup da pasta /opt/zefra/\r\rO backup é simples, basta copiar a "
                       "PASTA INTEIRA para um pendrive ou outro HD.  Guarde o backup em local "
                       "seguro, será útil para futuras instalações/reinstalações do aplicativo."));
}

// Gives each test of makeAccountCurrent empty account variables and a stand-alone way to reveal
// secrets, which records the name of every row it is asked about.
class CurrentAccount : public ::testing::Test {
protected:
    void SetUp() override {
        pubPATH = QStringLiteral("/zefra/");
        // These variables outlive a test, so a value left by the previous one could make a check
        // pass by accident.
        pubAPP_CODIGO = pubAPP_KEY = pubAPP_SECRET = pubAPP_CNPJ = pubAPP_NOME = pubLOGO =
            QString();
    }
    // Counts the reveals: only the row that becomes current is deciphered.
    std::function<QString(const AccountRow&)> plainSecret = [this](const AccountRow& row) {
        revealed << row.ds_app;
        return row.cd_secret;
    };
    // Declared after the lambda that fills it, which works because the lambda reaches it through
    // this and runs only after the fixture is complete.
    QStringList revealed;
};

TEST_F(CurrentAccount, CopiesTheMatchingRowIntoTheGlobals) {
    // The blanks around name, key and CNPJ are there to test trimming. account() also builds the
    // secret and the code from the untrimmed key, so they carry blanks as well.
    AccountRow row = account(QStringLiteral("  LOJA DO CENTRO"), QStringLiteral(" 3812 "),
                             QStringLiteral(" 11.222.333/0001-81 "));
    const std::vector<AccountRow> rows = {account(QStringLiteral("OUTRA"), QStringLiteral("99")),
                                          row};
    const QString hint = makeAccountCurrent(accountItem(row), rows, plainSecret);
    EXPECT_EQ(pubAPP_KEY, QStringLiteral("3812"));
    // Only the outer blanks go: "segredo- 3812 " loses the last one and keeps the one in the
    // middle.
    EXPECT_EQ(pubAPP_SECRET, QStringLiteral("segredo- 3812"));
    EXPECT_EQ(pubAPP_CNPJ, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(pubAPP_CODIGO, QStringLiteral("C 3812"));
    EXPECT_EQ(pubAPP_NOME, fInitCap(QStringLiteral("  LOJA DO CENTRO")));
    // The logo path is built from pubPATH and the trimmed key.
    EXPECT_EQ(pubLOGO, QStringLiteral("/zefra/logo_3812.jpg"));
    // The return value is the row's contract e-mail, which the window uses as a hint.
    EXPECT_EQ(hint, row.emailcontrato);
}

TEST_F(CurrentAccount, WithDuplicateKeysTheLaterRowWins) {
    std::vector<AccountRow> rows = {account(QStringLiteral("PRIMEIRA"), QStringLiteral("77")),
                                    account(QStringLiteral("SEGUNDA"), QStringLiteral("77"))};
    rows[1].cd_secret = QStringLiteral("segredo-novo");
    // The item was made from the first row, but only its key is compared, so the name PRIMEIRA in
    // it has no influence. The reveal list shows that the losing row's secret is never deciphered.
    makeAccountCurrent(accountItem(rows[0]), rows, plainSecret);
    EXPECT_EQ(pubAPP_NOME, QStringLiteral("Segunda"));
    EXPECT_EQ(pubAPP_SECRET, QStringLiteral("segredo-novo"));
    EXPECT_EQ(revealed, QStringList({"SEGUNDA"}));
}

TEST_F(CurrentAccount, NoMatchClearsOnlyTheKey) {
    pubAPP_NOME = QStringLiteral("Anterior");
    pubAPP_SECRET = QStringLiteral("antigo");
    const QString hint =
        makeAccountCurrent(accountItem(account(QStringLiteral("X"), QStringLiteral("1"))),
                           {account(QStringLiteral("Y"), QStringLiteral("2"))}, plainSecret);
    // An empty key is the sign that no account is current; name and secret keep the values of the
    // earlier one.
    EXPECT_TRUE(pubAPP_KEY.isEmpty());
    EXPECT_EQ(pubAPP_NOME, QStringLiteral("Anterior"));
    EXPECT_EQ(pubAPP_SECRET, QStringLiteral("antigo"));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_TRUE(revealed.isEmpty());
}

TEST(LauncherLogic, LabelAppMarkedNewWhetherOrNotTheFileExisted) {
    zefra::test::TestProgramFolder folder;
    pubPATH = folder.path();
    const QString file = folder.file(QStringLiteral("Etiquetas/_PARAMETROS.ini"));
    EXPECT_EQ(labelParametersFile(), file);

    // Neither the folder nor the file exists yet.
    markLabelAppNew();
    EXPECT_EQ(fLerINI(file, QStringLiteral("GERAL"), QStringLiteral("APP")),
              QStringLiteral("NOVO"));

    // An existing file keeps its other settings; an old value is replaced.
    zefra::test::writeFile(file, "[3812]\r\nGERA_PDF=SIM\r\n[geral]\r\napp=VELHO\r\n");
    markLabelAppNew();
    EXPECT_EQ(fLerINI(file, QStringLiteral("GERAL"), QStringLiteral("APP")),
              QStringLiteral("NOVO"));
    EXPECT_EQ(fLerINI(file, QStringLiteral("3812"), QStringLiteral("GERA_PDF")),
              QStringLiteral("SIM"));
    // The folder object ends with this test, so the global path must not go on pointing to it.
    pubPATH.clear();
}

TEST(LauncherLogic, TermsOfUseAddressIsAnHttpsSetting) {
    zefra::test::TestProgramFolder folder;
    pubPATH = folder.path();
    // With no setting stored, the built-in address is used; it must itself pass the check applied
    // to configured ones.
    EXPECT_EQ(termsOfUseAddress(), defaultTermsOfUseAddress());
    EXPECT_TRUE(termsOfUseAddressValid(defaultTermsOfUseAddress()));
    fGravarINI(folder.file(QStringLiteral("Config.INI")), QStringLiteral("GERAL"),
               QStringLiteral("URL_TERMOS_USO"), QStringLiteral("https://exemplo.com.br/termos"));
    EXPECT_EQ(termsOfUseAddress(), QStringLiteral("https://exemplo.com.br/termos"));

    for (const char* bad : {"http://exemplo.com.br/termos", "file:///etc/passwd", "calc.exe",
                            "https://", "javascript:alert(1)", "C:\\Windows\\notepad.exe"})
        EXPECT_FALSE(termsOfUseAddressValid(QString::fromUtf8(bad))) << bad;
    pubPATH.clear();
}
