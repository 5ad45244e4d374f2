/*
 * Defines the shared switches, hooks and last-error state of the ERP client as plain variables,
 * with no locking around them.
 */
#include "erp/json/OmieGlobais.h"

namespace zefra {

bool pubOmieLog = false;
QString pubOmieLogArquivo;
bool pubOmieMostraErros = true;
TOmieErroEvento pubOmieOnErro;
QString pubOmieUltimoErro;
TOmieProgresso pubOmieProgresso;
bool pubOmieCancelado = false;
bool pubOmieManterQuebras = true;
bool pubOmieProdBuscaLocal = true;
int pubOmieProdBuscaLocalMaxPag = 10;

}  // namespace zefra
