// The search of the packing check: the operator, then the order's lines from
// the ERP, each completed with its product's VOLUME and EMBALAGEM
// characteristics and the reads it needs.
#include <QHash>
#include <QScopeGuard>

#include "apps/PackingLogic.h"
#include "core/UFuncoes.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieGlobais.h"
#include "erp/json/OmieLista.h"
#include "erp/json/conta/OmieContaAtual.h"
#include "erp/json/queries/OmieValores.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

// The flattened order with its names in upper case; a later equal name
// replaces an earlier one, a missing name reads as empty.
class TPedidoLido {
public:
    explicit TPedidoLido(const ListaNomeValor& lista) {
        for (int i = 0; i < lista.count(); ++i)
            valores_.insert(lista.name(i).toUpper(), lista.valueFromIndex(i));
    }
    // The name asked for is upper-cased just as the constructor does with the stored ones, so
    // det_2_produto_ean and DET_2_PRODUTO_EAN reach the same value. Callers can't tell a missing
    // name from an empty value.
    QString operator[](const QString& nome) const { return valores_.value(nome.toUpper()); }

private:
    QHash<QString, QString> valores_;
};

// What the check takes of a product for all lines that carry it.
struct TProdutoLido {
    QString caracteristicas;
    // Both numbers start at 1 and pLerProdutos puts them back to 1 when they come out as zero or
    // less, so a product that lacks the characteristics or could not be read enters fQtdEsperada
    // with 1 and 1.
    int volumes = 1;
    int embalagem = 1;
};

// Reads the current record of produto, so the caller must have placed the cursor on a row first.
// When several characteristics match the same kind, the last one wins.
void lerCaracteristicas(TClientDataSet& produto, TProdutoLido& lido) {
    lido.caracteristicas = fCDSValor(&produto, QStringLiteral("caracteristicas"));
    // A missing or non-numeric count becomes 0, which skips the loop and leaves the defaults of
    // lido in force.
    const int n = StrToIntDef(fCDSValor(&produto, QStringLiteral("qtde_caract")).trimmed(), 0);
    for (int j = 1; j <= n; ++j) {
        // Trimming and upper-casing come before the prefix tests below: " Volumes" becomes
        // "VOLUMES", whose first six letters match "VOLUME".
        const QString nome =
            fCDSValor(&produto, QStringLiteral("caract_%1_nome").arg(j)).trimmed().toUpper();
        const QString conteudo =
            fCDSValor(&produto, QStringLiteral("caract_%1_conteudo").arg(j)).trimmed();
        // "VOLUMES", "EMBALAGEM COM" and their like count as the two kinds.
        if (nome.left(6) == QLatin1String("VOLUME")) lido.volumes = fValorCaracteristica(conteudo);
        // The value is stored as it comes, zero or negative included; pLerProdutos corrects it
        // before any row uses it.
        if (nome.left(9) == QLatin1String("EMBALAGEM"))
            lido.embalagem = fValorCaracteristica(conteudo);
    }
}

}  // namespace

// Checks the input in order and leaves at the first failure; Executar starts only when all checks
// pass.
void TPackingLogic::bPesquisarClick() {
    PCChange(0);
    if (opcaoSim(tela.cbObrigaOperador) && Empty(tela.eOPERADOR)) {
        ShowMessage(QStringLiteral("É obrigatório informar o código do operador"));
        foco(TCampoPacking::eOPERADOR);
        return;
    }
    if (tela.eNumPedido.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("É obrigatório informar o número do pedido de venda Omie"));
        foco(TCampoPacking::eNumPedido);
        return;
    }
    // An operator is optional unless the setting demands one, but a code that was typed has to
    // pass fValidaOPERADOR in either case.
    if (!Empty(tela.eOPERADOR) && !fValidaOPERADOR()) return;
    Executar();
}

// Resets what the previous search left on the screen, loads the order's lines and then completes
// them. The order matters: LoadJSONPedidoVenda appends the rows that pLerProdutos walks, and both
// need the lists made by recriarListas.
void TPackingLogic::Executar() {
    tela.pCONFERENCIAHabilitado = true;
    tela.bConcluirHabilitado = false;
    tela.ocultarQuantidades = opcaoSim(tela.cbConfCEGA);
    if (opcaoSim(tela.cbOpDigitaQtd)) {
        tela.eQTDHabilitado = true;
        tela.eQTDDica.clear();
    } else {
        tela.eQTDHabilitado = false;
        tela.eQTDDica = QStringLiteral("Operador NÃO possui permissão para digitar quantidade");
    }
    status(QStringLiteral("Aguarde!  Pesquisando"));
    tela.eCodPedidoOmie.clear();
    tela.labErroItem.clear();
    tela.labErroGeral.clear();
    tela.eCODPRO.clear();
    tela.eQTD = QStringLiteral("1");
    recriarListas();
    // Noted before the order is loaded, so it also holds for an order that the load refuses. It is
    // empty when the text is not a number; eNumPedidoExit compares against it.
    pedidoPesquisado_ = fInteiroDecimal(tela.eNumPedido);

    status(QStringLiteral("Aguarde!  Consultando pedido no Omie"));
    LoadJSONPedidoVenda();
    status(QStringLiteral("Aguarde!  Validando itens do pedido"));
    if (tela.pagina == 0) foco(TCampoPacking::eCODPRO);
    status(QStringLiteral("Aguarde!  Lendo informações de produtos"));
    pLerProdutos();
    status(QStringLiteral("DESTROY"));
    tela.pCONFERENCIAHabilitado = true;
    foco(TCampoPacking::eCODPRO);
}

// Each refusal shows its message and returns before the first Append and before eCodPedidoOmie is
// filled, so a refused order adds no line and leaves that id empty, as Executar cleared it.
// Executar itself goes on after the return.
void TPackingLogic::LoadJSONPedidoVenda() {
    if (tela.eNumPedido.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o número do pedido"));
        return;
    }
    const std::optional<qint64> numero = fInteiroDecimal(tela.eNumPedido);
    if (!numero) {
        ShowMessage(QStringLiteral("Digite somente números"));
        return;
    }
    const ListaNomeValor lista = fGetPedidoJSON(0, QString::number(*numero));
    const QString erro = lista.value(QStringLiteral("erro"));
    if (!erro.isEmpty()) {
        ShowMessage(QStringLiteral("Nenhum registro localizado\n") + erro);
        return;
    }
    if (lista.value(QStringLiteral("codigo_pedido")).isEmpty()) {
        ShowMessage(QStringLiteral("Nenhum registro localizado"));
        return;
    }
    const TPedidoLido pedido(lista);

    QString observacao =
        fOmieTexto(pedido[QStringLiteral("observacoes_obs_venda")], QStringLiteral(" "));
    // Semicolons go before the search for the stamp, so the position found and the excerpt of up
    // to 100 characters both refer to the shortened text.
    observacao.remove(QLatin1Char(';'));
    const qsizetype carimbo = observacao.indexOf(QLatin1String("<PACKING>"));
    if (carimbo >= 0) {
        ShowMessage(QStringLiteral("Packing já foi realizado\n") + observacao.mid(carimbo, 100));
        return;
    }
    if (pedido[QStringLiteral("infoCadastro_cancelado")] == QLatin1String("S")) {
        ShowMessage(QStringLiteral("Pedido cancelado"));
        return;
    }
    tela.eCodPedidoOmie = pedido[QStringLiteral("cabecalho_codigo_pedido")];

    // Nothing chosen yet for the kit's parent lines counts as "Não": the
    // order would otherwise load with no line at all.
    const bool mostrarKit = opcaoSim(tela.cbMostrarKIT);
    // A missing or non-numeric item count reads as 0 and loads no line. Items are numbered from 1.
    const int itens = StrToIntDef(pedido[QStringLiteral("qtde_itens")].trimmed(), 0);
    for (int i = 1; i <= itens; ++i) {
        // Builds the flattened name of one field of item i: for i = 2, "produto_ean" asks for
        // det_2_produto_ean.
        auto item = [&](const char* nome) {
            return pedido[QStringLiteral("det_%1_").arg(i) + QString::fromUtf8(nome)];
        };
        const bool paiDoKit = item("produto_kit") == QLatin1String("S");
        if (paiDoKit && !mostrarKit) continue;
        const int quantidade = fQuantidadeInteira(item("produto_quantidade"));
        CDSItem.Append();
        // The "0" that stands in for an absent product id makes pLerProdutos look the product up
        // by its codigo instead.
        CDSItem.FieldByName(QStringLiteral("codigo_produto"))
            .setAsString(FDefault(item("produto_codigo_produto"), QStringLiteral("0")));
        CDSItem.FieldByName(QStringLiteral("codigo")).setAsString(item("produto_codigo"));
        CDSItem.FieldByName(QStringLiteral("descricao")).setAsString(item("produto_descricao"));
        CDSItem.FieldByName(QStringLiteral("ean")).setAsString(item("produto_ean"));
        CDSItem.FieldByName(QStringLiteral("unidade")).setAsString(item("produto_unidade"));
        CDSItem.FieldByName(QStringLiteral("quantidade")).setAsInteger(quantidade);
        CDSItem.FieldByName(QStringLiteral("quantidade_lido")).setAsInteger(0);
        // A provisional value: pLerProdutos replaces it, and the status below, once the product's
        // characteristics are known.
        CDSItem.FieldByName(QStringLiteral("qtd_esperada")).setAsInteger(quantidade);
        CDSItem.FieldByName(QStringLiteral("status"))
            .setAsString(QStringLiteral("Aguardando leitura"));
        CDSItem.Post();
    }
    CDSItem.First();
}

// Fills each row with its product's characteristics and works out the reads expected. A product
// that fails does not stop the loop: its rows get the defaults, and one message at the end gives
// the number of failures and the last error text.
void TPackingLogic::pLerProdutos() {
    if (!CDSItem.Active()) return;
    const bool mostravaErros = pubOmieMostraErros;
    pubOmieMostraErros = false;
    // Puts the flag back on every way out, an exception included, so the setting changed for this
    // loop does not outlive it.
    const auto restaura = qScopeGuard([&] { pubOmieMostraErros = mostravaErros; });

    int erros = 0;
    QString ultimoErro;
    QHash<QString, TProdutoLido> lidos;  // this run's products, one ERP call each
    const int total = CDSItem.RecordCount();
    for (int k = 1; k <= total; ++k) {
        // Record numbers run from 1 to total, so the walk relies on a row keeping its place when
        // it is posted.
        CDSItem.setRecNo(k);
        const QString idTexto = CDSItem.FieldByName(QStringLiteral("codigo_produto")).AsString();
        const QString codigo = CDSItem.FieldByName(QStringLiteral("codigo")).AsString();
        // The separator keeps pairs apart that would otherwise join to the same text: id 1 with
        // code 23 gives "1|23", id 12 with code 3 gives "12|3".
        const QString chave = idTexto + QLatin1Char('|') + codigo;
        if (!lidos.contains(chave)) {
            status(QStringLiteral("Aguarde!  Lendo informações de produtos (%1 de %2)")
                       .arg(k)
                       .arg(total));
            TProdutoLido lido;
            const qint64 id = fInteiroDecimal(idTexto).value_or(0);
            // A positive id takes precedence; an id of 0 or one that is not a number falls back to
            // the product code.
            std::unique_ptr<TClientDataSet> produto =
                id > 0 ? fGetProdutosJSON(QString(), QString(), QString(), QString(), id, psTodos)
                       : fGetProdutosJSON(QString(), QString(), QString(), codigo, 0, psTodos);
            if (!pubOmieUltimoErro.isEmpty()) {
                ++erros;
                ultimoErro = pubOmieUltimoErro;
            }
            if (produto && produto->Active() && !produto->IsEmpty()) {
                produto->First();
                lerCaracteristicas(*produto, lido);
            }
            if (lido.volumes <= 0) lido.volumes = 1;
            if (lido.embalagem <= 0) lido.embalagem = 1;
            // Stored after a failed lookup too, so further lines of the same product neither
            // repeat the call nor raise the error count.
            lidos.insert(chave, lido);
        }
        const TProdutoLido& lido = lidos[chave];
        CDSItem.Edit();
        CDSItem.FieldByName(QStringLiteral("caracteristica")).setAsString(lido.caracteristicas);
        CDSItem.FieldByName(QStringLiteral("caract_volumes")).setAsInteger(lido.volumes);
        CDSItem.FieldByName(QStringLiteral("caract_embcom")).setAsInteger(lido.embalagem);
        // fQtdEsperada reads the current row, so the two characteristics must be set before this
        // call.
        const int esperadas = fQtdEsperada();
        CDSItem.FieldByName(QStringLiteral("qtd_esperada")).setAsInteger(esperadas);
        // Nothing has been read yet at this point, hence the 0.
        CDSItem.FieldByName(QStringLiteral("status")).setAsString(fStatusLinha(0, esperadas));
        CDSItem.Post();
    }
    CDSItem.First();
    if (erros > 0)
        ShowMessage(QStringLiteral("Não foi possível ler %1 produto(s) na Omie.\n"
                                   "Para esses itens foi considerado VOLUMES = 1 e EMBALAGEM = "
                                   "1.\n\n")
                        .arg(erros) +
                    ultimoErro);
}

// Works on the current row of CDSItem and needs quantidade, caract_volumes and caract_embcom to be
// filled already.
int TPackingLogic::fQtdEsperada() const {
    return fLeiturasEsperadas(CDSItem.FieldByName(QStringLiteral("quantidade")).AsInteger(),
                              CDSItem.FieldByName(QStringLiteral("caract_volumes")).AsInteger(),
                              CDSItem.FieldByName(QStringLiteral("caract_embcom")).AsInteger());
}

// The item list is made anew on every exit from the field, even when the number is unchanged.
void TPackingLogic::eNumPedidoExit() {
    recriarItens();
    // Another number than the one searched: that check no longer stands, so
    // it can be neither concluded nor handed to the label form.
    if (!pedidoPesquisado_ || fInteiroDecimal(tela.eNumPedido) != pedidoPesquisado_) {
        // The first test above is needed because two empty optionals compare as equal: without it,
        // an unreadable number would pass for the one searched.
        tela.labErroGeral.clear();
        tela.labErroGeralVerde = false;
    }
}

}  // namespace zefra
