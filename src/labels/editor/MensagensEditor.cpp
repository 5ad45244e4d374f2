#include "labels/editor/MensagensEditor.h"

#include "labels/EtqBanco.h"
#include "platform/report/ReportError.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

QString TextoDoErro(const std::exception& e) {
    if (const auto* banco = dynamic_cast<const EEtqBanco*>(&e)) return banco->texto();
    if (const auto* relatorio = dynamic_cast<const report::EReportError*>(&e))
        return relatorio->text();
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
