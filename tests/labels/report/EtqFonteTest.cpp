#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "labels/EtqFonte.h"

using namespace zefra;

TEST(EtqFonte, FonteQueCabeShrinksInHalfPointsDownToFive) {
    struct Case {
        double fator, largura, altura;
        int caracteres, tamanho;
        bool quebra;
        double esperado;
    };
    const Case cases[] = {
        {0.55, 30, 5, 16, 9, true, 8.5}, {0.55, 30, 5, 16, 9, false, 9},
        {0.55, 30, 5, 15, 9, true, 9},   {0.55, 30, 10, 200, 12, true, 5},
        {0.55, 30, 10, 10, 4, true, 5},   // a starting size of 5 or less gives 5
        {0.55, 30, 1, 1, 12, false, 5},   // a box lower than one line at every size
        {0.6, 50, 20, 40, 14, true, 14},  // fits at once
        {0.5, 10, 4, 40, 10, false, 5},   // one line that never holds the text
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            EtqFonteQueCabe(c.fator, c.largura, c.altura, c.caracteres, c.tamanho, c.quebra),
            c.esperado)
            << c.caracteres << " caracteres em " << c.largura << " x " << c.altura;
}

TEST(EtqFonte, FatorLarguraMeasuresArialWithArialsMetrics) {
    // "Arial" resolves to a face with Arial's advance widths (Liberation Sans).
    const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_TRUE(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"))
        << family.toStdString();
    // Sum of Arial's advances for the sample (74666 of 2048 per em) / 64 characters.
    EXPECT_NEAR(EtqFatorLargura(QStringLiteral("Arial"), false), 74666.0 / 2048 / 64, 0.002);
    EXPECT_GT(EtqFatorLargura(QStringLiteral("Arial"), true),
              EtqFatorLargura(QStringLiteral("Arial"), false));
    EXPECT_NEAR(EtqFatorLargura(QStringLiteral("Courier New"), false), 0.6, 0.002);  // monospaced
}

TEST(EtqFonte, PasStrMakesOneQuotedLine) {
    EXPECT_EQ(PasStr(QStringLiteral("Caixa d'água\r\n2ª linha")),
              QStringLiteral("'Caixa d''água 2ª linha'"));
    EXPECT_EQ(PasStr(QString()), QStringLiteral("''"));
    EXPECT_EQ(PasStr(QStringLiteral("a\nb\rc")), QStringLiteral("'a bc'"));
}
