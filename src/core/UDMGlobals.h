#pragma once

#include <QString>

namespace zefra {

// The current account and program folder, as every app and every ERP call
// reads them. Empty until the launcher selects an account; replaced as a whole
// on each selection.
extern QString pubPATH;        // program folder, with a trailing "/"
extern QString pubARQ_CONFIG;  // pubPATH + "CONFIG_APPS.ini"
extern QString pubAPP_CODIGO;
extern QString pubAPP_KEY;
extern QString pubAPP_SECRET;
extern QString pubAPP_NOME;
extern QString pubAPP_CNPJ;
extern QString pubLOGO;
extern QString pubMSGOmie;  // appended by the label and packing apps to their ERP error messages

}  // namespace zefra
