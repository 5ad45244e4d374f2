/*
 * Supplies a layout editor with its field list, palette tree, sample values and preview records.
 * MontaCampos() fills campos_, on which the lookups and the palette work, and has to run again
 * after setDados() for the list to follow the new data. Values come from the dataset's current
 * record, falling back to the catalogue's samples, so PosicionaRegistro() decides what later value
 * and condition calls return. Without usable data the preview still works, on samples alone.
 */
#include "labels/editor/CamposEditor.h"

#include "labels/CatalogoEtq.h"
#include "labels/EtqFonte.h"
#include "labels/LayoutLimites.h"
#include "labels/LayoutTexto.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

namespace zefra {

namespace {

// Types not listed here are treated as text.
TTipoCampoEtq tipoDoDado(TFieldType tipo) {
    switch (tipo) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
        case ftLargeint:
            return tcInteiro;
        case ftFloat:
        case ftCurrency:
        case ftBCD:
            return tcNumero;
        case ftDate:
        case ftDateTime:
            return tcData;
        default:
            return tcTexto;
    }
}

QString formataNumero(const QString& valor, const QString& padrao, const QString& antes = {}) {
    const std::optional<double> n = TryStrToFloat(valor);
    // A text that is not a number comes back without the prefix too: "abc" as money stays "abc",
    // not "R$ abc".
    if (!n) return valor;
    return antes + FormatFloat(padrao, *n);
}

}  // namespace

CamposEditor::CamposEditor(TClientDataSet* dados) : dados_(dados) {}

void CamposEditor::MontaCampos() {
    campos_.clear();
    CatalogoGarante();
    for (const TCampoEtq& c : gCatalogo()) {
        if (CampoOculto(c.Nome)) continue;
        // With data, a catalogue field is offered just when the dataset has it.
        if (!dados_ || dados_->FindField(c.Nome)) campos_.append(c);
    }
    if (!dados_) return;
    for (int i = 0; i < dados_->FieldCount(); ++i) {
        const TField& f = dados_->Fields(i);
        const QString nome = f.FieldName();
        TCampoEtq noCatalogo;
        // Catalogue fields were handled by the first loop, so skipping them here prevents
        // duplicates. Hidden and blob fields are not offered.
        if (BuscaCatalogo(nome, noCatalogo) || CampoOculto(nome) || f.DataType() == ftBlob)
            continue;
        // A layout keeps only field names a report can refer to.
        if (!NomeDeCampoValido(nome)) continue;
        TCampoEtq c;
        c.Nome = nome;
        // A label that differs from the field name by letter case alone counts as no label.
        const QString rotulo = f.DisplayLabel();
        c.Rotulo =
            !rotulo.isEmpty() && rotulo.compare(nome, Qt::CaseInsensitive) != 0 ? rotulo : nome;
        c.Grupo = QStringLiteral("Outros campos");
        c.Tipo = tipoDoDado(f.DataType());
        campos_.append(c);
    }
}

int CamposEditor::IndiceDoCampo(const QString& nome) const {
    if (nome.isEmpty()) return -1;
    for (int i = 0; i < campos_.size(); ++i)
        if (campos_[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString CamposEditor::RotuloDoCampo(const QString& nome) const {
    const int i = IndiceDoCampo(nome);
    return i >= 0 ? campos_[i].Rotulo : nome;
}

QList<NoPaleta> CamposEditor::PreencheArvore(const QString& busca) const {
    const QString filtro = busca.trimmed();
    QList<NoPaleta> grupos;
    for (int i = 0; i < campos_.size(); ++i) {
        const TCampoEtq& c = campos_[i];
        if (!filtro.isEmpty() && !c.Rotulo.contains(filtro, Qt::CaseInsensitive) &&
            !c.Nome.contains(filtro, Qt::CaseInsensitive))
            continue;
        // Groups match without regard to letter case and keep the spelling of their first field.
        auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const NoPaleta& g) {
            return g.rotulo.compare(c.Grupo, Qt::CaseInsensitive) == 0;
        });
        if (grupo == grupos.end()) {
            grupos.append(NoPaleta{c.Grupo, 0, false, {}});
            // append() may move the list's storage, so the old iterator cannot be used and is
            // taken again.
            grupo = grupos.end() - 1;
        }
        // The number refers to campos_, not to the filtered result, so it means the same field
        // during a search: campos_[4] is always 5. The +1 keeps 0 free for groups. Rebuilding the
        // list makes old numbers stale.
        grupo->filhos.append(NoPaleta{c.Rotulo, i + 1, false, {}});
    }
    for (int g = 0; g < grupos.size(); ++g) grupos[g].expandido = !filtro.isEmpty() || g == 0;
    return grupos;
}

bool CamposEditor::DadosUsaveis() const {
    return dados_ && dados_->Active() && !dados_->IsEmpty();
}

// On false, texto is left untouched. True can come with an empty text, a difference ValorBruto()
// relies on.
bool CamposEditor::textoDoRegistro(const QString& nome, QString& texto) const {
    if (!DadosUsaveis() || nome.isEmpty()) return false;
    const TField* f = dados_->FindField(nome);
    if (!f) return false;
    texto = f->AsString();
    return true;
}

QString CamposEditor::ValorExemplo(const QString& nome, int formato) const {
    if (nome.trimmed().isEmpty()) return QString();  // prints only its prefix and suffix
    QString v;
    // The result is ignored on purpose of the next test: a missing field and an empty one both
    // leave v empty and fall back to the sample.
    textoDoRegistro(nome, v);
    if (v.isEmpty()) {
        TCampoEtq c;
        if (BuscaCatalogo(nome, c)) v = c.Exemplo;
    }
    if (v.isEmpty()) return QLatin1Char('[') + nome + QLatin1Char(']');
    switch (formato) {
        case fmNumero2:
            return formataNumero(v, QStringLiteral("#,##0.00"));
        case fmMoeda:
            return formataNumero(v, QStringLiteral("#,##0.00"), QStringLiteral("R$ "));
        case fmInteiro:
            return formataNumero(v, QStringLiteral("#,##0"));
        case fmData:
            if (const std::optional<QDate> d = TryStrToDate(v))
                return FormatDateTime(QStringLiteral("dd/mm/yyyy"), *d);
            return v;
        case fmNumero3:
            return formataNumero(v, QStringLiteral("#,##0.000"));
        default:
            return v;
    }
}

QString CamposEditor::ValorBruto(const QString& nome) const {
    QString v;
    // An empty field of a real record is returned as empty and not replaced by a sample, so that
    // conditions test what the record holds.
    if (textoDoRegistro(nome, v)) return v;
    TCampoEtq c;
    return BuscaCatalogo(nome, c) ? c.Exemplo : QString();
}

bool CamposEditor::CondicaoAtendida(const TItemEtq& item) const {
    // A condition without a field cannot be tested, so the item prints.
    if (item.CondTipo == ctSempre || item.CondCampo.isEmpty()) return true;
    // Trimmed, so a field holding just spaces counts as empty.
    const QString v = ValorBruto(item.CondCampo).trimmed();
    switch (item.CondTipo) {
        case ctPreenchido:
            return !v.isEmpty();
        case ctVazio:
            return v.isEmpty();
        case ctMaiorQueZero: {
            const std::optional<double> n = TryStrToFloat(v);
            // Text that does not convert fails the condition: "2" prints, while "0", "-1" and
            // "abc" do not.
            return n && *n > 0;
        }
        default:
            return true;
    }
}

double CamposEditor::FatorFonte(const QString& fonte, bool negrito) {
    // The weight is part of the key, so bold and regular of one typeface have separate entries.
    // Entries stay for the life of this object.
    const QString chave = fonte + QLatin1Char('|') + BoolTxt(negrito);
    auto it = fatores_.constFind(chave);
    if (it == fatores_.constEnd()) it = fatores_.insert(chave, EtqFatorLargura(fonte, negrito));
    return it.value();
}

RegistrosPrevia CamposEditor::PreencheRegistros() {
    RegistrosPrevia r;
    regIdx_ = 0;
    // Without data the browser shows one fixed line and is disabled, yet index 0 stays selected.
    if (!DadosUsaveis()) {
        r.linhas << QStringLiteral("(dados de exemplo)");
        r.indice = 0;
        r.habilitado = false;
        return r;
    }
    const TField* codigo = dados_->FindField(QStringLiteral("PROcodigo"));
    const TField* descricao = dados_->FindField(QStringLiteral("PROdescricao"));
    dados_->First();
    // Line numbers start at 1 while record indexes start at 0. Code 15 with description "Arroz" in
    // the first record gives "1 - 15 - Arroz"; with neither field the line is "1 - registro 1".
    for (int n = 1; n <= kMaxRegistros && !dados_->Eof(); ++n) {
        QString linha = QString::number(n) + QStringLiteral(" - ");
        if (codigo) linha += codigo->AsString();
        if (codigo && descricao) linha += QStringLiteral(" - ");
        if (descricao) linha += descricao->AsString().left(40);
        if (!codigo && !descricao) linha += QStringLiteral("registro ") + QString::number(n);
        r.linhas << linha;
        dados_->Next();
    }
    r.habilitado = true;
    r.indice = 0;
    // The loop left the cursor after the last listed record; this returns it to the first,
    // matching r.indice.
    PosicionaRegistro(0);
    return r;
}

void CamposEditor::PosicionaRegistro(int indice) {
    // Kept even without usable data; a negative index, as from an empty choice, becomes 0.
    regIdx_ = std::max(indice, 0);
    if (!DadosUsaveis()) return;
    // MoveBy() is relative, so the cursor must start from the first record for the index to be a
    // position in the dataset.
    dados_->First();
    dados_->MoveBy(regIdx_);
}

}  // namespace zefra
