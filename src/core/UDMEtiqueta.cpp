// The fields of the label app's working datasets. The datasets belong to the
// data module so that their rows outlive one opening of the label window.
#include "core/UDM.h"

namespace zefra {

namespace {

// One row of a field list, kept a plain aggregate so that the braced lists below can fill it by
// position and leave out the trailing members. {"QtdEtq", ftInteger} gets size 0 and no format,
// while {"valor", ftCurrency, 0, "#,0.00"} has to spell out the 0 just to reach the format.
// Reordering or inserting members would shift the meaning of every list in this file.
struct Campo {
    // Points at a string literal and owns nothing. It is turned into a QString with fromLatin1,
    // one character per byte, so names should stay plain ASCII: an accented letter saved as UTF-8
    // would come out as two characters and no longer match a lookup by the intended name.
    const char* nome;
    // Decides how other code must read and write the field. The same name may carry different
    // types in two datasets, so check the list of the dataset at hand before copying a value
    // across.
    TFieldType tipo;
    // Given for each ftString entry in the lists, as in {"PROean", ftString, 14}. Integer, date
    // and currency entries leave it at 0, since their type alone fixes the storage.
    int tamanho = 0;
    // Null means that the field's display format is left untouched. The test is on the pointer,
    // not on the text, so an empty literal would still be applied as a format. It concerns display
    // only: the stored value keeps its full precision whatever the mask shows.
    const char* formato = nullptr;
};

// Defines the fields in order, then opens the dataset once so that the field
// objects exist and take their display formats, and closes it again: the
// datasets start closed, and CreateDataSet keeps the formats from then on.
void define(TClientDataSet& ds, std::initializer_list<Campo> campos) {
    // Held by reference, so that Clear and Add below change the dataset's own definitions and not
    // a copy that CreateDataSet would never see.
    TFieldDefs& defs = ds.FieldDefs();
    // Starts from an empty list, so that defining a dataset again replaces its fields instead of
    // adding a second set with the same names.
    defs.Clear();
    // Types and sizes must be complete before CreateDataSet, which builds the fields from these
    // definitions. The order of the braces becomes the field order, so a new entry put in the
    // middle moves the position of each one after it.
    for (const Campo& c : campos) defs.Add(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    ds.CreateDataSet();
    // A second pass is needed because a definition takes only name, type and size here; the format
    // belongs to the field object, which is looked up by name in the open dataset. For CDSParcelas
    // the loop visits three entries and sets one format, that of "valor". For a list without
    // formats, such as CDSImagens, it changes nothing.
    for (const Campo& c : campos)
        if (c.formato)
            ds.FieldByName(QString::fromLatin1(c.nome))
                .setDisplayFormat(QString::fromLatin1(c.formato));
    // Comes after the last setDisplayFormat, because the loop above works on the fields of the
    // open dataset. Whoever wants to add rows later has to open the dataset first.
    ds.Close();
}

}  // namespace

// Each dataset is dereferenced here, so the constructor must have created them all before this
// call. The calls to define do not depend on each other, and nothing here links one dataset to
// another. Fields shared by name between CDSProduto and CDSPrint can differ in type:
// PROvalor_unitario, PROvalortab2 and AUXpreco_de are currency in the item rows but 20-character
// text in the print rows, and PROcaractVOLUMES goes from integer to 10-character text. Code that
// fills a print row must therefore format such values itself, as the item field's mask does not
// travel with them.
void TDM::pDefineDatasetsEtiqueta() {
    // The item rows. QtdEtq is a whole number kept apart from PROquantidade, which is currency and
    // can hold a fraction. PROean has room for 14 characters, the length of the longest GTIN, so a
    // 13-digit EAN fits as well. The times are text of 8 characters, enough for "14:05:09", beside
    // their ftDate fields. PROauxFABRICACAO is a real date, but PROauxVALIDADE is text of 10,
    // which takes "31/12/2025" exactly and also accepts wording that is not a date.
    define(*CDSProduto, {
                            {"IDItemOmie", ftString, 50},
                            {"QtdEtq", ftInteger},
                            {"PROquantidade", ftCurrency, 0, "#,,0"},
                            {"PROcodigo_produto", ftString, 30},
                            {"PROcodigo_nf", ftString, 60},
                            {"PROdescricao", ftString, 200},
                            {"PROcodigo", ftString, 60},
                            {"PROunidade", ftString, 6},
                            {"PROean", ftString, 14},
                            {"PROncm", ftString, 20},
                            {"PROvalor_unitario", ftCurrency, 0, "#,0.00"},
                            {"PROcodigo_familia", ftString, 30},
                            {"PROpeso_liq", ftCurrency, 0, "#,0.000"},
                            {"PROpeso_bruto", ftCurrency, 0, "#,0.000"},
                            {"PROmarca", ftString, 60},
                            {"PROdescr_detalhada", ftString, 2048},
                            {"PROobs_internas", ftString, 2048},
                            {"PROdescricao_familia", ftString, 50},
                            {"PROvalortab2", ftCurrency, 0, "#,0.00"},
                            {"PROnumeroOP", ftString, 30},
                            {"PROdtinclusaoOP", ftDate},
                            {"PROhrinclusaoOP", ftString, 8},
                            {"PROdtconclusaoOP", ftDate},
                            {"PROhrconclusaoOP", ftString, 8},
                            {"PROvolume_de", ftInteger},
                            {"PROvolume_ate", ftInteger},
                            {"PROauxLOTE", ftString, 30},
                            {"PROauxFABRICACAO", ftDate},
                            {"PROauxVALIDADE", ftString, 10},
                            {"PROauxCONTEUDO", ftString, 60},
                            {"PROcaracCOR", ftString, 30},
                            {"PROcaractTAM", ftString, 30},
                            {"PROcaractVOLUMES", ftInteger},
                            {"PROcaracteristicas", ftString, 200},
                            {"PROobs_pedgeral", ftString, 2048},
                            {"PROobs_peditem", ftString, 2048},
                            {"PROdias_garantia", ftInteger},
                            {"AUXserie", ftString, 30},
                            {"AUXpreco_de", ftCurrency, 0, "#,0.00"},
                            {"PRODUTO_imagem", ftString, 1024},
                            {"PROcaract1", ftString, 1024},
                            {"PROcaract2", ftString, 1024},
                            {"PROcaract3", ftString, 1024},
                            {"PROAux1", ftString, 100},
                            {"PRONumPedCompra", ftString, 20},
                            {"PROItePedCompra", ftInteger},
                            // An FCI number has 36 characters.
                            {"PRONumFCI", ftString, 36},
                        });
    // The due date is an ftDate, so it compares by calendar and not as text. In the usual reading
    // of the "#,0.00" mask, 0 forces a digit and the comma groups thousands: 1234.5 shows as
    // 1,234.50 and 0 as 0.00, with the separators of the locale.
    define(*CDSParcelas, {
                             {"numero", ftInteger},
                             {"vencimento", ftDate},
                             {"valor", ftCurrency, 0, "#,0.00"},
                         });
    // A row has room for both the address of an image and the path of a local file, so either can
    // be filled without overwriting the other. Seq is an integer, so that 2 sorts before 10, which
    // text would put the other way round.
    define(*CDSImagens, {
                            {"codigo_produto", ftString, 100},
                            {"codigo", ftString, 100},
                            {"Seq", ftInteger},
                            {"url", ftString, 2048},
                            {"arquivo_local", ftString, 512},
                        });
    // Cor, Tamanho and Lote are 100 wide here, against 30 for PROcaracCOR, PROcaractTAM and
    // PROauxLOTE in CDSProduto, so mind the length when moving a value over. Validade and the
    // three Caract fields have the same sizes as their counterparts there. Volumes is an integer
    // in both.
    define(*CDSCaract, {
                           {"Nome", ftString, 50},
                           {"Conteudo", ftString, 200},
                           {"Cor", ftString, 100},
                           {"Tamanho", ftString, 100},
                           {"Lote", ftString, 100},
                           {"Fabricacao", ftDate},
                           {"Volumes", ftInteger},
                           {"Validade", ftString, 10},
                           {"Caract1", ftString, 1024},
                           {"Caract2", ftString, 1024},
                           {"Caract3", ftString, 1024},
                       });
    // The codes are text even where they hold digits only, so leading zeros survive: "007" and "7"
    // remain two different codes. Comparisons must be made on strings for the same reason.
    define(*CDSTabela, {
                           {"TABcodigo_omie", ftString, 30},
                           {"TABcodigo", ftString, 30},
                           {"TABnome", ftString, 50},
                       });
    // ITEcodtab is a plain field that ties an item to its table by value alone; selecting the
    // items of one table is left to the code that uses the rows. ITEvalor has no mask, unlike the
    // prices in CDSProduto, so a grid shows it in the field's default way.
    define(*CDSTabItens, {
                             {"ITEcodtab", ftString, 30},
                             {"ITEcodigo_omie", ftString, 30},
                             {"ITEcodigo", ftString, 60},
                             {"ITEvalor", ftCurrency},
                         });
    // The on/off style settings, from ean_vazio to remover_decimais and ativo, are text of 3
    // characters and not booleans, so readers must compare strings and allow for an empty value.
    // The "#.00" masks force two decimals but no leading digit: in the usual reading 2.5 shows as
    // 2.50 and 0.5 as .50. texto_fixo holds 100 characters, while AUXtexto_fixo in the print rows
    // has room for 512.
    define(*CDSLayout, {
                           {"arquivo", ftString, 255},
                           {"nome", ftString, 200},
                           {"tipo", ftString, 1},
                           {"distancia_col", ftCurrency, 0, "#.00"},
                           {"margem_esq", ftCurrency, 0, "#.00"},
                           {"margem_sup", ftCurrency, 0, "#.00"},
                           {"padrao_barras", ftInteger},
                           {"padrao_volumes", ftInteger},
                           {"ean_vazio", ftString, 3},
                           {"gerar_serie", ftString, 3},
                           {"codifica_tabela", ftString, 3},
                           {"nao_imprime_preco", ftString, 3},
                           {"remover_decimais", ftString, 3},
                           {"texto_fixo", ftString, 100},
                           {"ativo", ftString, 3},
                       });
    // The print rows: one per label, in the order the reports' field lists
    // take them. The FCI number has 36 characters, as in the item rows.
    define(*CDSPrint, {
                          {"PROquantidade", ftCurrency, 0, "#,,0"},
                          {"PROcodigo_produto", ftString, 30},
                          {"PROdescricao", ftString, 200},
                          {"PROcodigo", ftString, 60},
                          {"PROunidade", ftString, 6},
                          {"PROean", ftString, 14},
                          {"PROncm", ftString, 20},
                          {"PROcodigo_familia", ftString, 30},
                          {"PROpeso_liq", ftCurrency, 0, "#.000"},
                          {"PROpeso_bruto", ftCurrency, 0, "#.000"},
                          {"PROmarca", ftString, 60},
                          {"PROdescr_detalhada", ftString, 2048},
                          {"PROobs_internas", ftString, 2048},
                          {"PROdescricao_familia", ftString, 50},
                          {"PROnumeroOP", ftString, 30},
                          {"PROdtinclusaoOP", ftDate},
                          {"PROhrinclusaoOP", ftString, 8},
                          {"PROdtconclusaoOP", ftDate},
                          {"PROhrconclusaoOP", ftString, 8},
                          {"PROvolume_de", ftInteger},
                          {"PROvolume_ate", ftInteger},
                          {"PROcodigo_prod_nf", ftString, 50},
                          {"PROauxLOTE", ftString, 30},
                          {"PROauxFABRICACAO", ftDate},
                          {"PROauxVALIDADE", ftString, 10},
                          {"PROauxCONTEUDO", ftString, 60},
                          {"PROcaracCOR", ftString, 30},
                          {"PROcaractTAM", ftString, 30},
                          {"PROcaractVOLUMES", ftString, 10},
                          {"PROcaracteristicas", ftString, 2048},
                          {"PROobs_pedgeral", ftString, 2048},
                          {"PROobs_peditem", ftString, 2048},
                          {"PROvalor_unitario", ftString, 20},
                          {"PROvalortab2", ftString, 20},
                          {"AUXtexto_fixo", ftString, 512},
                          {"AUXqtdprod_div_qtdetq", ftCurrency},
                          {"AUXqtd_etiquetas", ftInteger},
                          {"AUXlogotipo", ftString, 200},
                          {"AUXserie", ftString, 30},
                          {"AUXpreco_de", ftString, 20},
                          {"AUXprecoKG", ftString, 20},
                          {"AUXprecoKGtab", ftString, 20},
                          {"AUXpreco_parcelado", ftString, 100},
                          {"EMPcnpj", ftString, 20},
                          {"EMPFantasia", ftString, 100},
                          {"EMPRazao", ftString, 100},
                          {"EMPEndereco", ftString, 100},
                          {"EMPbairro", ftString, 100},
                          {"EMPCidade", ftString, 100},
                          {"EMPCEP", ftString, 100},
                          {"EMPTelefone", ftString, 50},
                          {"EMPemail", ftString, 200},
                          {"EMPRedeSocial1", ftString, 100},
                          {"EMPRedeSocial2", ftString, 100},
                          {"EMPInscrEstadual", ftString, 100},
                          {"EMPInscrEstadualSub", ftString, 100},
                          {"ENTnumero", ftString, 50},
                          {"ENTemissao", ftString, 10},
                          {"ENTsaida", ftString, 10},
                          {"ENTentrada", ftString, 10},
                          {"ENTchave", ftString, 200},
                          {"ENTcnpj", ftString, 20},
                          {"ENTdestinatario", ftString, 200},
                          {"ENTfantasia", ftString, 100},
                          {"ENTendereco", ftString, 200},
                          {"ENTcomplemento", ftString, 100},
                          {"ENTbairro", ftString, 100},
                          {"ENTcidade", ftString, 200},
                          {"ENTcep", ftString, 20},
                          {"ENTtelefonedest", ftString, 100},
                          {"ENTclienteobs", ftString, 1024},
                          {"ENTclienteobsdet", ftString, 1024},
                          {"ENTtransportadora", ftString, 200},
                          {"ENTtranspFantasia", ftString, 200},
                          {"ENTplaca", ftString, 50},
                          {"ENTpesoliquido", ftString, 10},
                          {"ENTpesobruto", ftString, 10},
                          {"ENTpedido_cliente", ftString, 50},
                          {"ENTpedido", ftString, 20},
                          {"ENTcontrato", ftString, 200},
                          {"ENTobs", ftString, 1024},
                          {"ENTobsinterna", ftString, 1024},
                          {"ENTvolume_de", ftInteger},
                          {"ENTvolume_ate", ftInteger},
                          {"ENTtipofrete", ftString, 100},
                          {"ENTtipovolume", ftString, 100},
                          {"ENTcubagem", ftString, 100},
                          {"ENTvalor_total", ftCurrency},
                          {"ENTtpNF", ftString, 100},
                          {"ENTtpAMBIENTE", ftString, 100},
                          {"ENTserie", ftString, 100},
                          {"ENTprojeto", ftString, 200},
                          {"ENTvendedor", ftString, 200},
                          {"AUX_c1", ftString, 2048},
                          {"AUX_c2", ftString, 2048},
                          {"AUX_c3", ftString, 2048},
                          {"AUX_c4", ftString, 2048},
                          {"PedPARCELAS", ftString, 1024},
                          {"PedITENS", ftString, 5000},
                          {"PRODUTO_VrUnit", ftCurrency},
                          {"PRODUTO_VrTabela", ftCurrency},
                          {"PRODUTO_VrParcela", ftCurrency},
                          {"PRODUTO_imagem", ftString, 1024},
                          {"PROcaract1", ftString, 1024},
                          {"PROcaract2", ftString, 1024},
                          {"PROcaract3", ftString, 1024},
                          {"PROAux1", ftString, 100},
                          {"PRONumPedCompra", ftString, 20},
                          {"PROItePedCompra", ftInteger},
                          {"PRONumFCI", ftString, 36},
                      });
    // Two labels side by side per row.
    define(*CDSPrintEspecial, {
                                  {"ESQean", ftString, 20},
                                  {"ESQdescricao", ftString, 200},
                                  {"ESQvalor", ftString, 50},
                                  {"ESQvalortab", ftString, 50},
                                  {"ESQlivre", ftString, 200},
                                  {"DIRean", ftString, 20},
                                  {"DIRdescricao", ftString, 200},
                                  {"DIRvalor", ftString, 50},
                                  {"DIRvalortab", ftString, 50},
                                  {"DIRlivre", ftString, 200},
                              });
}

}  // namespace zefra
