// What the stock count offers over its lists: the filters of the count
// list, the reading summary and the exports.
#include <QDir>

#include "apps/coletor/Coletor.h"
#include "apps/coletor/TabelasColetor.h"
#include "apps/coletor/TextoAnsi.h"
#include "core/UDM.h"
#include "core/UFuncoes.h"
#include "core/UFuncoesGrid.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra::coletor {

namespace {

// A text in single quotes for a filter expression, a quote inside doubled.
QString quoted(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// A count right-aligned in 7 characters, then its label.
QString linha(const QString& number, const char* label) {
    return FormataStringD(number, QStringLiteral("7"), QStringLiteral(" ")) +
           QString::fromUtf8(label);
}

// Both overloads below only turn their number into text and pass it to the one above, so counts
// and sums are padded alike and share one column in the summary.
QString linha(qint64 number, const char* label) {
    return linha(QString::number(number), label);
}

QString linha(Currency sum, const char* label) {
    return linha(CurrToStr(sum), label);
}

}  // namespace

// Only items 5 and 6 use `resposta`, and both pass it through `quoted`, so a quote in it cannot
// end the literal early. Item 6 with "d'agua" gives `descricao like '%D''AGUA%' `. An empty result
// stands for "no filter", which pFiltrar relies on.
QString TColetor::fTextoFiltro(int item, const QString& resposta) {
    switch (item) {
        case 1:
            return QStringLiteral("qtd_diferenca <> 0 ");
        case 2:
            return QStringLiteral("dar_entrada > 0 ");
        case 3:
            return QStringLiteral("dar_saida > 0 ");
        case 4:
            return QStringLiteral("imp_codigo = '' ");
        case 5:
            return QStringLiteral("imp_codigo = ") + quoted(resposta) + QLatin1Char(' ');
        case 6:
            return QStringLiteral("descricao like ") +
                   quoted(QLatin1Char('%') + resposta.toUpper() + QLatin1Char('%')) +
                   QLatin1Char(' ');
        case 7:
            return QStringLiteral("descricao  = '' ");
        default:
            return QString();
    }
}

void TColetor::pFiltrar(int item, const QString& resposta) {
    // A filter that changes under a running pass would hide rows from it.
    if (ocupado_) return;
    TClientDataSet& itens = *cdsItens_;
    // The old filter goes off before the new text is looked at, so an item that fTextoFiltro does
    // not know leaves the whole list showing.
    itens.setFiltered(false);
    const QString text = fTextoFiltro(item, resposta);
    if (text.isEmpty()) return;
    // A code or description typed by the user is compared as typed, "*" too.
    itens.setFilterOptions(foNoPartialCompare);
    itens.setFilter(text);
    itens.setFiltered(true);
}

// Walks each open list once and returns the summary as lines of text. It does not touch the
// filter, so one set by pFiltrar also limits the rows that the second section counts and sums.
// Both walks move the current record and end on the first one.
QStringList TColetor::fResumo() {
    pMsgTela(QStringLiteral("Aguarde gerando informações"));
    TClientDataSet& arq = *cdsArq_;
    TClientDataSet& itens = *cdsItens_;
    qint64 coletados = 0, naoIdentificados = 0;
    Currency somaArquivo;
    // A list that is not open is skipped: its counts and sums stay at zero and its lines still
    // appear.
    if (arq.Active()) {
        arq.DisableControls();
        for (arq.First(); !arq.Eof(); arq.Next()) {
            ++coletados;
            // Rows without an ERP id count as not identified, and the identified ones are the
            // remainder: 120 rows with 5 empty ids give 115.
            if (arq.FieldByName(QStringLiteral("CODIGO_OMIE")).AsString().isEmpty())
                ++naoIdentificados;
            somaArquivo += arq.FieldByName(QStringLiteral("IMP_QUANTIDADE")).AsCurrency();
        }
        // Back to the first row while the controls are still disabled, so attached views do not
        // follow the walk and come back at the top.
        arq.First();
        arq.EnableControls();
    }
    qint64 validos = 0, processados = 0;
    Currency coletada, estoque, entradas, saidas, futuro;
    if (itens.Active()) {
        itens.DisableControls();
        auto money = [&](const char* name) {
            return itens.FieldByName(QString::fromLatin1(name)).AsCurrency();
        };
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++validos;
            coletada += money("qtd_coletada");
            estoque += money("saldo_estoque");
            entradas += money("dar_entrada");
            saidas += money("dar_saida");
            futuro += money("saldo_apos_processar");
            // A row counts as processed once it holds an adjustment code. The rest are found by
            // subtraction, so 40 valid rows with 37 codes report 37 processed and 3 not processed.
            if (!itens.FieldByName(QStringLiteral("codomie_ajuste")).AsString().isEmpty())
                ++processados;
        }
        itens.First();
        itens.EnableControls();
    }
    const QString blank = QStringLiteral(" ");
    QStringList lines = {
        QStringLiteral("### Arquivo ----------------------------------------------- "),
        blank,
        linha(coletados, " Registros coletados"),
        linha(coletados - naoIdentificados, " Registros identificados no Omie"),
        linha(naoIdentificados, " Registros não identificados no Omie"),
        blank,
        linha(somaArquivo, " Soma da qtd coletada"),
        blank,
        QStringLiteral("### Registros checados ------------------------------------ "),
        blank,
        linha(validos, " Registros válidos"),
        blank,
        linha(coletada, " Soma da qtd coletada"),
        linha(estoque, " Soma da qtd estoque"),
        linha(entradas, " Soma da qtd entradas (+)"),
        linha(saidas, " Soma da qtd saidas (-)"),
        linha(futuro, " Soma da qtd saldo após processar"),
    };
    // The processing section is added only when `bProcessou` is set; before that the adjustment
    // codes say nothing about a finished run.
    if (bProcessou)
        lines << blank
              << QStringLiteral("### Resumo (após concluir o processamento)  --------------- ")
              << blank << linha(processados, " Registros processados com sucesso")
              << linha(validos - processados, " Registros não processados");
    pMsgTela(QString());
    return lines;
}

FileDialogRequest fDialogoArquivo(const QString& filter, const QString& defaultExt) {
    FileDialogRequest r;
    r.title = QStringLiteral("Arquivo de dados do Coletor");
#if defined(_WIN32)
    r.initialDir = QStringLiteral("C:\\");
#else
    r.initialDir = QDir::homePath();
#endif
    r.filter = filter;
    r.defaultExt = defaultExt;
    return r;
}

// Returns the chosen name, or an empty string on cancel. With a name chosen the waiting message
// stays up, so the caller has to clear it once its file is written.
QString TColetor::pPedirArquivo(const QString& filter, const QString& defaultExt) {
    pMsgTela(QStringLiteral("Aguarde gerando informações"));
    const QString name = SaveFile(fDialogoArquivo(filter, defaultExt));
    // Cancelled: nothing is written and nothing said.
    if (name.isEmpty()) pMsgTela(QString());
    return name;
}

// False means the user cancelled. The closing message shows the path that pExpXLS returned, not
// the name picked in the dialog.
bool TColetor::pExportarPlanilha(TClientDataSet& lista) {
    const QString name =
        pPedirArquivo(QStringLiteral("Planilha do Excel|*.xlsx|Todos|*.*"), QStringLiteral("xlsx"));
    if (name.isEmpty()) return false;
    const QString written = pExpXLS(lista, name);
    pMsgTela(QString());
    ShowMessage(QStringLiteral("Arquivo gerado com sucesso \n\n") + written);
    return true;
}

// Exports the rows of PRODUTO_COLETOR read from the database, not the lists in memory, so a filter
// on the screen has no effect here. The connection is made after the dialog, which keeps a
// cancelled export away from the database.
bool TColetor::ProdutosGerarCSV() {
    const QString name =
        pPedirArquivo(QStringLiteral("Arquivo CSV|*.csv|Todos|*.*"), QStringLiteral("csv"));
    if (name.isEmpty()) return false;
    dm_.PConnectDB();
    DbQuery& q = *dm_.ZQuery;
    q.Close();
    // The table's name as it was created: MySQL on Linux tells the cases apart.
    q.setSQL(QStringLiteral("select * from PRODUTO_COLETOR order by DESCRICAO"));
    q.Open();
    // The header ends with a semicolon, and so does each row, which keeps their column counts
    // equal. A description holding a semicolon is quoted: `10;789;"Cabo 1;5mm";`.
    QStringList lines{QStringLiteral("Codigo;EAN;Descricao;")};
    for (q.First(); !q.Eof(); q.Next())
        lines << fCampoCsv(q.FieldByName(QStringLiteral("codigo")).AsString()) + QLatin1Char(';') +
                     fCampoCsv(q.FieldByName(QStringLiteral("ean")).AsString()) + QLatin1Char(';') +
                     fCampoCsv(q.FieldByName(QStringLiteral("descricao")).AsString()) +
                     QLatin1Char(';');
    // The rows are already copied into `lines`, so the shared query can be released before the
    // file is written.
    q.Close();
    // This throws when the file cannot be written, so the success message below is reached only
    // after the file is in place.
    pGravarTextoAnsi(name, lines);
    pMsgTela(QString());
    ShowMessage(QStringLiteral("Arquivo gerado com sucesso \n\n") + name);
    return true;
}

}  // namespace zefra::coletor
