/*
 * Moves app settings between INI files and plain structs, one key at a time through fLerINI and
 * fGravarINI. The packing password also passes through the cipher on its way in and out, while the
 * other packing values travel as stored. The collector layout and the export folder get defaults
 * when read, so their callers receive usable values from an empty file. Each save is a series of
 * separate writes, so an error midway leaves the earlier keys already changed.
 */
#include "apps/AppSettings.h"

#include <QDir>

#include "core/UCriptografia.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"

namespace zefra {

TPackingConfig fLerConfigPacking(const QString& fileName, const QString& section) {
    auto read = [&](const char* key) { return fLerINI(fileName, section, QString::fromUtf8(key)); };
    TPackingConfig config;
    const QString senha = read("PASS_ADM");
    // A password an earlier version stored in plain text is taken as it is.
    if (senha.startsWith(QStringLiteral("v2:"))) {
        config.senhaAdm = fDescriptografar(senha);
        // An empty result is taken as a failed deciphering. The reason is copied at once because
        // pubCriptoUltimoErro is a global that later cipher calls may change.
        if (config.senhaAdm.isEmpty()) config.senhaAdmErro = pubCriptoUltimoErro;
    } else {
        config.senhaAdm = senha;
    }
    config.etapa = read("PACK_NOVA_ETAPA_PEDIDO");
    config.obrigaOperador = read("PACK_OBRIGA_OPERADOR");
    config.operadorDigitaQtd = read("PACK_OPERADOR_DIGITA_QTD");
    config.conferenciaCega = read("PACK_CONFERENCIA_CEGA");
    config.mostrarProdMaeKit = read("PACK_MOSTRAR_PROD_MAE_KIT");
    return config;
}

void pGravarConfigPacking(const QString& fileName, const QString& section, const QString& appNome,
                          const TPackingConfig& config) {
    // Enciphering comes before the first write: if it throws, the file keeps its old values rather
    // than a half-saved set.
    const QString senha = fCriptografar(config.senhaAdm);
    auto write = [&](const char* key, const QString& value) {
        fGravarINI(fileName, section, QString::fromUtf8(key), value);
    };
    write("APP_NOME", appNome);
    write("PASS_ADM", senha);
    write("PACK_NOVA_ETAPA_PEDIDO", config.etapa);
    write("PACK_OBRIGA_OPERADOR", config.obrigaOperador);
    write("PACK_OPERADOR_DIGITA_QTD", config.operadorDigitaQtd);
    write("PACK_CONFERENCIA_CEGA", config.conferenciaCega);
    write("PACK_MOSTRAR_PROD_MAE_KIT", config.mostrarProdMaeKit);
}

void pGravarSenhaAdmPacking(const QString& fileName, const QString& section, const QString& senha) {
    fGravarINI(fileName, section, QStringLiteral("PASS_ADM"), fCriptografar(senha));
}

TColetorLayout fLerLayoutColetor(const QString& fileName, const QString& section) {
    TColetorLayout layout;
    // The fallback is the field's own initial value from TColetorLayout, so defaults are kept in
    // the struct alone; for example, a missing COL_QUANTIDADE gives "2".
    auto read = [&](const char* key, const QString& fallback) {
        return FDefault(fLerINI(fileName, section, QString::fromUtf8(key)), fallback);
    };
    layout.delimitador = read("DELIMITADOR", layout.delimitador);
    layout.colProduto = read("COL_PRODUTO", layout.colProduto);
    layout.colQuantidade = read("COL_QUANTIDADE", layout.colQuantidade);
    layout.colCusto = read("COL_CUSTO", layout.colCusto);
    // Guarantees a delimiter to whoever splits the collector's lines, even if the read above came
    // back empty.
    if (layout.delimitador.isEmpty()) layout.delimitador = QStringLiteral(";");
    return layout;
}

void pGravarLayoutColetor(const QString& fileName, const QString& section,
                          const TColetorLayout& layout, const TColetorQuebra& quebra) {
    auto write = [&](const char* key, const QString& value) {
        fGravarINI(fileName, section, QString::fromUtf8(key), value);
    };
    // An empty delimiter is stored as given, but fLerLayoutColetor will return ";" for it.
    write("DELIMITADOR", layout.delimitador);
    write("COL_PRODUTO", layout.colProduto);
    write("COL_QUANTIDADE", layout.colQuantidade);
    write("COL_CUSTO", layout.colCusto);
    write("FRAGMENTAR_COLUNA_CODIGO",
          quebra.fragmentar ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    write("QUEBRA_COLUNA_COD_INI", quebra.codIni);
    write("QUEBRA_COLUNA_COD_FIM", quebra.codFim);
    write("QUEBRA_COLUNA_QTD_INI", quebra.qtdIni);
    write("QUEBRA_COLUNA_QTD_FIM", quebra.qtdFim);
}

int fMoedaComissaoIndex(const QString& fileName) {
    const QString moeda =
        fLerINI(fileName, QStringLiteral("MOEDA"), QStringLiteral("MOEDA_COMISSAO"));
    // The match is exact, including case: "dolar_venda" or a missing key falls through to 0.
    if (moeda == QStringLiteral("DOLAR_COMPRA")) return 1;
    if (moeda == QStringLiteral("DOLAR_VENDA")) return 2;
    return 0;
}

QString fPastaPadraoIMS() {
    // Trimmed first, so a value made only of spaces counts as missing and takes the default
    // folder.
    QString pasta =
        Alltrim(fLerINI(pubARQ_CONFIG, QStringLiteral("IMS"), QStringLiteral("PASTA_ARQUIVOS")));
    if (pasta.isEmpty()) {
#if defined(_WIN32)
        pasta = QStringLiteral("c:/temp/");
#else
        pasta = QDir::tempPath();
#endif
    }
    // Separators are converted before the ending is tested. On Windows "c:\dados\" becomes
    // "c:/dados/" and gains no second slash, while a path such as "/tmp" becomes "/tmp/". Callers
    // can then append a file name directly.
    pasta = QDir::fromNativeSeparators(pasta);
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta;
}

}  // namespace zefra
