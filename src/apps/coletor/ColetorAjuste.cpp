// The posting of the stock count: one stock adjustment per row of the count
// list that the filter shows and that may be posted, then the adjustment log.
#include <exception>

#include "apps/coletor/Coletor.h"
#include "apps/coletor/TextoAnsi.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "erp/soap/registers/SOAPAjusteEstoque.h"
#include "platform/clock/Clock.h"
#include "platform/regional/Regional.h"
#include "platform/soap/SoapErrors.h"
#include "platform/ui/UserInterface.h"

namespace zefra::coletor {

namespace {

// What a failed call leaves in the row's status.
QString failureStatus(const std::exception& e) {
    // The rate limit can arrive as HTTP status 429 or as a message that begins with "Too Many
    // Requests"; both leave the same text in the row. The pointer form of dynamic_cast gives null
    // for other exception types, so they fall through to the text test.
    if (const auto* http = dynamic_cast<const soap::ESOAPHttpError*>(&e);
        http && http->status() == 429)
        return kExcessoConexoes;
    const QString text = QString::fromUtf8(e.what());
    if (text.startsWith(QLatin1String("Too Many Requests"))) return kExcessoConexoes;
    return text.left(100);
}

// A null cell becomes an empty column, which is what an unposted row shows for AJU_ACAO and
// AJU_QTD. Amounts are written with CurrToStr, and the remaining types go through fCampoCsv as
// text.
QString cellText(const TField& f) {
    if (f.IsNull()) return QString();
    if (f.DataType() == ftCurrency) return CurrToStr(f.AsCurrency());
    return fCampoCsv(f.AsString());
}

}  // namespace

void TColetor::bAtualizarOmie(const QString& data, int acao, const QString& itemLocal) {
    if (ocupado_) return;
    // The date is only tested here; the text goes on to the ERP request as it was typed.
    if (!TryStrToDate(data.trimmed())) {
        ShowMessage(QStringLiteral("Informe a data correta para leitura e ajuste do estoque"));
        return;
    }
    if (!Confirm(QStringLiteral("Tem certeza que deseja prosseguir?"),
                 QStringLiteral("Confirmação")))
        return;
    // The flag is raised only after the confirmation, so a cancelled dialog leaves nothing marked
    // as busy.
    Ocupado busy(*this);
    pMsgTela(QStringLiteral("Iniciando atualização de dados"));
    // Set before the pass, so it stays true even when some rows fail or the log cannot be written.
    bProcessou = true;
    try {
        // This calls pAjustar directly, because AjustaDadosDoEstoque would see the busy flag set
        // above and refuse.
        pAjustar(data, acao, itemLocal);
    } catch (const EZefra& e) {
        // The rows keep what the ERP answered; only the log is missing.
        ShowMessage(e.text());
    }
    pMsgTela(QString());
    ShowMessage(QStringLiteral("Operação concluída"));
}

// The same pass without the date check, the confirmation or the closing message. An EZefra from
// writing the log reaches the caller.
QString TColetor::AjustaDadosDoEstoque(const QString& data, int acao, const QString& itemLocal) {
    if (ocupado_) return QString();
    Ocupado busy(*this);
    return pAjustar(data, acao, itemLocal);
}

QString TColetor::pAjustar(const QString& data, int acao, const QString& itemLocal) {
    TClientDataSet& itens = *cdsItens_;
    const qint64 local = fIdLocal(itemLocal);
    // The rows are fixed before the first request, so what the pass writes
    // cannot make it skip or repeat a row.
    std::vector<TBookmark> rows;
    if (itens.Active())
        for (itens.First(); !itens.Eof(); itens.Next()) rows.push_back(itens.GetBookmark());
    // The total counts the rows shown, while the counter advances only for rows that are sent on,
    // so 10 rows with 3 to adjust end at 3 of 10.
    const int total = static_cast<int>(rows.size());
    int counter = 0;
    for (const TBookmark& row : rows) {
        if (!itens.BookmarkValid(row)) continue;
        itens.GotoBookmark(row);
        // A row needs an ERP product and a difference to be posted. Any text in its status,
        // whether from the reading or from an earlier pass, also keeps it out, so running the pass
        // again does not repeat an adjustment that left its status text.
        if (itens.FieldByName(QStringLiteral("codigo_omie")).AsString().isEmpty() ||
            itens.FieldByName(QStringLiteral("qtd_diferenca")).AsCurrency() == Currency() ||
            !itens.FieldByName(QStringLiteral("status")).AsString().isEmpty())
            continue;
        ++counter;
        pMsgTela(QStringLiteral("Processando item ") +
                     itens.FieldByName(QStringLiteral("codigo")).AsString(),
                 counter, total);
        pAjustarLinha(data, acao, local);
    }
    if (itens.Active()) itens.First();
    const QString log = fNomeLog(appClock().now());
    // The log is written even when no row qualified. If this throws, the adjustments already made
    // stand and the rows keep their results.
    GerarCSV(log);
    return log;
}

// Works on the row the cursor is on, so pAjustar must position the data set first. The outcome
// goes into the row itself: a row with dar_entrada 3 posts ENT with 3, and one with dar_entrada 0
// and dar_saida 2 posts SAI with 2.
void TColetor::pAjustarLinha(const QString& data, int acao, qint64 local) {
    using namespace SOAPAjusteEstoque;
    TClientDataSet& itens = *cdsItens_;
    auto field = [&](const char* name) -> TField& {
        return itens.FieldByName(QString::fromLatin1(name));
    };
    const Currency custo = field("custo_medio").AsCurrency();
    // No request is sent for such a row; the status tells the user why.
    if (custo <= Currency()) {
        itens.Edit();
        field("status").setAsString(kCustoInvalido);
        itens.Post();
        return;
    }
    const bool entrada = field("dar_entrada").AsCurrency() > Currency();
    const QString tipo = entrada ? QStringLiteral("ENT") : QStringLiteral("SAI");
    const Currency quantidade =
        entrada ? field("dar_entrada").AsCurrency() : field("dar_saida").AsCurrency();
    // The unit cost is sent with two decimals, so 3.456 goes out as 3.46, while the quantity is
    // not rounded here.
    const QString valor = Currency::fromDouble(Arredondar(custo.toDouble(), 2)).toPlainString();

    estoque_mov_ajuste_cadastro request;
    request.Setcodigo_local_estoque(local);
    request.Setid_prod(field("codigo_omie").AsString().toLongLong());
    request.Setdata(data);
    request.Settipo(tipo);
    request.Setquan(std::make_unique<TXSDecimal>(quantidade.toPlainString()));
    request.Setvalor(std::make_unique<TXSDecimal>(valor));
    // value() gives an empty text for an index outside the list, where operator[] would be out of
    // bounds.
    request.Setobs(
        QStringLiteral("AJUSTE VIA COLETOR (") + fTextosAcao().value(acao) +
        QStringLiteral(") Qtd Contada: ") + CurrToStr(field("qtd_coletada").AsCurrency()) +
        QStringLiteral(" - Saldo anterior: ") + CurrToStr(field("saldo_estoque").AsCurrency()));
    request.Setorigem(QStringLiteral("AJU"));

    InserirChave();
    std::unique_ptr<estoque_mov_ajuste_cadastro_resposta> reply;
    QString failure;
    // The exception is kept as text so that one failed row does not stop the rows after it.
    try {
        reply = GetAjusteEstoqueSoap(false, QString(), objHTTPRIO)->IncluirAjusteEstoque(request);
    } catch (const std::exception& e) {
        failure = failureStatus(e);
    }
    // Editing begins only once the call is over, so the row is not left in edit state while the
    // request runs.
    itens.Edit();
    if (!reply) {
        field("status").setAsString(failure);
    } else if (reply->codigo_status().trimmed().startsWith(QLatin1Char('0'))) {
        field("status").setAsString(reply->descricao_status().left(100));
        // The adjustment's id, type and quantity are written only on acceptance, so the log shows
        // them just for rows the ERP took.
        field("codomie_ajuste").setAsString(QString::number(reply->id_ajuste()));
        field("AJU_ACAO").setAsString(tipo);
        field("AJU_QTD").setAsCurrency(quantidade);
    } else {
        // Refused: the row keeps no adjustment and counts as not posted.
        const QString why = reply->descricao_status().trimmed();
        // When the ERP gives no reason, a text with its code is used instead; an empty status
        // would make the row look unposted and eligible again.
        field("status").setAsString((why.isEmpty()
                                         ? QStringLiteral("Ajuste recusado pelo Omie (código %1)")
                                               .arg(reply->codigo_status())
                                         : why)
                                        .left(100));
    }
    itens.Post();
}

QString TColetor::fNomeLog(const QDateTime& when) {
    // Only the digits survive, so the separators of date and time do not end up in the file name.
    // In this format "nn" stands for minutes.
    const QString digits =
        OnlyDigit(DateToStr(when.date()) + FormatDateTime(QStringLiteral("hh:nn:ss"), when));
    return pubPATH + QStringLiteral("_LOG_ajuste_estoque_coletor_") + digits +
           QStringLiteral(".csv");
}

void TColetor::GerarCSV(const QString& fileName) {
    pMsgTela(QStringLiteral("Aguarde gerando informações"));
    TClientDataSet& itens = *cdsItens_;
    std::vector<int> fields;
    QString header;
    for (int i = 0; i < itens.FieldCount(); ++i) {
        // Leaves out custo_medio and IMP_CUSTO. The kept indexes are reused for the rows, so
        // header and cells stay aligned.
        if (itens.Fields(i).FieldName().toUpper().contains(QLatin1String("CUSTO"))) continue;
        fields.push_back(i);
        header += itens.Fields(i).FieldName() + QLatin1Char(';');
    }
    QStringList lines{header};
    if (itens.Active()) {
        itens.DisableControls();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            QString line;
            for (int i : fields) line += cellText(itens.Fields(i)) + QLatin1Char(';');
            lines << line;
        }
        itens.First();
        itens.EnableControls();
    }
    // The controls are enabled again before the file is written, so an exception here does not
    // leave the screen frozen.
    pGravarTextoAnsi(fileName, lines);
    pMsgTela(QString());
    ShowMessage(QStringLiteral("Arquivo gerado com sucesso \n\n") + fileName);
}

}  // namespace zefra::coletor
