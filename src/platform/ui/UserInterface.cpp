/*
 * Offers free functions for messages, questions and file dialogs and passes them to the
 * UserInterface in force. ui() chooses it anew at each call: the object given to setUi(), or a
 * silent fallback when there is none. The wrappers fill in captions or simplify the answer, so a
 * cancelled dialog may reach the caller as false, an empty text or the default value.
 */
#include "platform/ui/UserInterface.h"

#include <QCoreApplication>
#include <QDebug>

namespace zefra {

namespace {

// Until the program installs its dialogs, nothing is shown and nothing is
// answered: a message goes to the debug output, a question is left unanswered.
class UnattendedUserInterface : public UserInterface {
public:
    MsgResult message(const QString& text, const QString& caption, MsgKind, MsgButtons) override {
        qWarning().noquote() << caption << ":" << text;
        // None is not Yes, so Confirm() returns false when nobody is there to answer.
        return MsgResult::None;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override {
        return std::nullopt;
    }
    QStringList openFiles(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString selectFolder(const QString&, const QString&) override { return {}; }
    std::optional<Rgb> chooseColour(Rgb, const QString&) override { return std::nullopt; }
};

// Not owned: the installed object must stay alive until another one, or nullptr, replaces it.
UserInterface* current = nullptr;
UserInterface& unattended() {
    // Built on first use, so ui() works even when called while other globals are still being
    // initialised.
    static UnattendedUserInterface instance;
    return instance;
}

}  // namespace

UserInterface& ui() {
    return current ? *current : unattended();
}
void setUi(UserInterface* implementation) {
    current = implementation;
}

QString applicationTitle() {
    QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Zefra") : name;
}

void ShowMessage(const QString& text) {
    ui().message(text, applicationTitle(), MsgKind::None, MsgOk);
}

MsgResult MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons) {
    QString caption;
    // There is no default case: a kind added to MsgKind without a case here would give an empty
    // caption.
    switch (kind) {
        case MsgKind::Information:
            caption = QStringLiteral("Informação");
            break;
        case MsgKind::Warning:
            caption = QStringLiteral("Aviso");
            break;
        case MsgKind::Error:
            caption = QStringLiteral("Erro");
            break;
        case MsgKind::Confirmation:
            caption = QStringLiteral("Confirmação");
            break;
        case MsgKind::None:
            caption = applicationTitle();
            break;
    }
    return ui().message(text, caption, kind, buttons);
}

MsgResult AppMessageBox(const QString& text, const QString& caption, MsgKind kind,
                        MsgButtons buttons) {
    return ui().message(text, caption, kind, buttons);
}

// Only the Yes button counts; No and a box closed without an answer both give false.
bool Confirm(const QString& text, const QString& caption) {
    return ui().message(text, caption.isEmpty() ? QStringLiteral("Confirmação") : caption,
                        MsgKind::Confirmation, MsgYes | MsgNo) == MsgResult::Yes;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& value) {
    // The default comes back only on cancel; a text the user emptied and accepted is returned
    // empty.
    return ui().input(caption, prompt, value, false).value_or(value);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool masked) {
    auto r = ui().input(caption, prompt, value, masked);
    // On cancel the caller's value is left untouched.
    if (!r) return false;
    value = *r;
    return true;
}

QString OpenFile(const FileDialogRequest& request) {
    // value(0) gives an empty text for an empty list, where indexing would be out of range. With
    // multiSelect set, only the first file is returned.
    return ui().openFiles(request).value(0);
}
QString SaveFile(const FileDialogRequest& request) {
    return ui().saveFile(request);
}
std::optional<Rgb> ChooseColour(Rgb initial, const QString& caption) {
    return ui().chooseColour(initial, caption);
}

QString toQtFilter(const QString& filter) {
    if (filter.isEmpty()) return {};
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // As a plain wildcard "*.*" misses names without a dot; "*" matches them all.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString desc = parts[i];
        // Descriptions often carry their pattern already: "XML (*.xml)".
        out << (desc.contains(QLatin1Char('(')) ? desc.section(QLatin1Char('('), 0, 0).trimmed()
                                                : desc) +
                   QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace zefra
