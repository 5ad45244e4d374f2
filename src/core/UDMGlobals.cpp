/*
 * Defines the shared account strings once; all of them start out empty.
 */
#include "core/UDMGlobals.h"

namespace zefra {

QString pubPATH;
QString pubARQ_CONFIG;
QString pubAPP_CODIGO;
QString pubAPP_KEY;
QString pubAPP_SECRET;
QString pubAPP_NOME;
QString pubAPP_CNPJ;
QString pubLOGO;
QString pubMSGOmie;

}  // namespace zefra
