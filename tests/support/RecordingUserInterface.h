#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/UserInterface.h"

namespace zefra {

// Stands in for the dialogs in tests: remembers every call and answers from
// scripted queues. With nothing scripted a message gets its first positive
// button (Ok, then Yes), an input box, a file dialog and the colour dialog
// are cancelled.
class RecordingUserInterface : public UserInterface {
public:
    struct Entry {
        enum Kind { Message, Input, OpenFiles, SaveFile, SelectFolder, Colour } kind;
        QString text;  // message text, input prompt or dialog title
        QString caption;
        MsgKind msgKind = MsgKind::None;
        MsgButtons buttons = 0;
        FileDialogRequest request;
        Rgb colour = 0;  // the colour the colour dialog opened on
    };

    MsgResult message(const QString& text, const QString& caption, MsgKind kind,
                      MsgButtons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& value, bool masked) override;
    QStringList openFiles(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString selectFolder(const QString& caption, const QString& start) override;
    std::optional<Rgb> chooseColour(Rgb initial, const QString& caption) override;

    // Scripting.
    void answerMessage(MsgResult r) { messageAnswers.push_back(r); }
    void answerInput(std::optional<QString> v) { inputAnswers.push_back(std::move(v)); }
    void answerFiles(QStringList files) { fileAnswers.push_back(std::move(files)); }
    void answerFolder(QString folder) { folderAnswers.push_back(std::move(folder)); }
    // Nothing cancels the colour dialog.
    void answerColour(std::optional<Rgb> c) { colourAnswers.push_back(c); }
    // Called at the moment a message is shown (after recording), before answering;
    // a result other than None answers it.
    std::function<MsgResult(const Entry&)> onMessage;

    // What was shown.
    const std::vector<Entry>& entries() const { return entries_; }
    QStringList messages() const;  // texts of the message boxes, in order
    QString lastMessage() const;
    void clear() { entries_.clear(); }

    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QStringList> fileAnswers;
    std::deque<QString> folderAnswers;
    std::deque<std::optional<Rgb>> colourAnswers;

private:
    std::vector<Entry> entries_;
};

// Installs a recording implementation for the lifetime of the object.
class ScopedRecordingUi : public RecordingUserInterface {
public:
    ScopedRecordingUi() : previous_(&ui()) { setUi(this); }
    ~ScopedRecordingUi() override { setUi(previous_); }
    ScopedRecordingUi(const ScopedRecordingUi&) = delete;
    ScopedRecordingUi& operator=(const ScopedRecordingUi&) = delete;

private:
    UserInterface* previous_;
};

}  // namespace zefra
