/*
 * Turns exceptions into user text and shows modal-style messages with a single OK button, the
 * three message functions differing just in the MsgKind they pass to MessageDlg.
 */
#include "labels/editor/MensagensEditor.h"

#include "platform/error/EZefra.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

QString TextoDoErro(const std::exception& e) {
    // The cast goes through the pointer, so an exception of another type gives null and falls
    // through to what(), read as UTF-8.
    if (const auto* nosso = dynamic_cast<const EZefra*>(&e)) return nosso->text();
    return QString::fromUtf8(e.what());
}

void MostraErro(const QString& texto) {
    MessageDlg(texto, MsgKind::Error, MsgOk);
}

void Informa(const QString& texto) {
    MessageDlg(texto, MsgKind::Information, MsgOk);
}

void Avisa(const QString& texto) {
    MessageDlg(texto, MsgKind::Warning, MsgOk);
}

}  // namespace zefra
