#pragma once

#include "platform/ui/UserInterface.h"

namespace zefra {

// Real dialogs on the desktop (Qt widgets), modal to the active window.
class DesktopUserInterface : public UserInterface {
public:
    MsgResult message(const QString& text, const QString& caption, MsgKind kind,
                      MsgButtons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& value, bool masked) override;
    QStringList openFiles(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString selectFolder(const QString& caption, const QString& start) override;
    std::optional<Rgb> chooseColour(Rgb initial, const QString& caption) override;
};

// Installs the desktop dialogs for the rest of the program's run.
void useDesktopUserInterface();

}  // namespace zefra
