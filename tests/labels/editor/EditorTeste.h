#pragma once

// The layout editor's logic over a real store file in a temporary folder,
// with recorded dialogs, a fake clock and a print-row dataset like the label
// app's.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "labels/EtqBanco.h"
#include "labels/editor/EditorEtiqueta.h"
#include "labels/report/EtqTeste.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Currency.h"
#include "platform/report/PdfCheck.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"

namespace zefra::test {

// An EAN-13 whose check digit is right, from a 12-digit base.
inline QString ean13(const QString& base) {
    int soma = 0;
    for (int i = 0; i < 12; ++i) soma += (base.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    return base + QString::number((10 - soma % 10) % 10);
}

// Print rows with a few catalogue fields and two of the label app's others.
inline std::unique_ptr<TClientDataSet> linhasDeImpressao(int registros) {
    auto ds = std::make_unique<TClientDataSet>();
    ds->setObjectName(QStringLiteral("CDSPrint"));
    ds->FieldDefs().Add(QStringLiteral("PROcodigo"), ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("PROdescricao"), ftString, 120);
    ds->FieldDefs().Add(QStringLiteral("PROean"), ftString, 14);
    ds->FieldDefs().Add(QStringLiteral("PRODUTO_VrUnit"), ftCurrency);
    ds->FieldDefs().Add(QStringLiteral("PROquantidade"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("PROauxFABRICACAO"), ftDate);
    ds->FieldDefs().Add(QStringLiteral("AUXpreco_de"), ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("LoteInterno"), ftString, 5);
    ds->FieldDefs().Add(QStringLiteral("Foto"), ftBlob);
    ds->CreateDataSet();
    for (int i = 1; i <= registros; ++i)
        ds->AppendRecord({QStringLiteral("COD%1").arg(i),
                          QStringLiteral("Produto número %1").arg(i),
                          ean13(QStringLiteral("7891234%1").arg(i, 5, 10, QLatin1Char('0'))),
                          Currency::fromRaw(i * 129000), i, QDate(2026, 10, 12), FieldValue(),
                          QStringLiteral("L%1").arg(i), FieldValue()});
    ds->First();
    return ds;
}

inline TItemEtq itemEm(TTipoItemEtq tipo, double x, double y, double l, double a) {
    return item(tipo, x, y, l, a);
}

inline TLayoutEtq layoutDe(const QString& nome, double larg, double alt) {
    TLayoutEtq l = etiqueta(larg, alt);
    l.Nome = nome;
    return l;
}

// The canvas painted into an image of its size.
inline QImage pintaCanvas(EditorEtiqueta& e) {
    QImage img(e.TamanhoDoCanvas(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    e.Pinta(p, img.size());
    return img;
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath(QStringLiteral("ZFetiq.dat"));
        // A new store costs a few hundred milliseconds of disk syncs: each
        // test starts from a copy of one made once.
        static QTemporaryDir modelos;
        static const QString vazio = [] {
            const QString arquivo = modelos.filePath(QStringLiteral("vazio.dat"));
            TEtqBanco criado(arquivo);
            return arquivo;
        }();
        ASSERT_TRUE(QFile::copy(vazio, banco));
    }

    // Stores a layout straight into the file; returns its id.
    int guarda(TLayoutEtq layout) {
        TEtqBanco b(banco);
        b.SalvaLayout(layout);
        return layout.Id;
    }
    // The editor opened over the store (and the data, when given).
    EditorEtiqueta& abre(int id = 0, TClientDataSet* dados = nullptr) {
        editor = std::make_unique<EditorEtiqueta>();
        editor->Inicializa(dados, banco, QString(), id);
        dialogos.clear();
        return *editor;
    }
    TLayoutEtq carrega(int id) {
        TEtqBanco b(banco);
        TLayoutEtq l;
        b.CarregaLayout(id, l);
        return l;
    }
    // Makes every later store write of a layout with items fail.
    void quebraGravacao() {
        TEtqBanco b(banco);
        b.ExecSQL(
            QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON etiqueta_item BEGIN "
                           "SELECT RAISE(ABORT, 'disco cheio'); END"));
    }

    QTemporaryDir pasta;
    QString banco;
    ScopedRecordingUi dialogos;
    FakeClock relogio;
    ScopedClock relogioInstalado{relogio};
    std::unique_ptr<TClientDataSet> dados;  // outlives the editor, as the caller's data does
    std::unique_ptr<EditorEtiqueta> editor;
};

}  // namespace zefra::test
