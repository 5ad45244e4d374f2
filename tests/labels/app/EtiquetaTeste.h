#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesGrid.h"
#include "erp/json/queries/ConsultasTeste.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "support/MemoriaControlesEtq.h"

namespace zefra::test {

// The label window's logic over the real data module, the window's controls
// as plain values, and the HTTPS simulator answering as the ERP does, for an
// account "Loja Centro" in a program folder of its own.
class EtiquetaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        pubPATH = erp.env.folder.path();
        pubAPP_NOME = QStringLiteral("Loja Centro");
        DM = &dm;
        pubAbrirPlanilha = nullptr;
        l = std::make_unique<TEtiqNovoLogica>(dm, c, amb);
    }
    void TearDown() override {
        l.reset();
        DM = nullptr;
        pubPATH.clear();
        pubAPP_NOME.clear();
    }

    // The window's creation and showing.
    void abre(const std::optional<TAnfitriaoEtq>& anfitriao = std::nullopt) {
        l->FormCreate();
        l->FormShow(anfitriao);
    }
    // A search as the user makes it: the kind, the text, "Pesquisar".
    void pesquisa(int kind, const QString& texto) {
        c.setIndice(QStringLiteral("cbPesquisar"), kind);
        l->cbPesquisarChange();
        c.setTexto(QStringLiteral("ePesquisa"), texto);
        l->butPesquisaClick();
    }
    // The calls the simulator received, in order.
    QStringList chamadas() const {
        QStringList out;
        for (const erpsim::RecordedRequest& r : erp.requests()) out << r.call;
        return out;
    }
    int chamadas(const char* call) const { return chamadas().count(QString::fromLatin1(call)); }
    QStringList col(const char* campo, TClientDataSet* ds = nullptr) {
        return coluna(ds ? *ds : *dm.CDSProduto, QString::fromLatin1(campo));
    }
    QString txt(const char* nome) const { return c.texto(QString::fromLatin1(nome)); }
    QStringList mensagens() const { return erp.env.dialogs.messages(); }

    ConsultasTeste erp;
    TDM dm;
    MemoriaControlesEtq c{projectFile(QStringLiteral("src/labels/app/UAppEtiqNovo.ui"))};
    AmbienteEtqTeste amb;
    std::unique_ptr<TEtiqNovoLogica> l;
};

}  // namespace zefra::test
