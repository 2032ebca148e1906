// The keep button of each input window, pressed after an example: the
// window applies what it shows and the record of its plot type is written.
#include "../common/window_fixture.h"

#include "keep/writer.h"
#include "services/dialogs.h"
#include "services/tools.h"
#include "windows/all_windows.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// One window's round: the menu item that opens it, the tool it is looked up by, the object name of
// its example button, and pieces of text its record must contain.
struct KeepCase {
    const char *item;
    Tool tool;
    const char *example;
    // A leading \n ties a piece to the start of a line. Where the closing \n is missing, only the
    // first digits of the number are compared: 1.99526 leaves the rest of 1.99526e-8 open.
    QStringList lines;
};

using KeepButtons = InputWindowFixture;

TEST_F(KeepButtons, EachWindowKeepsTheRecordOfItsExample)
{
    // [Ag+] = 10^-9.7 / [Cl-] at pCl 2 is 10^-7.7; Fe+3 / Fe+2 at 0.5 V is
    // 10^((0.5 - 0.771) / 0.05916) = 2.6254e-5.
    const KeepCase cases[] = {
        {"SolveSpecies", Tool::K, "BevelButtonExample", {"\nChosen pCl = 2\n[Ag+] = 1.99526"}},
        {"TitrateKs", Tool::Ks, "BevelButtonExample", {"\nLog Ks =  -9.7\nAnalyte, mol/L = 0.1\n"}},
        {"SolveRho", Tool::E, "BevelButtonExample1", {"\nFe(s) = solid\n", "\nFe+3 = 2.6253"}},
        {"TitrateE", Tool::R, "BevelButtonExample1", {"\nSn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139\n"}},
        {"Pourbaix", Tool::P, "BevelButtonExample1",
         {"\nS(s) + 0 H2O + 2 H+ + 2 e- = H2S, Reduction half reaction Eo = 0.144\n"}},
        {"CyclicVoltammetry", Tool::Cyclic, "BevelButtonExample1",
         {"\nScan rate, V/s = 0.1\n", "\nIndex1\tSeconds\tApplied volts\tReduction µA\n"}},
    };
    QTemporaryDir folder;
    QStringList messages;
    Windows::registerAll();
    KeepRecord::registerWriter();
    for (const KeepCase &c : cases) {
        // A file for each case, so a window that writes nothing cannot pass on the record of the
        // one before.
        const QString path = folder.filePath(QString::fromLatin1(c.item) + ".txt");
        Dialogs::Answers replies;
        replies.message = [&messages](const QString &text) { messages << text; };
        replies.saveFile = [path](const QString &, const QString &) { return path; };
        // Stays in force until the end of the round, so it covers both button presses and gives
        // the save dialog this round's path.
        const Dialogs::ScopedAnswers answering(replies);
        chooseAnew(c.item);
        QWidget *w = Tools::existing(c.tool);
        ASSERT_NE(w, nullptr) << c.item;
        // The example goes first, because the keep button records what the window shows at that
        // moment.
        for (const char *button : {c.example, "BevelButtonKeep"}) {
            auto *pressed = w->findChild<QPushButton *>(QString::fromLatin1(button));
            ASSERT_NE(pressed, nullptr) << c.item << " " << button;
            pressed->click();
        }
        QFile record(path);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << c.item;
        // Read as UTF-8, since the expected column heading "Reduction µA" has a character outside
        // ASCII.
        const QString text = QString::fromUtf8(record.readAll());
        for (const QString &line : c.lines)
            EXPECT_TRUE(text.contains(line)) << c.item << ": " << line.toStdString() << " in:\n" << text.toStdString();
    }
    // Messages are gathered over all the cases, so one shown by any window fails here with its
    // text.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace
