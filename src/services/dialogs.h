// Every modal wait of the program goes through here: message boxes, the
// three-button question, the save dialog and the printer dialogs. The real
// program shows the Qt dialogs; tests install answers instead.
#pragma once

#include <QString>
#include <functional>

class QPrinter;

namespace Dialogs {

// A modal message box with one text.
void message(const QString &text);

// A modal caution dialog with a message, an explanation and up to three
// buttons (an empty caption hides the alternate or cancel button). Returns
// 1 for the action button, 2 for the alternate, 3 for cancel, 0 otherwise.
int choice(const QString &message, const QString &explanation, const QString &action,
           const QString &alternate, const QString &cancel);

// A save dialog proposing defaultName; fileType is the kind of file saved
// ("image/png", "pdf", "TEXT"). Returns the chosen path, or empty when cancelled.
QString saveFile(const QString &fileType, const QString &defaultName);

// The page-setup and print dialogs for a printer; false when cancelled.
bool pageSetup(QPrinter &printer);
bool print(QPrinter &printer);

// What a test answers in place of a person. An unset member falls back to
// the real dialog, so tests set every member their code path reaches.
struct Answers {
    std::function<void(const QString &)> message;
    std::function<int(const QString &message, const QString &explanation, const QString &action,
                      const QString &alternate, const QString &cancel)>
        choice;
    std::function<QString(const QString &fileType, const QString &defaultName)> saveFile;
    std::function<bool(QPrinter &)> pageSetup;
    std::function<bool(QPrinter &)> print;
};

// Installs answers for the lifetime of the returned guard.
class ScopedAnswers {
public:
    explicit ScopedAnswers(Answers answers);
    ~ScopedAnswers();
    ScopedAnswers(const ScopedAnswers &) = delete;
    ScopedAnswers &operator=(const ScopedAnswers &) = delete;

private:
    Answers previous;
};

} // namespace Dialogs
