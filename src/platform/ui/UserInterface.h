#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace zefra {

enum class MsgKind { None, Information, Warning, Error, Confirmation };

enum class MsgResult { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore };

// Buttons of a message box, combined with |.
enum MsgButton : unsigned {
    MsgOk = 1u << 0,
    MsgCancel = 1u << 1,
    MsgYes = 1u << 2,
    MsgNo = 1u << 3,
    MsgAbort = 1u << 4,
    MsgRetry = 1u << 5,
    MsgIgnore = 1u << 6,
};
using MsgButtons = unsigned;

// A colour as the colour dialog takes and gives it: 0xRRGGBB.
using Rgb = std::uint32_t;

struct FileDialogRequest {
    QString title;
    QString initialDir;
    QString fileName;
    // Filter as pairs of description and patterns: "Descrição|*.xml;*.XML|Todos|*.*".
    QString filter;
    QString defaultExt;  // without the dot
    bool multiSelect = false;
    bool confirmOverwrite = true;  // a save dialog asks before it names an existing file
};

// Every message box, question, input box and file dialog of the program goes
// through here: the desktop shows real dialogs, tests record and answer them.
class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Returns the button chosen (None when the box was closed without one).
    virtual MsgResult message(const QString& text, const QString& caption, MsgKind kind,
                              MsgButtons buttons) = 0;
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& value, bool masked) = 0;
    // The files chosen; empty when cancelled.
    virtual QStringList openFiles(const FileDialogRequest& request) = 0;
    // The file chosen; empty when cancelled.
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    virtual QString selectFolder(const QString& caption, const QString& start) = 0;
    // The colour chosen in the colour dialog opened on `initial`; nothing when
    // the user cancelled.
    virtual std::optional<Rgb> chooseColour(Rgb initial, const QString& caption) = 0;
};

// The implementation in force: the one installed, or else one that shows
// nothing and answers nothing (a message goes to the debug output).
UserInterface& ui();
// Installs an implementation (the program installs the desktop dialogs at
// start, tests a recording one); nullptr removes it. The caller keeps ownership.
void setUi(UserInterface* implementation);

// The program's title, used as the caption of plain messages.
QString applicationTitle();

// Conveniences for the usual message boxes, questions and input boxes.
void ShowMessage(const QString& text);
MsgResult MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons);
MsgResult AppMessageBox(const QString& text, const QString& caption, MsgKind kind,
                        MsgButtons buttons);
// Yes/No question; true for Yes.
bool Confirm(const QString& text, const QString& caption = QString());
// The text entered, or the default value when cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& value);
// False when cancelled; value holds the text entered otherwise.
bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool masked = false);
QString OpenFile(const FileDialogRequest& request);
QString SaveFile(const FileDialogRequest& request);
// The colour chosen, or nothing when cancelled.
std::optional<Rgb> ChooseColour(Rgb initial, const QString& caption = QString());

// Turns "Desc|*.a;*.b|Todos|*.*" into the desktop's "Desc (*.a *.b);;Todos (*)".
QString toQtFilter(const QString& filter);

}  // namespace zefra
