#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "labels/EtqDecisoes.h"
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

// What a field item shows in the layout editor's preview in place of its field.
struct EtqPreviaCampo {
    QString texto;  // prefix, preview value and suffix, as shown
    QString valor;  // the raw value, whose length shrink-to-fit counts as the print does
};

// How items become views. The report gives field references and the layout's
// calibration offsets; the layout editor's canvas gives preview texts and no
// offsets, so that it draws the very views the print draws.
struct EtqContextoView {
    QString fonte = QStringLiteral("frxDBPRINT");  // data source name in field references
    Millimetres calibX;                            // added to every position
    Millimetres calibY;
    // When set, a field item shows this text in place of its field.
    std::function<EtqPreviaCampo(const TItemEtq&)> previa;
    // Width factor of a typeface for shrink-to-fit; EtqFatorLargura when empty.
    std::function<double(const QString& fonte, bool negrito)> fator;
    // The picture of a fixed picture file; read from the file when empty.
    std::function<QImage(const QString& arquivo)> imagem;
    // Pictures read by field-bound picture views during one print run.
    std::shared_ptr<EtqCacheImagens> imagens = std::make_shared<EtqCacheImagens>();
};

// The view of one item, named `nome`, with its per-label hooks: content
// first, the print condition last. The report and the editor's canvas both
// build their views here. Throws EReportError for a QR code when the barcode
// library has none.
report::BandObject EtqMontaView(const TItemEtq& item, const QString& nome,
                                const EtqContextoView& ctx);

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
