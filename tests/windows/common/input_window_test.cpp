// The behaviour every input window shares, tested once through a probe
// window on the common base: opening, Enter and Escape, the Enter hint,
// placement, dark warnings, the series caption and stepping, the
// processing guard, the standard buttons, the series record and the ports.
#include "appearance.h"
#include "probe_window.h"

#include "support/tool_fixture.h"

#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"
#include "windows/common/companion.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <memory>

using namespace Module1;

namespace {

// The probe window takes the place of Tool::K: ports addressed to that tool reach its controls,
// and windowKisopen tells whether it is open. Its calls list logs the steps it goes through in
// order, so most tests here clear that list, act, and compare what was logged.
class InputWindowBase : public ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        ProbeWindow::registerWindow();
        // The handler captures this fixture, so it must not outlive it; TearDown puts an empty one
        // in its place.
        Companions::setMissingControlReport([this](const Port &port) { missing << port.control; });
        // The kind of plot in use; the Keep button's test expects its writer to be handed this
        // same number.
        itype = 21;
    }

    void TearDown() override
    {
        Companions::setMissingControlReport({});
        ToolFixture::TearDown();
    }

    // Opens the probe and hands it over with an empty call log. Opening logs four steps of its own
    // (retrieve, configure, process, store); they must have run before the log is cleared, or they
    // would mix with the calls a test provokes.
    ProbeWindow *open()
    {
        ProbeWindow *probe = ProbeWindow::instance();
        QApplication::processEvents();
        probe->calls.clear();
        return probe;
    }

    // Replaces a field's text the way an edit does: insert() takes the place of the selection and
    // emits textEdited, which setText() does not. An empty text just deletes what was there.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        field->insert(text);
    }

    QStringList missing;
};

TEST_F(InputWindowBase, OpeningFillsConfiguresWithProcessingOffThenApplies)
{
    ProbeWindow *probe = ProbeWindow::instance();
    QApplication::processEvents();
    // The order matters: the fields are filled from series 1 before the window is configured, and
    // configuring runs with processing off, so that opening computes once, at the end, and stores
    // the result of that one pass.
    EXPECT_EQ(probe->calls, (QStringList{"retrieve 1", "configure, processing off", "process", "store 1"}));
    EXPECT_TRUE(windowKisopen);
    // The guard is back on after configuring; left off, Apply and the boxes would do nothing.
    EXPECT_TRUE(doprocess);
    // Push buttons 30 high but the small bottom row; the hint 30 below Apply.
    for (QPushButton *button : {probe->PushButton1, probe->PushButton2, probe->PushButton3, probe->PushButton4})
        EXPECT_EQ(button->height(), 30) << button->objectName().toStdString();
    for (QPushButton *button : {probe->BevelButtonHelp, probe->BevelButtonKeep, probe->BevelButtonClear})
        EXPECT_EQ(button->height(), 20) << button->objectName().toStdString();
    EXPECT_EQ(probe->LabelEnter->y(), probe->PushButton4->y() + 30);
    EXPECT_EQ(probe->LabelEnter->text(), "(keyboard = enter)");
}

TEST_F(InputWindowBase, EnterPressesApplyAndEscapeDoesNotClose)
{
    ProbeWindow *probe = open();
    struct Row { Qt::Key key; bool applied; };
    // Return and the keypad's Enter are separate keys in Qt, so each needs its own row. Escape
    // must neither apply nor close, though a plain dialog closes on it.
    const Row rows[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    for (const Row &row : rows) {
        // Without this the Escape row would still see the "process" logged for the Enter rows
        // before it.
        probe->calls.clear();
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        // The key goes to a line edit, not to the window, as when the user presses Enter while
        // typing; it must still reach Apply.
        QApplication::sendEvent(probe->EditField3, &press);
        QApplication::processEvents();
        EXPECT_EQ(probe->calls.contains("process"), row.applied) << row.key;
        EXPECT_TRUE(windowKisopen) << row.key;
    }
    probe->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowKisopen);
}

TEST_F(InputWindowBase, OpensBesideTheMainWindowOrLeftOfTheFirstOpenPartner)
{
    registerFakeWindows({Tool::Kf, Tool::BufferKf});
    QWidget *window = Shell::mainWindow();
    window->resize(400, 300);
    // move() places the frame while geometry() leaves the frame out, so the window is shifted by
    // the difference: its contents, not its title bar, end up at (10, 40).
    window->move(window->pos() + QPoint(10 - window->geometry().x(), 40 - window->geometry().y()));
    QApplication::processEvents();
    const QRect main = Shell::mainWindowRect();
    Tools::instance(Tool::Kf)->move(600, 50);
    QApplication::processEvents();
    // Read back after the move instead of reusing (600, 50), as the contents lie inside the frame
    // that was moved.
    const QRect metal = Tools::existing(Tool::Kf)->geometry();
    struct Row { QList<Tool> partners; QPoint expected; };
    // left + width is the first column past the main window; QRect::right() would be one less. In
    // the last row the first partner, BufferKf, is registered but was never opened, so it is
    // passed over and the open Kf decides the place.
    const Row rows[] = {
        {{}, QPoint(main.left() + main.width(), main.top())},
        {{Tool::BufferKf}, QPoint(main.left() + main.width(), main.top())}, // closed partner
        {{Tool::BufferKf, Tool::Kf}, QPoint(metal.left() - 300 - windowgapside, metal.top())},
    };
    for (const Row &row : rows) {
        // A fresh probe for each row, built directly instead of through instance(): the partners
        // have to be set before show(), when the place is chosen, and the probe is gone before the
        // next row.
        auto probe = std::make_unique<ProbeWindow>();
        probe->partners = row.partners;
        probe->show();
        QApplication::processEvents();
        EXPECT_EQ(probe->geometry().topLeft(), row.expected) << row.partners.size();
    }
}

TEST_F(InputWindowBase, WarningsTurnYellowUnderADarkAppearance)
{
    underEachAppearance([this](bool dark, const QColor &warning) {
        ProbeWindow *probe = open();
        EXPECT_EQ(probe->Label1->palette().color(QPalette::WindowText), warning) << dark;
        // Closed so that the next appearance meets a window being opened, not one already showing.
        probe->close();
        QApplication::processEvents();
    });
}

TEST_F(InputWindowBase, TheSeriesCaptionShowsInOverlayModeWithTwoOrMoreSeries)
{
    ProbeWindow *probe = open();
    struct Row { int io, no, no2; bool offered; const char *caption; bool previous, next; };
    // The caption needs three things at once: overlay mode (io of 1), at least two series, and a
    // window that offers it. Each row without a caption lacks one of them. Previous is hidden on
    // the first series and Next on the last, so a middle series shows both.
    const Row rows[] = {
        {0, 3, 2, true, nullptr, false, false},
        {1, 1, 1, true, nullptr, false, false},
        {1, 3, 1, true, "Overlay series 1 of 3", false, true},
        {1, 3, 2, true, "Overlay series 2 of 3", true, true},
        {1, 3, 3, true, "Overlay series 3 of 3", true, false},
        {1, 3, 2, false, nullptr, false, false},
    };
    for (const Row &row : rows) {
        io = row.io;
        no = row.no;
        no2 = row.no2;
        probe->offersCaption = row.offered;
        probe->overlay();
        SCOPED_TRACE(testing::Message() << row.io << " " << row.no << " " << row.no2);
        // isHidden() looks at the control's own setting; isVisible() would also be false whenever
        // a parent such as the group box is hidden.
        EXPECT_EQ(!probe->LabelOverlay->isHidden(), row.caption != nullptr);
        EXPECT_EQ(!probe->GroupBox1->isHidden(), row.caption != nullptr);
        if (row.caption != nullptr) {
            EXPECT_EQ(probe->LabelOverlay->text(), row.caption);
        }
        EXPECT_EQ(!probe->PushButton2->isHidden(), row.previous);
        EXPECT_EQ(!probe->PushButton3->isHidden(), row.next);
    }
}

TEST_F(InputWindowBase, TheSeriesButtonsStoreStepWithinTheSeriesAndRetrieve)
{
    ProbeWindow *probe = open();
    io = 1;
    no = 3;
    no2 = 2;
    struct Row { QPushButton *button; int from, to; };
    // The rows form one walk, since no2 carries over from click to click: 2, 3, 3, 2, 1, 1. At
    // either end the number stays put, yet the series is still stored and retrieved.
    const Row rows[] = {{probe->PushButton3, 2, 3}, {probe->PushButton3, 3, 3},
                        {probe->PushButton2, 3, 2}, {probe->PushButton2, 2, 1},
                        {probe->PushButton2, 1, 1}};
    for (const Row &row : rows) {
        probe->calls.clear();
        row.button->click();
        EXPECT_EQ(no2, row.to);
        // The series being left is stored under its old number before the new one is read; the
        // other way round, its typed texts would be overwritten. Stepping itself logs no
        // "process".
        EXPECT_EQ(probe->calls, (QStringList{"store " + QString::number(row.from),
                                             "retrieve " + QString::number(row.to)}));
    }
}

TEST_F(InputWindowBase, FieldsFilledByTheProgramComputeNothing)
{
    ProbeWindow *probe = open();
    // A text for the first constant of series 1, so that retrieving really changes a field and
    // could set off its change handler.
    Katext[2][1] = "0.5";
    probe->retrieve(1);
    EXPECT_EQ(probe->calls, QStringList{"retrieve 1"});
    EXPECT_TRUE(doprocess);

    probe->calls.clear();
    // With the guard off by hand, neither Apply nor the activity box may act: nothing is logged,
    // and the correction flag of series 1 stays 0 although the box is now ticked.
    doprocess = false;
    for (QPushButton *button : {probe->PushButton4})
        button->click();
    probe->Checkboxf->setChecked(true);
    EXPECT_TRUE(probe->calls.isEmpty());
    EXPECT_EQ(iDavies[1], 0);
    doprocess = true;

    probe->calls.clear();
    probe->BevelButtonClear->click();
    // The fields are emptied with processing off, so clearing them one by one computes nothing; a
    // single pass and a store follow.
    EXPECT_EQ(probe->calls, (QStringList{"clear, processing off", "process", "store 1"}));
    EXPECT_TRUE(probe->EditField2[0]->text().isEmpty());
}

TEST_F(InputWindowBase, HelpRaisesTheHelpWindowAndKeepAppliesThenWritesTheRecord)
{
    registerFakeWindows({Tool::Message});
    QList<int> written;
    Keep::setWriter([&written](int kind) { written << kind; });
    ProbeWindow *probe = open();
    probe->BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);
    probe->BevelButtonKeep->click();
    // Keep applies first, so the record is written from what the fields hold now and not from the
    // last Apply.
    EXPECT_EQ(probe->calls, (QStringList{"process", "store 1", "before keep"}));
    EXPECT_EQ(written, QList<int>{21});
    // The writer holds a reference to the local list and must be removed before that list goes out
    // of scope.
    Keep::setWriter({});
}

TEST_F(InputWindowBase, EachSeriesKeepsItsBoxesTickedOrNotAndShowsThemAgain)
{
    ProbeWindow *probe = open();
    struct Row {
        int series;
        bool corrected;
        bool typedAsLog;
    };
    const Row rows[] = {{1, true, true}, {2, false, false}, {3, true, false}};
    // Each series once held the other choices, as an earlier set leaves them.
    for (const Row &row : rows) {
        // Each flag starts as the opposite of what will be stored, so store() has to write the 0
        // of an unticked box as well as the 1 of a ticked one.
        iDavies[row.series] = row.corrected ? 0 : 1;
        Kalog[row.series] = row.typedAsLog ? 0 : 1;
    }
    for (const Row &row : rows) {
        no2 = row.series;
        {
            // Unguarded, ticking a box would run its handler, which sets the flag itself, and the
            // checks below would no longer show what store() does.
            ProcessingOff filling;
            probe->Checkboxf->setChecked(row.corrected);
            probe->CheckboxLogK->setChecked(row.typedAsLog);
        }
        probe->store(row.series);
        EXPECT_EQ(iDavies[row.series], row.corrected ? 1 : 0) << row.series;
        EXPECT_EQ(Kalog[row.series], row.typedAsLog ? 1 : 0) << row.series;
    }
    // Series 2, with both boxes off, is shown first and again last, after series with boxes on:
    // retrieving must untick boxes as well as tick them.
    for (const Row &row : {rows[1], rows[0], rows[2], rows[1]}) {
        no2 = row.series;
        probe->retrieve(row.series);
        EXPECT_EQ(probe->Checkboxf->isChecked(), row.corrected) << row.series;
        EXPECT_EQ(!probe->EditField5->isHidden(), row.corrected) << row.series;
        EXPECT_EQ(probe->CheckboxLogK->isChecked(), row.typedAsLog) << row.series;
        EXPECT_EQ(probe->StaticText1->text(), row.typedAsLog ? "Log K values" : "K values") << row.series;
    }
}

TEST_F(InputWindowBase, TheActivityBoxSetsTheCorrectionsOfTheSeriesShown)
{
    ProbeWindow *probe = open();
    struct Row { bool checked; int corrected; bool fieldShown; };
    const Row rows[] = {{true, 1, true}, {false, 0, false}};
    for (const Row &row : rows) {
        probe->calls.clear();
        probe->Checkboxf->setChecked(row.checked);
        EXPECT_EQ(iDavies[1], row.corrected);
        EXPECT_EQ(!probe->EditField5->isHidden(), row.fieldShown);
        // The new setting is computed with at once, without a press of Apply.
        EXPECT_EQ(probe->calls.first(), "process");
    }
}

TEST_F(InputWindowBase, TheLogKBoxTurnsTheConvertedFieldsAndTheCaption)
{
    ProbeWindow *probe = open();
    struct Row { const char *before; bool log; const char *after; const char *caption; };
    // Ticking takes the logarithm (1e-14 becomes -14) and unticking raises ten to the value (-4
    // becomes 0.0001). Where the result is no usable number the text stays, yet the caption and
    // the series' flag still change. A text of 400 is itself a number and is kept, while 1e999 is
    // too large for a double and is emptied.
    const Row rows[] = {
        {"1e-14", true, "-14", "Log K values"},
        {"-4", false, "0.0001", "K values"},
        {"0", true, "0", "Log K values"},     // no logarithm: kept
        {"", true, "", "Log K values"},
        // 10^x of 0 or beyond the numbers: kept as typed
        {"400", false, "400", "K values"},
        {"-400", false, "-400", "K values"},
        // beyond the numbers either way: refused when stored, the field emptied
        {"1e999", false, "", "K values"},
        {"1e999", true, "", "Log K values"},
    };
    for (const Row &row : rows) {
        {
            ProcessingOff filling;
            // setChecked() emits nothing when the state does not change, so the box is first put
            // the other way; the guard keeps this preparation from computing.
            probe->CheckboxLogK->setChecked(!row.log);
            probe->EditField2[2]->setText(row.before);
        }
        probe->CheckboxLogK->setChecked(row.log);
        EXPECT_EQ(probe->EditField2[2]->text(), row.after) << row.before;
        EXPECT_EQ(probe->StaticText1->text(), row.caption) << row.before;
        EXPECT_EQ(Kalog[1], row.log ? 1 : 0) << row.before;
    }
}

TEST_F(InputWindowBase, TheSeriesRecordKeepsTheTextsOfEachSeries)
{
    ProbeWindow *probe = open();
    const QStringList typed = {"1e-3", "", "2.5e-8"};
    for (int i = 0; i < 3; ++i)
        type(probe->EditField2[i], typed[i]);
    type(probe->EditField3, "2");
    probe->store(4);
    // Emptied between store and retrieve, so the texts checked below can only have come back from
    // the record.
    for (QLineEdit *field : probe->EditField2)
        field->clear();
    probe->EditField3->clear();
    probe->retrieve(4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(probe->EditField2[i]->text(), typed[i]);
    EXPECT_EQ(probe->EditField3->text(), "2");
    // The first index is the field's row, the second the series: row 2 holds the first constant
    // and row 9 the first charge. The text is kept as typed, not rewritten from its number.
    EXPECT_EQ(Katext[2][4], "1e-3");
    EXPECT_EQ(Katext[9][4], "2");
    // Storing series 4 leaves its neighbour alone.
    EXPECT_TRUE(Katext[2][3].isEmpty());
}

TEST_F(InputWindowBase, ConstantsAreReadAsKOrLogKAndCountedToTheHighestPositive)
{
    ProbeWindow *probe = open();
    struct Row { QStringList texts; bool log; std::array<double, 3> K; int nK; };
    // Acetic acid: pKa 4.76, Ka = 1.7378e-5; phosphoric acid Ka1 7.1e-3.
    const Row rows[] = {
        {{"1.8e-5", "", ""}, false, {1.8e-5, 0, 0}, 1},
        {{"-4.76", "", ""}, true, {1.7378e-5, 0, 0}, 1},
        {{"7.1e-3", "", "4.8e-13"}, false, {7.1e-3, 0, 4.8e-13}, 3},
        {{"", "-1", "0"}, false, {0, -1, 0}, 0},
        {{"", "", ""}, true, {0, 0, 0}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.texts.join(',').toStdString());
        {
            ProcessingOff filling;
            probe->CheckboxLogK->setChecked(row.log);
            for (int i = 0; i < 3; ++i)
                probe->EditField2[i]->setText(row.texts[i]);
        }
        probe->PushButton4->click();
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(Ka[j][1], row.K[j - 1], 1e-4 * std::abs(row.K[j - 1]) + 1e-30) << j;
        EXPECT_EQ(nK[1], row.nK);
    }
}

TEST_F(InputWindowBase, ChargesTooLargeShowTheirMessageAndUncheckF)
{
    ProbeWindow *probe = open();
    struct Row { const char *first; const char *second; const char *message; };
    // A charge of 10 either way is still accepted. The message quotes the text as typed, and when
    // both charges are too large only the first is named. Several rows lie outside a 32-bit int,
    // and -2147483648 fits one though its absolute value does not, so the size has to be judged
    // without relying on int arithmetic.
    const Row rows[] = {
        {"10", "-10", nullptr},
        {"11", "0", "First charge 11 too large"},
        {"0", "-11", "Second charge -11 too large"},
        {"12", "13", "First charge 12 too large"},
        {"-1e300", "0", "First charge -1e300 too large"},
        {"-1e999", "0", "First charge -1e999 too large"},
        {"0", "-3e9", "Second charge -3e9 too large"},
        {"0", "-2147483648", "Second charge -2147483648 too large"},
        {"1e999", "0", "First charge 1e999 too large"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.first);
        messages.clear();
        type(probe->EditField3, row.first);
        type(probe->EditField4, row.second);
        probe->Checkboxf->setChecked(true);
        if (row.message == nullptr) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(iDavies[1], 1);
            EXPECT_TRUE(probe->Checkboxf->isChecked());
        } else {
            EXPECT_EQ(messages, QStringList{row.message});
            EXPECT_EQ(iDavies[1], 0);
            EXPECT_FALSE(probe->Checkboxf->isChecked());
        }
        // Unticks the box after an accepted row, so that ticking it in the next row is a change
        // and runs the handler.
        probe->Checkboxf->setChecked(false);
    }
}

// After Apply a charge field shows, and the series record keeps, the
// charge in use; a text that reads as it stays as typed.
TEST_F(InputWindowBase, TypedChargesKeepTheirWholePartWithinABound)
{
    struct Row { const char *typed; int charge; const char *shown; };
    // The fraction is cut towards zero (-1.7 gives -1) and the result held between -1000 and 1000,
    // even for texts past a float or a double. This bound is apart from the limit of 10, which
    // applies when activity corrections are ticked. A text whose value is the charge in use, such
    // as +2 or 2.0, is left alone; an empty field counts as 0 but stays empty.
    const Row rows[] = {
        {"-1.7", -1, "-1"}, {"3", 3, "3"}, {"abc", 0, "0"}, {"1000", 1000, "1000"}, {"-1000", -1000, "-1000"},
        {"1001", 1000, "1000"}, {"-2147483648", -1000, "-1000"}, {"-3e9", -1000, "-1000"},
        {"1e999", 1000, "1000"}, {"-1e999", -1000, "-1000"}, {"1e400", 1000, "1000"}, {"1e39", 1000, "1000"},
        {"+2", 2, "+2"}, {"2.0", 2, "2.0"}, {"", 0, ""},
    };
    ProbeWindow *probe = open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        type(probe->EditField3, row.typed);
        type(probe->EditField4, row.typed);
        probe->PushButton4->click();
        EXPECT_EQ(chargeH[1], row.charge);
        EXPECT_EQ(counter[1], row.charge);
        for (QLineEdit *field : {probe->EditField3, probe->EditField4})
            EXPECT_EQ(field->text(), row.shown) << field->objectName().toStdString();
        EXPECT_EQ(Katext[9][1], row.shown);
        EXPECT_EQ(Katext[10][1], row.shown);
    }
}

TEST_F(InputWindowBase, AnIonicStrengthOutsideTheDaviesRangeIsRefusedAndTheSeriesKeepsItsOwn)
{
    // The Davies equation holds from 0 to 1 mol/L: a strength beyond it is
    // refused with a message, the series keeps its own, corrected as before,
    // and the field shows it again.
    struct Row { const char *typed; bool usable; float stored; };
    const Row rows[] = {
        {"0.1", true, 0.1f},  {"0", true, 0.0f},      {"0.5", true, 0.5f},   {"1", true, 1.0f},
        {"-0.1", false, 0.3f}, {"1.0001", false, 0.3f}, {"2", false, 0.3f},   {"50", false, 0.3f},
        {"1e39", false, 0.3f}, // beyond a float
        {"1e-46", false, 0.3f}, // not 0, yet 0 as a float
        {"1e20", false, 0.3f}, {"1e999", false, 0.3f}, {"-1e999", false, 0.3f},
    };
    ProbeWindow *probe = open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        // Accepted rows overwrite the strength, so each row starts again from 0.3, the value a
        // refusal must leave in place.
        ionicstrength[1] = 0.3f;
        messages.clear();
        probe->EditField5->setText(row.typed);
        probe->Checkboxf->setChecked(true);
        EXPECT_EQ(iDavies[1], 1);
        // Unlike a charge that is too large, a refused strength leaves the box ticked: the series
        // goes on being corrected with the strength it had.
        EXPECT_TRUE(probe->Checkboxf->isChecked());
        EXPECT_FLOAT_EQ(ionicstrength[1], row.stored);
        EXPECT_EQ(probe->EditField5->text(), row.usable ? QString::fromLatin1(row.typed) : QStringLiteral("0.3"));
        const QString refused = QStringLiteral("An ionic strength of ") + row.typed +
                                QStringLiteral(" cannot be used for activity corrections: the Davies "
                                               "equation holds from 0 to 1 mol/L.");
        EXPECT_EQ(messages, row.usable ? QStringList{} : QStringList{refused});
        probe->Checkboxf->setChecked(false);
    }
}

TEST_F(InputWindowBase, AStrengthBeyondTheRangeIsRefusedWhateverTheCharges)
{
    // Beyond 1 mol/L the coefficients grow past 1 (at I = 2, u = 0.51 x
    // 1.414 / 2.414 - 0.3 = -0.0012), though a float holds every one of
    // them: the range, not the charges, refuses the strength. Unticked, the
    // field is hidden and says nothing.
    struct Row { const char *charge; const char *typed; bool ticked; float stored; int messageCount; };
    // The charge makes no difference: a strength of 2 is refused even for a neutral species, and
    // 1, the end of the range, passes with charges of 3 and -4.
    const Row rows[] = {{"0", "2", true, 0.5f, 1},  {"3", "2", true, 0.5f, 1}, {"-4", "2", true, 0.5f, 1},
                        {"3", "1", true, 1.0f, 0},  {"-4", "1", true, 1.0f, 0}, {"3", "2", false, 0.5f, 0}};
    ProbeWindow *probe = open();
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.charge) + " " + row.typed);
        type(probe->EditField3, row.charge);
        ionicstrength[1] = 0.5f;
        messages.clear();
        probe->EditField5->setText(row.typed);
        probe->Checkboxf->setChecked(row.ticked);
        // The box is already off, so setting it off again emits nothing; Apply makes the window
        // compute with the hidden field still holding 2.
        if (!row.ticked)
            probe->PushButton4->click();
        EXPECT_FLOAT_EQ(ionicstrength[1], row.stored);
        EXPECT_EQ(messages.size(), row.messageCount);
        probe->Checkboxf->setChecked(false);
    }
}

TEST_F(InputWindowBase, AChargeTooLargeIsReportedBeforeTheIonicStrength)
{
    ProbeWindow *probe = open();
    type(probe->EditField3, "11");
    probe->EditField5->setText("-1");
    probe->Checkboxf->setChecked(true);
    // Both entries are unusable, yet only one message appears: the charge is checked first and
    // unticks the box, so the strength is not reported as well.
    EXPECT_EQ(messages, QStringList{"First charge 11 too large"});
    EXPECT_EQ(iDavies[1], 0);
}

TEST_F(InputWindowBase, FieldsTakeTextsOfAnyLength)
{
    ProbeWindow *probe = open();
    // A QLineEdit stops at 32767 characters by default, which would silently cut the 40 000 typed
    // below.
    for (QLineEdit *field : probe->findChildren<QLineEdit *>())
        EXPECT_EQ(field->maxLength(), std::numeric_limits<int>::max()) << field->objectName().toStdString();
    // A number of 40 000 characters that a series can hold.
    const QString longText = QStringLiteral("0.") + QString(39998, QLatin1Char('1'));
    type(probe->EditField2[0], longText);
    EXPECT_EQ(probe->EditField2[0]->text(), longText);
    probe->store(1);
    EXPECT_EQ(Katext[2][1], longText);
}

TEST_F(InputWindowBase, APortWritesOnlyAnOpenWindowAndAMissingControlIsReported)
{
    const Port field{Tool::K, "EditField3"};
    const Port misspelt{Tool::K, "EditFeild3"};
    // A closed window counts as success, and the wrong name goes unreported because there is no
    // window to look it up in.
    EXPECT_TRUE(Companions::setText(misspelt, "1")); // closed: skipped
    EXPECT_TRUE(missing.isEmpty());

    ProbeWindow *probe = open();
    EXPECT_TRUE(Companions::mirror("3", {field}));
    EXPECT_EQ(probe->EditField3->text(), "3");
    EXPECT_TRUE(probe->calls.isEmpty()); // the guard held its change handler off
    EXPECT_TRUE(doprocess);

    // One bad port makes the whole call return false, but the good one is still written, as the
    // field's 4 shows.
    EXPECT_FALSE(Companions::mirror("4", {field, misspelt}));
    EXPECT_EQ(missing, QStringList{"EditFeild3"});
    EXPECT_EQ(probe->EditField3->text(), "4");
}

TEST_F(InputWindowBase, APortShowsAndHidesOnlyInAnOpenWindow)
{
    const Port label{Tool::K, "Label1"};
    const Port misspelt{Tool::K, "Lable1"};
    EXPECT_TRUE(Companions::setVisible(misspelt, true)); // closed: skipped
    ProbeWindow *probe = open();
    EXPECT_TRUE(Companions::setVisible(label, true));
    EXPECT_FALSE(probe->Label1->isHidden());
    EXPECT_TRUE(Companions::setVisible(label, false));
    EXPECT_TRUE(probe->Label1->isHidden());
    EXPECT_FALSE(Companions::setVisible(misspelt, true));
    // Just one entry: the same wrong name, used while the window was closed, added none.
    EXPECT_EQ(missing, QStringList{"Lable1"});
}

} // namespace
