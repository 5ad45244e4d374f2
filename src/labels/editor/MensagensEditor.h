#pragma once

#include <QString>
#include <exception>

namespace zefra {

// The text a failure of the layers below the editor carries for the user
// (the store's, the report's, or any other exception's message).
QString TextoDoErro(const std::exception& e);
// Message boxes of the editor, through the dialogs seam.
void MostraErro(const QString& texto);
void Informa(const QString& texto);
void Avisa(const QString& texto);

}  // namespace zefra
