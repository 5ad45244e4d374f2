// The lookups that fill the price-table, stock-location and family combos,
// and the commands on the item rows.
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesTexto.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/queries/OmieConsultasCadastros.h"
#include "erp/json/queries/OmieConsultasEstoque.h"
#include "erp/json/queries/OmieConsultasTabelas.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

// --- Lookups

void TEtiqNovoLogica::labbuscatabelaClick() {
    // The guard lives until the method returns. When it is not active, the click is dropped before
    // any dataset or combo is touched.
    Ocupado ocupado(*this);
    if (!ocupado.ativo()) return;
    pCriaDATASET();
    TClientDataSet& tabela = *dm_.CDSTabela;
    TClientDataSet& itens = *dm_.CDSTabItens;
    tabela.CreateDataSet();
    itens.CreateDataSet();
    // Opened before esperaTexto, because a message has no effect while there is no wait window.
    Espera espera(amb_);
    const QString texto = u"Buscando tabelas ativas (pode demorar alguns minutos)"_s;
    esperaTexto(texto);
    std::unique_ptr<TClientDataSet> tabelas, precos;
    pIniciaProgresso(texto);
    try {
        // Whatever the lookup throws, the progress display is ended before the exception goes on
        // unchanged to the caller. The success path ends it separately below.
        pGetTabelasPrecoJSON(tabelas, precos, pubAPP_KEY, pubAPP_SECRET);
    } catch (...) {
        pFimProgresso();
        throw;
    }
    pFimProgresso();
    // A null or closed result is treated as no tables, not as an error.
    if (tabelas && tabelas->Active()) {
        for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
            const QString codigo = fCDSValor(tabelas.get(), u"nCodTabPreco"_s);
            const QString nome = fCDSValor(tabelas.get(), u"cNome"_s);
            tabela.Append();
            tabela.FieldByName(u"TABcodigo_omie"_s).setAsString(codigo);
            tabela.FieldByName(u"TABnome"_s).setAsString(nome);
            tabela.Post();
            // The combo entry carries the code along with the name.
            c_.adicionaItem(u"cbTabela"_s, fItemCombo(nome, codigo));
        }
        tabela.First();
    }
    if (precos && precos->Active()) {
        for (precos->First(); !precos->Eof(); precos->Next()) {
            auto v = [&](const char* c) { return fCDSValor(precos.get(), QString::fromLatin1(c)); };
            itens.Append();
            // Holds the same nCodTabPreco that TABcodigo_omie received above, which is what links
            // a price to its table.
            itens.FieldByName(u"ITEcodtab"_s).setAsString(v("nCodTabPreco"));
            itens.FieldByName(u"ITEcodigo_omie"_s).setAsString(v("nCodProd"));
            itens.FieldByName(u"ITEcodigo"_s).setAsString(v("cCodigoProduto"));
            itens.FieldByName(u"ITEvalor"_s).setAsCurrency(fValorOmie(v("nValorTabela")));
            itens.Post();
        }
        // Appending leaves the cursor on the last row, so it is put back on the first.
        itens.First();
    }
}

// Shared by the stock-location and family lookups. It resets the combo to the one entry in
// primeiro, runs busca under the wait window, and adds an entry for each row that aceita lets
// through; an empty aceita lets every row through. If busca throws, the combo is left with
// primeiro alone.
void TEtiqNovoLogica::listaNoCombo(const QString& combo, const QString& primeiro,
                                   const QString& espera,
                                   const std::function<std::unique_ptr<TClientDataSet>()>& busca,
                                   const QString& campoNome, const QString& campoCodigo,
                                   const std::function<bool(const TClientDataSet&)>& aceita) {
    Ocupado ocupado(*this);
    if (!ocupado.ativo()) return;
    // Replacing the items, rather than adding to them, keeps a second lookup from listing the same
    // entries twice.
    c_.setItens(combo, {primeiro});
    {
        // The inner block limits the wait window and the dataset to the lookup; both are gone
        // before the choice is set.
        Espera janela(amb_);
        esperaTexto(espera);
        const std::unique_ptr<TClientDataSet> ds = busca();
        if (ds && ds->Active())
            for (ds->First(); !ds->Eof(); ds->Next())
                if (!aceita || aceita(*ds))
                    c_.adicionaItem(combo, fItemCombo(fCDSValor(ds.get(), campoNome),
                                                      fCDSValor(ds.get(), campoCodigo)));
    }
    // Index 0 is the entry passed in primeiro, so a finished lookup selects none of the rows it
    // found.
    c_.setIndice(combo, 0);
}

void TEtiqNovoLogica::labbuscalocalClick() {
    // No filter is passed, so every location returned is offered after "Não consultar".
    listaNoCombo(u"cbLocalEstoque"_s, u"Não consultar"_s, u"Buscando locais de estoque"_s,
                 [] { return fGetLocaisEstoqueJSON(pubAPP_KEY, pubAPP_SECRET); }, u"descricao"_s,
                 u"codigo_local_estoque"_s, {});
}

void TEtiqNovoLogica::labbuscafamiliaClick() {
    // Families marked inactive are not offered.
    listaNoCombo(
        u"cbfamilia"_s, u"-"_s, u"Buscando famílias"_s,
        [] { return fGetFamiliasJSON(pubAPP_KEY, pubAPP_SECRET); }, u"nomeFamilia"_s, u"codigo"_s,
        [](const TClientDataSet& ds) { return fCDSValor(&ds, u"inativo"_s) != "S"_L1; });
}

void TEtiqNovoLogica::cbTabelaChange() {
    pCriaDATASET();
    c_.setDica(u"cbTabela"_s, c_.texto(u"cbTabela"_s));
    // Changing the table withdraws the choice to use its prices, so it has to be ticked again for
    // the new one. The box is enabled only above index 0, because 0 is "nenhuma" and -1 means
    // nothing is chosen.
    c_.setMarcado(u"ckUsaVlrTabela"_s, false);
    c_.setHabilitado(u"ckUsaVlrTabela"_s, c_.indice(u"cbTabela"_s) > 0);
}

void TEtiqNovoLogica::cbfamiliaChange() {
    c_.setTexto(u"ePesquisa"_s, codigoCombo(u"cbfamilia"_s));
}

// --- Item-grid commands

void TEtiqNovoLogica::labPROmarcarClick() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // Turned off first so that rows hidden by a filter are marked too.
    filtroDesligado();
    const bool porVolume = c_.marcado(u"ckCaractVolumes"_s);
    qint64 total = 0;
    paraCadaLinha([&] {
        const Currency quantidade = p.FieldByName(u"PROquantidade"_s).AsCurrency();
        // The fraction is cut, so a quantity of 3.7 gives 3 labels.
        qint64 etiquetas = quantidade.trunc();
        if (porVolume) {
            // A row without a usable volume count prints one label per unit.
            try {
                const TField& volumes = p.FieldByName(u"PROcaractVOLUMES"_s);
                // The quantity is cut before it is multiplied: 2.5 units of 3 volumes give 2 * 3 =
                // 6 labels, not 7.
                if (!volumes.IsNull()) etiquetas = quantidade.trunc() * volumes.AsInteger();
            } catch (const EZefra&) {
            }
        }
        p.Edit();
        p.FieldByName(u"QtdEtq"_s).setAsLargeInt(etiquetas);
        p.Post();
        if (porVolume) {
            // The box shows the running sum: rows of 6 and 4 labels write 6 and then 10. With no
            // rows it keeps its old text.
            total += etiquetas;
            c_.setTexto(u"entVOLUMES"_s, QString::number(total));
        }
    });
}

void TEtiqNovoLogica::labPROdesmarcarClick() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // Besides reaching hidden rows, this matters for the walk itself: under the "QTDETQ > 0"
    // filter a row would drop out of view as soon as its count became 0.
    filtroDesligado();
    paraCadaLinha([&] {
        p.Edit();
        p.FieldByName(u"QtdEtq"_s).setAsInteger(0);
        p.Post();
    });
    if (c_.marcado(u"ckCaractVolumes"_s)) c_.setTexto(u"entVOLUMES"_s, u"1"_s);
}

void TEtiqNovoLogica::labPROrepetirClick() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    const std::optional<QString> resposta = ui().input(
        u"Etiqueta"_s, u"Quantas etiquetas de cada item deseja imprimir"_s, u"1"_s, false);
    // Cancelling the box changes nothing.
    if (!resposta) return;
    // Checked before the filter is switched off or a row is edited, so refused input leaves the
    // grid as it was. A 0 is accepted and unmarks every item.
    const std::optional<int> quantidade = TryStrToInt(resposta->trimmed());
    if (!quantidade) {
        ShowMessage(u"Somente números podem ser informados"_s);
        return;
    }
    filtroDesligado();
    paraCadaLinha([&] {
        p.Edit();
        p.FieldByName(u"QtdEtq"_s).setAsInteger(*quantidade);
        p.Post();
    });
}

void TEtiqNovoLogica::labPROrepeteloteClick() {
    TClientDataSet& p = produtos();
    // An empty dataset has no current row to copy from.
    if (!p.Active() || p.IsEmpty()) return;
    const char* const campos[] = {"PROauxLOTE", "PROauxVALIDADE", "PROauxFABRICACAO",
                                  "PROauxCONTEUDO"};
    QString valores[4];
    // Read from the current row before the walk starts, since the walk moves the cursor away from
    // it. Unlike the marking commands, this method does not switch the filter off.
    for (int i = 0; i < 4; ++i)
        valores[i] = p.FieldByName(QString::fromLatin1(campos[i])).AsString();
    paraCadaLinha(
        [&] {
            p.Edit();
            for (int i = 0; i < 4; ++i) {
                TField& f = p.FieldByName(QString::fromLatin1(campos[i]));
                // An empty source value is copied as null, so repeating from a row without a lot
                // also clears the lot of the others.
                if (valores[i].isEmpty())
                    f.Clear();
                else
                    f.setAsString(valores[i]);
            }
            p.Post();
        },
        true);
}

void TEtiqNovoLogica::labFiltroSelectClick() {
    TClientDataSet& p = produtos();
    // The label's caption is the state: while it offers to show only the selected rows, that
    // filter is not in force, and a click switches it on.
    if (c_.texto(u"labFiltroSelect"_s) == filtrarSoSelecionados()) {
        p.setFiltered(false);
        p.setFilter(u"QTDETQ > 0"_s);
        p.setFiltered(true);
        c_.setTexto(u"labFiltroSelect"_s, mostrarTodos());
        // The dataset has one filter expression, which has just replaced the item search, so the
        // search box must not go on showing a search that no longer applies.
        c_.setTexto(u"ePROfiltro"_s, QString());
    } else {
        filtroDesligado();
    }
    pump();
}

void TEtiqNovoLogica::ePROfiltroChange() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // The typed text and the fields are both put in upper case, so the search ignores case and
    // finds the text anywhere in a field.
    QString padrao = u"%"_s + c_.texto(u"ePROfiltro"_s).toUpper() + u"%"_s;
    // Quotes inside the text are doubled before the enclosing ones are added, or a quote would end
    // the literal early: d'ouro becomes '%D''OURO%'.
    padrao = u"'"_s + padrao.replace(u'\'', u"''"_s) + u"'"_s;
    p.setFiltered(false);
    p.setFilter(u"   ( upper(PROcodigo)            like "_s + padrao + u" ) "_s +
                u"or ( upper(PROdescricao)         like "_s + padrao + u" ) "_s +
                u"or ( upper(PROdescricao_familia) like "_s + padrao + u" ) "_s +
                u"or ( upper(PROean)               like "_s + padrao + u" ) "_s);
    p.setFiltered(true);
    // The item filter takes the place of the selected-rows filter.
    c_.setTexto(u"labFiltroSelect"_s, filtrarSoSelecionados());
}

void TEtiqNovoLogica::labSalvaExcelClick() {
    TClientDataSet& p = produtos();
    if (!p.Active()) return;
    // A copy, so the filter and extension set here do not change the dialog settings kept in dm_.
    FileDialogRequest pedido = dm_.OpenTextFileDialog1;
    pedido.filter = u"Planilha Excel|*.xlsx"_s;
    pedido.defaultExt = u"xlsx"_s;
    const QString arquivo = SaveFile(pedido);
    // A cancelled dialog exports nothing.
    if (arquivo.isEmpty()) return;
    QString gravado;
    try {
        // Returns the name shown in the success message, which may therefore be read as the file
        // actually written.
        gravado = exportaPlanilha(p, arquivo);
    } catch (const EZefra& e) {
        ShowMessage(u"Não foi possível gerar a planilha "_s + arquivo + u"\r\r"_s + e.text());
        return;
    }
    ShowMessage(u"Arquivo gerado com sucesso \r\r"_s + gravado);
}

void TEtiqNovoLogica::labLoadFileClick() {
    // Cleared before the dialog opens, so cancelling leaves the box empty instead of showing an
    // earlier search. A chosen file is only named here; it is not read.
    c_.setTexto(u"ePesquisa"_s, QString());
    FileDialogRequest pedido = dm_.OpenTextFileDialog1;
    pedido.filter = u"NF-e (XML)|*.xml;*.XML|Todos os arquivos|*.*"_s;
    const QString arquivo = OpenFile(pedido);
    if (!arquivo.isEmpty()) c_.setTexto(u"ePesquisa"_s, arquivo);
}

}  // namespace zefra
