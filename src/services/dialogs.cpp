#include "dialogs.h"

#include <QPushButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace Dialogs {

namespace {

// Returns a reference to the one set, built on first use, so assigning through it changes what
// later calls see.
Answers &answers()
{
    static Answers installed;
    return installed;
}

QString filterFor(const QString &fileType)
{
    if (fileType == QLatin1String("image/png"))
        return QStringLiteral("PNG picture (*.png)");
    if (fileType == QLatin1String("pdf"))
        return QStringLiteral("PDF document (*.pdf)");
    if (fileType == QLatin1String("TEXT"))
        return QStringLiteral("Text (*.txt)");
    // An unknown type yields an empty filter, which leaves the file list unrestricted.
    return QString();
}

} // namespace

void message(const QString &text)
{
    if (answers().message) {
        answers().message(text);
        return;
    }
    QMessageBox box;
    box.setText(text);
    box.exec();
}

// Returns 1 for action, 2 for alternate, 3 for cancel and 0 when no button was clicked. Empty
// alternate or cancel text leaves that button out.
int choice(const QString &message, const QString &explanation, const QString &action,
           const QString &alternate, const QString &cancel)
{
    if (answers().choice)
        return answers().choice(message, explanation, action, alternate, cancel);
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(explanation);
    QAbstractButton *actionButton = box.addButton(action, QMessageBox::AcceptRole);
    QAbstractButton *alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QAbstractButton *cancelButton =
        cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    box.exec();
    QAbstractButton *pressed = box.clickedButton();
    // Must precede the comparisons: a left-out button is null too, so a null result would match it
    // and return 2 or 3.
    if (pressed == nullptr)
        return 0;
    if (pressed == actionButton)
        return 1;
    if (pressed == alternateButton)
        return 2;
    if (pressed == cancelButton)
        return 3;
    return 0;
}

QString saveFile(const QString &fileType, const QString &defaultName)
{
    if (answers().saveFile)
        return answers().saveFile(fileType, defaultName);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Gives an empty string when the user cancels.
    return QFileDialog::getSaveFileName(nullptr, QString(), folder + QLatin1Char('/') + defaultName,
                                        filterFor(fileType));
}

bool pageSetup(QPrinter &printer)
{
    if (answers().pageSetup)
        return answers().pageSetup(printer);
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

// True means the settings were accepted; nothing is printed here.
bool print(QPrinter &printer)
{
    if (answers().print)
        return answers().print(printer);
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

// The old set is saved before the body overwrites it. Entries empty in the replacement open real
// dialogs, even if the old set answered them.
ScopedAnswers::ScopedAnswers(Answers replacement) : previous(answers())
{
    answers() = std::move(replacement);
}

// Nested scopes must end in reverse order, or an outdated set comes back.
ScopedAnswers::~ScopedAnswers()
{
    answers() = std::move(previous);
}

} // namespace Dialogs
