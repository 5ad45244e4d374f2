/*
 * Checks the readers of the program's settings against INI files in a test folder. Each test first
 * reads with no file written, to pin the defaults, then writes keys and reads again. Most values
 * are written with fGravarINI; the collector test writes raw text to control the exact bytes. The
 * last test works through the global pubARQ_CONFIG and has to clear it afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "apps/AppSettings.h"
#include "core/UCriptografia.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "support/TestSupport.h"

using namespace zefra;

TEST(AppSettings, PackingSettingsOfTheAccountsSection) {
    zefra::test::TestProgramFolder folder;
    const QString file = folder.file(QStringLiteral("CONFIG_APPS.ini"));
    EXPECT_TRUE(fLerConfigPacking(file, QStringLiteral("3812")).etapa.isEmpty());  // no file yet

    // Stored encrypted but expected back as "4455", so the reader has to decrypt it.
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PASS_ADM"),
               fCriptografar(QStringLiteral("4455")));
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PACK_NOVA_ETAPA_PEDIDO"),
               QStringLiteral("50 SEPARAR"));
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PACK_OBRIGA_OPERADOR"),
               QStringLiteral("SIM"));
    // The mixed case and the accented letter must come back unchanged, so the reader may neither
    // fold case nor lose the "ã".
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PACK_OPERADOR_DIGITA_QTD"),
               QStringLiteral("NãO"));
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PACK_CONFERENCIA_CEGA"),
               QStringLiteral("SIM"));
    fGravarINI(file, QStringLiteral("3812"), QStringLiteral("PACK_MOSTRAR_PROD_MAE_KIT"),
               QStringLiteral("NãO"));
    // A second account with another password also shows that sections are kept apart: 3812 must
    // still read "4455".
    fGravarINI(file, QStringLiteral("9999"), QStringLiteral("PASS_ADM"), QStringLiteral("1234"));

    const TPackingConfig config = fLerConfigPacking(file, QStringLiteral("3812"));
    EXPECT_EQ(config.senhaAdm, QStringLiteral("4455"));
    EXPECT_EQ(config.etapa, QStringLiteral("50 SEPARAR"));
    EXPECT_EQ(config.obrigaOperador, QStringLiteral("SIM"));
    EXPECT_EQ(config.operadorDigitaQtd, QStringLiteral("NãO"));
    EXPECT_EQ(config.conferenciaCega, QStringLiteral("SIM"));
    EXPECT_EQ(config.mostrarProdMaeKit, QStringLiteral("NãO"));
    // A password an earlier version wrote in plain text reads as it stands.
    EXPECT_EQ(fLerConfigPacking(file, QStringLiteral("9999")).senhaAdm, QStringLiteral("1234"));
}

TEST(AppSettings, CollectorLayoutFallsBackPerKey) {
    zefra::test::TestProgramFolder folder;
    const QString file = folder.file(QStringLiteral("PARAMETROS_COLETOR.ini"));
    // Without a file each of the four fields takes its default: ";", "1", "2" and "0".
    TColetorLayout layout = fLerLayoutColetor(file, QStringLiteral("COLETOR_3812"));
    EXPECT_EQ(layout.delimitador, QStringLiteral(";"));
    EXPECT_EQ(layout.colProduto, QStringLiteral("1"));
    EXPECT_EQ(layout.colQuantidade, QStringLiteral("2"));
    EXPECT_EQ(layout.colCusto, QStringLiteral("0"));

    // The lines end in CR LF, so a reader that kept the CR would return "|" with an extra
    // character. COL_QUANTIDADE holds only spaces, and COL_CUSTO exists only under another
    // account.
    zefra::test::writeFile(
        file,
        "[COLETOR_3812]\r\nDELIMITADOR=|\r\nCOL_PRODUTO=3\r\nCOL_QUANTIDADE=   \r\n"
        "[COLETOR_1]\r\nCOL_CUSTO=4\r\n");
    // Asks in lower case for a section written in upper case, so section names must match whatever
    // their case.
    layout = fLerLayoutColetor(file, QStringLiteral("coletor_3812"));
    EXPECT_EQ(layout.delimitador, QStringLiteral("|"));
    EXPECT_EQ(layout.colProduto, QStringLiteral("3"));
    EXPECT_EQ(layout.colQuantidade, QStringLiteral("2"));  // blank takes the default
    EXPECT_EQ(layout.colCusto, QStringLiteral("0"));       // another account's value is not read
}

TEST(AppSettings, CommissionCurrencyChoice) {
    zefra::test::TestProgramFolder folder;
    const QString file = folder.file(QStringLiteral("regras_pelunor.ini"));
    EXPECT_EQ(fMoedaComissaoIndex(file), 0);  // no file
    // Only the two exact upper-case names select a dollar rate. "EURO" and the lower-case
    // "dolar_venda" fall back to 0, the same index as "REAL".
    const std::pair<const char*, int> cases[] = {{"DOLAR_COMPRA", 1}, {"DOLAR_VENDA", 2},
                                                 {"REAL", 0},         {"EURO", 0},
                                                 {"dolar_venda", 0},  {"", 0}};
    // Each round overwrites the same key, so the reader must follow the file: "REAL" has to give 0
    // right after "DOLAR_VENDA" gave 2.
    for (auto [value, index] : cases) {
        fGravarINI(file, QStringLiteral("MOEDA"), QStringLiteral("MOEDA_COMISSAO"),
                   QString::fromUtf8(value));
        EXPECT_EQ(fMoedaComissaoIndex(file), index) << value;
    }
}

TEST(AppSettings, IMSFolderIsASetting) {
    zefra::test::TestProgramFolder folder;
    // fPastaPadraoIMS() takes no path and reads the file named by this global, so it must be set
    // before the first call.
    pubARQ_CONFIG = folder.file(QStringLiteral("CONFIG_APPS.ini"));
    const QString fallback = fPastaPadraoIMS();
    EXPECT_TRUE(fallback.endsWith(QLatin1Char('/')));
#if !defined(_WIN32)
    // The exact folder is checked only off Windows; on Windows just the final slash is.
    EXPECT_EQ(fallback, QDir::tempPath() + QLatin1Char('/'));
#endif
    fGravarINI(pubARQ_CONFIG, QStringLiteral("IMS"), QStringLiteral("PASTA_ARQUIVOS"),
               QStringLiteral("/srv/ims"));
    // The folder was saved without a final slash and must come back with one, so callers can
    // append a file name directly.
    EXPECT_EQ(fPastaPadraoIMS(), QStringLiteral("/srv/ims/"));
    // The global outlives the test and would leave later tests in the same process pointing at
    // this folder. A failed EXPECT does not end the test, so this line is still reached.
    pubARQ_CONFIG.clear();
}
