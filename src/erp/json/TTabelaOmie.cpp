/*
 * Turns ERP records of varying shape into rows over one growing set of text columns, then moves
 * them into a client dataset. NovaLinha walks a record's members, Achata and the special cases for
 * lists reduce them to key and text, and SetValor stores each text, creating its column when the
 * key is new. Rows address values by column index, so columns are only ever appended. Names,
 * lengths and shared values are kept in parallel lists that must grow together. PreencheDataSet
 * comes last, because field sizes depend on the longest value of all rows.
 */
#include "erp/json/TTabelaOmie.h"

#include "erp/json/OmieAcesso.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"

namespace zefra {

namespace {
constexpr int kMaxNome = 31;
constexpr int kMaxTexto = 4000;
constexpr int kMinTexto = 20;
// Values a column shares at most, and the longest value shared.
constexpr qsizetype kMaxComuns = 2048;
// Longer texts are stored without a lookup, which spares hashing them.
constexpr qsizetype kMaxComum = 64;
}  // namespace

QString fNomeCampo(const QString& chave) {
    QString nome(chave.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < chave.size(); ++i) {
        const char16_t c = chave[i].unicode();
        // Only ASCII letters and digits pass, so an accented letter is replaced too: "preço"
        // becomes "pre_o". Different keys can therefore give the same name, which coluna resolves.
        const bool keep = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                          (c >= u'0' && c <= u'9') || c == u'_';
        nome[i] = keep ? QChar(c) : QLatin1Char('_');
    }
    if (nome.isEmpty()) nome = QStringLiteral("campo");
    if (nome[0] >= QLatin1Char('0') && nome[0] <= QLatin1Char('9')) nome.prepend(QLatin1Char('c'));
    // Cut after the "c" is put in front, so that letter counts towards the limit.
    return nome.left(kMaxNome);
}

QString fPrefixo(const QString& chave) {
    // The whole key is compared, so the short form applies only where that name is the entire path
    // so far. It leaves 21 of the 31 characters for the member's part instead of 9.
    return chave.compare(QLatin1String("recomendacoes_fiscais"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("recfiscal")
               : chave;
}

std::optional<QString> TLinhaOmie::valor(const QString& coluna) const {
    const int i = tabela_ ? tabela_->IndiceCampo(coluna) : -1;
    // A row is only as long as the last column it was given, while later records can add columns
    // to the table. The length check is needed because valorNaColuna does not check its index.
    if (i < 0 || i >= tamanho()) return std::nullopt;
    return valorNaColuna(i);
}

QString fLinhaValor(const TLinhaOmie& linha, const QString& coluna) {
    return linha.valor(coluna).value_or(QString());
}

int TTabelaOmie::Tamanho(const QString& coluna) const {
    const int i = IndiceCampo(coluna);
    return i >= 0 ? tamanhos_[static_cast<size_t>(i)] : 0;
}

int TTabelaOmie::coluna(const QString& chave) {
    // Keys are matched with case, field names without. "Codigo" and "codigo" are thus two columns,
    // the second named "codigo_2".
    if (const auto found = mapa_.constFind(chave); found != mapa_.constEnd()) return *found;
    const QString base = fNomeCampo(chave);
    QString nome = base;
    for (int n = 2; indiceCampos_.contains(nome.toCaseFolded()); ++n) {
        const QString sufixo = QStringLiteral("_%1").arg(n);
        // The base is shortened to make room for the suffix: a 31-character name keeps 29
        // characters before "_2". Cutting after adding it would drop the suffix and the loop would
        // never find a free name.
        nome = base.left(kMaxNome - sufixo.size()) + sufixo;
    }
    const int indice = static_cast<int>(campos_.size());
    campos_.append(nome);
    indiceCampos_.insert(nome.toCaseFolded(), indice);
    tamanhos_.push_back(0);
    // Starts as an empty set, which means sharing is on; an empty optional would mean it is off.
    comuns_.emplace_back(std::in_place);
    mapa_.insert(chave, indice);
    return indice;
}

QString TTabelaOmie::comum(int coluna, const QString& valor) {
    auto& comuns = comuns_[static_cast<size_t>(coluna)];
    if (!comuns || valor.size() > kMaxComum) return valor;
    // Returns the copy stored earlier. QString shares its buffer between copies, so the row holds
    // a reference to that text and the newly parsed one can be freed.
    if (const auto visto = comuns->constFind(valor); visto != comuns->constEnd()) return *visto;
    // The 2,049th different value ends sharing for this column for good. Rows filled before keep
    // their texts, since each holds its own reference.
    if (comuns->size() >= kMaxComuns) {
        comuns.reset();  // a column of codes and names: nothing to share
        return valor;
    }
    comuns->insert(valor);
    return valor;
}

void TTabelaOmie::SetValor(TLinhaOmie& linha, const QString& chave, const QString& valor) {
    const int i = coluna(chave);
    // Both lists grow together. Writing column 5 to a row of length 3 makes it 6 long, with
    // columns 3 and 4 marked absent.
    if (linha.tamanho() <= i) {
        linha.valores_.resize(static_cast<size_t>(i) + 1);
        linha.presentes_.resize(static_cast<size_t>(i) + 1);
    }
    linha.valores_[static_cast<size_t>(i)] = comum(i, valor);
    linha.presentes_[static_cast<size_t>(i)] = true;
    int& tamanho = tamanhos_[static_cast<size_t>(i)];
    // Only ever raised: when the same key is written twice the later text wins, but the length of
    // a longer earlier one stays.
    if (valor.size() > tamanho) tamanho = static_cast<int>(valor.size());
}

// Calls itself for nested values, lengthening the key on the way down. A null still makes a column
// with an empty text, whereas an empty object or an empty array makes none.
void TTabelaOmie::Achata(const QString& chave, const JsonValue* valor, TLinhaOmie& linha) {
    if (!valor || valor->isNull()) {
        SetValor(linha, chave, QString());
        return;
    }
    if (valor->isObject()) {
        const QString pai = fPrefixo(chave) + QLatin1Char('_');
        for (int i = 0; i < valor->size(); ++i) Achata(pai + valor->name(i), &valor->at(i), linha);
        return;
    }
    if (valor->isArray()) {
        QString juntos;
        for (int i = 0; i < valor->size(); ++i) {
            const JsonValue& elemento = valor->at(i);
            if (elemento.isObject() || elemento.isArray()) {
                // The position counts all elements, scalars included. Under key k, ["x", {"a":
                // "y"}, "z"] gives k_2_a = "y" and k = "x; z".
                Achata(chave + QLatin1Char('_') + QString::number(i + 1), &elemento, linha);
            } else {
                if (!juntos.isEmpty()) juntos += QStringLiteral("; ");
                juntos += elemento.text();
            }
        }
        if (!juntos.isEmpty()) SetValor(linha, chave, juntos);
        return;
    }
    SetValor(linha, chave, valor->text());
}

// An item named Cor with content Azul gives carac_Cor = "Azul", caract_1_nome = "Cor" and
// caract_1_conteudo = "Azul", and adds "Cor: Azul" to the joined text. The joined text and the
// count are written even for an empty list, as "" and "0".
void TTabelaOmie::Caracteristicas(const JsonValue& lista, TLinhaOmie& linha) {
    int n = 0;
    QString juntos;
    for (const JsonValue& item : lista.items()) {
        if (!item.isObject()) continue;
        QString nome = fJStr(&item, QStringLiteral("cNomeCaract"));
        QString conteudo = fJStr(&item, QStringLiteral("cConteudo"));
        // Without a name under the first pair of members, both name and content are read from the
        // second pair, so the two never mix.
        if (nome.isEmpty()) {
            nome = fJStr(&item, QStringLiteral("campo"));
            conteudo = fJStr(&item, QStringLiteral("conteudo"));
        }
        if (!juntos.isEmpty()) juntos += QStringLiteral(" - ");
        juntos += nome + QStringLiteral(": ") + conteudo;
        // An item without a name gets no column of its own but still takes a number and a place in
        // the joined text.
        if (!nome.isEmpty()) SetValor(linha, QStringLiteral("carac_") + nome, conteudo);
        ++n;
        SetValor(linha, QStringLiteral("caract_%1_nome").arg(n), nome);
        SetValor(linha, QStringLiteral("caract_%1_conteudo").arg(n), conteudo);
    }
    SetValor(linha, QStringLiteral("caracteristicas"), juntos);
    SetValor(linha, QStringLiteral("qtde_caract"), QString::number(n));
}

void TTabelaOmie::Tags(const JsonValue& lista, TLinhaOmie& linha) {
    QString tags;
    // The separator follows each tag, the last one included: tags A and B give "A; B; ".
    for (const JsonValue& item : lista.items())
        if (item.isObject()) tags += fJStr(&item, QStringLiteral("tag")) + QStringLiteral("; ");
    SetValor(linha, QStringLiteral("tag"), tags);
}

void TTabelaOmie::AdicionaCampos(TLinhaOmie& linha, const JsonValue& objeto) {
    if (!objeto.isObject()) return;
    for (int i = 0; i < objeto.size(); ++i) {
        const QString& nome = objeto.name(i);
        const JsonValue& valor = objeto.at(i);
        // These special cases need an array; a member of the same name with another type is
        // flattened like any other.
        if (valor.isArray() &&
            nome.compare(QLatin1String("caracteristicas"), Qt::CaseInsensitive) == 0) {
            Caracteristicas(valor, linha);
        } else if (valor.isArray() &&
                   nome.compare(QLatin1String("tags"), Qt::CaseInsensitive) == 0) {
            Tags(valor, linha);
        } else {
            Achata(nome, &valor, linha);
            // The count comes on top of the flattened elements. An empty array yields "0" here
            // although Achata made no column for it.
            if (valor.isArray() && nome.compare(QLatin1String("imagens"), Qt::CaseInsensitive) == 0)
                SetValor(linha, QStringLiteral("qtde_imagens"), QString::number(valor.size()));
        }
    }
}

std::unique_ptr<TLinhaOmie> TTabelaOmie::NovaLinha(const JsonValue& registro) {
    // The constructor is private and open to this class as a friend, so std::make_unique could not
    // call it.
    std::unique_ptr<TLinhaOmie> linha(new TLinhaOmie(this));
    linha->valores_.reserve(static_cast<size_t>(campos_.size()));
    linha->presentes_.reserve(static_cast<size_t>(campos_.size()));
    AdicionaCampos(*linha, registro);
    return linha;
}

void TTabelaOmie::PreencheDataSet(TClientDataSet& dataSet, const QStringList& primeirosCampos) {
    // Gives an empty result its fields, so code that reads them by name still finds them. The
    // names are used as given, without fNomeCampo, and one repeated in another case is skipped.
    if (campos_.isEmpty()) {
        for (const QString& nome : primeirosCampos) {
            if (indiceCampos_.contains(nome.toCaseFolded())) continue;
            indiceCampos_.insert(nome.toCaseFolded(), static_cast<int>(campos_.size()));
            campos_.append(nome);
            tamanhos_.push_back(0);
            comuns_.emplace_back();
        }
    }
    dataSet.Close();
    dataSet.FieldDefs().Clear();
    for (int i = 0; i < campos_.size(); ++i) {
        const int tamanho = tamanhos_[static_cast<size_t>(i)];
        // A longest value of 12 gives a field of 20, one of 4,000 a field of 4,000, and 4,001 a
        // memo.
        if (tamanho > kMaxTexto)
            dataSet.FieldDefs().Add(campos_[i], ftWideMemo);
        else
            dataSet.FieldDefs().Add(campos_[i], ftWideString, std::max(tamanho, kMinTexto));
    }
    dataSet.CreateDataSet();
    const ControlesDesligados desligados(dataSet);
    // The list must hold no null pointers, as each row is read without a check. Field definitions
    // were added in column order, so a row's index is also the field index. Absent columns are not
    // assigned, while a JSON null is assigned as an empty text.
    for (auto& linha : linhas_) {
        dataSet.Append();
        for (int i = 0; i < linha->tamanho(); ++i)
            if (linha->presentes_[static_cast<size_t>(i)])
                dataSet.Fields(i).setAsString(linha->valores_[static_cast<size_t>(i)]);
        dataSet.Post();
        linha.reset();  // its texts now live in the dataset
    }
    // Removes the pointers emptied above. The columns stay, so a second call would define the same
    // fields with no rows.
    linhas_.clear();
    dataSet.First();
}

}  // namespace zefra
