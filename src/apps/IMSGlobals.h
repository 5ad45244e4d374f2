#pragma once

#include <QString>

namespace zefra {

// The company's legal name and tax number as the IMS records write them
// (30 and 14 characters); kept from one run of the export to the next.
extern QString sEmpRazao;
extern QString sEmpCNPJ;

}  // namespace zefra
