// Opening the acid window: its design, its configuration for each plot
// type, its place on the screen, Enter and Escape, and the dark appearance.
#include "acid_fixture.h"

#include "windows/common/appearance.h"

#include "state/module1.h"
#include "app/window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

using namespace Module1;

using AcidWindowOpening = AcidWindowTest;

// The window is constructed directly rather than through a menu item, so no plot type has
// configured it and the checks see the bare design.
TEST_F(AcidWindowOpening, ANewWindowShowsOnlyTheControlsOfItsDesign)
{
    WindowKa design;
    QStringList shown;
    // Only direct children are listed, so a control nested inside another, such as one in a group
    // box, would not appear under its own name.
    for (QWidget *control : design.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The window is never shown, so isVisible() would be false for every control. isHidden()
        // is true only for those hidden on their own account.
        if (!control->isHidden())
            shown << control->objectName();
    }
    // Sorting makes the comparison independent of the order in which the children were created.
    // Repeated names stay, so the constant fields, which share one object name, must appear six
    // times. The sort is case sensitive, which puts CheckboxLogK before Checkboxf.
    shown.sort();
    const QStringList expected = {
        "BevelButtonClear", "BevelButtonExample1", "BevelButtonExample2", "BevelButtonExample3",
        "BevelButtonHelp", "BevelButtonKeep", "CheckboxBuffer", "CheckboxLogK", "Checkboxf",
        "EditField2", "EditField2", "EditField2", "EditField2", "EditField2", "EditField2",
        "EditFieldKw", "LabelEnter", "PushButton1", "PushButton4", "StaticText8"};
    EXPECT_EQ(shown, expected);
    // Index 5 is the last of the six constant fields. The radio buttons, EditField13 and Label3
    // checked after it are absent from the list above, yet they already hold their design texts
    // and states.
    EXPECT_EQ(design.EditField2[5]->geometry(), QRect(70, 212, 80, 22));
    EXPECT_EQ(design.RadioButton1[1]->text(), "strong base");
    EXPECT_TRUE(design.RadioButton1[0]->isChecked());
    EXPECT_EQ(design.EditField13->text(), "0");
    EXPECT_EQ(design.Label3->text(), "Log Ka are usually negative ");
    EXPECT_EQ(design.size(), QSize(370, 510));
}

TEST_F(AcidWindowOpening, EachMenuItemConfiguresTheWindowForItsPlotType)
{
    // Caption of the total acid (nullptr: hidden), then which fields show.
    struct Row {
        const char *item;
        // The value itype must have once the window is open.
        int code;
        // Kept apart from the total flag because the two can differ: StackedTitrationpH shows a
        // caption in this place but no field to type a total in.
        const char *totalCaption;
        // In this order the flags stand for EditField1, EditField8, EditField11, EditField10,
        // CheckboxKw, CheckboxmL and PushButton6. A new row must keep the order, since the
        // initialisers are positional.
        bool total, titrant, chosenpH, spectator, plotKw, mL, showTable;
        const char *group; // caption of the radio group, nullptr: hidden
        const char *firstRadio;
    };
    const Row rows[] = {
        {"DistributionKa", 1, nullptr, false, false, false, false, false, false, false, nullptr, nullptr},
        {"LogConcKa", 2, "Total acid, mol/L", true, false, false, false, true, false, false, nullptr, nullptr},
        {"TitrateAcid", 3, "Initial analyte, mol/L", true, true, false, true, false, true, false,
         "Titrate with", "strong acid"},
        {"TitrateDistributionAcid", 4, "Initial analyte, mol/L", true, true, false, true, false, true,
         false, "Titrate with", "strong acid"},
        {"TitrateLogCONCacid", 10, "Initial analyte, mol/L", true, true, false, true, true, true, false,
         "Titrate with", "strong acid"},
        {"StackedTitrationpH", 9, "Titrant and analyte\nwill have same mol/L\n(see key on plot)", false,
         false, false, true, false, true, false, "Titrate with", "strong acid"},
        {"SolveHydrogen", 6, "Total acid, mol/L", true, false, false, true, false, false, false,
         "Plot style", "distribution"},
        // Series 1's log concentration view, selected as the window fills, makes it 8.
        {"SolveAlpha", 8, "Total acid, mol/L", true, false, true, false, false, false, true,
         "Plot style", "distribution"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        // Emptied before each opening, so that the -14 expected below must have been stored by
        // this opening and cannot be left over from the previous row.
        Katext[13][1].clear();
        WindowKa *w = openFromMenu(row.item);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(itype, row.code);
        EXPECT_EQ(w->windowTitle(), "Acid Dissociation Constants");
        EXPECT_EQ(!w->StaticText1->isHidden(), row.totalCaption != nullptr);
        // A null caption means the label is hidden, and its text is then left unchecked.
        if (row.totalCaption != nullptr) {
            EXPECT_EQ(w->StaticText1->text(), row.totalCaption);
        }
        EXPECT_EQ(!w->EditField1->isHidden(), row.total);
        EXPECT_EQ(!w->EditField8->isHidden(), row.titrant);
        EXPECT_EQ(!w->EditField11->isHidden(), row.chosenpH);
        EXPECT_EQ(!w->EditField10->isHidden(), row.spectator);
        EXPECT_EQ(!w->CheckboxKw->isHidden(), row.plotKw);
        EXPECT_EQ(!w->CheckboxmL->isHidden(), row.mL);
        EXPECT_EQ(!w->PushButton6->isHidden(), row.showTable);
        EXPECT_EQ(!w->GroupBox1->isHidden(), row.group != nullptr);
        if (row.group != nullptr) {
            EXPECT_EQ(w->GroupBox1->title(), row.group);
            EXPECT_EQ(w->RadioButton1[0]->text(), row.firstRadio);
        }
        // The opening pressed Apply: the series holds the window's values.
        EXPECT_EQ(Katext[13][1], "-14");
        EXPECT_EQ(w->PushButton4->height(), 30);
        EXPECT_EQ(w->BevelButtonKeep->height(), 20);
    }
}

// Opening with one of these type codes is enough to retitle the window, show the pH field under
// the caption "Fixed pH", and hide the help button, the buffer box and the radio group.
TEST_F(AcidWindowOpening, InTheMetalLigandTypesItIsTheLigandAcidWindow)
{
    for (int code : {13, 14, 15, 17, 19}) {
        SCOPED_TRACE(code);
        WindowKa *w = openForType(code);
        EXPECT_EQ(w->windowTitle(), "Ligand Acid Dissociation Constants");
        EXPECT_EQ(w->StaticText13->text(), "Fixed pH");
        EXPECT_FALSE(w->EditField11->isHidden());
        EXPECT_FALSE(w->StaticText14->isHidden());
        EXPECT_TRUE(w->BevelButtonHelp->isHidden());
        EXPECT_TRUE(w->CheckboxBuffer->isHidden());
        EXPECT_TRUE(w->GroupBox1->isHidden());
        w->close();
        // Running the events lets whatever the close left queued finish before the next code opens
        // its window.
        QApplication::processEvents();
    }
    // A new window starts again from the design.
    WindowKa *w = openForType(11);
    // Type 11 follows five ligand openings, so a title, help button or StaticText14 carried over
    // from them would show here.
    EXPECT_EQ(w->windowTitle(), "Acid Dissociation Constants");
    EXPECT_FALSE(w->BevelButtonHelp->isHidden());
    EXPECT_TRUE(w->StaticText14->isHidden());
}

TEST_F(AcidWindowOpening, OpensToTheRightOfTheMainWindowAtItsTopKeptOnTheScreen)
{
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    // Where the frame meets the screen's right edge.
    constexpr int atRightEdge = -1;
    // left and width describe the main window's content. expected is the x of the acid window, or
    // atRightEdge when it depends on the screen and the frame. In the first row 10 + 400 = 410. In
    // the second the main window ends 100 pixels before the screen's edge, too little for a window
    // 370 wide, so it must be moved back over the main window.
    struct Row { const char *item; int left; int width; int expected; };
    const Row rows[] = {
        {"LogConcKa", 10, 400, 410},                     // touching the main window, no gap
        {"DistributionKa", screen - 500, 400, atRightEdge}, // overlapping it, not off the screen
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.left);
        window->resizeContent(row.width, 300);
        // pos() includes the frame and geometry() does not, so the move is given as a difference.
        // With the frame at x 100 and the content at 108, a left of 10 moves the frame to 100 +
        // (10 - 108) = 2, which puts the content at 10.
        window->move(window->pos() + QPoint(row.left - window->geometry().x(), 40 - window->geometry().y()));
        // The move and resize must have taken effect before the acid window opens, since it takes
        // its place from the main window's geometry.
        QApplication::processEvents();
        WindowKa *w = openFromMenu(row.item);
        ASSERT_NE(w, nullptr);
        // The limit is worked out from the opened window itself because it depends on the size of
        // that window's frame.
        const int expected = row.expected == atRightEdge ? placesOnScreen(w).right() : row.expected;
        EXPECT_EQ(w->geometry().topLeft(), QPoint(expected, window->geometry().y()));
    }
}

TEST_F(AcidWindowOpening, BesideAnOpenMetalOrBufferWindowItOpensToTheirLeft)
{
    FakeCompanion *metal = openCompanion(Tool::Kf, "Kf");
    metal->moveContentTo(450, 50);
    itype = 13;
    WindowKa *w = WindowKa::instance();
    // The companion's left edge, less the acid window's width of 370 and a gap of 4, gives x = 76.
    // The top is the companion's own.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(450 - 370 - 4, 50));
    EXPECT_TRUE(w->Label10->isHidden());
    // Closed so that the next instance() opens a window and places it afresh, this time beside the
    // buffer window.
    w->close();

    FakeCompanion *buffer = openCompanion(Tool::BufferKf, "BufferKf");
    // At 200 there is no room on the left: 200 - 370 - 4 = -174, so the limit at the screen's edge
    // applies. The differing top, 70 instead of 50, shows that the buffer window now sets the
    // place.
    buffer->moveContentTo(200, 70);
    w = WindowKa::instance();
    // Never past the screen's left edge, frame included.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(placesOnScreen(w).left(), 70));
    EXPECT_EQ(w->Label10->text(), "Solution pH controlled by buffer.");
    EXPECT_FALSE(w->Label10->isHidden());
}

TEST_F(AcidWindowOpening, EnterInAnyFieldPressesApplyAndEscapeDoesNotClose)
{
    WindowKa *w = openFromMenu("LogConcKa");
    // Typing alone is not what is tested: Enter in the field has to store the constant, and no
    // Apply is pressed here.
    typeConstants(w, {"-4.76"});
    pressEnter(w->EditField2[0]);
    // 10^-4.76 = 1.738e-5, stored as Ka and not as the logarithm typed.
    EXPECT_NEAR(Ka[1][1], 1.738e-5, 1e-8);
    EXPECT_EQ(nK[1], 1);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A key event that the field does not accept is passed on to its parents, so this also tests
    // what the window does with Escape.
    QApplication::sendEvent(w->EditField2[0], &escape);
    QApplication::processEvents();
    EXPECT_TRUE(windowKaisopen);
    EXPECT_TRUE(w->isVisible());

    // The counterpart of the Escape check: the flag does fall when the window is really closed,
    // once the events have run.
    w->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowKaisopen);
}

TEST_F(AcidWindowOpening, WarningsTurnYellowUnderADarkAppearance)
{
    // The helper calls this once for each appearance with the warning colour to expect. The window
    // is opened and closed inside the call, so each one is built under the appearance being
    // tested.
    underEachAppearance([this](bool dark, const QColor &warning) {
        WindowKa *w = openFromMenu("LogConcKa");
        // The palette can be read whether or not a label is showing, so no warning has to be
        // provoked first.
        for (QLabel *label : {w->Label3, w->Label4, w->Label5})
            EXPECT_EQ(label->palette().color(QPalette::WindowText), warning) << dark;
        w->close();
        QApplication::processEvents();
    });
}
