#pragma once

#include <QString>

#include "labels/EtqBanco.h"
#include "platform/report/ReportModel.h"

namespace zefra {

// What the label app asks of the stored user layouts.

// Appends prefix + name, with the layout's id, for every stored layout, after
// what the list already holds; returns how many it appended. Never creates
// the store file and never throws: 0 on any failure, whose text goes to
// `erro` when one is given (empty on success and without a store file).
int EtqListaLayouts(const QString& arquivo, const QString& biblioteca, TListaEtq* lista,
                    const QString& prefixo, QString* erro = nullptr);

// Builds the report of a stored layout over the print rows. False with the
// error text: "Layout de etiqueta não encontrado (id N).", the report
// generation's own text, or the message of any failure. Never throws.
bool EtqMontaRelatorio(report::Report* relatorio, report::ReportDataSource* fonte, int id,
                       const QString& arquivo, const QString& biblioteca, QString& erro);

}  // namespace zefra
