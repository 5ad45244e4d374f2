#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace zefra {

class TClientDataSet;

// The print rows of the label window: one row of CDSPrint per label, built
// from the item rows, the choices of the bottom panel and the settings tab,
// and the header and company boxes as they stand when the user prints. Plain
// functions over datasets and values, so tests and the benchmark drive them
// without a window; the clock is the program's (appClock).

// The window's choices that the print rows read.
struct TOpcoesEtq {
    QString layout;                  // text of cbLayout
    bool naoImprimirPreco = false;   // ckNOTpreco
    bool naoImprimirBarras = false;  // ckNOTbarras
    int volumes = 0;                 // cbVolumes index
    QString textoFixo;               // eTextoFixo
    int parcela = 0;                 // cbParcela index
    QString parcelas;                // ePARCELAS
    QString parcelasTexto;           // ePARCELAS_texto
    bool usaVlrTabela = false;       // ckUsaVlrTabela
    QString moeda;                   // eMOEDA
    bool mascTab = false;            // ckMascTab
    bool valorTabela = false;        // ckValorTabela
    bool casasDecimais = false;      // ckCasasDecimais
    bool criaEAN = false;            // ckCFGcriaEAN
};

// The header and company boxes of the window at print time, by control name
// ("entPEDIDO", "eEMPCep", "entVOLUMES"...). A box not set reads empty.
class TCabecalhoEtq {
public:
    QString operator()(const QString& caixa) const { return caixas_.value(caixa); }
    void set(const QString& caixa, const QString& texto) { caixas_.insert(caixa, texto); }
    // Every box the print rows read, so the window can take its snapshot.
    static const QStringList& Caixas();

private:
    QHash<QString, QString> caixas_;
};

// What one print run starts from.
struct TEntradaEtq {
    TClientDataSet* produtos = nullptr;  // the item rows, in their order and filter
    TClientDataSet* parcelas = nullptr;  // the loaded order's instalments (may be closed)
    TOpcoesEtq opcoes;
    TCabecalhoEtq cabecalho;
};

// The four item list texts of a run (AUX_c1 to AUX_c4).
struct TListasEtq {
    QString c1, c2, c3, c4;
};

// Re-creates `print` and `especial` empty and fills them: one row per label
// of every item row with labels (or one volume row per volume on a "TRANSP"
// layout), instalment texts on a "CARNE" layout, label pairs on a "dupla"
// layout. Both datasets end on their first row. Returns the number of print
// rows; 0 means there was nothing to print. Throws EZefra (a dataset or
// conversion failure while a row is filled); the rows made until then stay.
int pGerarEtiqueta(const TEntradaEtq& entrada, TClientDataSet& print, TClientDataSet& especial);

// Fills the company, header and fixed fields of the print row being appended
// in `print` (it does not post): each copy on its own, so a box that cannot be
// read (a document total that is no number) leaves only its own field empty.
// `numero` is the label number within its item, or the volume number; the
// volume pair is written in volume modes 0 and 4 only.
void pIncluirDadosEntrega(TClientDataSet& print, const TCabecalhoEtq& cabecalho,
                          const TOpcoesEtq& opcoes, const TListasEtq& listas, int numero);

// The company postal code as labels print it: eight digits with "-" after the
// fifth ("01000-000"); the text trimmed when it holds no digit or too big a number.
QString fCepEmpresa(const QString& texto);

}  // namespace zefra
