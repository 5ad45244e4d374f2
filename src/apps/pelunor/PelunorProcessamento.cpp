/*
 * Turns one click into a commission report: the input is checked, then sellers, billed orders and
 * payments are read from the ERP, commissions are worked out and the summary is made. The steps
 * pass their results to each other through the tables in t_, so their order is fixed: orders need
 * the sellers' names, payments need the orders' percentages, and the summary needs the
 * commissions. A failed page, search or update is noted in falhas_ and the run goes on with
 * partial data. An exception that leaves a step ends the run in labCarregarClick.
 */
#include "apps/pelunor/PelunorProcessamento.h"

#include <QSet>
#include <exception>
#include <map>
#include <vector>

#include "apps/pelunor/PelunorComissao.h"
#include "apps/pelunor/PelunorMoeda.h"
#include "apps/pelunor/PelunorResumo.h"
#include "apps/pelunor/PelunorTabelas.h"
#include "core/UFuncoes.h"
#include "erp/soap/documents/SOAPPedidoVenda.h"
#include "erp/soap/registers/SOAPLancamentoContaReceber.h"
#include "erp/soap/registers/SOAPPesquisarTitulos.h"
#include "erp/soap/registers/UFuncoesSOAP.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

constexpr int kUltimaPagina = 999999;  // pages are counted below 1,000,000

QString textoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// The ERP answers "nothing on this page" with a fault: an empty page, not a failure.
bool semRegistros(const std::exception& e) {
    // The pointer form of the cast gives null for an exception of another type, such as a failed
    // connection, which therefore counts as a failure and not as an empty page.
    const auto* fault = dynamic_cast<const soap::ESOAPFault*>(&e);
    return fault && fSemRegistros(*fault);
}

// An ERP date "dd/mm/yyyy..." (its first ten characters).
QDate dataOmie(const QString& texto) {
    // A time after the date is dropped: "05/03/2024 14:20" reads as 5 March 2024. Empty text is
    // invalid too. The callers use this outside their per-request try blocks, so one bad date ends
    // the whole processing with this message.
    const QDate d = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EConvertError(
            QStringLiteral("A Omie enviou uma data inválida: '%1'.").arg(texto.left(10)));
    return d;
}

// An order number without its leading zeros ("000000000001287" is "1287").
QString numeroPedido(const QString& texto) {
    // The result is the key that pLerFinanceiro compares with a title's cNumOS. Text that is no
    // number is kept as it came, only trimmed.
    if (const auto n = TryStrToInt64(texto.trimmed())) return QString::number(*n);
    return texto.trimmed();
}

TField& campo(TClientDataSet& t, const char* nome) {
    return t.FieldByName(QString::fromUtf8(nome));
}

}  // namespace

// TPelunorTabelas holds references, so the copy kept here still works on the window's own tables,
// which must outlive this object.
TPelunorProcessamento::TPelunorProcessamento(TPelunorTabelas tabelas, TPelunorTela tela)
    : t_(tabelas), tela_(std::move(tela)) {}

void TPelunorProcessamento::aguarde(const QString& texto) {
    if (tela_.aguarde) tela_.aguarde(texto);
}

// Key and Secret are the header types of the binding about to be called, so each request has to
// name its own pair. The new transport replaces the one in objHTTPRIO_ and must be made before the
// binding is asked for.
template <class Key, class Secret>
void TPelunorProcessamento::novoTransporte() {
    // Time-outs 0: the transport's own defaults.
    objHTTPRIO_ = fNovoTransporteSOAP<Key, Secret>(0);
}

// Stops at the first check that fails, with one message. The results of the previous run survive
// only a wrong percentage; once that has been read, the totals and the two result tables are
// cleared even if a later check fails.
bool TPelunorProcessamento::verificar() {
    const auto gerente = TryStrToCurr(e_.comGerente);
    if (!gerente) {
        ShowMessage(QStringLiteral("Percentual de comissão do gerente informado incorretamente"));
        return false;
    }
    gerente_ = *gerente;
    if (tela_.totais) tela_.totais(QStringLiteral("0"), QStringLiteral("0"));
    // pRESUMO adds to both result tables without emptying them, so they have to start empty here
    // or a second run would add to the sums of the first.
    pCriarResultado(t_.CDSResultado);
    pCriarDetalhe(t_.CDSDetalhe);
    if (Empty(e_.codPro)) {
        ShowMessage(QStringLiteral("Informe o código do produto"));
        return false;
    }
    // Equal dates pass and give a period of one day.
    if (e_.dataIni > e_.dataFim) {
        ShowMessage(QStringLiteral("A data inicial não pode ser posterior à data final"));
        return false;
    }
    if (e_.projeto.isEmpty()) {
        ShowMessage(QStringLiteral("Informe o projeto"));
        return false;
    }
    // This is a range test, so a new currency in TMoedaComissao is accepted only if its value lies
    // between these two.
    if (e_.moeda < mcReal || e_.moeda > mcDolarVenda) {
        ShowMessage(QStringLiteral("Selecione a moeda correta"));
        return false;
    }
    if (t_.CDSRegra.IsEmpty()) {
        ShowMessage(QStringLiteral("Informe as regras de comissão"));
        return false;
    }
    return true;
}

// The exceptions of every step end here as a message and false, while request failures gathered in
// falhas_ still end in true with a message that lists them. The entry is copied to e_ first
// because the steps read their parameters from there.
bool TPelunorProcessamento::labCarregarClick(const TPelunorEntrada& entrada) {
    e_ = entrada;
    falhas_.clear();
    if (!verificar()) return false;
    try {
        // A row still being edited in a grid is posted first, so that the files written next and
        // the calculation both include it.
        for (TClientDataSet* t : {&t_.CDSRegra, &t_.CDSMoeda})
            if (t->State() == dsEdit || t->State() == dsInsert) t->Post();
        pGravarTabela(t_.CDSRegra, fArquivoRegrasPelunor());
        pGravarTabela(t_.CDSMoeda, fArquivoMoedaDolar());
        if (e_.moeda != mcReal) {
            // Reads back the file just written, which also puts the quotations in date order and
            // restores their formats. With mcReal no quotation is needed, so an empty table is
            // accepted.
            pCarregarMoeda(t_.CDSMoeda, fArquivoMoedaDolar());
            if (t_.CDSMoeda.IsEmpty()) {
                ShowMessage(QStringLiteral("Não existe nenhuma moeda cadastrada, favor cadastrar"));
                return false;
            }
        }
        pGravarMoedaComissao(fArquivoRegrasIni(), e_.moeda);
        // The item is laid out by fLerProjetos as a name of 100 characters followed by the code:
        // "Obra" with 96 blanks and then "4521" gives 4521. A code that cannot be read becomes 0.
        projeto_ = TryStrToInt64(e_.projeto.mid(100, 50).trimmed()).value_or(0);
        // From here the rules are walked by ORDEM and not in the order they were typed.
        t_.CDSRegra.setIndexFieldNames(QStringLiteral("ORDEM"));
        if (tela_.mostrarProcessamento) tela_.mostrarProcessamento();
        aguarde(QStringLiteral("Aguarde, processando ... "));

        pLerVendedores();
        pLerFaturamento();
        pLerFinanceiro();
        pUpdFinanceiro();
        const TPelunorTotais totais = pRESUMO(t_.CDSReceber, t_.CDSResultado, t_.CDSDetalhe,
                                              e_.dataIni, e_.dataFim, e_.comGerente);
        if (tela_.totais) tela_.totais(fValorTexto(totais.comissao), fValorTexto(totais.gerente));
    } catch (const std::exception& e) {
        // The waiting window is closed before the dialog opens, so it does not stay up on the
        // error path either.
        if (tela_.fecharAguarde) tela_.fecharAguarde();
        ShowMessage(textoErro(e));
        return false;
    }
    if (tela_.fecharAguarde) tela_.fecharAguarde();
    if (falhas_.isEmpty())
        ShowMessage(QStringLiteral("Processamento concluído"));
    else
        ShowMessage(QStringLiteral("Processamento concluído com falhas: os resultados estão "
                                   "incompletos.\n\n") +
                    falhas_.join(QLatin1Char('\n')));
    return true;
}

// A failed reading does not stop the run: the sellers that did arrive are copied, and orders of
// the others end up with an empty seller name.
void TPelunorProcessamento::pLerVendedores() {
    aguarde(QStringLiteral("Lendo cadastro de vendedores"));
    pCriarVendedores(t_.CDSVendedor);
    const ControlesDesligados semTela(t_.CDSVendedor);
    const std::unique_ptr<TClientDataSet> vendedores = fGetVendedores(0);
    // fGetVendedores leaves its error in a global text, which is looked at right after the call,
    // before a later request can change it.
    if (!pubSOAPUltimoErro.isEmpty())
        falhas_ << QStringLiteral("Cadastro de vendedores: %1").arg(pubSOAPUltimoErro);
    // The two fields are looked up once and follow the table's current row, so the loop need not
    // search for them by name again.
    TField& codigo = campo(*vendedores, "codigo");
    TField& nome = campo(*vendedores, "nome");
    for (vendedores->First(); !vendedores->Eof(); vendedores->Next())
        t_.CDSVendedor.AppendRecord({codigo.AsString(), nome.AsString()});
}

// The rate belongs to the day in the order's dInc, not to the day of payment. With mcReal the date
// is not even parsed, so an invalid one matters only for the dollar.
Currency TPelunorProcessamento::taxaDoPedido(const QString& dInc) const {
    if (e_.moeda == mcReal) return 1;
    return fTaxaCambio(t_.CDSMoeda, dataOmie(dInc));
}

// Writes one row for each order line of the product, so an order can appear several times. The
// commission percentage is settled here, from the unit price; names are filled in by a second pass
// once all pages are in.
void TPelunorProcessamento::pLerFaturamento() {
    using namespace SOAPPedidoVenda;
    // Recreated before `dias` is checked, so that a return there leaves no orders of an earlier
    // run for pLerFinanceiro to pick up.
    pCriarPedidos(t_.CDSPedido);
    // The rules and quotations are walked for every line: their grids wait too.
    const ControlesDesligados semTela(t_.CDSPedido), semRegras(t_.CDSRegra), semMoeda(t_.CDSMoeda),
        semVendedores(t_.CDSVendedor);
    const auto dias = TryStrToInt(e_.dias);
    if (!dias) {
        ShowMessage(QStringLiteral("Verifique se as informações digitadas estão corretas"));
        return;
    }
    // Reading starts before the payment period because an earlier order may be paid within it.
    // With a start of 10/03/2024 and 30 days, orders are asked for from 09/02/2024.
    const QString desde = e_.dataIni.addDays(-*dias).toString(QStringLiteral("dd/MM/yyyy"));
    qint64 paginas = 1;
    // The count starts at 1 so that the first page is requested, and the first answer then
    // supplies the real total. If page 1 fails the count stays 1 and the loop ends; a later page
    // that fails is skipped and the next one tried.
    for (qint64 pagina = 1; pagina <= paginas && pagina <= kUltimaPagina; ++pagina) {
        aguarde(QStringLiteral("Aguarde, lendo faturamento\n%1/%2").arg(pagina).arg(paginas));
        pvpListarRequest pedido;
        pedido.Setpagina(pagina);
        pedido.Setregistros_por_pagina(50);
        pedido.Setfiltrar_por_data_de(desde);
        std::unique_ptr<pvpListarResponse> resposta;
        try {
            novoTransporte<SOAPPedidoVenda::APP_KEY, SOAPPedidoVenda::APP_SECRET>();
            resposta =
                GetPedidoVendaProdutoSoap(false, QString(), objHTTPRIO_)->ListarPedidos(pedido);
        } catch (const std::exception& e) {
            if (!semRegistros(e))
                falhas_
                    << QStringLiteral("Página %1 dos pedidos: %2").arg(pagina).arg(textoErro(e));
            continue;
        }
        if (pagina == 1) paginas = resposta->total_de_paginas();
        for (const pedido_venda_produto& o : resposta->pedido_venda_produto()) {
            const infoCadastro* info = o.infoCadastro();
            const cabecalho* cab = o.cabecalho();
            const informacoes_adicionais* adic = o.informacoes_adicionais();
            // Tested before taxaDoPedido, so the date of an order that is passed over is not
            // parsed and cannot stop the run.
            if (!info || !cab || !adic || Empty(info->dFat())) continue;  // not billed
            const Currency taxa = taxaDoPedido(info->dInc());
            for (const det& item : o.det()) {
                const produto* p = item.produto();
                if (!p || p->codigo() != e_.codPro) continue;
                const Currency preco = fTXSDecimalToCurr(decimalText(p->valor_unitario()));
                // The rule is chosen by the price put through fPrecoFaixa with the order's rate,
                // but the row keeps the price as the ERP sent it.
                const Currency percentual = fPercentualRegra(t_.CDSRegra, fPrecoFaixa(preco, taxa));
                // The values go in by position and must follow the field order of pCriarPedidos.
                // The two empty texts hold the places of the seller's and the customer's names.
                t_.CDSPedido.AppendRecord({numeroPedido(cab->numero_pedido()),
                                           QString::number(adic->codVend()), QString(),
                                           QString::number(cab->codigo_cliente()), QString(), preco,
                                           percentual});
            }
        }
    }
    // The seller's and the customer's names.
    TField& numero = campo(t_.CDSPedido, "pedido");
    for (t_.CDSPedido.First(); !t_.CDSPedido.Eof(); t_.CDSPedido.Next()) {
        aguarde(QStringLiteral("Comparando dados de faturamento\n\nPedido ") + numero.AsString());
        QString vendedor;
        // A seller missing from the table leaves the name empty, and the order's payments reach
        // pRESUMO under that empty name.
        if (t_.CDSVendedor.Locate(QStringLiteral("codigo"),
                                  campo(t_.CDSPedido, "vendedor_omie").AsString(),
                                  loCaseInsensitive))
            vendedor = campo(t_.CDSVendedor, "nome").AsString();
        const ListaNomeValor cliente =
            fGetDadosCliente(campo(t_.CDSPedido, "cliente_omie").AsString().toLongLong());
        // Both lookups are finished before the row is opened for editing, so an exception in
        // either does not leave a half-edited row behind.
        t_.CDSPedido.Edit();
        campo(t_.CDSPedido, "vendedor_nome").setAsString(vendedor);
        campo(t_.CDSPedido, "cliente_nome")
            .setAsString(cliente.value(QStringLiteral("razao_social")));
        t_.CDSPedido.Post();
    }
}

// For each distinct order, searches all titles of its customer and keeps those that carry the
// order's number. One row is written per payment, so a title without payments gives none and the
// title's amount repeats on each of its payments.
void TPelunorProcessamento::pLerFinanceiro() {
    using namespace SOAPPesquisarTitulos;
    pCriarReceber(t_.CDSReceber);
    TClientDataSet& ped = t_.CDSPedido;
    const ControlesDesligados semTela(t_.CDSReceber), semPedidos(ped);
    // An order with several lines of the product is paid once: its payments
    // count at its first line's rate and price.
    QSet<QString> lidos;
    for (ped.First(); !ped.Eof(); ped.Next()) {
        const QString numero = campo(ped, "pedido").AsString();
        // If order 1287 has a line at 5% followed by one at 3%, its payments are written once, at
        // 5%. Without this test each payment would be counted twice.
        if (lidos.contains(numero)) continue;
        lidos.insert(numero);
        const QString cliente = campo(ped, "cliente_nome").AsString();
        aguarde(QStringLiteral("Lendo financeiro\n\n%1\nPedido %2").arg(cliente, numero));
        qint64 paginas = 1;
        for (qint64 pagina = 1; pagina <= paginas && pagina <= kUltimaPagina; ++pagina) {
            ltPesquisarRequest busca;
            busca.SetnPagina(pagina);
            busca.SetnRegPorPagina(100);
            busca.SetnCodCliente(campo(ped, "cliente_omie").AsString().toLongLong());
            std::unique_ptr<ltPesquisarResponse> resposta;
            try {
                novoTransporte<SOAPPesquisarTitulos::APP_KEY, SOAPPesquisarTitulos::APP_SECRET>();
                resposta = GetPesquisarTitulosSoap(false, QString(), objHTTPRIO_)
                               ->PesquisarLancamentos(busca);
            } catch (const std::exception& e) {
                // An answer without records ends this order's search quietly. Other errors end it
                // too, rather than going on to the next page, but rows from earlier pages stay and
                // the next order is still searched.
                if (semRegistros(e)) break;
                ShowMessage(textoErro(e));
                falhas_ << QStringLiteral("Financeiro do pedido %1: %2").arg(numero, textoErro(e));
                break;
            }
            if (pagina == 1) paginas = resposta->nTotPaginas();
            for (const titulosEncontrados& titulo : resposta->titulosEncontrados()) {
                const cabecTitulo* cab = titulo.cabecTitulo();
                if (!cab || cab->cNumOS() != numero) continue;
                for (const lancamentos& pago : titulo.lancamentos()) {
                    // By position, in the field order of pCriarReceber. The zero is
                    // valor_comissao, which pUpdFinanceiro fills for payments in the period.
                    t_.CDSReceber.AppendRecord({QString::number(cab->nCodTitulo()), numero,
                                                campo(ped, "vendedor_nome").AsString(), cliente,
                                                dataOmie(pago.dDtLanc()),
                                                fTXSDecimalToCurr(decimalText(pago.nValLanc())),
                                                fTXSDecimalToCurr(decimalText(cab->nValorTitulo())),
                                                Currency(0), campo(ped, "percentual").AsCurrency(),
                                                campo(ped, "valor_unitario").AsCurrency()});
                }
            }
        }
    }
}

// Works in two passes: commissions go into the table first, which pRESUMO needs even when nothing
// is to be sent, and then each receivable gets a single update. Period, update choice and project
// come from the last labCarregarClick.
void TPelunorProcessamento::pUpdFinanceiro() {
    using namespace SOAPLancamentoContaReceber;
    if (tela_.limparRegistro) tela_.limparRegistro();
    // The commission of every payment in the period, on the amount paid; each
    // receivable's note then carries the commission of all its counted payments.
    struct Receber {
        QString codigo, pedido;
        Currency percentual, valorUnitario, comissao;
    };
    std::vector<Receber> receber;
    // Maps a receivable's code to its index in `receber`. An index stays valid when the vector
    // grows, where a pointer would not, and the vector keeps the order in which the receivables
    // were first met.
    std::map<QString, size_t> posicao;
    TClientDataSet& r = t_.CDSReceber;
    const ControlesDesligados semTela(r);
    for (r.First(); !r.Eof(); r.Next()) {
        const QDate pagamento = campo(r, "pagamento").AsDate();
        // Payments outside the period keep the commission 0 they were created with; pRESUMO
        // applies the same date test and leaves them out.
        if (pagamento < e_.dataIni || pagamento > e_.dataFim) continue;
        const Currency comissao =
            fComissao(campo(r, "valor_pago").AsCurrency(), campo(r, "percentual").AsCurrency());
        r.Edit();
        campo(r, "valor_comissao").setAsCurrency(comissao);
        r.Post();
        const QString codigo = campo(r, "receber_omie").AsString();
        // The size before the insertion is the index the new entry is about to get; for a code
        // already known, the stored index stays. Two payments of 100.00 and 50.00 at 5% on one
        // receivable add 5.00 and 2.50, and its note carries 7.50.
        auto [at, novo] = posicao.try_emplace(codigo, receber.size());
        if (novo)
            receber.push_back({codigo, campo(r, "pedido").AsString(),
                               campo(r, "percentual").AsCurrency(),
                               campo(r, "valor_unitario").AsCurrency(), Currency(0)});
        receber[at->second].comissao += comissao;
    }
    if (!e_.atualizar) return;
    for (const Receber& c : receber) {
        aguarde(QStringLiteral("Atualizando financeiro\n\nPedido ") + c.pedido);
        conta_receber_cadastro alteracao;
        alteracao.Setcodigo_lancamento_omie(c.codigo.toLongLong());
        alteracao.Setcodigo_projeto(projeto_);
        alteracao.Setobservacao(fObsComissao(c.percentual, c.comissao, c.valorUnitario));
        // Pads short numbers to four digits and does not cut longer ones: "87" becomes "0087",
        // "12345" stays.
        const QString linha =
            QStringLiteral("Pedido ") + c.pedido.rightJustified(4, QLatin1Char('0'));
        try {
            novoTransporte<SOAPLancamentoContaReceber::APP_KEY,
                           SOAPLancamentoContaReceber::APP_SECRET>();
            const auto resposta = GetLancamentoContaReceberSoap(false, QString(), objHTTPRIO_)
                                      ->AlterarContaReceber(alteracao);
            if (tela_.registrar)
                tela_.registrar(linha + QStringLiteral(" - ") + resposta->descricao_status());
        } catch (const std::exception& e) {
            // Sent once and never again: a lost reply may hide a change made.
            if (tela_.registrar) tela_.registrar(linha + QStringLiteral(" - NAO PROCESSADO "));
            falhas_ << QStringLiteral("Recebimento %1 do pedido %2: %3")
                           .arg(c.codigo, c.pedido, textoErro(e));
        }
    }
}

}  // namespace zefra
