/*
 * Merges the products matched by file codes into one entry per ERP id, then derives the count list
 * from those entries. `adicionar` runs once per code, with `porId_` giving the position of each
 * product in `produtos_`. `linhas` only reads the entries, so it can be called again with another
 * action without collecting anew.
 */
#include "apps/coletor/ContagemColetor.h"

#include "apps/coletor/Coletor.h"

namespace zefra::coletor {

const QString kCodigoAmbiguo = QStringLiteral("CÓDIGO LOCALIZOU MAIS DE UM PRODUTO NO OMIE");

// The full quantity goes to each matched product, and an empty `produtos` adds nothing. Code A
// with 3 and code B with 2, both matching one product, leave a quantity of 5 and the codes "A /
// B".
void ContagemColetor::adicionar(const QString& codigo, Currency quantidade, Currency custo,
                                const std::vector<ProdutoOmie>& produtos) {
    QStringList codigosProdutos;
    for (const ProdutoOmie& p : produtos) codigosProdutos << p.codigo;
    for (const ProdutoOmie& p : produtos) {
        // The map holds an index, not a pointer, because `push_back` may move the entries.
        auto it = porId_.constFind(p.codigoOmie);
        int index;
        if (it == porId_.constEnd()) {
            index = static_cast<int>(produtos_.size());
            porId_.insert(p.codigoOmie, index);
            produtos_.push_back({p, Currency(), Currency(), {}, {}, {}});
        } else {
            index = *it;
        }
        Produto& entry = produtos_[static_cast<size_t>(index)];
        entry.quantidade += quantidade;
        // The last positive cost wins; a code without a cost does not erase an earlier one.
        if (custo > Currency()) entry.custoArquivo = custo;
        if (!entry.codigos.contains(codigo)) entry.codigos << codigo;
        if (produtos.size() > 1 && entry.ambiguo.isEmpty()) {
            entry.ambiguo = codigo;
            entry.outros = codigosProdutos;
        }
    }
}

std::vector<LinhaContagem> ContagemColetor::linhas(Acao acao) const {
    std::vector<LinhaContagem> out;
    out.reserve(produtos_.size());
    for (const Produto& entry : produtos_) {
        const ProdutoOmie& p = entry.produto;
        LinhaContagem l;
        l.codigoOmie = p.codigoOmie;
        l.codigo = p.codigo;
        l.descricao = p.descricao;
        l.ean = p.ean;
        l.impCodigo = entry.codigos.join(QStringLiteral(" / "));
        l.impCusto = entry.custoArquivo;
        l.custoMedio = entry.custoArquivo > Currency() ? entry.custoArquivo : p.custoMedio;
        // A missing balance is reckoned as 0 here; the status below still holds the row back.
        l.saldo = p.saldo.value_or(Currency());
        l.coletada = entry.quantidade;
        const Currency c = l.coletada, s = l.saldo;
        l.diferenca = c - s;
        // At most one of the two is above zero. A count of 7 against a balance of 10 gives a
        // difference of -3, entry 0 and withdrawal 3; the future balance is then 7 under [=], 10
        // under [+] and 7 under [-].
        l.entrada = c > s ? c - s : Currency();
        l.saida = s > c ? s - c : Currency();
        switch (acao) {
            case acSomar:
                l.futuro = s + l.entrada;
                break;
            case acSubtrair:
                l.futuro = s - l.saida;
                break;
            default:
                l.futuro = s + l.entrada - l.saida;
                break;
        }
        // The first reason that applies is the one shown, so an ambiguous code hides a missing
        // balance, and the cost is checked last.
        if (!entry.ambiguo.isEmpty())
            l.status = QStringLiteral(
                           "O código %1 do arquivo localizou %2 produtos no Omie (%3); nenhum "
                           "deles é ajustado")
                           .arg(entry.ambiguo)
                           .arg(entry.outros.size())
                           .arg(entry.outros.join(QStringLiteral(", ")));
        else if (!p.saldo)
            l.status = QStringLiteral(
                "O Omie não informou o saldo deste produto no local (posição sem nSaldo)");
        else if (acao == acSomar && l.saida > Currency())
            l.status =
                QStringLiteral("Saída não lançada: a ação escolhida só soma os itens coletados");
        else if (acao == acSubtrair && l.entrada > Currency())
            l.status = QStringLiteral(
                "Entrada não lançada: a ação escolhida só subtrai os itens coletados");
        else if (l.custoMedio <= Currency())
            l.status = kCustoInvalido;
        // The joined product list has no length limit of its own, so the text is cut to 200
        // characters.
        l.status = l.status.left(200);
        out.push_back(std::move(l));
    }
    return out;
}

}  // namespace zefra::coletor
