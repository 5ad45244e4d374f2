/*
 * Shows the dialogs of UserInterface with Qt widgets and translates Qt's answers into the
 * interface's own types. Each call blocks until its dialog is closed and uses the active window as
 * parent. A cancelled dialog comes back as an empty optional, list or text.
 * useDesktopUserInterface() puts this implementation in force; a QApplication must exist before
 * the first dialog opens.
 */
#include "platform/ui/desktop/DesktopUserInterface.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zefra {

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* parentWindow() {
    return QApplication::activeWindow();
}

// Qt takes the start folder and the proposed file as one path: "/dados" and "nota.xml" give
// "/dados/nota.xml". A file name that is already absolute is kept as it is, and the folder is
// ignored.
QString withDir(const FileDialogRequest& r) {
    if (r.fileName.isEmpty()) return r.initialDir;
    if (r.initialDir.isEmpty()) return r.fileName;
    return QDir(r.initialDir).filePath(r.fileName);
}

}  // namespace

MsgResult DesktopUserInterface::message(const QString& text, const QString& caption, MsgKind kind,
                                        MsgButtons buttons) {
    QMessageBox box(parentWindow());
    box.setWindowTitle(caption.isEmpty() ? applicationTitle() : caption);
    box.setText(text);
    switch (kind) {
        case MsgKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgKind::None:
            break;
    }
    struct Map {
        unsigned flag;
        QMessageBox::StandardButton button;
        MsgResult result;
        const char* caption;
    };
    // The order matters: the first entry whose flag is set becomes the default button. The
    // captions are fixed here, so they do not depend on Qt's translations.
    static const Map map[] = {
        {MsgYes, QMessageBox::Yes, MsgResult::Yes, "Sim"},
        {MsgNo, QMessageBox::No, MsgResult::No, "Não"},
        {MsgOk, QMessageBox::Ok, MsgResult::Ok, "OK"},
        {MsgCancel, QMessageBox::Cancel, MsgResult::Cancel, "Cancelar"},
        {MsgAbort, QMessageBox::Abort, MsgResult::Abort, "Anular"},
        {MsgRetry, QMessageBox::Retry, MsgResult::Retry, "Repetir"},
        {MsgIgnore, QMessageBox::Ignore, MsgResult::Ignore, "Ignorar"},
    };
    // No flags at all is read as OK, so the box still gets a button from the table.
    if (buttons == 0) buttons = MsgOk;
    bool first = true;
    for (const Map& m : map) {
        if (!(buttons & m.flag)) continue;
        QAbstractButton* b = box.addButton(m.button);
        b->setText(QString::fromUtf8(m.caption));
        // With MsgYes | MsgNo (4 | 8 = 12) the Yes entry matches first and answers Enter; No is
        // added after it without becoming the default.
        if (first) box.setDefaultButton(m.button);
        first = false;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Closing with Esc counts as a click on Qt's escape button when the box has one, such as No in
    // a Yes/No box. Null remains for a box closed without one.
    if (!clicked) return MsgResult::None;
    QMessageBox::StandardButton sb = box.standardButton(clicked);
    for (const Map& m : map)
        if (m.button == sb) return m.result;
    return MsgResult::None;
}

std::optional<QString> DesktopUserInterface::input(const QString& caption, const QString& prompt,
                                                   const QString& value, bool masked) {
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // Kept apart from an accepted empty text, which is returned as a text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

QStringList DesktopUserInterface::openFiles(const FileDialogRequest& r) {
    if (r.multiSelect)
        return QFileDialog::getOpenFileNames(parentWindow(), r.title, withDir(r),
                                             toQtFilter(r.filter));
    QString f =
        QFileDialog::getOpenFileName(parentWindow(), r.title, withDir(r), toQtFilter(r.filter));
    // Cancelling gives an empty name, which must become an empty list and not a list with one
    // empty entry.
    return f.isEmpty() ? QStringList() : QStringList{f};
}

QString DesktopUserInterface::saveFile(const FileDialogRequest& r) {
    // Built as an object because the static save function takes no default suffix.
    QFileDialog dialog(parentWindow(), r.title, withDir(r), toQtFilter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: with "xml", "nota" becomes "nota.xml".
    if (!r.defaultExt.isEmpty()) dialog.setDefaultSuffix(r.defaultExt);
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString DesktopUserInterface::selectFolder(const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parentWindow(), caption, start);
}

std::optional<Rgb> DesktopUserInterface::chooseColour(Rgb initial, const QString& caption) {
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial), parentWindow(), caption);
    // An invalid colour means cancel, so black (0) remains a valid choice.
    if (!chosen.isValid()) return std::nullopt;
    // rgb() carries the alpha in its top byte, and the mask removes it: 0xFF3366CC becomes
    // 0x3366CC.
    return chosen.toRgb().rgb() & 0xFFFFFFu;  // system colours resolved
}

void useDesktopUserInterface() {
    // Static because setUi() keeps only the pointer; calling this again installs the same object.
    static DesktopUserInterface instance;
    setUi(&instance);
}

}  // namespace zefra
