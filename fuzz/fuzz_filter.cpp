// Filter expressions are typed by users in the grids' filter boxes: any text
// must filter or be refused with the dataset's error, never crash.
#include <QDate>
#include <cstdint>

#include "platform/dataset/ClientDataSet.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

// Builds the five sample rows on the first call and hands the same dataset to each later input. It
// is never deleted, so a filter left on it would carry into the next run.
TClientDataSet* records() {
    static TClientDataSet* ds = [] {
        auto* d = new TClientDataSet;
        d->FieldDefs().Add(QStringLiteral("Nome"), ftString, 30);
        d->FieldDefs().Add(QStringLiteral("Qtd"), ftInteger);
        d->FieldDefs().Add(QStringLiteral("Preco"), ftFloat);
        d->FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        d->FieldDefs().Add(QStringLiteral("Data"), ftDate);
        d->FieldDefs().Add(QStringLiteral("Ativo"), ftBoolean);
        d->CreateDataSet();
        const char* nomes[] = {"Ana", "Anabela", "", "Zé", "o'brien"};
        for (int i = 0; i < 5; ++i) {
            d->Append();
            d->FieldByName(QStringLiteral("Nome")).setAsString(QString::fromUtf8(nomes[i]));
            // The row with i = 2 leaves Qtd without a value, so filters also meet a missing
            // number; the others hold -5, 0, 10 and 15. Valor is set in no row.
            if (i != 2) d->FieldByName(QStringLiteral("Qtd")).setAsInteger(i * 5 - 5);
            d->FieldByName(QStringLiteral("Preco")).setAsFloat(i * 1.5);
            d->FieldByName(QStringLiteral("Data")).setAsDate(QDate(2026, 1, 1 + i));
            d->FieldByName(QStringLiteral("Ativo")).setAsBoolean(i % 2 == 0);
            d->Post();
        }
        return d;
    }();
    return ds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TClientDataSet& ds = *records();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // The input's length picks the case option: an odd size ignores case, an even one respects
        // it, so one extra byte switches the mode.
        ds.setFilterOptions(size % 2 ? TFilterOptions(foCaseInsensitive) : TFilterOptions(0));
        ds.setFilter(text);
        ds.setFiltered(true);
        // Walking to the end makes the filter face the records, not just the parser.
        for (ds.First(); !ds.Eof(); ds.Next())
            (void)ds.FieldByName(QStringLiteral("Nome")).AsString();
    } catch (const EZefra&) {
    }
    // Undoes the filter on the shared dataset even when the block above threw, so that each input
    // starts from the same unfiltered state.
    try {
        ds.setFiltered(false);
        ds.setFilter(QString());
    } catch (const EZefra&) {
    }
    return 0;
}
