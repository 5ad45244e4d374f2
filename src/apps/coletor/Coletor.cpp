/*
 * Checks a reading request, turns it into a file layout and runs the reading of the collector's
 * file from start to end. LendoDados parses the file into the file list, has the ERP's products
 * and positions loaded and compared, marks the file rows that matched nothing and saves the
 * matched ones to the work table. Each step needs what the one before it left behind: the
 * comparison walks the file list, and the saving walks linhas_, which the comparison fills. A
 * request is expected to have passed fConferirLeitura first, because fLayoutDoPedido replaces bad
 * values with defaults instead of refusing them.
 */
#include "apps/coletor/Coletor.h"

#include <QFile>
#include <QFileInfo>

#include "core/UDM.h"
#include "core/UFuncoes.h"
#include "platform/clock/Clock.h"
#include "platform/regional/Regional.h"
#include "platform/ui/UserInterface.h"

namespace zefra::coletor {

const QString kNaoLocalizado = QStringLiteral("PRODUTO NAO LOCALIZADO NO OMIE");
const QString kCustoInvalido = QStringLiteral("CUSTO MÉDIO (CMC) deve ser MAIOR que zero");
const QString kExcessoConexoes =
    QStringLiteral("Excesso conexões servidor Omie, aguarde 5 min e tente novamente");

namespace {

// Quantities show their fractions: a count of 1,5 is not 2.
const QString kFormatoQuantidade = QStringLiteral("#,##0.####");

// IMP_CODIGO has the same width as kTamanhoCodigoArquivo, so the two must change together. An
// empty CODIGO_OMIE means that no product has been matched to the row.
void defineArq(TClientDataSet& ds) {
    TFieldDefs& d = ds.FieldDefs();
    d.Add(QStringLiteral("IMP_CODIGO"), ftString, 50);
    d.Add(QStringLiteral("IMP_QUANTIDADE"), ftCurrency);
    d.Add(QStringLiteral("IMP_CUSTO"), ftCurrency);
    d.Add(QStringLiteral("CODIGO_OMIE"), ftString, 50);
    d.Add(QStringLiteral("CODIGO"), ftString, 50);
    d.Add(QStringLiteral("STATUS"), ftString, 200);
}

// The order of these fields is the column order of the log, because GerarCSV walks them by index.
// A name that contains "custo" in any letter case keeps its column out of that log.
void defineItens(TClientDataSet& ds) {
    TFieldDefs& d = ds.FieldDefs();
    d.Add(QStringLiteral("codigo_omie"), ftString, 30);
    d.Add(QStringLiteral("codigo"), ftString, 60);
    d.Add(QStringLiteral("descricao"), ftString, 250);
    d.Add(QStringLiteral("ean"), ftString, 50);
    d.Add(QStringLiteral("custo_medio"), ftCurrency);
    d.Add(QStringLiteral("saldo_estoque"), ftCurrency);
    d.Add(QStringLiteral("qtd_coletada"), ftCurrency);
    d.Add(QStringLiteral("qtd_diferenca"), ftCurrency);
    d.Add(QStringLiteral("dar_entrada"), ftCurrency);
    d.Add(QStringLiteral("dar_saida"), ftCurrency);
    d.Add(QStringLiteral("saldo_apos_processar"), ftCurrency);
    d.Add(QStringLiteral("status"), ftString, 200);
    d.Add(QStringLiteral("codomie_ajuste"), ftString, 50);
    d.Add(QStringLiteral("IMP_CODIGO"), ftString, 50);
    d.Add(QStringLiteral("IMP_CUSTO"), ftCurrency);
    d.Add(QStringLiteral("AJU_ACAO"), ftString, 20);
    d.Add(QStringLiteral("AJU_QTD"), ftCurrency);
}

void formatQuantities(TClientDataSet& ds, std::initializer_list<const char*> names) {
    for (const char* n : names)
        ds.FieldByName(QString::fromLatin1(n)).setDisplayFormat(kFormatoQuantidade);
}

}  // namespace

// The position of each text is the action's index, which fConferirLeitura limits to 0 through
// acSubtrair. pAjustarLinha also copies the text into the note of every adjustment it sends.
const QStringList& fTextosAcao() {
    static const QStringList items = {QStringLiteral("[=] Atribuir o lançamento como SALDO ATUAL"),
                                      QStringLiteral("[+] SOMAR os itens coletados "),
                                      QStringLiteral("[-] SUBTRAI os itens coletados")};
    return items;
}

// The position in this list is the filter number that pFiltrar and fTextoFiltro receive, so a new
// text in the middle would shift the ones after it. Items 5 and 6, the product's code and
// description, are the two that need an answer typed by the user.
const QStringList& fTextosFiltro() {
    static const QStringList items = {
        QStringLiteral("Nenhum"),
        QStringLiteral("Todos os itens com diferença"),
        QStringLiteral("Somente itens que precisam dar entrada"),
        QStringLiteral("Somente itens que precisam dar saída"),
        QStringLiteral("Somente itens que não estão no arquivo do coletor"),
        QStringLiteral("Código do produto"),
        QStringLiteral("Descrição do produto"),
        QStringLiteral("Registros do arquivo não encontrados no Omie")};
    return items;
}

QString fItemLocal(const LocalEstoque& local) {
    // leftJustified pads but does not cut, so left(250) comes first; a longer description would
    // otherwise push the id away from position 250, where fIdLocal looks for it.
    return local.descricao.left(250).leftJustified(250, QLatin1Char(' ')) +
           QString::number(local.id);
}

qint64 fIdLocal(const QString& item) {
    // Text with no number at that position gives 0, which fConferirLeitura treats as no location
    // chosen.
    return TryStrToInt64(item.mid(250, 30).trimmed()).value_or(0);
}

std::optional<RecusaLeitura> fConferirLeitura(const PedidoLeitura& p) {
    auto recusa = [](const QString& text, CampoLeitura foco = CampoLeitura::Nenhum) {
        return std::optional<RecusaLeitura>(RecusaLeitura{text, foco});
    };
    if (Empty(p.arquivo))
        return recusa(QStringLiteral("Informe o nome do arquivo"), CampoLeitura::Arquivo);
    if (Empty(p.data))
        return recusa(QStringLiteral("Informe a data do movimento"), CampoLeitura::Data);
    // The index is -1 while nothing is selected.
    if (p.acao < 0 || p.acao > acSubtrair)
        return recusa(QStringLiteral(
            "Informe a opção de processamento desejada (igualar, somar ou subtrair)"));
    if (Empty(p.itemLocal) || fIdLocal(p.itemLocal) == 0)
        return recusa(QStringLiteral("Selecione o local de estoque"));
    if (!QFileInfo(p.arquivo).isFile())
        return recusa(QStringLiteral("Arquivo ") + p.arquivo + QStringLiteral(" não encontrado"));
    if (Empty(p.delimitador))
        return recusa(QStringLiteral("Delimitador deve ser preenchido (Exemplo:  ; | , ."));
    // A column that is not a number would make every line fail.
    const auto codigo = TryStrToInt(p.colCodigo.trimmed());
    if (!codigo || *codigo < 1)
        return recusa(QStringLiteral(
            "Informe na configuração do layout a coluna do código (um número a partir de 1)"));
    // The column is parsed in either case, but a bad one is refused only when quantities are read
    // from the file; with semQuantidade it may stay blank.
    const auto quantidade = TryStrToInt(p.colQuantidade.trimmed());
    if (!p.semQuantidade && (!quantidade || *quantidade < 1))
        return recusa(QStringLiteral(
            "Informe na configuração do layout a coluna da quantidade (um número a partir de 1)"));
    // Today's date is accepted; only a later one is refused. The cost column has no check here,
    // since fLayoutDoPedido turns an unusable one into 0, no cost column.
    const std::optional<QDate> data = TryStrToDate(p.data.trimmed());
    if (!data) return recusa(QStringLiteral("Informe uma data válida para processamento"));
    if (*data > appClock().now().date())
        return recusa(QStringLiteral("Data de ajuste não pode ser maior que o dia de hoje"));
    return std::nullopt;
}

LayoutLeitura fLayoutDoPedido(const PedidoLeitura& p) {
    LayoutLeitura l;
    // Only the first character counts: a delimiter typed as ";|" splits on ";" alone.
    l.delimitador = p.delimitador.isEmpty() ? QLatin1Char(';') : p.delimitador[0];
    l.colProduto = TryStrToInt(p.colCodigo.trimmed()).value_or(1);
    // The fallback matters with semQuantidade, where a blank or invalid quantity column passes the
    // checks.
    l.colQuantidade = TryStrToInt(p.colQuantidade.trimmed()).value_or(2);
    // Both blank text and a negative number end as 0, so "-3" reads the file without costs.
    l.colCusto = std::max(0, TryStrToInt(p.colCusto.trimmed()).value_or(0));
    l.semQuantidade = p.semQuantidade;
    return l;
}

TColetor::TColetor(TDM& dm, QObject* parent)
    : QObject(parent),
      dm_(dm),
      cdsArq_(new TClientDataSet(this)),
      cdsItens_(new TClientDataSet(this)) {
    cdsArq_->setObjectName(QStringLiteral("CDSArq"));
    cdsItens_->setObjectName(QStringLiteral("CDSItens"));
    cdsArq_->setLogChanges(false);
    cdsItens_->setLogChanges(false);
    // The fields must be defined before pCriarListas creates the data sets from them.
    defineArq(*cdsArq_);
    defineItens(*cdsItens_);
    pCriarListas();
    formatQuantities(*cdsArq_, {"IMP_QUANTIDADE"});
    formatQuantities(*cdsItens_, {"saldo_estoque", "qtd_coletada", "qtd_diferenca", "dar_entrada",
                                  "dar_saida", "saldo_apos_processar"});
}

TColetor::~TColetor() = default;

void TColetor::pMsgTela(const QString& text, int current, int total) {
    // The callback is optional, and calling an empty std::function would throw.
    if (onProgresso) onProgresso(text, current, total);
}

void TColetor::pCriarListas() {
    // linhas_ holds the rows behind the count list, so it is emptied together with the two data
    // sets.
    linhas_.clear();
    cdsArq_->CreateDataSet();
    cdsItens_->CreateDataSet();
}

void TColetor::pPreencherArquivo(const std::vector<ItemArquivo>& itens) {
    TClientDataSet& arq = *cdsArq_;
    arq.DisableControls();
    for (const ItemArquivo& item : itens) {
        arq.Append();
        arq.FieldByName(QStringLiteral("IMP_CODIGO")).setAsString(item.codigo);
        arq.FieldByName(QStringLiteral("IMP_QUANTIDADE")).setAsCurrency(item.quantidade);
        arq.FieldByName(QStringLiteral("IMP_CUSTO")).setAsCurrency(item.custo);
        // The product codes start out empty; pConferirCodigos fills them on a match, and
        // LendoDados takes a row that is still empty as not found.
        arq.FieldByName(QStringLiteral("CODIGO_OMIE")).setAsString(QString());
        arq.FieldByName(QStringLiteral("CODIGO")).setAsString(QString());
        arq.Post();
    }
    arq.First();
    arq.EnableControls();
}

bool TColetor::LendoDados(const PedidoLeitura& pedido) {
    // The progress callback may let window events run, so a second reading can be asked for while
    // this one is under way.
    if (ocupado_) return false;
    // The destructor clears the flag on every way out, including the early returns and an
    // exception.
    Ocupado busy(*this);
    bProcessou = false;
    pCriarListas();

    pMsgTela(QStringLiteral("Criando tabelas temporárias"));
    dm_.PConnectDB();
    if (!dm_.ZConnect->Connected()) {
        ShowMessage(
            QStringLiteral("Sem conexão com o banco de dados local: a leitura não foi "
                           "feita."));
        return false;
    }
    pCriarTabelasColetor(dm_);
    dm_.PCommitDB();

    const QString lendo = QStringLiteral("Lendo arquivo ") + pedido.arquivo;
    pMsgTela(lendo);
    QFile file(pedido.arquivo);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(QStringLiteral("Não foi possível abrir o arquivo %1:\n\n%2")
                        .arg(pedido.arquivo, file.errorString()));
        return false;
    }
    const QStringList lines = fLinhasColetor(fTextoArquivoColetor(file.readAll()));
    file.close();
    // The index counts from 0, so the total is passed as n - 1 to let the last line reach it: in a
    // file of 10 lines the last call reports 9 of 9.
    const LeituraArquivo leitura = fLerLinhasColetor(
        lines, fLayoutDoPedido(pedido), [&](int i, int n) { pMsgTela(lendo, i, n - 1); });
    // The list is filled before the failure is looked at, so the user still sees the records that
    // come before the bad line.
    pPreencherArquivo(leitura.itens);
    if (leitura.falha) {
        ShowMessage(fMensagemFalhaLinha(*leitura.falha));
        return false;
    }

    pMsgTela(QStringLiteral("Consultando produtos no Omie"));
    // The step that failed has already shown its reason, so nothing more is reported here.
    if (!pLerProdutosColetados(pedido)) return false;

    pMsgTela(QStringLiteral("Validando item do arquivo"));
    TClientDataSet& arq = *cdsArq_;
    arq.DisableControls();
    for (arq.First(); !arq.Eof(); arq.Next()) {
        // Rows that matched keep whatever status pConferirCodigos gave them, such as the one for
        // an ambiguous code.
        if (!arq.FieldByName(QStringLiteral("CODIGO_OMIE")).AsString().isEmpty()) continue;
        arq.Edit();
        arq.FieldByName(QStringLiteral("STATUS")).setAsString(kNaoLocalizado);
        arq.Post();
    }
    arq.First();
    arq.EnableControls();

    // A failure to save these rows is reported inside the call and does not turn the reading into
    // a failed one.
    pGravarItensColetados();
    cdsItens_->First();
    dm_.PCommitDB();
    pMsgTela(QString());
    return true;
}

}  // namespace zefra::coletor
