#pragma once

#include <QList>
#include <QString>

#include "labels/LayoutEtq.h"
#include "platform/report/ReportModel.h"

namespace zefra {

// A user layout printed as a report: one page whose paper is the label stock,
// one master-data band that is one label and repeats per print row, one view
// per item bound to the print-row fields by name.

// Millimetres to report units (96 per inch).
inline constexpr double kEtqUnidadesPorMm = 3.7795275591;
inline double EtqUnidades(Millimetres mm) {
    return mm.mm() * kEtqUnidadesPorMm;
}

// The data source's name in field references; "frxDBPRINT" when it has none.
QString EtqNomeFonte(const report::ReportDataSource* fonte);

// Paper and column rules.
int EtqColunas(const TLayoutEtq& layout);  // Colunas, at least 1
// PapelLarg, or with automatic paper columns × Larg + MargEsq + the gaps.
Millimetres EtqLarguraPapel(const TLayoutEtq& layout);
// PapelAlt, or with automatic paper one row of labels: MargSup + Alt +
// DistLin + 0.05 mm, so every page holds exactly one row, as on a roll.
Millimetres EtqAlturaPapel(const TLayoutEtq& layout);
// 0, Larg + DistCol, 2 × (Larg + DistCol), ... one per column.
QList<double> EtqPosicoesColunas(const TLayoutEtq& layout);

// Builds the page and the band: the report emptied first, its data sources
// only the given one (which may be nullptr: the band then prints once), the
// layout's printer when it is installed. Returns the band.
report::MasterDataBand& EtqCriaPagina(report::Report& relatorio, report::ReportDataSource* fonte,
                                      const TLayoutEtq& layout);

// Places a view at its item's position, calibration offsets added.
void Posiciona(report::ViewBase& view, const TItemEtq& item, const TLayoutEtq& layout);

// Makes the view a QR code; throws EReportError when the barcode library
// has no QR code.
void ConfiguraQR(report::BarcodeView& view);

// Builds the whole report of a layout over the print rows. False with
// "Relatório ou fonte de dados não informados." without a report or data
// source; the error text is empty on success.
bool EtqGeraRelatorio(report::Report* relatorio, report::ReportDataSource* fonte,
                      const TLayoutEtq& layout, QString& erro);

// Item codes to report settings.
report::BarcodeType EtqTipoBarras(int tipoBarras);  // outside 0-5: Code 128
report::DisplayFormat EtqFormato(int formato);      // outside 1-5: none
report::HAlign EtqAlinhamento(int alinha);          // outside 0-3: left

}  // namespace zefra
