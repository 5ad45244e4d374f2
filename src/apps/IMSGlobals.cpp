#include "apps/IMSGlobals.h"

namespace zefra {

QString sEmpRazao;
QString sEmpCNPJ;

}  // namespace zefra
