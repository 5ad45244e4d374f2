#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "labels/LayoutEtq.h"

namespace zefra {

class TClientDataSet;

// A node of the field palette: a group (data 0) or a field (data = its
// index in the field list + 1).
struct NoPaleta {
    QString rotulo;
    int dado = 0;
    bool expandido = false;
    QList<NoPaleta> filhos;
    bool operator==(const NoPaleta&) const = default;
};

// The record browser "Produto usado na prévia:".
struct RegistrosPrevia {
    QStringList linhas;
    int indice = -1;
    bool habilitado = false;
};

// The fields a layout editor offers and the values its preview shows: the
// catalogue's fields the caller's data has (all of them without data), the
// data's other fields, their sample or real values and print conditions for
// the chosen record. The caller's dataset is not owned; its cursor moves to
// the preview record.
class CamposEditor {
public:
    static constexpr int kMaxRegistros = 500;

    explicit CamposEditor(TClientDataSet* dados = nullptr);

    TClientDataSet* dados() const { return dados_; }
    void setDados(TClientDataSet* dados) { dados_ = dados; }
    // Builds the field list from the catalogue and the caller's data.
    void MontaCampos();
    const QList<TCampoEtq>& campos() const { return campos_; }
    // The field of that name (letter case ignored), or -1.
    int IndiceDoCampo(const QString& nome) const;
    bool CampoExiste(const QString& nome) const { return IndiceDoCampo(nome) >= 0; }
    // The field's caption, or the name itself when it is not in the list.
    QString RotuloDoCampo(const QString& nome) const;
    // The palette: groups in order of first appearance, fields whose caption
    // or name holds the trimmed search text (letter case ignored); every
    // group expanded while searching, only the first one otherwise.
    QList<NoPaleta> PreencheArvore(const QString& busca) const;

    // The value a field item shows: the preview record's text, else the
    // catalogue's sample, else "[" + name + "]"; then formatted by the
    // format code (a value that does not convert stays as it is).
    QString ValorExemplo(const QString& nome, int formato) const;
    // The preview record's text of the field (even when empty), or the
    // catalogue's sample without data; no formatting.
    QString ValorBruto(const QString& nome) const;
    // Whether the item prints for the preview record.
    bool CondicaoAtendida(const TItemEtq& item) const;
    // EtqFatorLargura, measured once per typeface and weight.
    double FatorFonte(const QString& fonte, bool negrito);

    // The record browser's lines (at most 500), the first one chosen.
    RegistrosPrevia PreencheRegistros();
    // Moves the caller's dataset to the chosen record (index from 0).
    void PosicionaRegistro(int indice);
    int RegIdx() const { return regIdx_; }
    // The caller's data is there, open and not empty.
    bool DadosUsaveis() const;

private:
    // The text of the field in the current record, when the data is usable
    // and has it.
    bool textoDoRegistro(const QString& nome, QString& texto) const;

    TClientDataSet* dados_;
    QList<TCampoEtq> campos_;
    QHash<QString, double> fatores_;
    int regIdx_ = 0;
};

}  // namespace zefra
