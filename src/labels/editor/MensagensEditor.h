#pragma once

#include <QString>
#include <exception>

namespace zefra {

// The text a failure of the layers below the editor carries for the user: our
// own exceptions' text, any other's message.
QString TextoDoErro(const std::exception& e);
// Message boxes of the editor, through the dialogs seam.
void MostraErro(const QString& texto);
void Informa(const QString& texto);
void Avisa(const QString& texto);

}  // namespace zefra
