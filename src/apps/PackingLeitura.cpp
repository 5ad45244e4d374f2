// The reads of the packing check: each scan is matched against the order's
// lines, booked on the first line that still needs reads and added to the
// volume list under the current volume number.
#include <QSet>

#include "apps/PackingLogic.h"
#include "core/UFuncoes.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// A whole number typed in a field; `padrao` for an empty or other text.
int fInteiroDigitado(const QString& texto, int padrao) {
    // Spaces around the number are ignored, so " 3 " gives 3. Text such as "2,5" or a number too
    // large for an int fails the conversion and gives the default.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : padrao;
}

int lidos(const TClientDataSet& itens) {
    return itens.FieldByName(QStringLiteral("quantidade_lido")).AsInteger();
}

int esperados(const TClientDataSet& itens) {
    return itens.FieldByName(QStringLiteral("qtd_esperada")).AsInteger();
}

// The scan may carry either the product code or the EAN. The match is exact, including letter
// case.
bool coincide(const TClientDataSet& itens, const QString& codigo) {
    return itens.FieldByName(QStringLiteral("codigo")).AsString() == codigo ||
           itens.FieldByName(QStringLiteral("ean")).AsString() == codigo;
}

}  // namespace

// The cleaned code is written back to the screen before booking, because pNovoItem also reads it
// from there when it adds a volume row.
void TPackingLogic::eCODPROKeyDown() {
    if (CDSItem.Active() && CDSItem.RecordCount() > 0) {
        tela.eCODPRO = RemoverSimbologia(tela.eCODPRO);
        pNovoItem(tela.eCODPRO, tela.eQTD);
        return;
    }
    ShowMessage(QStringLiteral("Não há itens para conferir"));
    foco(TCampoPacking::eNumPedido);
    tela.eCODPRO.clear();
}

void TPackingLogic::eCODPROKeyPress() {
    foco(TCampoPacking::eCODPRO, true);
}

// Shared end of each refused read. pNovoItem calls it before booking anything, so the lists keep
// their contents, and the selected code is replaced by the next scan.
void TPackingLogic::recusarLeitura(const QString& texto) {
    if (hooks.beep) hooks.beep();
    tela.labErroItem = texto;
    foco(TCampoPacking::eCODPRO, true);
}

// Accepts or refuses the whole quantity: a first pass over the lines adds up what is expected and
// read, and only if everything fits does a second pass book it.
void TPackingLogic::pNovoItem(const QString& codigo, const QString& quantidade) {
    tela.labErroItem.clear();
    // An empty quantity field means one read, while a typed 0 or a negative number is refused.
    const int q = fInteiroDigitado(quantidade, 1);
    if (q <= 0) {
        recusarLeitura(QStringLiteral("Quantidade inválida"));
        return;
    }
    const int volume = fInteiroDigitado(tela.eVOL, 1);

    // An order may list the same code on several lines, so the limit is their sum. Lines expecting
    // 3 and 2 with 3 already read allow 2 more; a quantity of 3 gives 6 > 5 and is refused.
    int totalEsperado = 0;
    int totalLido = 0;
    bool achou = false;
    for (CDSItem.First(); !CDSItem.Eof(); CDSItem.Next()) {
        if (!coincide(CDSItem, codigo)) continue;
        achou = true;
        totalEsperado += esperados(CDSItem);
        totalLido += lidos(CDSItem);
    }
    if (!achou) {
        // The search has run to the end of the list, so the cursor goes back to a real row.
        CDSItem.First();
        recusarLeitura(QStringLiteral("Item não encontrado"));
        return;
    }
    if (totalLido + q > totalEsperado) {
        CDSItem.First();
        recusarLeitura(QStringLiteral("Quantidade informada é superior ao permitido"));
        return;
    }

    // One read at a time, each on the first line in the list's order that
    // still needs one; a booked line may move, so every read starts over.
    QString idProduto;
    QString descricao;
    bool registrou = false;
    // With lines at 2 of 3 and 0 of 2, a quantity of 2 completes the first ("OK") and brings the
    // second to 1 of 2 ("Quantidade divergente"). The total check above guarantees that each round
    // finds an open line.
    for (int n = 0; n < q; ++n) {
        for (CDSItem.First(); !CDSItem.Eof(); CDSItem.Next()) {
            if (!coincide(CDSItem, codigo) || lidos(CDSItem) >= esperados(CDSItem)) continue;
            const int novos = lidos(CDSItem) + 1;
            CDSItem.Edit();
            CDSItem.FieldByName(QStringLiteral("quantidade_lido")).setAsInteger(novos);
            CDSItem.FieldByName(QStringLiteral("status"))
                .setAsString(fStatusLinha(novos, esperados(CDSItem)));
            idProduto = CDSItem.FieldByName(QStringLiteral("codigo_produto")).AsString();
            descricao = CDSItem.FieldByName(QStringLiteral("descricao")).AsString();
            CDSItem.Post();
            registrou = true;
            break;
        }
    }
    CDSItem.First();

    // A volume has one row per product: reading 3 more of a product that has 2 in this volume
    // makes its row 5, while another volume number starts a new row.
    if (registrou && CDSVolumes.Active()) {
        if (CDSVolumes.Locate(QStringLiteral("VOLUME;CODIGO_PRODUTO"),
                              std::vector<FieldValue>{FieldValue(volume), FieldValue(idProduto)},
                              loCaseInsensitive)) {
            CDSVolumes.Edit();
            TField& qtd = CDSVolumes.FieldByName(QStringLiteral("quantidade"));
            qtd.setAsInteger(qtd.AsInteger() + q);
            CDSVolumes.Post();
        } else {
            CDSVolumes.Append();
            CDSVolumes.FieldByName(QStringLiteral("codigo_produto")).setAsString(idProduto);
            CDSVolumes.FieldByName(QStringLiteral("codigo")).setAsString(tela.eCODPRO);
            CDSVolumes.FieldByName(QStringLiteral("volume")).setAsInteger(volume);
            CDSVolumes.FieldByName(QStringLiteral("quantidade")).setAsInteger(q);
            CDSVolumes.FieldByName(QStringLiteral("descricao")).setAsString(descricao);
            CDSVolumes.Post();
        }
    }
    // Runs after the booking so that the message and the conclude button reflect the new counts.
    fValidaGeral();
    foco(TCampoPacking::eCODPRO, true);
}

// Works on the row under the cursor, so the caller must have placed CDSItem first.
QString TPackingLogic::fValidaItem() const {
    return fStatusLinha(lidos(CDSItem), esperados(CDSItem));
}

// Returns true when no line differs, which includes a closed or empty list. The green message and
// the conclude button also require at least one line.
bool TPackingLogic::fValidaGeral() {
    tela.labErroGeral.clear();
    tela.labErroGeralVerde = false;
    bool completo = true;
    if (CDSItem.Active()) {
        for (CDSItem.First(); !CDSItem.Eof(); CDSItem.Next()) {
            // Any difference counts as pending, above or below the expected number.
            if (lidos(CDSItem) != esperados(CDSItem)) {
                tela.labErroGeral = QStringLiteral("Existem itens pendentes de conferência");
                completo = false;
            }
        }
        CDSItem.First();
    }
    if (completo && CDSItem.Active() && CDSItem.RecordCount() > 0) {
        tela.bConcluirHabilitado = true;
        tela.labErroGeralVerde = true;
        tela.labErroGeral = QStringLiteral("Conferência OK");
    }
    return completo;
}

std::optional<int> TPackingLogic::fQtdVolumesEtiqueta() const {
    if (!CDSVolumes.Active()) return 1;
    if (CDSVolumes.IsEmpty()) return std::nullopt;
    // One volume may hold several products, one row each: count the numbers.
    QSet<int> volumes;
    // Rows are read by position, which leaves the cursor of CDSVolumes alone and suits a const
    // method. Rows for products A and B in volume 1 and A in volume 2 give 2.
    for (int row = 0; row < CDSVolumes.RecordCount(); ++row) {
        const TField& campo = CDSVolumes.FieldByName(QStringLiteral("volume"));
        const FieldValue& valor = CDSVolumes.valueAt(row, campo.Index());
        // Rows without a volume number count together as volume 0.
        volumes.insert(valor.integer() ? static_cast<int>(*valor.integer()) : 0);
    }
    return static_cast<int>(volumes.size());
}

}  // namespace zefra
