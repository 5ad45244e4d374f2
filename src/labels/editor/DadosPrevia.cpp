/*
 * Builds a small dataset for the preview by copying the field structure of the caller's data and
 * then a few of its records. ConstroiDadosPreview reads them through a cloned cursor; if that
 * yields no row, preencheExemplo fills one from the catalogue's samples. Values are assigned
 * through tenta, so a single unsuitable value does not stop the others.
 */
#include "labels/editor/DadosPrevia.h"

#include "labels/CatalogoEtq.h"
#include "labels/editor/CanvasGeometria.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// Assigns a value; one the field cannot take leaves it empty.
template <typename Atribui>
void tenta(Atribui atribui) {
    try {
        atribui();
    } catch (const std::exception&) {
        // the field stays empty
    }
}

void preencheExemplo(TField& f) {
    TCampoEtq c;
    // Without a catalogue entry there is no sample. Numeric fields then fall back to 1 or 12.9, as
    // they also do when the sample is not a number, and text fields to their own name.
    const QString exemplo = BuscaCatalogo(f.FieldName(), c) ? c.Exemplo : QString();
    const std::optional<double> numero = TryStrToFloat(exemplo);
    switch (f.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
            tenta([&] { f.setAsLargeInt(numero ? qint64(ArredondaPar(*numero)) : 1); });
            break;
        case ftBoolean:
            tenta([&] { f.setAsBoolean(true); });
            break;
        case ftFloat:
        case ftCurrency:
        case ftBCD:
            tenta([&] { f.setAsFloat(numero ? *numero : 12.9); });
            break;
        case ftDate:
        case ftDateTime:
            tenta([&] { f.setAsDate(appClock().now().date()); });
            break;
        default: {
            QString texto = exemplo.isEmpty() ? f.FieldName() : exemplo;
            if (f.Size() > 0) texto = texto.left(f.Size());
            tenta([&] { f.setAsString(texto); });
            break;
        }
    }
}

}  // namespace

bool ConstroiDadosPreview(TClientDataSet* dados, int inicio, TClientDataSet& previa) {
    if (!dados || dados->FieldCount() == 0) return false;
    CatalogoGarante();  // the samples
    previa.Close();
    previa.FieldDefs().Clear();
    for (int i = 0; i < dados->FieldCount(); ++i) {
        const TField& f = dados->Fields(i);
        TFieldDef& def = previa.FieldDefs().Add(f.FieldName(), f.DataType(), f.Size(), false);
        // The precision is not among the arguments of Add, so it is copied from the definition of
        // the same name.
        if (const TFieldDef* original = dados->FieldDefs().Find(f.FieldName()))
            def.Precision = original->Precision;
    }
    previa.CreateDataSet();

    if (dados->Active() && !dados->IsEmpty()) {
        // A second cursor in the caller's order, so the records are the ones
        // the record browser lists and the caller's own cursor stays put.
        TClientDataSet clone;
        clone.CloneCursor(*dados, false);
        clone.First();
        if (inicio > 0) clone.MoveBy(inicio);
        // With 10 records and inicio 8, records 8 and 9 are copied and Eof ends the loop before
        // the limit of 4.
        for (int n = 0; n < kMaxRegistrosPrevia && !clone.Eof(); ++n) {
            previa.Append();
            for (int i = 0; i < previa.FieldCount(); ++i) {
                TField& destino = previa.Fields(i);
                if (const TField* origem = clone.FindField(destino.FieldName()))
                    tenta([&] { destino.setValue(origem->Value()); });
            }
            previa.Post();
            clone.Next();
        }
    }
    // True when the data is closed or empty, and also when the clone was already at Eof after
    // moving to inicio.
    if (previa.IsEmpty()) {
        previa.Append();
        for (int i = 0; i < previa.FieldCount(); ++i) preencheExemplo(previa.Fields(i));
        previa.Post();
    }
    // The last Post leaves the cursor on the newest row, while readers expect to start at the
    // first.
    previa.First();
    return true;
}

}  // namespace zefra
