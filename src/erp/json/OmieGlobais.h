#pragma once

#include <QString>
#include <functional>

namespace zefra {

// Called once per page of a paged ERP query: page number, total pages (0 while
// not yet known) and a stop flag, false on entry, that the hook sets to stop.
using TOmieProgresso = std::function<void(int pagina, int totalPaginas, bool& cancelar)>;
// Receives the text of an ERP error in place of the message box.
using TOmieErroEvento = std::function<void(const QString& texto)>;

// Switches and hooks of the ERP JSON client. The program changes only
// pubOmieMostraErros (off around a batch of calls) and pubOmieProgresso (set
// around paged searches); the others keep these values unless a caller sets them.
extern bool pubOmieLog;                  // false: write the call log
extern QString pubOmieLogArquivo;        // empty: one log file per day in the program folder
extern bool pubOmieMostraErros;          // true: message box when no error hook is set
extern TOmieErroEvento pubOmieOnErro;    // unset
extern QString pubOmieUltimoErro;        // the error of the last call, or empty
extern TOmieProgresso pubOmieProgresso;  // unset: the hook of paged queries given none
extern bool pubOmieCancelado;            // what the progress hook answered last
extern bool pubOmieManterQuebras;        // true: line breaks kept as "\n" in flattened documents
extern bool pubOmieProdBuscaLocal;       // true: product search by description may scan pages
extern int pubOmieProdBuscaLocalMaxPag;  // 10: page limit of that scan

}  // namespace zefra
