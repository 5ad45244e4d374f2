#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace zefra {

class TClientDataSet;

// The commission currency and the dollar quotations of the central bank's
// PTAX service, which the user fetches in a browser and pastes back.

enum TMoedaComissao { mcReal = 0, mcDolarCompra = 1, mcDolarVenda = 2 };

// pubPATH + "regras_pelunor.ini".
QString fArquivoRegrasIni();
// Writes the choice under [MOEDA] MOEDA_COMISSAO: "REAL", "DOLAR_COMPRA" or
// "DOLAR_VENDA". Raises IniWriteError when the file cannot be written.
void pGravarMoedaComissao(const QString& iniFile, int moeda);

// The quotation service's host: [MOEDA] HOST_PTAX of the settings file, else
// the central bank's own ("olinda.bcb.gov.br").
QString fHostPTAX(const QString& iniFile);
// The address that asks the service for the quotations of the days from
// `primeiro` to `ultimo` (at most 100 of them), as a browser opens it.
QString fURLCotacaoPTAX(const QString& host, const QDate& primeiro, const QDate& ultimo);

// The address of labCriarURLClick: the days from `ini` less `dias` days to
// `fim`. Nothing, after its message, when `ini` is later than `fim` or `dias`
// is no whole number.
std::optional<QString> fCriarURLCotacao(const QDate& ini, const QDate& fim, const QString& dias,
                                        const QString& host);

// pImportarMoeda: the pasted text into CDSJSON (its rows kept from one paste
// to the next), then every quotation of all its rows into `moeda`, reloaded
// from "moeda_dolar.xml" first (unsaved changes dropped) and saved after. Its
// messages: "Não existem dados para importar" for a text that is no JSON,
// "Moeda seleciona não pode ser utilizada para importação" for Real, the
// error of a value that is no number (nothing saved, and that paste's rows
// taken out of CDSJSON again), "Importação concluída".
// Returns true when the quotations were saved.
bool pImportarMoeda(const QString& texto, TClientDataSet& json, TClientDataSet& moeda,
                    int moedaEscolhida);

// Walks the rows of a pasted reply (CDSJSON, from the first) and writes every
// quotation that has a day and both rates above 0 into `moeda`: the row of
// that day changed, or one appended, with the buy rate (mcDolarCompra) or the
// sell rate (mcDolarVenda). A later row wins for a day given twice. Throws
// EConvertError naming the value when a rate is no number or a day no date;
// the rows written before it stay in the table.
void pImportarCotacoes(TClientDataSet& json, TClientDataSet& moeda, int moedaEscolhida);

}  // namespace zefra
