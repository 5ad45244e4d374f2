#pragma once

#include <QString>

namespace zefra {

class TClientDataSet;

// The commission rules and the dollar quotations, kept in the program folder
// as client-dataset data packets.
QString fArquivoRegrasPelunor();  // pubPATH + "regras_pelunor.xml"
QString fArquivoMoedaDolar();     // pubPATH + "moeda_dolar.xml"

// Makes the table anew and empty with its fields (ORDEM, VALOR_DE, VALOR_ATE,
// PERCENTUAL), then loads the file when it exists. A file that is no data
// packet of such a table leaves the table empty and raises EDatabaseError
// naming the file; the file itself is not touched.
void pCarregarRegras(TClientDataSet& regras, const QString& fileName);
// The same for the quotations (DATA, VALOR), put in ascending DATA order.
void pCarregarMoeda(TClientDataSet& moeda, const QString& fileName);

// Saves a table (rules or quotations) with its change log. A file there that
// cannot be read as a data packet is first kept aside as "<file>.invalido",
// so saving loses nothing that was stored. Raises EDatabaseError naming the
// file when it cannot be written; the file then stays as it was.
void pGravarTabela(TClientDataSet& table, const QString& fileName);

// The work tables of a processing, each made anew and empty with its fields.
void pCriarVendedores(TClientDataSet& t);  // CDSVendedor: codigo, nome
// CDSPedido: pedido, vendedor_omie, vendedor_nome, cliente_omie,
// cliente_nome, valor_unitario, percentual
void pCriarPedidos(TClientDataSet& t);
// CDSReceber: receber_omie, pedido, vendedor_nome, cliente_nome, pagamento,
// valor_pago, valor_titulo, valor_comissao, percentual, valor_unitario
void pCriarReceber(TClientDataSet& t);
void pCriarResultado(TClientDataSet& t);  // CDSResultado: VENDEDOR, COMISSAO, VENDIDO
// CDSDetalhe: PEDIDO, VENDEDOR, OBS, COMISSAO, PERCENTUAL, CLIENTE,
// VALOR_PEDIDO, DATAINI, DATAFIM, COMISSAO_TOTAL, comissao_gerente, TOTAL_GERENTE
void pCriarDetalhe(TClientDataSet& t);
// CDSJSON's own fields (linha, id, id_sub, variavel, valor), left closed so
// that the first pasted reply opens it.
void pDefinirJSON(TClientDataSet& t);

}  // namespace zefra
