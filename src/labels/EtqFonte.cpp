/*
 * Fits text into a box by estimate, from an average character width, instead of measuring each
 * string. EtqFatorLargura gives the width factor of a typeface, and EtqFonteQueCabe uses it to
 * count the columns and lines a box holds at falling sizes. PasStr is independent of both and only
 * quotes text.
 */
#include "labels/EtqFonte.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

namespace zefra {

namespace {
// Millimetres in one point, 25.4 / 72.
constexpr double kPontoMm = 0.3528;
constexpr double kAlturaLinha = 1.2;
constexpr double kAproveitamento = 0.9;  // share of the cells a wrapped text fills
constexpr double kPasso = 0.5;
constexpr double kMinimo = 5;
constexpr double kFatorPadrao = 0.55;
}  // namespace

double EtqFatorLargura(const QString& fonte, bool negrito) {
    QFont font(fonte);
    font.setPixelSize(100);  // character (em) height, not cell height
    font.setBold(negrito);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QFontMetricsF metrics(font);
    const double largura = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789"));
    const double fator = largura / 6400.0;  // 64 characters of 100 pixels
    return fator < 0.2 ? kFatorPadrao : fator;
}

double EtqFonteQueCabe(double fator, double largura, double altura, int caracteres, int tamanho,
                       bool quebra) {
    double s = tamanho;
    bool cabe = false;
    // Factor 0.55, a 30 x 5 mm box, 20 characters, size 12, no wrap: 12 fails because no line
    // fits, 8 gives 19 columns, 7.5 gives 20 and is returned.
    while (s > kMinimo && !cabe) {
        double colunas = std::trunc(largura / (fator * s * kPontoMm));
        if (colunas < 1) colunas = 1;
        const double linhas = std::trunc(altura / (kAlturaLinha * s * kPontoMm));
        if (linhas >= 1) {
            const double capacidade =
                quebra ? std::trunc(colunas * linhas * kAproveitamento) : colunas;
            cabe = caracteres <= capacidade;
        }
        if (!cabe) s -= kPasso;
    }
    // Size 5 is returned without a fit test, and a starting size below 5 is raised to it.
    return s < kMinimo ? kMinimo : s;
}

QString PasStr(const QString& texto) {
    QString s = texto;
    s.remove(QLatin1Char('\r'));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

}  // namespace zefra
