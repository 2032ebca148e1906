// The redox titration window opened from the menus: its controls, the
// controls of each plot type, the series record, the examples, the role
// menus, the mL box with its warnings, clear, keep and overlay series.
#include "redox_titration_fixture.h"

#include "numerics/text.h"
#include "services/keep.h"
#include "windows/common/appearance.h"
#include "state/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace Module1;

namespace {

using RedoxTitrationWindow = RedoxTitrationWindowTest;

// The list starts at 0 while the fields start at 1, so field s ends up at position s - 1. Empty
// fields add an empty string, so an expected list needs eight entries to compare equal.
QStringList speciesTexts(const WindowR *w)
{
    QStringList texts;
    for (int s = 1; s <= 8; ++s)
        texts << w->EditField1[s]->text();
    return texts;
}

// Row r as electrons, protons, water and E°.
QStringList rowTexts(const WindowR *w, int r)
{
    // The electrons field is EditField2, protons EditField3, water EditField10 and E° EditField4.
    // Water sits between protons and E° here although its member number is the highest, and the
    // expected rows in the tests rely on this order.
    return {w->EditField2[r]->text(), w->EditField3[r]->text(), w->EditField10[r]->text(),
            w->EditField4[r]->text()};
}

// Replaces the whole species side: fields past the end of the list are emptied, so nothing from an
// earlier table row survives. It uses setText, which in Qt does not emit textEdited, so the tests
// follow it with an example, a menu change or an apply.
void typeSpecies(WindowR *w, const QStringList &species)
{
    for (int s = 1; s <= 8; ++s)
        w->EditField1[s]->setText(s <= species.size() ? species[s - 1] : QString());
}

TEST_F(RedoxTitrationWindow, HoldsItsControlsUnderTheirNames)
{
    WindowR *w = openFromMenu("TitrateE");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Redox titration");
    EXPECT_EQ(w->size(), QSize(460, 505));
    // Only direct children are listed, so a control nested inside another one, as in a group box,
    // does not enter the counts below.
    const QList<QWidget *> controls = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QSet<QString> names;
    int named = 0;
    for (const QWidget *control : controls) {
        if (control->objectName().isEmpty())
            continue;
        ++named;
        names << control->objectName();
    }
    // The members of a set share one object name, which is why the two counts differ: eight
    // EditField1 repeat a name 7 times and four sets of six repeat theirs 4 x 5 = 20 times, so 93
    // - 27 = 66. Adding a control changes the first number, and the second only if its name is
    // new.
    EXPECT_EQ(named, 93);
    EXPECT_EQ(names.size(), 66);
    EXPECT_EQ(w->findChildren<QLineEdit *>(QStringLiteral("EditField1")).size(), 8);
    for (const char *set : {"EditField2", "EditField3", "EditField4", "EditField10"})
        EXPECT_EQ(w->findChildren<QLineEdit *>(QString::fromLatin1(set)).size(), 6) << set;
    // Member 0 of every set holds no control.
    for (const auto *set : {&w->EditField2, &w->EditField3, &w->EditField4, &w->EditField10})
        EXPECT_EQ((*set)[0], nullptr);
    EXPECT_EQ(w->EditField1[0], nullptr);
    EXPECT_EQ(w->EditField1[5]->geometry(), QRect(177, 195, 60, 22));
    EXPECT_EQ(w->EditField1[8]->geometry(), QRect(396, 195, 60, 22));
    EXPECT_EQ(w->EditField3[3]->y(), 146);
    EXPECT_EQ(w->EditField4[4]->geometry(), QRect(396, 255, 60, 22));
    EXPECT_EQ(w->StaticText48->text(), "Numbers will be subscripted \nexcept those after + or - \n"
                                       "which will be superscripted.");
    EXPECT_EQ(w->PopupMenu1->itemText(0), "analyte (flask)");
    EXPECT_EQ(w->PopupMenu2->itemText(0), "titrant (buret)");
    for (const QComboBox *menu : {w->PopupMenu1, w->PopupMenu2})
        EXPECT_EQ(menu->height(), 30);
    for (const QPushButton *button : {w->PushButton1, w->PushButton4})
        EXPECT_EQ(button->height(), 30);
    EXPECT_EQ(w->BevelButtonKeep->height(), 20);
    // The offset equals the button height checked above, so the label starts exactly where the
    // button ends.
    EXPECT_EQ(w->LabelEnter->y(), w->PushButton4->y() + 30);
    EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w->EditField2[1]->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(RedoxTitrationWindow, TheVolumeWarningTurnsYellowUnderADarkAppearance)
{
    // The window is opened and closed inside the callback, so both appearances are tested on a
    // window opened under them. The field text has to stay black in either case because the fields
    // keep a white base, and light text would vanish on it.
    underEachAppearance([this](bool dark, const QColor &warning) {
        WindowR *w = openFromMenu("TitrateE");
        EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), warning) << dark;
        EXPECT_EQ(w->EditField7->palette().color(QPalette::Text), QColor(Qt::black)) << dark;
        w->close();
    });
}

TEST_F(RedoxTitrationWindow, TheTabKeyVisitsTheFieldsInReadingOrder)
{
    WindowR *w = openFromMenu("TitrateE");
    // nextInFocusChain also returns widgets that do not take the Tab key, so these must be direct
    // neighbours: a label created or ordered between two of them would fail the test.
    const QList<QWidget *> expected = {w->EditField1[4], w->EditField7, w->EditField2[1],
                                       w->EditField3[1], w->EditField10[1], w->EditField4[1]};
    for (qsizetype i = 1; i < expected.size(); ++i)
        EXPECT_EQ(expected[i - 1]->nextInFocusChain(), expected[i]) << i;
    // The oxidant half follows the same pattern: the last species leads to its concentration, and
    // the last E° field leads on to the pH.
    EXPECT_EQ(w->EditField1[8]->nextInFocusChain(), w->EditField8);
    EXPECT_EQ(w->EditField4[6]->nextInFocusChain(), w->EditField5);
    // Click focus keeps the menu usable with the mouse while Tab passes over it.
    EXPECT_EQ(w->PopupMenu1->focusPolicy(), Qt::ClickFocus);
}

TEST_F(RedoxTitrationWindow, EachPlotTypeShowsItsControls)
{
    struct Row {
        const char *item;
        int type;
        int mL; // imL before the choice
        QStringList shownControls;
        QStringList hiddenControls;
    };
    // The volume controls depend on imL as well as on the type: EditField9 and StaticText60 are
    // expected only in the row that starts with imL at 1, where Label10 is hidden in turn.
    const Row rows[] = {
        {"TitrateE", 33, 0, {"StaticText1", "EditField5", "Label10", "CheckboxmL"},
         {"StaticText4", "EditField9", "StaticText60", "GroupBox2", "PushButton2", "LabelExample"}},
        {"TitrateDistributionVolts", 34, 1, {"EditField5", "EditField9", "StaticText60"},
         {"StaticText4", "Label10"}},
        {"StackedTitrateE", 40, 0, {"StaticText4", "Label10"}, {"StaticText1", "EditField5", "EditField9"}},
    };
    expectControlsOfEachType(
        rows,
        [this](const Row &row) {
            // imL has to be set before the window opens, because the check box is expected to show
            // the stored flag without being clicked.
            imL = row.mL;
            return openFromMenu(row.item);
        },
        [](WindowR *w, const Row &row) {
            EXPECT_TRUE(windowRisopen);
            EXPECT_EQ(w->CheckboxmL->isChecked(), row.mL == 1);
        });
    // The helper has gone through the rows in order, so the window still open is the one for type
    // 40, the only row that shows StaticText4.
    EXPECT_EQ(WindowR::instance()->StaticText4->text(), "pH will vary\n(see key on plot)");
    WindowR::instance()->PushButton1->click();
    EXPECT_FALSE(windowRisopen);
}

TEST_F(RedoxTitrationWindow, ExamplesFillEveryFieldNameTheTitrationAndApply)
{
    // button counts from 1, and direction is the row of the role menus: 0 puts the reductant in
    // the flask, 1 the oxidant. firstRow and oxidantRow are rows 1 and 4, where the reductant's
    // and the oxidant's couples begin. The last four members are the numbers expected in the
    // series record.
    struct Row {
        int button;
        int direction;
        QStringList species;
        QStringList firstRow;
        QStringList oxidantRow;
        const char *note;
        int couples, oxidantCouples;
        float standard, oxidantStandard;
    };
    // Species in a row form couples with their neighbours, so the four vanadium species give 3
    // couples and a pair gives 1. The direction changes only the note, not the fields. Texts are
    // compared exactly: ".732" has no leading zero and one note has two blanks before V+2.
    const Row rows[] = {
        {1, 0, {"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""}, {"2", "0", "0", "0.139"},
         {"1", "0", "0", ".732"}, "Titration of Sn+2 with Fe+3", 1, 1, 0.139f, 0.732f},
        {1, 1, {"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""}, {"2", "0", "0", "0.139"},
         {"1", "0", "0", ".732"}, "Titration of Fe+3 with Sn+2", 1, 1, 0.139f, 0.732f},
        {2, 0, {"U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""}, {"2", "4", "2", "0.334"},
         {"1", "0", "0", "1.44"}, "Titration of U+4 with Ce+4", 1, 1, 0.334f, 1.44f},
        {2, 1, {"U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""}, {"2", "4", "2", "0.334"},
         {"1", "0", "0", "1.44"}, "Titration of Ce+4 with U+4", 1, 1, 0.334f, 1.44f},
        {3, 0, {"V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""}, {"1", "0", "0", "-0.255"},
         {"5", "8", "4", "1.507"}, "Titration of V+2 with MnO4-", 3, 1, -0.255f, 1.507f},
        {3, 1, {"V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""}, {"1", "0", "0", "-0.255"},
         {"5", "8", "4", "1.507"}, "Titration of MnO4- with  V+2", 3, 1, -0.255f, 1.507f},
    };
    WindowR *w = openFromMenu("TitrateE");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.note);
        // The direction is chosen before the button is pressed, since the example is expected to
        // keep it and to word its note by it.
        w->PopupMenu1->setCurrentIndex(row.direction);
        // All eight species and one field of the unused row 6 are filled with junk first, so a
        // field that the example fails to overwrite or empty shows up below.
        typeSpecies(w, {"A", "B", "C", "D", "E", "F", "G", "H"});
        w->EditField2[6]->setText("9");
        pressExample(w, row.button);
        EXPECT_EQ(speciesTexts(w), row.species);
        EXPECT_EQ(rowTexts(w, 1), row.firstRow);
        EXPECT_EQ(rowTexts(w, 4), row.oxidantRow);
        EXPECT_EQ(rowTexts(w, 6), QStringList({"", "", "", ""}));
        for (const QLineEdit *field : {w->EditField5, w->EditField6})
            EXPECT_EQ(field->text(), "0");
        for (const QLineEdit *field : {w->EditField7, w->EditField8})
            EXPECT_EQ(field->text(), "0.1");
        EXPECT_EQ(w->EditField9->text(), "50");
        EXPECT_EQ(name[3], row.note);
        EXPECT_EQ(mytitle[5], row.note);
        QPushButton *buttons[] = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3};
        // The note is placed by the button that was pressed, two pixels in from its left edge, so
        // the position differs from one example to the next.
        EXPECT_EQ(nameleft[3], buttons[row.button - 1]->x() + 2);
        // Stored by the Apply the button pressed.
        EXPECT_EQ(nK[1], row.couples);
        EXPECT_EQ(nK2[1], row.oxidantCouples);
        // ER is indexed by quantity, row and series: 0 is E°, 1 the electrons and 2 the protons.
        // Row 4 is the oxidant's first couple.
        EXPECT_FLOAT_EQ(ER[0][1][1], row.standard);
        EXPECT_FLOAT_EQ(ER[0][4][1], row.oxidantStandard);
        EXPECT_FLOAT_EQ(C[1], 0.1f);
        EXPECT_FLOAT_EQ(mL[1], 50);
        EXPECT_EQ(ERtext[0][0][1], row.note);
        EXPECT_EQ(ior[1], row.direction) << "an example keeps the direction";
    }
    // The loop ends on the third example, so the record still holds vanadium and permanganate
    // here.
    EXPECT_FLOAT_EQ(ER[2][2][1], 2) << "the protons of the second vanadium couple";
    EXPECT_FLOAT_EQ(ER[1][4][1], 5) << "the electrons of permanganate";
}

TEST_F(RedoxTitrationWindow, StoreDerivesCountsTheSolidAndTheSpeciesNames)
{
    // One table row is a plot type with the species typed, and what the store derives from them.
    // names4to9 covers speciesname positions 4 to 9 of series 1.
    struct Row {
        int type;
        QStringList species;
        int couples, oxidantCouples, solid;
        QStringList names4to9;
    };
    // A marker no species field contains; it tells a position that was left alone from one that
    // was emptied.
    const QString kept = QStringLiteral("kept");
    // The last filled field sets the couple count, so a gap does not lower it: A, blank, C gives
    // 2. The solid needs "(s)" at the end of the first species, in either case. Type 33 puts the
    // oxidant's species in positions 4 to 7 in field order and leaves 8 and 9 alone. Type 34
    // reverses them up to the last one used, so A, B, C, D become D, C, B, A, and empties 8 and 9.
    // A alone counts no couple but is reversed like a pair and lands in position 5.
    const Row rows[] = {
        {33, {"Fe(s)", "Fe+2", "", "Fe+3", "MnO4-", "Mn+2"}, 3, 1, 1,
         {"MnO4-", "Mn+2", "", "", kept, kept}},
        {33, {"FE(S)", "Fe+2"}, 1, 0, 1, {"", "", "", "", kept, kept}},
        {33, {"(s)Fe", "Fe+2"}, 1, 0, 0, {"", "", "", "", kept, kept}},
        {33, {"Fe"}, 0, 0, 0, {"", "", "", "", kept, kept}},
        {34, {"Sn+2", "Sn+4", "", "", "MnO4-", "Mn+2"}, 1, 1, 0, {"Mn+2", "MnO4-", "", "", "", ""}},
        {34, {"", "", "", "", "A", "B", "C", "D"}, 0, 3, 0, {"D", "C", "B", "A", "", ""}},
        {34, {"", "", "", "", "A", "", "C"}, 0, 2, 0, {"C", "", "A", "", "", ""}},
        {34, {"", "", "", "", "A"}, 0, 0, 0, {"", "A", "", "", "", ""}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.species.join(',').toStdString());
        WindowR *w = openFromMenu(row.type == 33 ? "TitrateE" : "TitrateDistributionVolts");
        // The markers go in after the window has opened and before the apply, so what happens to
        // them is the work of the store.
        speciesname[8][1] = kept;
        speciesname[9][1] = kept;
        typeSpecies(w, row.species);
        // Every couple with one electron: a couple without one stops its chain.
        for (int r = 1; r <= 6; ++r)
            w->EditField2[r]->setText("1");
        apply(w);
        EXPECT_EQ(nK[1], row.couples);
        EXPECT_EQ(nK2[1], row.oxidantCouples);
        EXPECT_EQ(iMs[1], row.solid);
        QStringList names;
        for (int position = 4; position <= 9; ++position)
            names << speciesname[position][1];
        EXPECT_EQ(names, row.names4to9);
    }
}

TEST_F(RedoxTitrationWindow, RetrieveGivesBackTheTypedTextsAndTheDefaultFormOfNumbers)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 3);
    // The trailing zero separates the two ways back: a kept text would return as ".10", a kept
    // number returns in its default form, 0.1.
    type(w->EditField7, ".10");
    // Field 7 is empty in this example, so this text stands beyond a gap and must still be stored.
    type(w->EditField1[8], "Mn");
    type(w->EditField6, "0.241");
    apply(w);
    w->close();
    w = openFromMenu("TitrateE");
    EXPECT_EQ(w->EditField4[4]->text(), "1.507");
    EXPECT_EQ(w->EditField7->text(), "0.1");
    EXPECT_EQ(w->EditField6->text(), "0.241");
    EXPECT_EQ(w->EditField1[8]->text(), "Mn");
    EXPECT_EQ(name[3], "Titration of V+2 with MnO4-");
    // The missing leading zero of ".732" proves that potentials come back as typed; "1.507" above
    // looks the same in either form.
    pressExample(w, 1);
    EXPECT_EQ(w->EditField4[4]->text(), ".732");
    w->close();
    w = openFromMenu("TitrateE");
    EXPECT_EQ(w->EditField4[4]->text(), ".732");
}

TEST_F(RedoxTitrationWindow, OneChoiceInEitherRoleMenuSetsBothAndProcessesOnce)
{
    struct Row {
        // A pointer to member lets one loop drive either menu on whichever window is open.
        QComboBox *WindowR::*menu;
        int row;
        int direction;
        const char *note;
    };
    const Row rows[] = {
        {&WindowR::PopupMenu1, 1, 1, "Titration of Fe+3 with Sn+2"},
        {&WindowR::PopupMenu2, 1, 1, "Titration of Fe+3 with Sn+2"},
        {&WindowR::PopupMenu2, 0, 0, "Titration of Sn+2 with Fe+3"},
    };
    for (const Row &row : rows) {
        WindowR *w = openFromMenu("TitrateE");
        // The menu is first moved to the other row, 1 - row.row, because setCurrentIndex emits
        // nothing when the row is already current.
        pressExample(w, 1);
        (w->*row.menu)->setCurrentIndex(1 - row.row);
        // Counting starts only after that preparatory move. Setting the second menu to match the
        // first must not start another processing, hence exactly 1.
        ProcessingCounter processing;
        (w->*row.menu)->setCurrentIndex(row.row);
        EXPECT_EQ(processing.count(), 1);
        EXPECT_EQ(w->PopupMenu1->currentIndex(), row.row);
        EXPECT_EQ(w->PopupMenu2->currentIndex(), row.row);
        EXPECT_EQ(ior[1], row.direction);
        EXPECT_EQ(name[3], row.note);
        EXPECT_EQ(mytitle[5], row.note);
    }
}

TEST_F(RedoxTitrationWindow, AnEmptyFirstSpeciesLeavesTwoBlanksInTheNote)
{
    WindowR *w = openFromMenu("TitrateE");
    typeSpecies(w, {"", "", "", "", "Fe+3"});
    // Going to row 1 and back makes sure that row 0 arrives as a change, which is what rebuilds
    // the note. In that direction the empty first species is the analyte, so the blanks on both
    // sides of it meet.
    w->PopupMenu1->setCurrentIndex(1);
    w->PopupMenu1->setCurrentIndex(0);
    EXPECT_EQ(name[3], "Titration of  with Fe+3");
}

TEST_F(RedoxTitrationWindow, TheRoleMenusFollowEachSeriesAndChangeOnlyTheShownOne)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 1);
    // Two overlays bring the total to three series, all starting from the first example. Pending
    // events run before the apply so that the overlay has taken effect in the window.
    for (int series = 2; series <= 3; ++series) {
        run("FileOverlay");
        QApplication::processEvents();
        apply(w);
    }
    EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 3 of 3");
    // PushButton3 steps to the next series and PushButton2 to the one before; each is hidden where
    // there is no series to step to, here at the last one and at the end of the test at the first.
    EXPECT_TRUE(w->PushButton3->isHidden());
    w->PushButton2->click();
    EXPECT_EQ(no2, 2);
    EXPECT_FALSE(w->PushButton2->isHidden());
    EXPECT_FALSE(w->PushButton3->isHidden());
    w->PopupMenu2->setCurrentIndex(1);
    EXPECT_EQ(ior[1], 0);
    EXPECT_EQ(ior[2], 1);
    EXPECT_EQ(ior[3], 0);
    // An example in series 2 names the direction series 2 has, not the last series'.
    pressExample(w, 2);
    EXPECT_EQ(name[3], "Titration of Ce+4 with U+4");
    // No apply follows this typing, so the text can be back on the return to series 2 only if
    // stepping away stored it there.
    type(w->EditField1[8], "Ce");
    w->PushButton3->click();
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(w->EditField1[1]->text(), "Sn+2");
    w->PushButton2->click();
    EXPECT_EQ(w->PopupMenu2->currentIndex(), 1);
    EXPECT_EQ(w->EditField1[8]->text(), "Ce");
    EXPECT_EQ(w->EditField1[1]->text(), "U+4");
    w->PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_TRUE(w->PushButton2->isHidden());
}

TEST_F(RedoxTitrationWindow, TheMillilitreAxisSaysWhatItStillNeeds)
{
    struct Row {
        const char *volume, *reductant, *oxidant;
        const char *warning; // nullptr: none shown
    };
    // The volume and both concentrations must be above zero, and an empty field counts as missing.
    // The last row fills in all three, so it also checks that a warning from the row before goes
    // away.
    const Row rows[] = {
        {"", "0.1", "0.1", "Initial volume required"},
        {"0", "0.1", "0.1", "Initial volume required"},
        {"-5", "0.1", "0.1", "Initial volume required"},
        {"50", "0", "0.1", "mol/L required"},
        {"50", "0.1", "-1", "mol/L required"},
        {"50", "0.1", "0.1", nullptr},
    };
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 1);
    w->CheckboxmL->click();
    EXPECT_EQ(imL, 1);
    EXPECT_TRUE(shown(w, "EditField9"));
    EXPECT_TRUE(shown(w, "StaticText60"));
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.volume) + " " + row.reductant + " " + row.oxidant);
        type(w->EditField9, row.volume);
        type(w->EditField7, row.reductant);
        type(w->EditField8, row.oxidant);
        apply(w);
        EXPECT_EQ(shown(w, "Label3"), row.warning != nullptr);
        if (row.warning != nullptr) {
            EXPECT_EQ(w->Label3->text(), row.warning);
        }
        EXPECT_FALSE(shown(w, "Label10"));
    }
    // The last table row left no warning, so one is brought back here to show that switching the
    // axis off removes it without another apply.
    type(w->EditField9, "");
    apply(w);
    EXPECT_TRUE(shown(w, "Label3"));
    w->CheckboxmL->click();
    EXPECT_EQ(imL, 0);
    EXPECT_FALSE(shown(w, "Label3"));
    EXPECT_FALSE(shown(w, "EditField9"));
    EXPECT_TRUE(shown(w, "Label10"));
    // The hidden volume is still stored.
    type(w->EditField9, "25");
    apply(w);
    EXPECT_FLOAT_EQ(mL[1], 25);
}

// A potential or pH beyond what any couple reaches would stretch the plot
// over a range without end: the series keeps what it held and the warning
// says which value is too large or too small.
TEST_F(RedoxTitrationWindow, PotentialsAndPHFarBeyondAnyCoupleAreRefused)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 1);
    // The helper gets the field, the stored number it feeds, the bound, the warning label and the
    // word the warning starts with. Both potentials share the bound of 20, while the pH has 50.
    expectBounded(w, {w->EditField4[4], &ER[0][4][1], 20, "Label3", "Volts"});
    expectBounded(w, {w->EditField6, &ref[1], 20, "Label3", "Volts"});
    expectBounded(w, {w->EditField5, &pH[1], 50, "Label3", "pH"});
}

// An electron count no half reaction has, or a proton count past +-50, typed
// into the reductant's or the oxidant's couple, is refused: the series keeps
// its count, which the field shows, the warning says why and the curve is
// drawn as with the example's own counts. A row without a couple may hold 0.
TEST_F(RedoxTitrationWindow, CountsNoHalfReactionHasAreRefused)
{
    using Column = std::array<QLineEdit *, 7> WindowR::*;
    // column picks the electrons or the protons by pointer to member, so the same cases can be run
    // on any couple row.
    struct Case {
        Column column;
        QString count;
        const char *warning;
    };
    const Column electrons = &WindowR::EditField2, protons = &WindowR::EditField3;
    // Zero and an empty field are "required"; negative counts are "too small", and so is 1e-30,
    // which is above zero yet far from a usable count. -2147483648 is the lowest 32-bit integer
    // and twenty nines exceed even 64 bits, so both ends of integer conversion are covered.
    // Protons may be negative, so only -51 and not -1 is refused.
    const Case cases[] = {{electrons, "-2147483648", "Electrons too small"},
                          {electrons, QString(20, QLatin1Char('9')), "Electrons too large"},
                          {electrons, "0", "Electrons required"},
                          {electrons, "", "Electrons required"},
                          {electrons, "-2", "Electrons too small"},
                          {electrons, "-1e-30", "Electrons too small"},
                          {electrons, "1e-30", "Electrons too small"},
                          {protons, "1e30", "Protons too large"},
                          {protons, "-51", "Protons too small"}};
    for (const char *item : {"TitrateE", "TitrateDistributionVolts"}) {
        WindowR *w = openFromMenu(item);
        // Sn+4 + 2 e- = Sn+2 in row 1, Fe+3 + e- = Fe+2 in row 4, no protons.
        pressExample(w, 1);
        // The lines are recorded before a bad count is typed; as a refused count leaves the record
        // alone, later paints must match them exactly.
        const std::vector<QRectF> asGiven = paintedShapes({Item::Line});
        // The number beside each row is the electron count that the example stores there, 2 for
        // tin and 1 for iron; it is the value expected to survive.
        for (const auto &[row, n] : {std::pair{1, 2.0f}, std::pair{4, 1.0f}}) {
            for (const Case &c : cases) {
                const bool electron = c.column == electrons;
                const std::string what = std::string(item) + " row " + std::to_string(row) +
                                         (electron ? " n = " : " m = ") + c.count.toStdString();
                type((w->*c.column)[row], c.count);
                apply(w);
                EXPECT_FLOAT_EQ(ER[electron ? 1 : 2][row][1], electron ? n : 0.0f) << what;
                // The refused text does not stay in the field: the stored count is written back in
                // its place, in the form that str gives it.
                EXPECT_EQ((w->*c.column)[row]->text(), Module1::str(electron ? n : 0.0f)) << what;
                EXPECT_TRUE(shown(w, "Label3")) << what;
                EXPECT_EQ(w->Label3->text(), c.warning) << what;
                EXPECT_EQ(paintedShapes({Item::Line}), asGiven) << what;
                expectLinesOnCanvas(what.c_str());
                // Typing the good count again clears the warning, so the next case cannot pass on
                // a label left over from this one.
                type((w->*c.column)[row], QString::number(electron ? n : 0.0f));
                apply(w);
                EXPECT_FALSE(shown(w, "Label3")) << what;
            }
        }
        // The tin example fills only two reductant species, so row 2 has no couple and its 0 is
        // accepted where the same 0 in row 1 is refused.
        type(w->EditField2[2], "0");
        apply(w);
        EXPECT_FALSE(shown(w, "Label3"));
    }
}

TEST_F(RedoxTitrationWindow, ClearEmptiesAllButTheReferenceAndThePH)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 3);
    // A value unlike the example's "0", so the check below can tell a reference that was kept from
    // one that was reset.
    type(w->EditField6, "0.222");
    w->BevelButtonClear->click();
    QApplication::processEvents();
    for (const QString &text : speciesTexts(w))
        EXPECT_TRUE(text.isEmpty());
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(rowTexts(w, r), QStringList({"", "", "", ""})) << r;
    EXPECT_EQ(w->EditField5->text(), "0");
    EXPECT_EQ(w->EditField6->text(), "0.222");
    for (const QLineEdit *field : {w->EditField7, w->EditField8, w->EditField9})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(name[3].isEmpty());
    EXPECT_TRUE(mytitle[5].isEmpty());
    // Clear reaches the series record as well as the fields: no couples remain and the emptied
    // concentration is stored as 0.
    EXPECT_EQ(nK[1], 0);
    EXPECT_FLOAT_EQ(C[1], 0);
    EXPECT_FLOAT_EQ(ref[1], 0.222f);
}

TEST_F(RedoxTitrationWindow, KeepAppliesThenWritesTheRecordOfThePlotType)
{
    QList<int> written;
    // The writer holds a reference to the local list, so it must be taken out again before the
    // test returns; the last statement does this.
    Keep::setWriter([&written](int kind) { written << kind; });
    registerFakeWindows({Tool::Message});
    WindowR *w = openFromMenu("StackedTitrateE");
    pressExample(w, 2);
    // The value is typed but not applied, so finding it in C[1] afterwards shows that Keep applied
    // the fields itself.
    type(w->EditField7, "0.05");
    w->BevelButtonKeep->click();
    // Comparing the whole list checks two things: the writer ran once only, and it was given 40,
    // the type of the stacked plot.
    EXPECT_EQ(written, QList<int>{40});
    EXPECT_FLOAT_EQ(C[1], 0.05f);
    w->BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);
    Keep::setWriter(nullptr);
}

TEST_F(RedoxTitrationWindow, SpeciesTypedWhileProcessingRepaintOnlyTheWindow)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 1);
    // The counter starts after the example, whose button applies and would be counted too.
    ProcessingCounter processing;
    type(w->EditField1[2], "Sn+3");
    type(w->EditField4[1], "0.5");
    EXPECT_EQ(processing.count(), 0);
    // Typing alone leaves the record as it was: species 2 and the first E° still have the
    // example's values until an apply.
    EXPECT_EQ(ERtext[1][2][1], "Sn+4");
    EXPECT_FLOAT_EQ(ER[0][1][1], 0.139f);
}

} // namespace
