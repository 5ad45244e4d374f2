/*
 * Notes each dialog call as an Entry and then answers it from the front of a queue filled by the
 * test. Recording comes first, so a cancelled dialog still leaves its entry. Open and save dialogs
 * draw on the same queue, so their answers must be scripted in the order the dialogs open.
 */
#include "support/RecordingUserInterface.h"

namespace zefra {

MsgResult RecordingUserInterface::message(const QString& text, const QString& caption, MsgKind kind,
                                          MsgButtons buttons) {
    Entry e{Entry::Message, text, caption, kind, buttons, {}, {}};
    entries_.push_back(e);
    // The hook gets the local copy, so a dialog it opens can grow entries_ without invalidating
    // its reference. When it answers, the queued answers stay for later messages.
    if (onMessage) {
        MsgResult r = onMessage(e);
        if (r != MsgResult::None) return r;
    }
    if (!messageAnswers.empty()) {
        MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    // The order decides: a box with Yes and Retry but no Ok answers Yes.
    if (buttons & MsgOk) return MsgResult::Ok;
    if (buttons & MsgYes) return MsgResult::Yes;
    if (buttons & MsgRetry) return MsgResult::Retry;
    return MsgResult::Ok;
}

std::optional<QString> RecordingUserInterface::input(const QString& caption, const QString& prompt,
                                                     const QString& value, bool masked) {
    // Entry has no fields of its own for these: buttons holds 1 for a masked box, and
    // request.fileName the value offered.
    Entry e{Entry::Input, prompt, caption, MsgKind::None, masked ? 1u : 0u, {}, {}};
    e.request.fileName = value;
    entries_.push_back(e);
    if (inputAnswers.empty()) return std::nullopt;
    // A queued nullopt cancels and is used up; a queued empty text is an answer.
    const bool cancelled = !inputAnswers.front().has_value();
    QString text = cancelled ? QString() : *inputAnswers.front();
    inputAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return text;
}

QStringList RecordingUserInterface::openFiles(const FileDialogRequest& request) {
    entries_.push_back({Entry::OpenFiles, request.title, QString(), MsgKind::None, 0, request, {}});
    if (fileAnswers.empty()) return {};
    QStringList r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

QString RecordingUserInterface::saveFile(const FileDialogRequest& request) {
    entries_.push_back({Entry::SaveFile, request.title, QString(), MsgKind::None, 0, request, {}});
    if (fileAnswers.empty()) return {};
    QStringList r = fileAnswers.front();
    fileAnswers.pop_front();
    // An empty list gives an empty name, and names after the first are dropped.
    return r.value(0);
}

QString RecordingUserInterface::selectFolder(const QString& caption, const QString& start) {
    Entry e{Entry::SelectFolder, caption, QString(), MsgKind::None, 0, {}, {}};
    e.request.initialDir = start;
    entries_.push_back(e);
    if (folderAnswers.empty()) return {};
    QString r = folderAnswers.front();
    folderAnswers.pop_front();
    return r;
}

std::optional<Rgb> RecordingUserInterface::chooseColour(Rgb initial, const QString& caption) {
    Entry e{Entry::Colour, caption, caption, MsgKind::None, 0, {}, initial};
    entries_.push_back(e);
    if (colourAnswers.empty()) return std::nullopt;
    std::optional<Rgb> r = colourAnswers.front();
    colourAnswers.pop_front();
    return r;
}

QStringList RecordingUserInterface::messages() const {
    QStringList out;
    for (const Entry& e : entries_)
        if (e.kind == Entry::Message) out << e.text;
    return out;
}

QString RecordingUserInterface::lastMessage() const {
    QStringList m = messages();
    return m.isEmpty() ? QString() : m.last();
}

}  // namespace zefra
