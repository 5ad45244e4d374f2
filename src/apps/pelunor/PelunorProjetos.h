#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zefra {

// The projects for the report's project list (pLerProjetos): every page of
// the account's projects (50 a page), each request on a new transport with
// the project binding's key headers. Returns one item per active project:
// its name cut or filled with blanks to 100 characters, then its code in
// digits (the processing reads the code back from character 101). `aguarde`
// is shown the waiting text before the first page and after each page
// answered; a page that gets no answer is skipped and its error added to
// `falhas`.
QStringList fLerProjetos(const std::function<void(const QString&)>& aguarde, QStringList& falhas);

// The waiting text of the project list.
QString fTextoAguardeProjetos();

}  // namespace zefra
