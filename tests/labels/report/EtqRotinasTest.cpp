/*
 * Checks two routines that take the path of a layout store: one appends the stored layouts to a
 * caller's list, the other builds a report from one stored layout and a table of rows. The tests
 * write the store through TEtqBanco inside short blocks, so the object is gone before the routine
 * under test is given the same path. Failures are expected as a return of 0 or false, with a
 * message for the report, and not as exceptions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "labels/EtqBanco.h"
#include "labels/EtqRotinas.h"
#include "platform/report/ReportPrepare.h"

using namespace zefra;
using namespace zefra::report;
using namespace zefra::unit_literals;

namespace {

// One 40 x 25 mm label in a single column, with one field item bound to PROdescricao. It returns
// the layout unsaved; the Id the tests use is read after SalvaLayout.
TLayoutEtq novo(const QString& nome) {
    TLayoutEtq l;
    l.Nome = nome;
    l.Larg = 40_mm;
    l.Alt = 25_mm;
    l.Colunas = 1;
    TItemEtq campo = ItemPadrao(tiCampo);
    campo.Campo = QStringLiteral("PROdescricao");
    campo.L = 30_mm;
    campo.A = 5_mm;
    l.Itens = {campo};
    return l;
}

}  // namespace

TEST(EtqRotinas, ListaLayoutsAppendsAndNeverCreatesTheStore) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("ZFetiq.dat"));
    TListaEtq lista{{QStringLiteral("A.fr3"), 0}};
    // The list already holds an entry, so the return value of 0 counts the layouts added, not the
    // size of the list.
    EXPECT_EQ(EtqListaLayouts(arquivo, QString(), &lista, QStringLiteral("[Meu] ")), 0);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(lista.size(), 1);

    int idB = 0, idA = 0;
    {
        TEtqBanco banco(arquivo);
        // Saved in the opposite order to the one expected below: the list comes back by name,
        // Adesivo before balcão, whatever the order of saving.
        TLayoutEtq b = novo(QStringLiteral("balcão"));
        banco.SalvaLayout(b);
        // SalvaLayout writes the new id into the layout it is given, so Id is read only after the
        // save.
        idB = b.Id;
        TLayoutEtq a = novo(QStringLiteral("Adesivo"));
        banco.SalvaLayout(a);
        idA = a.Id;
    }
    EXPECT_EQ(EtqListaLayouts(arquivo, QString(), &lista, QStringLiteral("[Meu] ")), 2);
    EXPECT_EQ(lista, (TListaEtq{{QStringLiteral("A.fr3"), 0},
                                {QStringLiteral("[Meu] Adesivo"), idA},
                                {QStringLiteral("[Meu] balcão"), idB}}));
    // A null list is accepted and counts as nothing added, even though the store now has two
    // layouts.
    EXPECT_EQ(EtqListaLayouts(arquivo, QString(), nullptr, QString()), 0);

    const QString lixo = dir.filePath(QStringLiteral("lixo.dat"));  // not a store: no exception, 0
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(EtqListaLayouts(lixo, QString(), &lista, QStringLiteral("[Meu] ")), 0);
}

TEST(EtqRotinas, MontaRelatorioOfAStoredLayout) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("ZFetiq.dat"));
    int id = 0;
    {
        TEtqBanco banco(arquivo);
        TLayoutEtq l = novo(QStringLiteral("Prateleira"));
        banco.SalvaLayout(l);
        id = l.Id;
    }
    ReportTable rows(QString(), {QStringLiteral("PROdescricao")});
    rows.addRow({QStringLiteral("Martelo")});
    Report r;
    // Starts with old text so that the isEmpty check proves a successful call clears it.
    QString erro = QStringLiteral("antigo");
    ASSERT_TRUE(EtqMontaRelatorio(&r, &rows, id, arquivo, QString(), erro)) << erro.toStdString();
    EXPECT_TRUE(erro.isEmpty());
    const PreparedReport prepared = PrepareReport(r);
    ASSERT_EQ(prepared.pages.size(), 1u);
    EXPECT_EQ(prepared.pages[0].views.at(0).content, QStringLiteral("Martelo"));
    // One 40 mm column with no margin or gap set, so the page is exactly as wide as the label.
    EXPECT_DOUBLE_EQ(prepared.pages[0].widthMm, 40);

    {
        TEtqBanco banco(arquivo);
        banco.ExcluiLayout(id);
    }
    // The id was valid a moment ago; after ExcluiLayout it must be reported like one that was
    // never stored, such as the 7 below.
    EXPECT_FALSE(EtqMontaRelatorio(&r, &rows, id, arquivo, QString(), erro));
    EXPECT_EQ(erro, QStringLiteral("Layout de etiqueta não encontrado (id %1).").arg(id));
    EXPECT_FALSE(EtqMontaRelatorio(&r, &rows, 7, arquivo, QString(), erro));
    EXPECT_EQ(erro, QStringLiteral("Layout de etiqueta não encontrado (id 7)."));

    {
        // A stored layout is needed again, otherwise the next call could fail for a missing id
        // instead of for the null data source.
        TEtqBanco banco(arquivo);
        TLayoutEtq l = novo(QStringLiteral("Outro"));
        banco.SalvaLayout(l);
        id = l.Id;
    }
    EXPECT_FALSE(EtqMontaRelatorio(&r, nullptr, id, arquivo, QString(), erro));
    EXPECT_EQ(erro, QStringLiteral("Relatório ou fonte de dados não informados."));

    // A store that cannot be opened gives its own message, no exception.
    EXPECT_FALSE(EtqMontaRelatorio(
        &r, &rows, 1, dir.filePath(QStringLiteral("sem/pasta/ZFetiq.dat")), QString(), erro));
    EXPECT_FALSE(erro.isEmpty());
}
