#pragma once

#include <QString>

namespace zefra {

// Settings the app windows read when they open.

// Packing check, section pubAPP_KEY of pubARQ_CONFIG. The choices stay as
// stored (for example "SIM" or "NãO"); the window matches them to its boxes.
struct TPackingConfig {
    QString senhaAdm;           // PASS_ADM, deciphered when stored as "v2:"
    QString senhaAdmErro;       // why a stored "v2:" PASS_ADM could not be read
    QString etapa;              // PACK_NOVA_ETAPA_PEDIDO
    QString obrigaOperador;     // PACK_OBRIGA_OPERADOR
    QString operadorDigitaQtd;  // PACK_OPERADOR_DIGITA_QTD
    QString conferenciaCega;    // PACK_CONFERENCIA_CEGA
    QString mostrarProdMaeKit;  // PACK_MOSTRAR_PROD_MAE_KIT
};
TPackingConfig fLerConfigPacking(const QString& fileName, const QString& section);
// Writes the settings in the order a reader of the file expects: APP_NOME,
// PASS_ADM (enciphered), the stage and the four choices, each as given.
// Raises the INI layer's error when the file cannot be written, ECripto when
// the password cannot be enciphered (then nothing is written).
void pGravarConfigPacking(const QString& fileName, const QString& section, const QString& appNome,
                          const TPackingConfig& config);
// Writes PASS_ADM alone, enciphered; raises as above.
void pGravarSenhaAdmPacking(const QString& fileName, const QString& section, const QString& senha);

// Layout of the data collector's file, section "COLETOR_" + pubAPP_KEY of
// pubPATH + "PARAMETROS_COLETOR.ini"; a missing or blank key takes its default.
struct TColetorLayout {
    QString delimitador = QStringLiteral(";");
    QString colProduto = QStringLiteral("1");
    QString colQuantidade = QStringLiteral("2");
    QString colCusto = QStringLiteral("0");
};
TColetorLayout fLerLayoutColetor(const QString& fileName, const QString& section);
// The fixed-position split of the code field: saved with the layout, never
// read back.
struct TColetorQuebra {
    bool fragmentar = false;  // FRAGMENTAR_COLUNA_CODIGO "SIM" / "NAO"
    QString codIni, codFim;   // QUEBRA_COLUNA_COD_INI, QUEBRA_COLUNA_COD_FIM
    QString qtdIni, qtdFim;   // QUEBRA_COLUNA_QTD_INI, QUEBRA_COLUNA_QTD_FIM
};
// Writes the nine layout keys as they stand, without any check. A file that
// cannot be written raises IniWriteError.
void pGravarLayoutColetor(const QString& fileName, const QString& section,
                          const TColetorLayout& layout, const TColetorQuebra& quebra);

// Commission currency of "regras_pelunor.ini", [MOEDA] MOEDA_COMISSAO, as the
// item of the currency box: 1 for "DOLAR_COMPRA", 2 for "DOLAR_VENDA", else 0 (Real).
int fMoedaComissaoIndex(const QString& fileName);

// Folder the IMS export proposes: key PASTA_ARQUIVOS of section IMS of
// pubARQ_CONFIG; by default "c:\temp\" on Windows and the system's temporary
// folder elsewhere. Always with a trailing "/".
QString fPastaPadraoIMS();

}  // namespace zefra
