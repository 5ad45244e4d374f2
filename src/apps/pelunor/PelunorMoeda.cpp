/*
 * Builds the address for dollar quotations and turns the pasted JSON reply into one rate per day.
 * fCriarURLCotacao checks the period and makes the address. pImportarMoeda then loads the text as
 * variable and value rows, reloads the currency table, lets pImportarCotacoes merge the quotations
 * and saves the table. Errors inside that merge travel as exceptions and are shown to the user by
 * pImportarMoeda.
 */
#include "apps/pelunor/PelunorMoeda.h"

#include <exception>

#include "apps/pelunor/PelunorTabelas.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesIni.h"
#include "erp/json/OmieJSONGenerica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ControlesDesligados.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

namespace {

const QString kSecao = QStringLiteral("MOEDA");

// Month before day, the order the address's date parameters use.
QString mesDiaAno(const QDate& d) {
    return d.toString(QStringLiteral("MM-dd-yyyy"));
}

// A rate as the service writes it, with "." as the decimal point.
Currency taxa(const QString& valor) {
    bool ok = false;
    const double n = valor.trimmed().toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor de cotação válido.").arg(valor));
    return Currency::fromDouble(n);
}

// The day of a time stamp "yyyy-mm-dd...", as dd/mm/yyyy.
QString dia(const QString& valor) {
    // "2024-03-15 13:08" gives "15/03/2024". An empty value gives "//", which is not empty and so
    // is refused later as no valid date.
    return valor.mid(8, 2) + QLatin1Char('/') + valor.mid(5, 2) + QLatin1Char('/') + valor.left(4);
}

}  // namespace

QString fArquivoRegrasIni() {
    return pubPATH + QStringLiteral("regras_pelunor.ini");
}

void pGravarMoedaComissao(const QString& iniFile, int moeda) {
    // A value other than the two dollar choices is stored as "REAL".
    const char* texto = moeda == mcDolarCompra  ? "DOLAR_COMPRA"
                        : moeda == mcDolarVenda ? "DOLAR_VENDA"
                                                : "REAL";
    fGravarINI(iniFile, kSecao, QStringLiteral("MOEDA_COMISSAO"), QString::fromLatin1(texto));
}

QString fHostPTAX(const QString& iniFile) {
    // Trimmed, so an entry of blanks counts as absent.
    const QString host = fLerINI(iniFile, kSecao, QStringLiteral("HOST_PTAX")).trimmed();
    return host.isEmpty() ? QStringLiteral("olinda.bcb.gov.br") : host;
}

QString fURLCotacaoPTAX(const QString& host, const QDate& primeiro, const QDate& ultimo) {
    // %27 is an encoded single quote around each date. The parts are joined with + because
    // QString::arg would take %27 for a place marker.
    return QStringLiteral("https://") + host +
           QStringLiteral(
               "/olinda/servico/PTAX/versao/v1/odata/"
               "CotacaoDolarPeriodo(dataInicial=@dataInicial,dataFinalCotacao=@dataFinalCotacao)?"
               "@dataInicial=%27") +
           mesDiaAno(primeiro) + QStringLiteral("%27&@dataFinalCotacao=%27") + mesDiaAno(ultimo) +
           QStringLiteral(
               "%27&$top=100&$format=json&$select=cotacaoCompra,cotacaoVenda,dataHoraCotacao");
}

std::optional<QString> fCriarURLCotacao(const QDate& ini, const QDate& fim, const QString& dias,
                                        const QString& host) {
    if (ini > fim) {
        ShowMessage(QStringLiteral("A data inicial não pode ser posterior à data final"));
        return std::nullopt;
    }
    const auto n = TryStrToInt(dias);
    if (!n) {
        ShowMessage(QStringLiteral("'%1' não é um número de dias válido").arg(dias));
        return std::nullopt;
    }
    // The start moves back by the given days: the 10th with 5 days asks from the 5th. Earlier
    // quotations give fTaxaCambio something to fall back on when the first day has none.
    return fURLCotacaoPTAX(host, ini.addDays(-*n), fim);
}

bool pImportarMoeda(const QString& texto, TClientDataSet& json, TClientDataSet& moeda,
                    int moedaEscolhida) {
    // Counted before loading, because the paste adds to the rows already there and a failed import
    // must remove just its own.
    const int antes = json.Active() ? json.RecordCount() : 0;
    // A text that is no JSON imports nothing, even when earlier pastes left rows.
    if (pLoadJSONGenerica(texto, json).contains(QStringLiteral("erro")) || !json.Active()) {
        ShowMessage(QStringLiteral("Não existem dados para importar"));
        return false;
    }
    // Tested after the load, so the rows just pasted stay and are written by a later import with a
    // dollar choice.
    if (moedaEscolhida == mcReal) {
        ShowMessage(QStringLiteral("Moeda seleciona não pode ser utilizada para importação"));
        return false;
    }
    try {
        // Saving comes last, so a value that cannot be converted leaves the file as it was. The
        // table in memory may then hold some of the new rows until the next import reloads it.
        pCarregarMoeda(moeda, fArquivoMoedaDolar());
        pImportarCotacoes(json, moeda, moedaEscolhida);
        pGravarTabela(moeda, fArquivoMoedaDolar());
    } catch (const std::exception& e) {
        // The rows of a paste that cannot be imported go again, or every
        // later import would stop at them.
        const ControlesDesligados semTela(json);
        // New rows are at the end, so deletion starts there: with 10 rows before and 16 now, six
        // go.
        json.Last();
        while (json.RecordCount() > antes) json.Delete();
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    ShowMessage(QStringLiteral("Importação concluída"));
    return true;
}

// Each row holds one value of a quotation and rows with the same id belong together, so the values
// are collected until both rates and the day are present.
void pImportarCotacoes(TClientDataSet& json, TClientDataSet& moeda, int moedaEscolhida) {
    TField& id = json.FieldByName(QStringLiteral("id"));
    TField& variavel = json.FieldByName(QStringLiteral("variavel"));
    TField& valor = json.FieldByName(QStringLiteral("valor"));
    TField& data = moeda.FieldByName(QStringLiteral("DATA"));
    TField& cotacao = moeda.FieldByName(QStringLiteral("VALOR"));
    const ControlesDesligados semJson(json), semMoeda(moeda);
    bool primeira = true;
    int idAnterior = 0;
    QString diaTexto;
    Currency compra, venda;
    for (json.First(); !json.Eof(); json.Next()) {
        // The first row needs its own flag because its id could equal the starting 0. A change of
        // id discards an unfinished quotation, so its values never mix with the next one's.
        if (primeira || id.AsInteger() != idAnterior) {  // a new quotation
            diaTexto.clear();
            compra = venda = 0;
        }
        primeira = false;
        idAnterior = id.AsInteger();
        // Upper case makes the name tests ignore case: cotacaoCompra, cotacaoVenda and
        // dataHoraCotacao each match one of them.
        const QString nome = variavel.AsString().toUpper();
        if (nome.contains(QLatin1String("COMPRA"))) compra = taxa(valor.AsString());
        if (nome.contains(QLatin1String("VENDA"))) venda = taxa(valor.AsString());
        if (nome.contains(QLatin1String("DATA"))) diaTexto = dia(valor.AsString());
        // The order within a quotation does not matter. With buy, sell and day in turn, the first
        // two rows stop here and the third one writes.
        if (compra <= Currency(0) || venda <= Currency(0) || diaTexto.isEmpty()) continue;
        const QDate d = QDate::fromString(diaTexto, QStringLiteral("dd/MM/yyyy"));
        // An impossible day such as 31/02/2024 ends the import here.
        if (!d.isValid())
            throw EConvertError(
                QStringLiteral("'%1' não é uma data de cotação válida.").arg(valor.AsString()));
        // Looking the day up first keeps one row per day, so importing overlapping periods changes
        // rates instead of doubling rows.
        if (moeda.Locate(QStringLiteral("DATA"), FieldValue(d)))
            moeda.Edit();
        else
            moeda.Append();
        data.setAsDate(d);
        cotacao.setAsCurrency(moedaEscolhida == mcDolarCompra ? compra : venda);
        moeda.Post();
    }
}

}  // namespace zefra
