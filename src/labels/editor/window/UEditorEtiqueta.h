#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "labels/editor/EditorEtiqueta.h"

class QAction;
class QMenu;

namespace Ui {
class TFEditorEtiqueta;
}

namespace zefra {

class TClientDataSet;

// The layout editor window: the controls of the editor logic, filled from its
// state and handing it what the user does. It adds nothing of its own but
// the menus, focus and modality.
class TFEditorEtiqueta : public QDialog {
    Q_OBJECT
public:
    explicit TFEditorEtiqueta(QWidget* parent = nullptr);
    ~TFEditorEtiqueta() override;

    // Opens the store and shows the layouts; throws EEtqBanco when the store
    // cannot be opened.
    void Inicializa(TClientDataSet* dados, const QString& banco, const QString& biblioteca, int id);
    int IdSelecionado() const { return FLogica.IdSelecionado(); }

    EditorEtiqueta& logica() { return FLogica; }
    QMenu* FMenuModelos = nullptr;
    QMenu* FMenuMais = nullptr;
    QMenu* FMenuHist = nullptr;
    QAction* FMiDuplicar = nullptr;
    QAction* FMiExcluir = nullptr;
    QAction* FMiHistorico = nullptr;
    QAction* FMiImportar = nullptr;
    QAction* FMiExportar = nullptr;

    // Menu handlers (also what the menus' entries call).
    void ModeloClick(int tag);
    void MaisClick(int tag);
    void btHistoricoClick();

    // Closing asks whether to save a changed layout first.
    void reject() override;

private:
    void FormCreate();
    void conecta();
    void conectaPropriedades();
    // Copies the parts of the logic's state into the controls, their change
    // signals blocked meanwhile.
    void atualiza(unsigned partes);
    void atualizaHabilitacao();
    void atualizaConfig();
    void atualizaPropriedades();
    void atualizaGeometria();
    void atualizaArvore();
    void atualizaRegistros();
    TelaConfig leConfig() const;
    PainelProps lePropriedades() const;
    void propAlterada(Controle controle);
    // Runs a handler; what it throws is shown as an error message.
    void guarda(const std::function<void()>& acao);

    std::unique_ptr<Ui::TFEditorEtiqueta> ui_;
    EditorEtiqueta FLogica;
    bool FAtualizando = false;
};

// Opens the layout editor modally over the print rows (may be nullptr) and
// the layout store; returns the id of the layout shown when it closed, 0
// when none or when the window could not be opened (the user is told why).
int EtqAbrirEditor(TClientDataSet* dados, const QString& banco, const QString& biblioteca, int id);

}  // namespace zefra
