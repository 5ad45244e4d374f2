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

}  // namespace zefra
