/*
 * Carries out the benchmark's operations on one client dataset that lives across all runs. The
 * caller calls prepare and then run for each timed turn: prepare brings back the index, the filter
 * state and a fresh view, and run does the work and checks its outcome. Records are loaded from
 * the workload by fill and are not restored after edits, inserts or deletes, so the operations
 * that expect the full set of rows have to come before those.
 */
#include "BenchSides.h"
#include "support/Measure.h"

namespace zefra::bench {

using test::check;

// The field numbers follow the order of the definitions in fill. Raw currency counts
// ten-thousandths, so 1234 centavos become 123400, that is 12.34.
void DataSetSide::setRow(const Row& r) {
    ds_.Fields(0).setAsString(r.codigo);
    ds_.Fields(1).setAsString(r.descricao);
    ds_.Fields(2).setAsInteger(r.quantidade);
    ds_.Fields(3).setAsCurrency(Currency::fromRaw(r.centavos * 100));
    ds_.Fields(4).setAsDate(r.data);
    ds_.Fields(5).setAsBoolean(r.ativo);
}

void DataSetSide::fill(const QString& indexFields) {
    ds_.Close();
    // Chosen before the rows go in, so that with an index each Post has to put its record in
    // order; that is what the indexed append measures.
    ds_.setIndexFieldNames(indexFields);
    ds_.FieldDefs().Clear();
    ds_.FieldDefs().Add("codigo", ftString, 20);
    ds_.FieldDefs().Add("descricao", ftString, 100);
    ds_.FieldDefs().Add("quantidade", ftInteger);
    ds_.FieldDefs().Add("valor", ftCurrency);
    ds_.FieldDefs().Add("data", ftDate);
    ds_.FieldDefs().Add("ativo", ftBoolean);
    ds_.CreateDataSet();
    for (const Row& r : work_.rows) {
        ds_.Append();
        setRow(r);
        ds_.Post();
    }
    check(ds_.RecordCount() == work_.size(), "dataset append");
    filled_ = true;
}

void DataSetSide::prepare(Op op) {
    // Both appends rebuild the dataset from nothing in fill, so there is no state to set up.
    if (op == Op::Append || op == Op::AppendIndexed) return;
    if (!filled_) fill(QString());
    ds_.setFiltered(false);
    // Edits run under quantidade, the field they change, so a Post can move the record. Bookmarks
    // run under descricao, where record numbers don't follow the order of appending.
    const QString index = op == Op::EditIndexed ? QStringLiteral("quantidade")
                          : op == Op::Bookmarks ? QStringLiteral("descricao")
                                                : QString();
    if (ds_.IndexFieldNames() != index || !ds_.IndexName().isEmpty()) ds_.setIndexFieldNames(index);
    // Each run starts from a view just built, so lookups pay for any index they build.
    ds_.Refresh();
}

void DataSetSide::run(Op op) {
    switch (op) {
        case Op::Append:
            fill(QString());
            break;
        case Op::AppendIndexed:
            fill(QStringLiteral("descricao"));
            break;
        case Op::Sort: {
            // The dataset outlives the run, so the definition is added only once. DescFields
            // limits the descending order to valor; descricao stays ascending, as in the SQL
            // side's ORDER BY.
            if (ds_.IndexDefs().IndexOf("ordem") < 0)
                ds_.IndexDefs().Add("ordem", "descricao;valor", ixDescending).DescFields = "valor";
            ds_.setIndexName("ordem");
            int walked = 0;
            TField& codigo = ds_.FieldByName("codigo");
            for (ds_.First(); !ds_.Eof(); ds_.Next())
                if (!codigo.AsString().isEmpty()) ++walked;
            check(walked == work_.size(), "dataset sort");
            ds_.setIndexName("");
            break;
        }
        case Op::Filter: {
            ds_.setFilterOptions(foCaseInsensitive);
            ds_.setFilter("quantidade > 500 AND descricao LIKE '%ca%'");
            ds_.setFiltered(true);
            filtered_ = 0;
            TField& codigo = ds_.FieldByName("codigo");
            for (ds_.First(); !ds_.Eof(); ds_.Next())
                if (!codigo.AsString().isEmpty()) ++filtered_;
            ds_.setFiltered(false);
            break;
        }
        case Op::Locate: {
            int found = 0;
            for (const QString& k : work_.keys)
                if (ds_.Locate("codigo", k) && ds_.Fields(0).AsString() == k) ++found;
            check(found == kLocates, "dataset locate");
            break;
        }
        case Op::Lookup: {
            int found = 0;
            for (const QString& k : work_.keys)
                if (!ds_.Lookup("codigo", {FieldValue(k)}, "descricao").isNull()) ++found;
            check(found == kLocates, "dataset lookup");
            break;
        }
        case Op::Bookmarks: {
            std::vector<std::pair<TBookmark, QString>> marks;
            // All bookmarks are taken before the first is used, so each has to hold its record
            // while the cursor moves elsewhere.
            for (int p : work_.positions) {
                ds_.setRecNo(p);
                marks.emplace_back(ds_.GetBookmark(), ds_.Fields(0).AsString());
            }
            for (const auto& [mark, codigo] : marks) {
                ds_.GotoBookmark(mark);
                check(ds_.Fields(0).AsString() == codigo, "dataset bookmark");
            }
            break;
        }
        case Op::EditIndexed:
            for (size_t i = 0; i < work_.positions.size(); ++i) {
                ds_.setRecNo(work_.positions[i]);
                ds_.Edit();
                ds_.Fields(2).setAsInteger(work_.quantities[i]);
                ds_.Post();
            }
            break;
        case Op::Insert:
            for (int p : work_.positions) {
                ds_.setRecNo(p);
                ds_.Insert();
                // p is 1-based, so as an index it names the row after the one at record p. The
                // largest position lies well below the row count, which keeps it in range.
                setRow(work_.rows[static_cast<size_t>(p)]);
                ds_.Post();
            }
            break;
        case Op::Delete:
            for (int p : work_.positions) {
                ds_.setRecNo(p);
                ds_.Delete();
            }
            break;
    }
}

}  // namespace zefra::bench
