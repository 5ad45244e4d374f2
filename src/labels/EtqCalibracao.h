#pragma once

#include <QString>

#include "labels/LayoutEtq.h"
#include "platform/report/ReportModel.h"

namespace zefra {

// The calibration page: one label with a frame on its edges, a centre cross,
// millimetre ticks along the top and left edges and a caption, on the
// layout's paper, margins, columns and printer but without its calibration
// offsets, so the print shows where the printer really puts the label.
// False with "Relatório não informado." without a report.
bool EtqGeraCalibracao(report::Report* relatorio, const TLayoutEtq& layout, QString& erro);

}  // namespace zefra
