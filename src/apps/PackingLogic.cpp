/*
 * Prepares the in-memory lists of the packing check, resets the screen state and holds the
 * arithmetic and text rules the other methods share. The constructor defines the fields of all
 * four lists but creates only the volume and operator lists. The item list waits for FormCreate,
 * which adds two more fields, and the stage list for its first load. Screen changes are recorded
 * in tela, and optional hooks pass status and focus on to a window.
 */
#include "apps/PackingLogic.h"

#include <cmath>

#include "erp/json/OmieAcesso.h"
#include "platform/regional/Currency.h"

namespace zefra {

// The order matters: the option boxes keep an index into this list, and the settings store the
// text found at that index.
QStringList fItensSimNao() {
    return {QStringLiteral("Sim"), QStringLiteral("Não")};
}

namespace {

// Defines only the fields that come with the order; FormCreate adds qtd_esperada and status before
// the list is created.
void defineItens(TClientDataSet& itens) {
    TFieldDefs& defs = itens.FieldDefs();
    defs.Add(QStringLiteral("codigo_produto"), ftString, 50);
    defs.Add(QStringLiteral("codigo"), ftString, 50);
    defs.Add(QStringLiteral("descricao"), ftString, 200);
    defs.Add(QStringLiteral("ean"), ftString, 20);
    defs.Add(QStringLiteral("unidade"), ftString, 10);
    defs.Add(QStringLiteral("caracteristica"), ftString, 200);
    defs.Add(QStringLiteral("caract_volumes"), ftInteger);
    defs.Add(QStringLiteral("caract_embcom"), ftInteger);
    defs.Add(QStringLiteral("quantidade"), ftInteger);
    defs.Add(QStringLiteral("quantidade_lido"), ftInteger);
    // Reads move a line up the list: the ones being read come first.
    itens.IndexDefs().Add(QStringLiteral("CDSItemIndex1"),
                          QStringLiteral("QUANTIDADE_LIDO;DESCRICAO"), ixDescending);
    itens.setIndexName(QStringLiteral("CDSItemIndex1"));
}

void defineVolumes(TClientDataSet& volumes) {
    TFieldDefs& defs = volumes.FieldDefs();
    defs.Add(QStringLiteral("codigo_produto"), ftString, 20);
    defs.Add(QStringLiteral("codigo"), ftString, 50);
    defs.Add(QStringLiteral("volume"), ftInteger);
    defs.Add(QStringLiteral("quantidade"), ftInteger);
    defs.Add(QStringLiteral("descricao"), ftString, 500);
}

// The code field is two characters wide, which is the length LoadJSONEtapasFat cuts the code to.
void defineEtapas(TClientDataSet& etapas) {
    TFieldDefs& defs = etapas.FieldDefs();
    defs.Add(QStringLiteral("COD_ETAPA"), ftString, 2);
    defs.Add(QStringLiteral("DES_ETAPA"), ftString, 50);
    defs.Add(QStringLiteral("ETAPA_ATUAL"), ftString, 1);
}

void defineOperadores(TClientDataSet& operadores) {
    TFieldDefs& defs = operadores.FieldDefs();
    defs.Add(QStringLiteral("CNPJ_CPF"), ftString, 30);
    defs.Add(QStringLiteral("NOME"), ftString, 100);
    defs.Add(QStringLiteral("EMPRESA"), ftString, 100);
}

// Closes and creates the list anew, whatever state it was left in.
void recriar(TClientDataSet& lista) {
    // An EZefra from Close is dropped so that it cannot stop the rebuild. An error from
    // CreateDataSet still reaches the caller.
    try {
        lista.Close();
    } catch (const EZefra&) {
    }
    lista.CreateDataSet();
}

}  // namespace

TPackingLogic::TPackingLogic() {
    CDSItem.setObjectName(QStringLiteral("CDSItem"));
    CDSVolumes.setObjectName(QStringLiteral("CDSVolumes"));
    CDSEtapas.setObjectName(QStringLiteral("CDSEtapas"));
    CDSOperador.setObjectName(QStringLiteral("CDSOperador"));
    defineItens(CDSItem);
    defineVolumes(CDSVolumes);
    defineEtapas(CDSEtapas);
    defineOperadores(CDSOperador);
    CDSVolumes.CreateDataSet();
    CDSOperador.CreateDataSet();
}

TPackingLogic::~TPackingLogic() = default;

void TPackingLogic::status(const QString& texto) {
    if (hooks.status) hooks.status(texto);
}

// The state is stored before the hook runs, so the focus can be read from tela even when no window
// is attached.
void TPackingLogic::foco(TCampoPacking campo, bool selecionar) {
    tela.foco = campo;
    tela.focoSelecionado = selecionar;
    if (hooks.foco) hooks.foco(campo, selecionar);
}

void TPackingLogic::recriarItens() {
    recriar(CDSItem);
}

void TPackingLogic::recriarListas() {
    recriar(CDSItem);
    recriar(CDSVolumes);
}

void TPackingLogic::FormCreate() {
    // The two fields the check adds to every order line.
    TFieldDefs& defs = CDSItem.FieldDefs();
    // The lookups keep a second FormCreate from adding the same field twice.
    if (defs.IndexOf(QStringLiteral("qtd_esperada")) < 0)
        defs.Add(QStringLiteral("qtd_esperada"), ftInteger);
    if (defs.IndexOf(QStringLiteral("status")) < 0)
        defs.Add(QStringLiteral("status"), ftString, 100);
    recriar(CDSItem);
    CDSItem.FieldByName(QStringLiteral("qtd_esperada"))
        .setDisplayLabel(QStringLiteral("Qtd Esperada"));
    CDSItem.FieldByName(QStringLiteral("status")).setDisplayLabel(QStringLiteral("Status"));

    // Must come before carregarConfiguracoes, which switches to page 1 when no stage is stored;
    // the reverse order would hide the settings page.
    PCChange(0);
    tela.eNumPedido.clear();
    tela.pCONFERENCIAHabilitado = false;
    tela.eOPERADOR.clear();
    tela.eNOMEOperador.clear();
    carregarConfiguracoes();
}

void TPackingLogic::FormShow() {
    tela.labErroItem.clear();
    tela.labErroGeral.clear();
    status(QStringLiteral("DESTROY"));
    // The operator field belongs to page 0, so the focus is left alone when the settings page is
    // showing.
    if (tela.pagina == 0) foco(TCampoPacking::eOPERADOR);
}

void TPackingLogic::PCChange(int pagina) {
    tela.eVOL = QStringLiteral("1");
    tela.eQTD.clear();
    tela.eCODPRO.clear();
    tela.pagina = pagina;
}

// --- Rules.

int fLeiturasEsperadas(int quantidade, int volumes, int embalagem) {
    // Raising both factors to at least 1 keeps a missing or zero characteristic from wiping out
    // the quantity or dividing by zero.
    const int v = volumes > 1 ? volumes : 1;
    const int e = embalagem > 1 ? embalagem : 1;
    // The product wraps as a 32-bit integer would; the division is exact enough
    // in double for any int.
    const auto produto =
        static_cast<qint32>(static_cast<quint32>(quantidade) * static_cast<quint32>(v));
    // Rounded up because a part-filled package still needs a read: 10 units of 2 volumes, 6 to a
    // package, give 20 / 6 = 3.33, so 4 reads.
    return static_cast<int>(std::ceil(static_cast<double>(produto) / e));
}

QString fStatusLinha(int lidos, int esperados) {
    // Equality is tested first, so a line that expects 0 and has 0 reads is "OK" and not waiting.
    if (lidos == esperados) return QStringLiteral("OK");
    if (lidos == 0) return QStringLiteral("Aguardando leitura");
    return QStringLiteral("Quantidade divergente");
}

int fQuantidadeInteira(const QString& texto) {
    const std::int64_t raw = Currency::fromDouble(fJSONToFloat(texto)).raw();
    const std::int64_t escala = Currency::kScale;
    // Integer division cuts toward zero and the remainder keeps the sign, hence the two tests
    // below: 2.5 leaves 2 and +0.5 and becomes 3, -2.5 becomes -3, and 2.4999 stays 2.
    const std::int64_t inteiro = raw / escala;
    const std::int64_t resto = raw % escala;
    if (resto >= escala / 2) return static_cast<int>(inteiro + 1);
    if (resto <= -escala / 2) return static_cast<int>(inteiro - 1);
    return static_cast<int>(inteiro);
}

// Empty text, "2.5" or a number too large for an int gives 1. Zero and negative numbers are
// returned as they are; fLeiturasEsperadas treats them as 1.
int fValorCaracteristica(const QString& conteudo) {
    bool ok = false;
    const int valor = conteudo.trimmed().toInt(&ok);
    return ok ? valor : 1;
}

QString fObservacaoComCarimbo(const QString& observacao, const QString& carimbo) {
    // Only trailing white space is dropped, so a note ending in line breaks gets no blank lines
    // before the stamp. Its start and inner layout stay.
    qsizetype fim = observacao.size();
    while (fim > 0 && observacao.at(fim - 1).isSpace()) --fim;
    if (fim == 0) return carimbo;
    return observacao.left(fim) + QStringLiteral("\r\n") + carimbo;
}

}  // namespace zefra
