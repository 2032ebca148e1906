// The acid window's keep button writes the record of what it shows: it
// applies the typed fields first, then keeps through the save dialog.
#include "acid_fixture.h"

#include "keep/writer.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using AcidWindowKeep = AcidWindowTest;

TEST_F(AcidWindowKeep, KeepAppliesTheTypedAcidAndWritesItsFractions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("acid.txt");
    Dialogs::Answers replies;
    replies.message = [this](const QString &text) { messages << text; };
    replies.saveFile = [path](const QString &, const QString &) { return path; };
    const Dialogs::ScopedAnswers answering(replies);
    KeepRecord::registerWriter();

    // A weak acid of Ka 1e-5 at pH 5 is half dissociated.
    WindowKa *w = openFromMenu("SolveAlpha");
    w->CheckboxLogK->setChecked(false);
    type(w->EditField2[0], "1e-5");
    type(w->EditField1, "0.1");
    type(w->EditField9, "0");
    type(w->EditField11, "5");
    w->BevelButtonKeep->click();

    QFile record(path);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(record.readAll());
    for (const char *line : {"\nSolve alpha\n", "\nKa1 = 1e-5\nKw = 1e-14\nCA = 0.1\n", "\nChosen pH = 5.000\n \n",
                             "\na0 = 0.5    [HA] = 0.05\na1 = 0.5    [A-] = 0.05\n", "\nDissociation function = 2\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in:\n" << text.toStdString();
    EXPECT_TRUE(messages.isEmpty());
}
