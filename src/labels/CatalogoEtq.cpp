/*
 * Keeps the label field catalogue in one function-local static and looks names up by a linear
 * scan. CatalogoGarante fills it on its first call by running the constant table through
 * RegistraInterno, which uses the same search as BuscaCatalogo to decide between overwriting and
 * appending. The lookups do not fill the catalogue themselves, so CatalogoGarante has to run
 * before them. The list of hidden names lives in the same state but does not affect the search.
 */
#include "labels/CatalogoEtq.h"

namespace zefra {

namespace {

// The default member values are the state at process start, which CatalogoReinicia relies on when
// it assigns a fresh object.
struct CatalogoEstado {
    QList<TCampoEtq> campos;
    // Set by CatalogoGarante. It is kept apart from whether campos is empty, so an entry
    // registered beforehand does not stop the built-in ones from being added.
    bool pronto = false;
    QStringList ocultos;
};

// The static is built at the first call, so the catalogue can be used even while other static
// objects are being initialised.
CatalogoEstado& estado() {
    static CatalogoEstado s;
    return s;
}

// Holds plain pointers to literals, so the table needs no QString until CatalogoPadrao converts
// it. The type comes before the example here, whereas RegistraInterno takes the example first.
struct Entrada {
    const char* nome;
    const char* rotulo;
    const char* grupo;
    TTipoCampoEtq tipo;
    // Written as it would be shown, with a decimal comma for numbers; empty for the two entries
    // that name an image file.
    const char* exemplo;
};

// The group texts are shared constants, so entries of one group carry exactly the same text.
constexpr const char* kProduto = "Produto";
constexpr const char* kPreco = "Preço";
constexpr const char* kEmpresa = "Empresa";
constexpr const char* kOP = "Ordem de produção / volumes";
constexpr const char* kEntrega = "Entrega / nota fiscal";
constexpr const char* kFixos = "Textos e imagens fixos";

// clang-format off
const Entrada kEntradas[] = {
    {"PROdescricao", "Descrição", kProduto, tcTexto, "CAMISETA ALGODÃO BRANCA M"},
    {"PROcodigo", "Código do produto", kProduto, tcTexto, "PRD-00123"},
    {"PROcodigo_produto", "Código interno (ID)", kProduto, tcTexto, "4521897"},
    {"PROean", "Código de barras (EAN)", kProduto, tcTexto, "7891234567895"},
    {"PROunidade", "Unidade", kProduto, tcTexto, "UN"},
    {"PROncm", "NCM", kProduto, tcTexto, "6109.10.00"},
    {"PROmarca", "Marca", kProduto, tcTexto, "Marca Exemplo"},
    {"PROquantidade", "Quantidade", kProduto, tcInteiro, "10"},
    {"PROdescr_detalhada", "Descrição detalhada", kProduto, tcTexto, "Descrição detalhada do produto"},
    {"PROcodigo_familia", "Código da família", kProduto, tcTexto, "FAM01"},
    {"PROdescricao_familia", "Família do produto", kProduto, tcTexto, "Vestuário"},
    {"PROpeso_liq", "Peso líquido (kg)", kProduto, tcNumero3, "0,450"},
    {"PROpeso_bruto", "Peso bruto (kg)", kProduto, tcNumero3, "0,500"},
    {"PROcaracCOR", "Cor", kProduto, tcTexto, "Branca"},
    {"PROcaractTAM", "Tamanho", kProduto, tcTexto, "M"},
    {"PROcaracteristicas", "Características", kProduto, tcTexto, "Algodão 100%"},
    {"PROauxLOTE", "Lote", kProduto, tcTexto, "L2026-10"},
    {"PROauxFABRICACAO", "Data de fabricação", kProduto, tcData, "12/10/2026"},
    {"PROauxVALIDADE", "Validade", kProduto, tcTexto, "12/10/2027"},
    {"PROauxCONTEUDO", "Conteúdo", kProduto, tcTexto, "500 g"},
    {"PROobs_internas", "Observações internas", kProduto, tcTexto, "Observação"},
    {"PRODUTO_VrUnit", "Preço unitário", kPreco, tcMoeda, "12,90"},
    {"PRODUTO_VrTabela", "Preço de tabela", kPreco, tcMoeda, "15,90"},
    {"PRODUTO_VrParcela", "Valor da parcela", kPreco, tcMoeda, "4,30"},
    {"PROvalor_unitario", "Preço unitário (texto)", kPreco, tcTexto, "12,90"},
    {"PROvalortab2", "Preço tabela 2 (texto)", kPreco, tcTexto, "14,50"},
    {"AUXpreco_de", "Preço \"de\" (texto)", kPreco, tcTexto, "15,90"},
    {"AUXprecoKG", "Preço por KG (texto)", kPreco, tcTexto, "25,80"},
    {"AUXprecoKGtab", "Preço por KG - tabela (texto)", kPreco, tcTexto, "31,80"},
    {"AUXpreco_parcelado", "Preço parcelado (texto)", kPreco, tcTexto, "3x de R$ 4,30"},
    {"EMPFantasia", "Nome fantasia", kEmpresa, tcTexto, "Empresa Exemplo"},
    {"EMPRazao", "Razão social", kEmpresa, tcTexto, "Empresa Exemplo Ltda"},
    {"EMPcnpj", "CNPJ", kEmpresa, tcTexto, "12.345.678/0001-90"},
    {"EMPEndereco", "Endereço", kEmpresa, tcTexto, "Rua Exemplo, 100"},
    {"EMPbairro", "Bairro", kEmpresa, tcTexto, "Centro"},
    {"EMPCidade", "Cidade", kEmpresa, tcTexto, "São Paulo"},
    {"EMPCEP", "CEP", kEmpresa, tcTexto, "01000-000"},
    {"EMPTelefone", "Telefone", kEmpresa, tcTexto, "(11) 4000-0000"},
    {"EMPemail", "E-mail", kEmpresa, tcTexto, "contato@empresaexemplo.com.br"},
    {"EMPRedeSocial1", "Rede social 1", kEmpresa, tcTexto, "@empresaexemplo"},
    {"EMPRedeSocial2", "Rede social 2", kEmpresa, tcTexto, "www.empresaexemplo.com.br"},
    {"EMPInscrEstadual", "Inscrição estadual", kEmpresa, tcTexto, "123.456.789.000"},
    {"PROnumeroOP", "Número da OP", kOP, tcTexto, "OP-0001"},
    {"PROdtinclusaoOP", "Data de inclusão da OP", kOP, tcData, "12/10/2026"},
    {"PROdtconclusaoOP", "Data de conclusão da OP", kOP, tcData, "15/10/2026"},
    {"PROvolume_de", "Volume (de)", kOP, tcInteiro, "1"},
    {"PROvolume_ate", "Volume (até)", kOP, tcInteiro, "10"},
    {"AUXqtd_etiquetas", "Quantidade de etiquetas", kOP, tcInteiro, "10"},
    {"AUXserie", "Número de série", kOP, tcTexto, "SN000123"},
    {"ENTnumero", "Número da nota", kEntrega, tcTexto, "12345"},
    {"ENTemissao", "Data de emissão", kEntrega, tcTexto, "12/10/2026"},
    {"ENTpedido", "Pedido", kEntrega, tcTexto, "98765"},
    {"ENTpedido_cliente", "Pedido do cliente", kEntrega, tcTexto, "PC-555"},
    {"ENTdestinatario", "Destinatário", kEntrega, tcTexto, "Cliente Exemplo Ltda"},
    {"ENTfantasia", "Nome fantasia do cliente", kEntrega, tcTexto, "Cliente Exemplo"},
    {"ENTendereco", "Endereço do destinatário", kEntrega, tcTexto, "Av. Exemplo, 500"},
    {"ENTcomplemento", "Complemento", kEntrega, tcTexto, "Sala 12"},
    {"ENTbairro", "Bairro do destinatário", kEntrega, tcTexto, "Jardim"},
    {"ENTcidade", "Cidade do destinatário", kEntrega, tcTexto, "Campinas"},
    {"ENTcep", "CEP do destinatário", kEntrega, tcTexto, "13000-000"},
    {"ENTtelefonedest", "Telefone do destinatário", kEntrega, tcTexto, "(19) 3000-0000"},
    {"ENTtransportadora", "Transportadora", kEntrega, tcTexto, "Transportes Exemplo"},
    {"ENTvendedor", "Vendedor", kEntrega, tcTexto, "Nelvano"},
    {"ENTobs", "Observações da entrega", kEntrega, tcTexto, "Frágil"},
    {"ENTvalor_total", "Valor total", kEntrega, tcMoeda, "1250,00"},
    {"AUXtexto_fixo", "Texto fixo (cadastro)", kFixos, tcTexto, "Texto fixo"},
    {"AUXlogotipo", "Logotipo (arquivo)", kFixos, tcTexto, ""},
    {"PRODUTO_imagem", "Imagem do produto (arquivo)", kFixos, tcTexto, ""},
};
// clang-format on

qsizetype indiceDe(const QString& nome) {
    // An empty name matches nothing, so RegistraInterno takes its appending branch for one.
    if (nome.isEmpty()) return -1;
    const QList<TCampoEtq>& campos = estado().campos;
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (MesmoNomeAscii(campos.at(i).Nome, nome)) return i;
    return -1;
}

}  // namespace

// This is the live list and not a copy: a later RegistraInterno or CatalogoReinicia changes what
// the reference shows.
const QList<TCampoEtq>& gCatalogo() {
    return estado().campos;
}

// Callers add and remove names through this reference. A hidden name stays in the catalogue and
// BuscaCatalogo still finds it.
QStringList& gOcultos() {
    return estado().ocultos;
}

// Qt's case folding also covers accented letters, which is wider than the A-Z rule used for
// catalogue names.
bool CampoOculto(const QString& nome) {
    return gOcultos().contains(nome, Qt::CaseInsensitive);
}

// The index is worked out before campo is written, so nome may refer to campo.Nome. Whatever campo
// held before is lost in both outcomes.
bool BuscaCatalogo(const QString& nome, TCampoEtq& campo) {
    const qsizetype i = indiceDe(nome);
    campo = i < 0 ? TCampoEtq{} : estado().campos.at(i);
    return i >= 0;
}

// An overwrite replaces the whole record, including the spelling of the name, and does not merge:
// an empty example clears the old one. The index stays the same, which preserves the palette
// order.
void RegistraInterno(const QString& nome, const QString& rotulo, const QString& grupo,
                     const QString& exemplo, TTipoCampoEtq tipo) {
    const TCampoEtq campo{nome, rotulo, grupo, exemplo, tipo};
    const qsizetype i = indiceDe(nome);
    if (i >= 0)
        estado().campos[i] = campo;
    else
        estado().campos.append(campo);
}

// Running it again adds no duplicates, but it puts back the built-in values of entries that
// RegistraInterno had changed since.
void CatalogoPadrao() {
    for (const Entrada& e : kEntradas)
        RegistraInterno(QString::fromUtf8(e.nome), QString::fromUtf8(e.rotulo),
                        QString::fromUtf8(e.grupo), QString::fromUtf8(e.exemplo), e.tipo);
}

// After the first call this returns at once, so later changes made through RegistraInterno
// survive. A change to a built-in name made before that first call is overwritten.
void CatalogoGarante() {
    if (estado().pronto) return;
    estado().pronto = true;
    CatalogoPadrao();
}

namespace detail {
// Assigns into the same static object, so references from gCatalogo and gOcultos stay valid but
// see empty lists. The flag is reset too, and the next CatalogoGarante fills the catalogue again.
void CatalogoReinicia() {
    estado() = CatalogoEstado{};
}
}  // namespace detail

}  // namespace zefra
