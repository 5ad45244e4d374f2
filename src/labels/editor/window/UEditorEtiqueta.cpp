/*
 * Connects the widgets of the layout dialog to FLogica, which holds the editor's state. User input
 * runs a handler under guarda, and FLogica answers through its mudou signal, whose bit mask tells
 * atualiza which controls to refill. During a refill Bloqueio holds the control signals back and
 * FAtualizando is true, so the refill is not taken for user input. Edits travel as whole
 * snapshots, read by leConfig and lePropriedades. EtqAbrirEditor creates the window, loads it
 * through Inicializa, runs it modally and returns the selected id.
 */
#include "labels/editor/window/UEditorEtiqueta.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "labels/editor/MensagensEditor.h"
#include "labels/editor/ModelosEtq.h"
#include "platform/ui/UserInterface.h"
#include "ui_UEditorEtiqueta.h"

namespace zefra {

namespace {

// Writes only on a difference, because setText moves the cursor to the end and drops the undo
// history. When the logic hands back the text just typed, the box stays as the user left it.
void poeTexto(QLineEdit* e, const QString& t) {
    if (e->text() != t) e->setText(t);
}

// Rebuilds the list only when its items changed. clear and addItems move the current index
// themselves, so the wanted one is applied last: going from A, B at 0 to A, B, C at 2 refills the
// list and then selects row 2. An index of -1 leaves nothing selected.
void poeLista(QComboBox* c, const QStringList& itens, int indice) {
    QStringList atuais;
    for (int i = 0; i < c->count(); ++i) atuais << c->itemText(i);
    if (atuais != itens) {
        c->clear();
        c->addItems(itens);
    }
    if (c->currentIndex() != indice) c->setCurrentIndex(indice);
}

void poeMarca(QCheckBox* c, bool v) {
    if (c->isChecked() != v) c->setChecked(v);
}

// A negative value means no colour and gives a transparent swatch; 0 is a real colour and is
// painted.
void poeCor(QFrame* amostra, int cor) {
    amostra->setStyleSheet(
        cor >= 0 ? QStringLiteral("background-color: %1; border: 1px solid gray;")
                       .arg(CorParaQColor(cor).name())
                 : QStringLiteral("background: transparent; border: 1px solid gray;"));
}

// The change signals of the controls stay blocked while it lives.
class Bloqueio {
public:
    // Remembers the flag's earlier value before raising it, so blocks can nest: an inner one finds
    // true and puts true back, and only the outermost returns the flag to false.
    explicit Bloqueio(QWidget* janela, bool& atualizando)
        : flag_(atualizando), antes_(atualizando) {
        flag_ = true;
        // The search covers all levels but runs only once, so a control created later during the
        // refill is not blocked. Each QSignalBlocker restores the state it found, which keeps
        // nested blocks correct.
        for (QWidget* w : janela->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                qobject_cast<QTreeWidget*>(w))
                bloqueados_.emplace_back(w);
    }
    ~Bloqueio() { flag_ = antes_; }
    Bloqueio(const Bloqueio&) = delete;
    Bloqueio& operator=(const Bloqueio&) = delete;

private:
    bool& flag_;
    bool antes_;
    std::vector<QSignalBlocker> bloqueados_;
};

}  // namespace

// The order matters: setupUi creates the controls, FormCreate fills the lists and creates the
// menus that conecta then connects, and the last call shows the logic's initial state. Since the
// lists are filled before conecta, no handler runs for that.
TFEditorEtiqueta::TFEditorEtiqueta(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFEditorEtiqueta>()) {
    ui_->setupUi(this);
    FormCreate();
    conecta();
    atualiza(ptTudo);
}

TFEditorEtiqueta::~TFEditorEtiqueta() = default;

void TFEditorEtiqueta::FormCreate() {
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(12);
    setFont(fonte);
    setModal(true);
    resize(1280, 760);
    // Needs the size set above. On a free area of 1920 x 1040 at the origin the centres are (959,
    // 519) and (639, 379), so the window goes to (320, 140). Without a screen the position is left
    // alone.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    // Enter in an edit box must not press a button of the window.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    QPalette fundo = ui_->sbCanvas->viewport()->palette();
    fundo.setColor(QPalette::Window, QColor(0xD8, 0xD8, 0xD8));
    ui_->sbCanvas->viewport()->setPalette(fundo);
    ui_->sbCanvas->viewport()->setAutoFillBackground(true);
    ui_->pbCanvas->liga(&FLogica, ui_->tvCampos);
    ui_->pbCanvas->guarda = [this](const std::function<void()>& acao) { guarda(acao); };

    // For the boxes of alignment, format, barcode type, rotation, thickness and condition type,
    // later refills set only the index, so the order of these labels must match the indexes the
    // logic uses.
    ui_->cbFonte->addItems(FLogica.fontes());
    ui_->cbTamanho->addItems(TamanhosFonte());
    ui_->cbAlinha->addItems(RotulosAlinha());
    ui_->cbFormato->addItems(RotulosFormato());
    ui_->cbTipoBarras->addItems(RotulosTipoBarras());
    ui_->cbRotacao->addItems(RotulosRotacao());
    ui_->cbEspessura->addItems(RotulosEspessura());
    ui_->cbCondTipo->addItems(RotulosCondTipo());

    FMenuHist = new QMenu(this);
    FMenuMais = new QMenu(this);
    auto entrada = [this](const QString& texto, int tag) {
        QAction* a = FMenuMais->addAction(texto);
        a->setData(tag);
        return a;
    };
    FMiDuplicar = entrada(QStringLiteral("Duplicar esta etiqueta"), 1);
    FMiExcluir = entrada(QStringLiteral("Excluir esta etiqueta"), 2);
    FMenuMais->addSeparator();
    FMiHistorico = entrada(QStringLiteral("Voltar a uma versão anterior..."), 3);
    FMenuMais->addSeparator();
    FMiImportar = entrada(QStringLiteral("Importar etiqueta de um arquivo..."), 4);
    FMiExportar = entrada(QStringLiteral("Salvar uma cópia em arquivo (exportar)..."), 5);
    FMenuModelos = new QMenu(this);
    for (int i = 0; i < MODELOS().size(); ++i)
        FMenuModelos->addAction(MODELOS()[i].Nome)->setData(i);
}

// Runs the action before returning, so callers may capture locals by reference. A std::exception
// stops here, because Qt does not support exceptions that leave a slot. The caller carries on and
// gets no sign of the failure.
void TFEditorEtiqueta::guarda(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        MessageDlg(TextoDoErro(e), MsgKind::Error, MsgOk);
    }
}

// Handlers of change signals test FAtualizando first. The activated signal of a combo box comes
// only from a user's choice, so its handlers need no such test.
void TFEditorEtiqueta::conecta() {
    Ui::TFEditorEtiqueta& u = *ui_;
    connect(&FLogica, &EditorEtiqueta::mudou, this, &TFEditorEtiqueta::atualiza);
    auto clique = [this](QAbstractButton* b, std::function<void()> acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] {
            if (!FAtualizando) guarda(acao);
        });
    };
    connect(u.cbLayout, &QComboBox::activated, this,
            [this](int i) { guarda([&] { FLogica.cbLayoutChange(i); }); });
    // popup returns immediately; the choice arrives later through the menu's triggered signal
    // connected below.
    clique(u.btNovo, [this] {
        FMenuModelos->popup(ui_->btNovo->mapToGlobal(QPoint(0, ui_->btNovo->height())));
    });
    connect(FMenuModelos, &QMenu::triggered, this,
            [this](QAction* a) { ModeloClick(a->data().toInt()); });
    clique(u.btSalvar, [this] { FLogica.btSalvarClick(); });
    clique(u.btPrevia, [this] { FLogica.TestarImpressao(); });
    clique(u.btMais, [this] {
        FMenuMais->popup(ui_->btMais->mapToGlobal(QPoint(0, ui_->btMais->height())));
    });
    connect(FMenuMais, &QMenu::triggered, this,
            [this](QAction* a) { MaisClick(a->data().toInt()); });
    connect(FMenuHist, &QMenu::triggered, this, [this](QAction* a) {
        const int id = a->data().toInt();
        guarda([&] { FLogica.HistoricoClick(id); });
    });
    // close reaches reject through QDialog's close event, so this button, the title bar and Esc
    // all ask the same question about unsaved changes.
    clique(u.btFechar, [this] { close(); });
    clique(u.btConfig, [this] { FLogica.btConfigClick(); });
    clique(u.btCalibrar, [this] { FLogica.btCalibrarClick(); });

    // One handler serves all these boxes and sends the whole configuration again on each
    // keystroke, so the logic also receives half-typed or empty numbers.
    auto dimensao = [this] {
        if (!FAtualizando) guarda([this] { FLogica.DimAlterada(leConfig()); });
    };
    for (QLineEdit* e : {u.edNome, u.edLarg, u.edAlt, u.edCols, u.edMargEsq, u.edMargSup,
                         u.edDistCol, u.edDistLin, u.edPapelL, u.edPapelA, u.edCalibX, u.edCalibY})
        connect(e, &QLineEdit::textChanged, this, dimensao);
    connect(u.cbImpressora, &QComboBox::currentIndexChanged, this, dimensao);

    connect(u.edBusca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!FAtualizando) guarda([&] { FLogica.edBuscaChange(t); });
    });
    // Group rows store 0 as their data and a null item also gives 0, so the logic gets 0 when no
    // field was hit.
    connect(u.tvCampos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int dado = item ? item->data(0, Qt::UserRole).toInt() : 0;
        guarda([&] { FLogica.tvCamposDblClick(dado); });
    });
    clique(u.btAddTexto, [this] { FLogica.btAddTextoClick(); });
    clique(u.btAddBarras, [this] { FLogica.btAddBarrasClick(); });
    clique(u.btAddQR, [this] { FLogica.btAddQRClick(); });
    clique(u.btAddImagem, [this] { FLogica.btAddImagemClick(); });
    clique(u.btAddLinha, [this] { FLogica.btAddLinhaClick(); });
    clique(u.btAddCaixa, [this] { FLogica.btAddCaixaClick(); });
    clique(u.btDesfazer, [this] { FLogica.Desfazer(); });
    clique(u.btDuplicaItem, [this] { FLogica.DuplicarItem(); });
    clique(u.btExcluiItem, [this] { FLogica.ExcluirItem(); });
    clique(u.btFrente, [this] { FLogica.btFrenteClick(); });
    clique(u.btTras, [this] { FLogica.btTrasClick(); });
    connect(u.cbRegistro, &QComboBox::activated, this,
            [this](int i) { guarda([&] { FLogica.cbRegistroChange(i); }); });
    connect(u.tbZoom, &QSlider::valueChanged, this, [this](int v) {
        if (!FAtualizando) FLogica.setZoom(v);
    });
    connect(u.ckGrade, &QCheckBox::toggled, this, [this](bool v) {
        if (!FAtualizando) FLogica.setGrade(v);
    });
    connect(u.ckEncaixe, &QCheckBox::toggled, this, [this](bool v) {
        if (!FAtualizando) FLogica.setEncaixe(v);
    });
    conectaPropriedades();
}

// Each connection binds its Controle value, so the logic learns which control changed, while the
// values come from a full reading in propAlterada. A new property needs a connection here and a
// line in both lePropriedades and atualizaPropriedades.
void TFEditorEtiqueta::conectaPropriedades() {
    Ui::TFEditorEtiqueta& u = *ui_;
    auto texto = [this](QLineEdit* e, Controle c) {
        connect(e, &QLineEdit::textChanged, this, [this, c] { propAlterada(c); });
    };
    auto lista = [this](QComboBox* b, Controle c) {
        connect(b, &QComboBox::currentIndexChanged, this, [this, c] { propAlterada(c); });
    };
    auto marca = [this](QCheckBox* b, Controle c) {
        connect(b, &QCheckBox::toggled, this, [this, c] { propAlterada(c); });
    };
    texto(u.edX, Controle::edX);
    texto(u.edY, Controle::edY);
    texto(u.edL, Controle::edL);
    texto(u.edA, Controle::edA);
    lista(u.cbCampo, Controle::cbCampo);
    texto(u.edTexto, Controle::edTexto);
    texto(u.edPrefixo, Controle::edPrefixo);
    texto(u.edSufixo, Controle::edSufixo);
    lista(u.cbTipoBarras, Controle::cbTipoBarras);
    marca(u.ckMostraTexto, Controle::ckMostraTexto);
    texto(u.edArquivo, Controle::edArquivo);
    lista(u.cbFonte, Controle::cbFonte);
    // The size box is tracked by its text, since a typed size that is not in the list has no
    // index.
    connect(u.cbTamanho, &QComboBox::currentTextChanged, this,
            [this] { propAlterada(Controle::cbTamanho); });
    marca(u.ckNegrito, Controle::ckNegrito);
    marca(u.ckItalico, Controle::ckItalico);
    marca(u.ckQuebra, Controle::ckQuebra);
    lista(u.cbAlinha, Controle::cbAlinha);
    lista(u.cbFormato, Controle::cbFormato);
    marca(u.ckReduz, Controle::ckReduz);
    lista(u.cbRotacao, Controle::cbRotacao);
    lista(u.cbEspessura, Controle::cbEspessura);
    marca(u.ckBorda, Controle::ckBorda);
    lista(u.cbCondTipo, Controle::cbCondTipo);
    lista(u.cbCondCampo, Controle::cbCondCampo);
    connect(u.btCorFonte, &QPushButton::clicked, this,
            [this] { guarda([this] { FLogica.CorClick(0); }); });
    connect(u.btCorFundo, &QPushButton::clicked, this,
            [this] { guarda([this] { FLogica.CorClick(1); }); });
    connect(u.btSemFundo, &QPushButton::clicked, this,
            [this] { guarda([this] { FLogica.CorClick(2); }); });
    connect(u.btArquivo, &QPushButton::clicked, this,
            [this] { guarda([this] { FLogica.btArquivoClick(); }); });
}

// The test keeps a refill from feeding back: halfway through atualizaPropriedades the controls
// hold a mix of old and new values, which would otherwise reach the logic as an edit.
void TFEditorEtiqueta::propAlterada(Controle controle) {
    if (FAtualizando) return;
    guarda([&] { FLogica.PropAlterada(controle, lePropriedades()); });
}

// Runs without guarda, so a failure to open the store leaves here as an exception, which
// EtqAbrirEditor reports.
void TFEditorEtiqueta::Inicializa(TClientDataSet* dados, const QString& banco,
                                  const QString& biblioteca, int id) {
    FLogica.Inicializa(dados, banco, biblioteca, id);
}

void TFEditorEtiqueta::ModeloClick(int tag) {
    guarda([&] { FLogica.NovoDeModelo(tag); });
}

// The numbers are the ones stored in the menu entries by FormCreate, so a new entry needs a case
// here; unknown numbers are ignored.
void TFEditorEtiqueta::MaisClick(int tag) {
    switch (tag) {
        case 1:
            guarda([this] { FLogica.btDuplicarClick(); });
            break;
        case 2:
            guarda([this] { FLogica.btExcluirClick(); });
            break;
        case 3:
            btHistoricoClick();
            break;
        case 4:
            guarda([this] { FLogica.btImportarClick(); });
            break;
        case 5:
            guarda([this] { FLogica.btExportarClick(); });
            break;
        default:
            break;
    }
}

// An empty list opens no menu. Otherwise the entries are rebuilt, each carrying the version's id,
// which conecta's connection passes to HistoricoClick when the entry is chosen.
void TFEditorEtiqueta::btHistoricoClick() {
    guarda([this] {
        const TListaEtq versoes = FLogica.btHistoricoClick();
        if (versoes.isEmpty()) return;
        FMenuHist->clear();
        for (const TLinhaEtq& v : versoes) FMenuHist->addAction(v.texto)->setData(v.id);
        FMenuHist->popup(ui_->btMais->mapToGlobal(QPoint(0, ui_->btMais->height())));
    });
}

// pode starts false, so the window stays open when ConfirmaSaida returns false and also when it
// throws: an error cannot close the window over unsaved edits.
void TFEditorEtiqueta::reject() {
    bool pode = false;
    guarda([&] { pode = FLogica.ConfirmaSaida(); });
    if (pode) QDialog::reject();
}

TelaConfig TFEditorEtiqueta::leConfig() const {
    const Ui::TFEditorEtiqueta& u = *ui_;
    TelaConfig c;
    c.edNome = u.edNome->text();
    c.edLarg = u.edLarg->text();
    c.edAlt = u.edAlt->text();
    c.edCols = u.edCols->text();
    c.edMargEsq = u.edMargEsq->text();
    c.edMargSup = u.edMargSup->text();
    c.edDistCol = u.edDistCol->text();
    c.edDistLin = u.edDistLin->text();
    c.edPapelL = u.edPapelL->text();
    c.edPapelA = u.edPapelA->text();
    c.edCalibX = u.edCalibX->text();
    c.edCalibY = u.edCalibY->text();
    c.cbImpressora = u.cbImpressora->currentIndex();
    return c;
}

PainelProps TFEditorEtiqueta::lePropriedades() const {
    const Ui::TFEditorEtiqueta& u = *ui_;
    // Starts from the logic's present panel because the controls do not supply all of it:
    // visibility flags, captions, colours and combo item lists keep their values, and only the
    // editable values are overwritten.
    PainelProps p = FLogica.painel();
    p.edX = u.edX->text();
    p.edY = u.edY->text();
    p.edL = u.edL->text();
    p.edA = u.edA->text();
    p.cbCampo.indice = u.cbCampo->currentIndex();
    p.edTexto = u.edTexto->text();
    p.edPrefixo = u.edPrefixo->text();
    p.edSufixo = u.edSufixo->text();
    p.cbTipoBarras = u.cbTipoBarras->currentIndex();
    p.ckMostraTexto = u.ckMostraTexto->isChecked();
    p.edArquivo = u.edArquivo->text();
    p.cbFonte.indice = u.cbFonte->currentIndex();
    p.cbTamanho = u.cbTamanho->currentText();
    p.ckNegrito = u.ckNegrito->isChecked();
    p.ckItalico = u.ckItalico->isChecked();
    p.ckQuebra = u.ckQuebra->isChecked();
    p.cbAlinha = u.cbAlinha->currentIndex();
    p.cbFormato = u.cbFormato->currentIndex();
    p.cbRotacao = u.cbRotacao->currentIndex();
    p.cbEspessura = u.cbEspessura->currentIndex();
    p.ckBorda = u.ckBorda->isChecked();
    p.ckReduz = u.ckReduz->isChecked();
    p.cbCondTipo = u.cbCondTipo->currentIndex();
    p.cbCondCampo.indice = u.cbCondCampo->currentIndex();
    return p;
}

// partes is a set of bits, and each part set is copied in turn. The block must come first, since
// the steps below write to controls. Parts overlap: ptHabilitacao can also refresh the records,
// and ptPropriedades includes the geometry.
void TFEditorEtiqueta::atualiza(unsigned partes) {
    Bloqueio bloqueio(this, FAtualizando);
    Ui::TFEditorEtiqueta& u = *ui_;
    if (partes & ptLista) {
        QStringList nomes;
        for (const TLinhaEtq& l : FLogica.listaLayouts()) nomes << l.texto;
        poeLista(u.cbLayout, nomes, FLogica.indiceLista());
    }
    if (partes & ptConfig) atualizaConfig();
    if (partes & ptResumo) {
        u.btConfig->setText(FLogica.resumoConfig());
        u.pnConfigCorpo->setVisible(FLogica.configAberto());
    }
    if (partes & ptHabilitacao) atualizaHabilitacao();
    if (partes & ptModificado) {
        u.btSalvar->setText(FLogica.modificado() ? QStringLiteral("Salvar alterações")
                                                 : QStringLiteral("Salvar"));
        QFont f = u.btSalvar->font();
        f.setBold(FLogica.modificado());
        u.btSalvar->setFont(f);
    }
    if (partes & ptPropriedades) atualizaPropriedades();
    if (partes & ptGeometria) atualizaGeometria();
    if (partes & ptArvore) atualizaArvore();
    if (partes & ptRegistros) atualizaRegistros();
    if (partes & ptCanvas) {
        if (u.tbZoom->value() != FLogica.zoom()) u.tbZoom->setValue(FLogica.zoom());
        poeMarca(u.ckGrade, FLogica.grade());
        poeMarca(u.ckEncaixe, FLogica.encaixe());
        // resize repaints nothing when the size stays the same, so update asks for a repaint in
        // any case.
        u.pbCanvas->resize(FLogica.TamanhoDoCanvas());
        u.pbCanvas->update();
    }
    // Comes last because a disabled box refuses the focus, and ptHabilitacao in the same call may
    // only just have enabled it.
    if (partes & ptFocoNome) {
        u.edNome->setFocus(Qt::OtherFocusReason);
        u.edNome->selectAll();
    }
}

// The counterpart of leConfig: a new field has to appear in both and in the list of boxes in
// conecta, or it is lost in one direction.
void TFEditorEtiqueta::atualizaConfig() {
    Ui::TFEditorEtiqueta& u = *ui_;
    const TelaConfig& c = FLogica.config();
    poeTexto(u.edNome, c.edNome);
    poeTexto(u.edLarg, c.edLarg);
    poeTexto(u.edAlt, c.edAlt);
    poeTexto(u.edCols, c.edCols);
    poeTexto(u.edMargEsq, c.edMargEsq);
    poeTexto(u.edMargSup, c.edMargSup);
    poeTexto(u.edDistCol, c.edDistCol);
    poeTexto(u.edDistLin, c.edDistLin);
    poeTexto(u.edPapelL, c.edPapelL);
    poeTexto(u.edPapelA, c.edPapelA);
    poeTexto(u.edCalibX, c.edCalibX);
    poeTexto(u.edCalibY, c.edCalibY);
    poeLista(u.cbImpressora, FLogica.impressoras(), c.cbImpressora);
}

// With editing off, the empty page replaces the canvas and the editing controls are disabled. The
// layout list, btNovo, btMais and the import entry stay usable, so the user can still get to a
// layout.
void TFEditorEtiqueta::atualizaHabilitacao() {
    Ui::TFEditorEtiqueta& u = *ui_;
    const bool h = FLogica.edicaoHabilitada();
    u.stCanvas->setCurrentWidget(h ? u.pgCanvas : u.pgVazio);
    for (QWidget* w : std::initializer_list<QWidget*>{
             u.pgCanvas,   u.pnPaleta,      u.pnPropriedades, u.edNome,       u.edLarg,
             u.edAlt,      u.edCols,        u.edMargEsq,      u.edMargSup,    u.edDistCol,
             u.edDistLin,  u.edPapelL,      u.edPapelA,       u.cbImpressora, u.edCalibX,
             u.edCalibY,   u.btCalibrar,    u.btSalvar,       u.btPrevia,     u.btConfig,
             u.btDesfazer, u.btDuplicaItem, u.btExcluiItem,   u.btFrente,     u.btTras,
             u.cbRegistro})
        w->setEnabled(h);
    for (QAction* a : {FMiDuplicar, FMiExcluir, FMiHistorico, FMiExportar}) a->setEnabled(h);
    FMiImportar->setEnabled(true);
    u.lblVazio->setVisible(!h);
    if (h) atualizaRegistros();  // the record browser keeps its own enabled state
}

void TFEditorEtiqueta::atualizaGeometria() {
    Ui::TFEditorEtiqueta& u = *ui_;
    const PainelProps& p = FLogica.painel();
    poeTexto(u.edX, p.edX);
    poeTexto(u.edY, p.edY);
    poeTexto(u.edL, p.edL);
    poeTexto(u.edA, p.edA);
}

// Decides first which rows the selected item shows, then fills the values, even in hidden rows.
// lePropriedades reads hidden controls too, so an old value left in one would be carried into the
// next item.
void TFEditorEtiqueta::atualizaPropriedades() {
    Ui::TFEditorEtiqueta& u = *ui_;
    const PainelProps& p = FLogica.painel();
    u.lblItemTitulo->setText(p.lblItemTitulo);
    u.lblDica->setText(p.dicaCanvas);
    u.lblDicaVazia->setVisible(!p.temSelecao);
    u.pnGeometria->setVisible(p.temSelecao);
    u.pcProps->setVisible(p.temSelecao);
    atualizaGeometria();
    u.grpConteudo->setVisible(p.grpConteudo);
    u.rwCampo->setVisible(p.vCampo);
    u.rwTexto->setVisible(p.vTexto);
    u.rwPrefixoSufixo->setVisible(p.vPrefixoSufixo);
    u.grpBarras->setVisible(p.grpBarras);
    u.grpImagem->setVisible(p.grpImagem);
    u.lblSemConteudo->setVisible(p.lblSemConteudo);
    u.grpFonte->setVisible(p.grpFonte);
    u.rwFormato->setVisible(p.vFormato);
    u.rwRotacao->setVisible(p.vRotacao);
    u.ckBorda->setVisible(p.vBorda);
    u.rwEspessura->setVisible(p.vEspessura);
    u.rwCorTexto->setVisible(p.vCorTexto);
    u.btCorFonte->setText(p.btCorTexto);
    u.rwFundo->setVisible(p.vFundo);
    u.ckReduz->setVisible(p.vReduz);
    u.rwCondCampo->setVisible(p.vCondCampo);

    poeLista(u.cbCampo, p.cbCampo.itens, p.cbCampo.indice);
    poeTexto(u.edTexto, p.edTexto);
    poeTexto(u.edPrefixo, p.edPrefixo);
    poeTexto(u.edSufixo, p.edSufixo);
    if (u.cbTipoBarras->currentIndex() != p.cbTipoBarras)
        u.cbTipoBarras->setCurrentIndex(p.cbTipoBarras);
    poeMarca(u.ckMostraTexto, p.ckMostraTexto);
    poeTexto(u.edArquivo, p.edArquivo);
    u.edArquivo->setEnabled(p.arquivoHabilitado);
    u.btArquivo->setEnabled(p.arquivoHabilitado);
    poeLista(u.cbFonte, p.cbFonte.itens, p.cbFonte.indice);
    if (u.cbTamanho->currentText() != p.cbTamanho) u.cbTamanho->setEditText(p.cbTamanho);
    poeMarca(u.ckNegrito, p.ckNegrito);
    poeMarca(u.ckItalico, p.ckItalico);
    poeMarca(u.ckQuebra, p.ckQuebra);
    for (auto [combo, indice] : {std::pair{u.cbAlinha, p.cbAlinha},
                                 {u.cbFormato, p.cbFormato},
                                 {u.cbRotacao, p.cbRotacao},
                                 {u.cbEspessura, p.cbEspessura},
                                 {u.cbCondTipo, p.cbCondTipo}})
        if (combo->currentIndex() != indice) combo->setCurrentIndex(indice);
    poeMarca(u.ckBorda, p.ckBorda);
    poeMarca(u.ckReduz, p.ckReduz);
    poeCor(u.shCorFonte, p.corFonte);
    poeCor(u.shCorFundo, p.corFundo);
    poeLista(u.cbCondCampo, p.cbCondCampo.itens, p.cbCondCampo.indice);
}

// Rebuilds the whole tree. clear deletes the old items, so no pointer to one may be kept across a
// refill; expandido tells which groups to open again.
void TFEditorEtiqueta::atualizaArvore() {
    QTreeWidget* tv = ui_->tvCampos;
    tv->clear();
    for (const NoPaleta& grupo : FLogica.arvore()) {
        auto* g = new QTreeWidgetItem(tv, QStringList{grupo.rotulo});
        g->setData(0, Qt::UserRole, 0);
        // Without the drag flag a group heading cannot be dragged; only the fields below it can.
        g->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (const NoPaleta& campo : grupo.filhos) {
            auto* c = new QTreeWidgetItem(g, QStringList{campo.rotulo});
            c->setData(0, Qt::UserRole, campo.dado);
            c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
        g->setExpanded(grupo.expandido);
    }
}

// The box is usable only when the record list allows it and editing is on; atualizaHabilitacao
// relies on this to correct the state it has just set.
void TFEditorEtiqueta::atualizaRegistros() {
    const RegistrosPrevia& r = FLogica.registros();
    poeLista(ui_->cbRegistro, r.linhas, r.indice);
    ui_->cbRegistro->setEnabled(r.habilitado && FLogica.edicaoHabilitada());
}

// exec blocks until the window closes, and the id is read while janela still exists. An exception
// destroys the window first, so the message appears after it is gone.
int EtqAbrirEditor(TClientDataSet* dados, const QString& banco, const QString& biblioteca, int id) {
    int resultado = 0;
    try {
        TFEditorEtiqueta janela(QApplication::activeWindow());
        janela.Inicializa(dados, banco, biblioteca, id);
        janela.exec();
        resultado = janela.IdSelecionado();
    } catch (const std::exception& e) {
        MessageDlg(
            QStringLiteral("Não foi possível abrir o editor de etiquetas.\r\n") + TextoDoErro(e),
            MsgKind::Error, MsgOk);
        resultado = 0;
    }
    return resultado;
}

}  // namespace zefra
