// The print rows: label rows, volume rows, item list and instalment texts,
// volume pairs, price and barcode rules, and the two-column pairs.
#include "labels/app/LinhasEtiqueta.h"

#include <vector>

#include "core/UFuncoesMascara.h"
#include "core/UFuncoesNumeros.h"
#include "core/UFuncoesTexto.h"
#include "platform/clock/Clock.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

// Ends each line inside the multi-line texts of a row. The list columns, instalment lines and
// order items are all built with it.
constexpr QChar CR(u'\r');

// Item fields a label row takes unchanged, by their print-row name; the
// invoice's own product code is the only one under another name.
const char* const kCamposItem[][2] = {
    {"PROquantidade", "PROquantidade"},
    {"PROcodigo_produto", "PROcodigo_produto"},
    {"PROdescricao", "PROdescricao"},
    {"PROcodigo", "PROcodigo"},
    {"PROunidade", "PROunidade"},
    {"PROean", "PROean"},
    {"PROncm", "PROncm"},
    {"PROcodigo_familia", "PROcodigo_familia"},
    {"PROpeso_liq", "PROpeso_liq"},
    {"PROpeso_bruto", "PROpeso_bruto"},
    {"PROmarca", "PROmarca"},
    {"PROdescr_detalhada", "PROdescr_detalhada"},
    {"PROobs_internas", "PROobs_internas"},
    {"PROdescricao_familia", "PROdescricao_familia"},
    {"PROnumeroOP", "PROnumeroOP"},
    {"PROdtinclusaoOP", "PROdtinclusaoOP"},
    {"PROhrinclusaoOP", "PROhrinclusaoOP"},
    {"PROdtconclusaoOP", "PROdtconclusaoOP"},
    {"PROhrconclusaoOP", "PROhrconclusaoOP"},
    {"PROcodigo_prod_nf", "PROcodigo_nf"},
    {"PROauxLOTE", "PROauxLOTE"},
    {"PROauxFABRICACAO", "PROauxFABRICACAO"},
    {"PROauxVALIDADE", "PROauxVALIDADE"},
    {"PROauxCONTEUDO", "PROauxCONTEUDO"},
    {"PROcaracCOR", "PROcaracCOR"},
    {"PROcaractTAM", "PROcaractTAM"},
    {"PROcaractVOLUMES", "PROcaractVOLUMES"},
    {"PROcaracteristicas", "PROcaracteristicas"},
    {"PROobs_pedgeral", "PROobs_pedgeral"},
    {"PROobs_peditem", "PROobs_peditem"},
    {"PRODUTO_imagem", "PRODUTO_imagem"},
    {"PROcaract1", "PROcaract1"},
    {"PROcaract2", "PROcaract2"},
    {"PROcaract3", "PROcaract3"},
    {"PRONumPedCompra", "PRONumPedCompra"},
    {"PROItePedCompra", "PROItePedCompra"},
    {"PRONumFCI", "PRONumFCI"},
};

// Thousands separators and two decimals in the regional format (1.234,50).
QString formata(Currency v) {
    // Two decimals are fixed here, and semDecimais later relies on that shape to cut them off.
    return FormatCurr(u"#,##0.00"_s, v);
}

// A null field counts as zero, so sums and the "greater than zero" price tests need no null check
// of their own.
Currency valor(const TField& f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

// A null count reads as 0, so an item whose QtdEtq was never filled gets no labels.
int inteiro(const TField& f) {
    return f.IsNull() ? 0 : f.AsInteger();
}

// The text before the decimal separator; a text without one stays whole.
QString semDecimais(const QString& texto) {
    // Cuts at the first separator of the regional format: with a decimal comma, "R$ 1.234,50"
    // becomes "R$ 1.234", and the currency text in front stays.
    const qsizetype i = texto.indexOf(regional().decimalSeparator);
    return i < 0 ? texto : texto.left(i);
}

// Case matters here, so callers pass the layout name already in upper or lower case.
bool contem(const QString& texto, const QString& parte) {
    return texto.contains(parte);
}

// One generation run: the datasets, the choices and the working values.
class Geracao {
public:
    // Keeps references and copies nothing, so the input and both datasets must outlive the object.
    // It also dereferences `produtos`, which must not be null; pGerarEtiqueta checks that first.
    Geracao(const TEntradaEtq& e, TClientDataSet& print, TClientDataSet& especial)
        : e_(e), o_(e.opcoes), p_(*e.produtos), print_(print), especial_(especial) {}

    // Runs the whole generation once. The counters and texts start empty with the object and are
    // not reset here, so a second run needs a new object.
    int executa();

private:
    // Reads or writes the current row of the print dataset, while it() looks at the current item
    // row. Both depend on where the loops have left the cursors.
    TField& pr(const char* nome) const { return print_.FieldByName(QString::fromLatin1(nome)); }
    TField& it(const char* nome) const { return p_.FieldByName(QString::fromLatin1(nome)); }

    void primeiraPassada();
    void textosParcelas();
    void linhasVolume();
    void linhasEtiqueta();
    void linhaEtiqueta(int i, int n);
    void volumes(int i, int n);
    void precos(int i);
    void barras();
    void pares();

    const TEntradaEtq& e_;
    const TOpcoesEtq& o_;
    TClientDataSet& p_;
    TClientDataSet& print_;
    TClientDataSet& especial_;
    // Field pointers looked up once per run, so that the per-label copy does no search by name.
    std::vector<std::pair<TField*, TField*>> copias_;  // print row <- item row

    bool carne_ = false;
    int numeroEtiqueta_ = 0;  // running label number of the run
    int totalEtiquetas_ = 0;
    // Sum of the rounded quantities of all items, including those that get no labels. It is the
    // "of" number in volume mode 3.
    qint64 totalQuantidade_ = 0;
    // Cycles from 1 up to the item's volumes per unit and carries on from label to label.
    int contadorVolume_ = 0;  // volume mode 4
    // Filled once by the first pass and then handed unchanged to every row.
    TListasEtq listas_;
    QString parcelas_;
    QString itensPedido_;
    Currency valorParcela_;
};

int Geracao::executa() {
    // Both datasets are created before any early return, so the caller finds them open and empty
    // even when there is nothing to print.
    print_.CreateDataSet();
    especial_.CreateDataSet();
    if (!p_.Active()) return 0;
    const QString layout = o_.layout.toUpper();
    carne_ = contem(layout, u"CARNE"_s);
    // Has to follow CreateDataSet and the Active check, because it takes pointers to fields of
    // both datasets.
    for (const auto& [para, de] : kCamposItem) copias_.emplace_back(&pr(para), &it(de));

    // The totals must be complete before the first row is written: label 1 of 12 already prints
    // the 12.
    primeiraPassada();
    if (carne_) textosParcelas();
    // A "TRANSP" layout gets volume rows instead of label rows, so the label counts of the items
    // play no part in it.
    if (contem(layout, u"TRANSP"_s))
        linhasVolume();
    else
        linhasEtiqueta();
    if (print_.IsEmpty()) return 0;
    // Works on finished rows, since the pairs copy prices and barcodes after all masking and
    // blanking.
    if (contem(o_.layout.toLower(), u"dupla"_s)) pares();
    print_.First();
    especial_.First();
    return print_.RecordCount();
}

void Geracao::primeiraPassada() {
    for (p_.First(); !p_.Eof(); p_.Next()) {
        const Currency quantidade = valor(it("PROquantidade"));
        // Rounds item by item before adding: quantities 2.4 and 3 give 2 + 3 = 5, not 5.4.
        totalQuantidade_ += qint64(Arredondar(quantidade.toDouble(), 0));
        const int n = inteiro(it("QtdEtq"));
        totalEtiquetas_ += n;
        if (n <= 0) continue;
        // The EAN and description are read before any text grows, so a failure in either leaves
        // the four columns in step.
        try {
            const QString ean = it("PROean").AsString();
            const QString descricao = it("PROdescricao").AsString();
            // An item adds exactly three lines to each of the four columns, blank ones included.
            // Printed side by side, the columns stay aligned only while that count is equal.
            listas_.c1 += CurrToStr(quantidade) + CR + u" "_s + CR + u" "_s + CR;
            listas_.c2 += it("PROcodigo").AsString() + CR + ean + u" "_s + CR + u" "_s + CR;
            // The description takes two lines of 27 characters, and anything past 54 is dropped.
            // For a short one the second mid() is empty, but its CR still keeps the line.
            listas_.c3 += descricao.mid(0, 27) + CR + descricao.mid(27, 27) + CR + u" "_s + CR;
            listas_.c4 += ean + u" "_s + CR + u" "_s + CR + u" "_s + CR;
        } catch (const EZefra&) {
            // the texts of this item are left out
        }
    }
}

void Geracao::textosParcelas() {
    TClientDataSet* parcelas = e_.parcelas;
    // Without open instalments parcelas_ stays empty, yet the list of order items below is still
    // built.
    if (parcelas && parcelas->Active()) {
        const QString documento = OnlyDigit(e_.cabecalho(u"entDOCUMENTO"_s));
        for (parcelas->First(); !parcelas->Eof(); parcelas->Next()) {
            const TField& vencimento = parcelas->FieldByName(u"vencimento"_s);
            parcelas_ +=
                documento + u"/"_s + StrZero(inteiro(parcelas->FieldByName(u"numero"_s)), 2) +
                u"     "_s + (vencimento.IsNull() ? QString() : DateToStr(vencimento.AsDate())) +
                u"     "_s + AlinhaD(formata(valor(parcelas->FieldByName(u"valor"_s))), 10) + CR;
        }
        // The loop leaves the cursor past the last row, so it is put back at the start.
        parcelas->First();
    }
    // Lists all items, also those with no labels, because it describes the order and not the print
    // run.
    for (p_.First(); !p_.Eof(); p_.Next())
        itensPedido_ += AlinhaD(CurrToStr(valor(it("PROquantidade"))), 5) + u" "_s +
                        it("PROdescricao").AsString().toUpper() + CR;
}

// Every volume row carries the total weight of all items, not a share: items of 2 kg and 3 kg over
// 4 volumes print 5 kg four times.
void Geracao::linhasVolume() {
    Currency bruto, liquido;
    for (p_.First(); !p_.Eof(); p_.Next()) {
        bruto += valor(it("PROpeso_bruto"));
        liquido += valor(it("PROpeso_liq"));
    }
    // An empty or non-numeric box gives 0 volumes, hence no rows, and the run then returns 0.
    const int n = StrToIntDef(e_.cabecalho(u"entVOLUMES"_s).trimmed(), 0);
    for (int i = 1; i <= n; ++i) {
        print_.Append();
        pIncluirDadosEntrega(print_, e_.cabecalho, o_, listas_, i);
        pr("PROpeso_bruto").setAsCurrency(bruto);
        pr("PROpeso_liq").setAsCurrency(liquido);
        print_.Post();
    }
}

// The labels of an item come out together: QtdEtq of 2, 0 and 1 give rows 1 and 2 of the first
// item, none of the second and one of the third.
void Geracao::linhasEtiqueta() {
    for (p_.First(); !p_.Eof(); p_.Next()) {
        const int n = inteiro(it("QtdEtq"));
        for (int i = 1; i <= n; ++i) linhaEtiqueta(i, n);
    }
}

void Geracao::linhaEtiqueta(int i, int n) {
    // Counted before use, so the first label of the run is number 1 in volume modes 2 and 3.
    ++numeroEtiqueta_;
    print_.Append();
    try {
        pr("AUXqtd_etiquetas").setAsInteger(n);
        // The plain copy comes first, as later steps read the print row: precos() takes PROcodigo
        // from it and barras() corrects PROean in place.
        for (const auto& [para, de] : copias_) para->setValue(de->Value());
        pr("PedPARCELAS").setAsString(carne_ ? parcelas_.left(1024) : QString());
        pr("PedITENS").setAsString(carne_ ? itensPedido_.left(5000) : QString());
        pr("AUXtexto_fixo").setAsString(o_.textoFixo);
        volumes(i, n);
        precos(i);
        barras();
        try {
            // The loop that calls this method starts only when n is at least 1, so the division
            // has no zero case. A quantity of 10 over 3 labels gives 3.33.
            pr("AUXqtdprod_div_qtdetq")
                .setAsCurrency(
                    Currency::fromDouble(Arredondar(valor(it("PROquantidade")).toDouble() / n, 2)));
        } catch (const EZefra&) {
            // the quantity per label stays empty
        }
        pr("AUXserie").setValue(it("AUXserie").Value());

        const double peso = valor(it("PROpeso_liq")).toDouble();
        // A null or zero weight leaves the text empty instead of dividing by zero. A price of
        // 12.00 with 0.5 kg gives 24.00 per kilo.
        auto porQuilo = [&](const char* campo, const char* preco) {
            pr(campo).setAsString(
                peso == 0 ? QString()
                          : o_.moeda + u" "_s +
                                FormatFloat(u"#,##0.00"_s, valor(it(preco)).toDouble() / peso));
        };
        porQuilo("AUXprecoKG", "PROvalor_unitario");
        porQuilo("AUXprecoKGtab", "PROvalortab2");

        pIncluirDadosEntrega(print_, e_.cabecalho, o_, listas_, i);

        const QString livre = it("PROAux1").AsString();
        // A text typed for the item wins. Otherwise "3/10" is made from the ENT volume pair of
        // this row, so this must stay after volumes() and pIncluirDadosEntrega, which write that
        // pair.
        if (!livre.trimmed().isEmpty())
            pr("PROAux1").setAsString(livre);
        else
            pr("PROAux1").setAsString(QString::number(inteiro(pr("ENTvolume_de"))) + u"/"_s +
                                      QString::number(inteiro(pr("ENTvolume_ate"))));
        print_.Post();
    } catch (...) {
        // Drops the half-filled row, so the dataset is not left in the middle of an insert; rows
        // already posted remain and the caller gets the error.
        print_.Cancel();
        throw;
    }
}

void Geracao::volumes(int i, int n) {
    auto par = [&](const char* de, int a, const char* ate, int b) {
        pr(de).setAsInteger(a);
        pr(ate).setAsInteger(b);
    };
    // Modes 1 to 3 write the PRO and ENT pairs alike. Modes 0 and 4 write just the PRO pair here
    // and leave the ENT pair to pIncluirDadosEntrega.
    switch (o_.volumes) {
        case 0:
            pr("PROvolume_de").setValue(it("PROvolume_de").Value());
            pr("PROvolume_ate").setValue(it("PROvolume_ate").Value());
            break;
        case 1:
            par("PROvolume_de", i, "PROvolume_ate", n);
            par("ENTvolume_de", i, "ENTvolume_ate", n);
            break;
        case 2:
            // Numbers run through all items: with 2 and 3 labels, the second item prints 3/5, 4/5
            // and 5/5.
            par("PROvolume_de", numeroEtiqueta_, "PROvolume_ate", totalEtiquetas_);
            par("ENTvolume_de", numeroEtiqueta_, "ENTvolume_ate", totalEtiquetas_);
            break;
        case 3:
            par("PROvolume_de", numeroEtiqueta_, "PROvolume_ate", int(totalQuantidade_));
            par("ENTvolume_de", numeroEtiqueta_, "ENTvolume_ate", int(totalQuantidade_));
            break;
        case 4: {
            const int porUnidade = inteiro(it("PROcaractVOLUMES"));
            // With 3 volumes per unit, successive labels print 1/3, 2/3, 3/3 and then 1/3 again.
            if (++contadorVolume_ > porUnidade) contadorVolume_ = 1;
            par("PROvolume_de", contadorVolume_, "PROvolume_ate", porUnidade);
            break;
        }
        default:
            break;
    }
}

// Builds the price texts in steps that feed each other: format, mask, swap, cut decimals,
// instalment, blank. Changing the order changes what is printed.
void Geracao::precos(int i) {
    const Currency unitario = valor(it("PROvalor_unitario"));
    const Currency tabela = valor(it("PROvalortab2"));
    const QString simbolo = o_.moeda + u" "_s;
    TField& vUnit = pr("PROvalor_unitario");
    TField& vTab = pr("PROvalortab2");
    TField& de = pr("AUXpreco_de");
    TField& parcelado = pr("AUXpreco_parcelado");

    vUnit.setAsString(simbolo + formata(o_.usaVlrTabela ? tabela : unitario));
    vTab.setAsString(simbolo + formata(tabela));
    de.setAsString(simbolo + formata(valor(it("AUXpreco_de"))));
    bool tabelaMascarada = false;  // a masked price is no number: no decimals to cut
    if (o_.mascTab) {
        tabelaMascarada = true;
        vTab.setAsString(QString());
        if (tabela > Currency()) {
            const QString letra = it("PROdescricao").AsString().left(1).toLower();
            const QString segundo =
                QString::number(appClock().now().time().second()).rightJustified(2, u'0');
            // Joins the tens digit of the current second, the first letter of the description, the
            // price digits, the letter again and the coded product code, cut to 15. At second 37,
            // "Camisa" at 12.50 starts with "3c1250c".
            vTab.setAsString((segundo.left(1) + letra + OnlyDigit(formata(tabela)) + letra +
                              Criptografa(pr("PROcodigo").AsString(), i))
                                 .left(15));
        }
    }
    bool unitarioMascarado = false;
    // The unit text moves to the "from" price and the table text takes its place. The first line
    // must run first or the unit text is lost, and the mask flag travels with the text.
    if (o_.valorTabela && tabela > Currency()) {
        de.setAsString(vUnit.AsString());
        vUnit.setAsString(vTab.AsString());
        unitarioMascarado = tabelaMascarada;
    }
    if (o_.casasDecimais) {
        if (!unitarioMascarado) vUnit.setAsString(semDecimais(vUnit.AsString()));
        if (!tabelaMascarada) vTab.setAsString(semDecimais(vTab.AsString()));
        de.setAsString(semDecimais(de.AsString()));
    }
    // The two raw values come straight from the item, untouched by the masking and swapping of the
    // texts above.
    pr("PRODUTO_VrUnit").setValue(it("PROvalor_unitario").Value());
    pr("PRODUTO_VrTabela").setValue(it("PROvalortab2").Value());

    parcelado.setAsString(QString());
    if (o_.parcela == 1 || o_.parcela == 2) {
        // A count that is no whole number above 0 gives no instalment text.
        const std::optional<int> vezes = TryStrToInt(o_.parcelas.trimmed());
        if (vezes && *vezes > 0) {
            const Currency base = o_.parcela == 1 ? unitario : tabela;
            // Each instalment is rounded to two decimals: 100.00 in 3 gives 33.33, and the
            // leftover cent is not shown.
            valorParcela_ = Currency::fromDouble(Arredondar(base.toDouble() / *vezes, 2));
            parcelado.setAsString(o_.parcelasTexto + u" "_s + o_.parcelas + u"x "_s + simbolo +
                                  formata(valorParcela_));
        }
    }
    // Stays last, so that no earlier step can put a price text back.
    if (o_.naoImprimirPreco) {
        vUnit.setAsString(QString());
        vTab.setAsString(QString());
        de.setAsString(QString());
        parcelado.setAsString(QString());
    }
}

void Geracao::barras() {
    TField& ean = pr("PROean");
    // Clearing this marker first makes the field count as empty, so the next step can fill it from
    // the product code. The choice to print no barcode comes last and overrides both.
    if (ean.AsString() == "SEM GTIN"_L1) ean.setAsString(QString());
    if (o_.criaEAN && ean.AsString().trimmed().isEmpty())
        ean.setAsString(it("PROcodigo").AsString().left(14));
    if (o_.naoImprimirBarras) ean.setAsString(QString());
}

void Geracao::pares() {
    int numero = 0;
    for (print_.First(); !print_.Eof(); print_.Next()) {
        const char* lado = ++numero % 2 == 1 ? "ESQ" : "DIR";
        // An odd label opens a new row and fills its left side. The even one edits that same row,
        // which is still current after its Post, so five labels give three rows, the last with no
        // right side.
        if (numero % 2 == 1)
            especial_.Append();
        else
            especial_.Edit();
        auto copia = [&](const char* sufixo, const char* campo) {
            especial_.FieldByName(QString::fromLatin1(lado) + QString::fromLatin1(sufixo))
                .setValue(pr(campo).Value());
        };
        copia("ean", "PROean");
        copia("descricao", "PROdescricao");
        copia("valor", "PROvalor_unitario");
        copia("valortab", "PROvalortab2");
        copia("livre", "AUXtexto_fixo");
        especial_.Post();
    }
}

}  // namespace

int pGerarEtiqueta(const TEntradaEtq& entrada, TClientDataSet& print, TClientDataSet& especial) {
    if (!entrada.produtos) {
        print.CreateDataSet();
        especial.CreateDataSet();
        return 0;
    }
    // A fresh object per call means that no counter or text carries over from an earlier run.
    return Geracao(entrada, print, especial).executa();
}

}  // namespace zefra
