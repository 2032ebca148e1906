// The Pourbaix window opened from the Plot menu: its frame and controls,
// where it stands, what it shows at first, the Tab order, and the overlay
// row of the series buttons.
#include "pourbaix_fixture.h"

#include "services/shell.h"
#include "windows/common/appearance.h"
#include "state/module1.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Module1;

namespace {

using PourbaixWindowOpening = PourbaixWindowTest;

// isHidden reads the control's own flag, so a control counts as showing even while its parent is
// not on screen; isVisible would depend on the parents too.
bool showing(const QWidget *control)
{
    return !control->isHidden();
}

TEST_F(PourbaixWindowOpening, ThePlotMenuOpensItBesideTheMainWindowWithTheFieldsOfANeverStoredSeries)
{
    WindowP *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(itype, 39);
    EXPECT_TRUE(windowPisopen);
    EXPECT_EQ(w->windowTitle(), "Pourbaix Diagrams");
    // At its design size, grown only to hold the data note below the controls.
    EXPECT_EQ(w->width(), 750);
    EXPECT_GE(w->height(), 410);
    const QRect main = Shell::mainWindowRect();
    const QRect onScreen = placesOnScreen(w);
    // The left edge is the main window's right edge, kept within the range placesOnScreen gives:
    // with a main window 800 wide at 0 and a range of 0 to 690, the window stands at 690. The top
    // is not limited this way.
    EXPECT_EQ(w->geometry().left(), std::max(onScreen.left(), std::min(main.left() + main.width(), onScreen.right())));
    EXPECT_EQ(w->geometry().top(), main.top());
    // Series 1 was never stored: even the master ion and the other species
    // are emptied, and storing them empties the start-up names too. The
    // limits show the range the diagram draws without them.
    for (QLineEdit *field : w->findChildren<QLineEdit *>()) {
        if (field != w->EditField7 && field != w->EditField8) {
            EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(w->EditField7->text(), "1.5");
    EXPECT_EQ(w->EditField8->text(), "-1.5");
    EXPECT_TRUE(speciesname[8][1].isEmpty());
    EXPECT_EQ(nK[1], 0);
}

TEST_F(PourbaixWindowOpening, RunSameTypeShowsTheClosedWindowFilledFromTheSeries)
{
    WindowP *w = openFromMenu();
    // The example is stored as series 1 at once, so the "S(s)" found after the reopening comes
    // from the series and not from the old fields.
    w->BevelButtonExample1->click();
    w->close();
    QApplication::processEvents();
    ASSERT_FALSE(windowPisopen);
    choose("FileRun");
    QApplication::processEvents();
    EXPECT_TRUE(windowPisopen);
    // Looked up again, because the window now open need not be the object that was closed.
    w = qobject_cast<WindowP *>(Tools::existing(Tool::P));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->EditField1[0]->text(), "S(s)");
    EXPECT_EQ(itype, 39);
}

TEST_F(PourbaixWindowOpening, ABuiltWindowHoldsItsLayoutBeforeItOpens)
{
    // Built directly and not through the menu, the window has not been filled from a series, so
    // the "H+" and "H2O" of its layout still stand; opening it on a never stored series would
    // empty them.
    WindowP w;
    EXPECT_EQ(w.EditField1[8]->text(), "H+");
    EXPECT_EQ(w.EditField1[9]->text(), "H2O");
    for (int i = 1; i <= WindowP::rows; ++i) {
        for (QLineEdit *field : {w.EditField1[i], w.EditField2[i], w.EditField3[i], w.EditField4[i], w.EditField5[i]})
            EXPECT_TRUE(field->text().isEmpty());
    }
    // No set has a member 0 but the species row.
    EXPECT_EQ(w.EditField2[0], nullptr);
    EXPECT_EQ(w.EditField5[0], nullptr);
    // findChildren searches nested controls too, so adding or removing any widget in the window
    // changes this count.
    EXPECT_EQ(w.findChildren<QWidget *>().size(), 102);
}

TEST_F(PourbaixWindowOpening, TheGridLabelsStandInEveryRowByTheirNames)
{
    WindowP *w = openFromMenu();
    struct Row {
        int row;
        QStringList names; // "+" "+" "+" "=" "E° ="
    };
    const Row rows[] = {
        {1, {"StaticText38", "StaticText2", "StaticText23", "StaticText14", "StaticText21"}},
        {2, {"StaticText39", "StaticText3", "StaticText44", "StaticText16", "StaticText50"}},
        {6, {"StaticText43", "StaticText7", "StaticText8", "StaticText24", "StaticText54"}},
        {7, {"StaticText75", "StaticText73", "StaticText29", "StaticText74", "StaticText76"}},
    };
    const QStringList texts{"+", "+", "+", "=", "E\u00b0 ="};
    const int lefts[] = {48, 126, 203, 273, 642};
    for (const Row &row : rows) {
        for (int j = 0; j < 5; ++j) {
            const auto *label = w->findChild<QLabel *>(row.names[j]);
            ASSERT_NE(label, nullptr) << row.names[j].toStdString();
            EXPECT_EQ(label->text(), texts[j]);
            // Rows are 35 apart from a base of 23, so row 1 stands at 58 and row 7 at 268, the
            // same top as EditField2[7] below.
            EXPECT_EQ(label->geometry().topLeft(), QPoint(lefts[j], 23 + 35 * row.row));
        }
    }
    EXPECT_EQ(w->EditField2[7]->geometry(), QRect(64, 268, 30, 22));
    EXPECT_EQ(w->EditField5[3]->geometry(), QRect(676, 128, 60, 22));
    EXPECT_EQ(w->EditField1[7]->geometry(), QRect(495, 16, 60, 22));
    EXPECT_EQ(w->Separator1->geometry(), QRect(359, 45, 1, 246));
}

TEST_F(PourbaixWindowOpening, OnlyTheFourPushButtonsGrowAndTheHintStandsUnderApply)
{
    WindowP *w = openFromMenu();
    for (QPushButton *button : {w->PushButton1, w->PushButton2, w->PushButton3, w->PushButton4})
        EXPECT_EQ(button->height(), 30) << button->objectName().toStdString();
    for (QPushButton *button : {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonClear,
                                w->BevelButtonHelp, w->BevelButtonKeep})
        EXPECT_EQ(button->height(), 20) << button->objectName().toStdString();
    EXPECT_EQ(w->LabelEnter->y(), 364);
    // The casts give the braced list a single element type, as it mixes several widget classes.
    // PushButton2 and PushButton3 are hidden here, yet their height could be checked above, since
    // a hidden widget keeps its geometry.
    for (QWidget *hidden : {static_cast<QWidget *>(w->GroupBox2), static_cast<QWidget *>(w->Label01),
                            static_cast<QWidget *>(w->PushButton2), static_cast<QWidget *>(w->PushButton3),
                            static_cast<QWidget *>(w->EditField6), static_cast<QWidget *>(w->StaticText1),
                            static_cast<QWidget *>(w->LabelExample)})
        EXPECT_FALSE(showing(hidden)) << hidden->objectName().toStdString();
}

TEST_F(PourbaixWindowOpening, FieldsStayBlackOnWhiteAndDrawnRowsFollowTheAppearance)
{
    underEachAppearance([this](bool dark, const QColor &) {
        SCOPED_TRACE(dark ? "dark" : "light");
        WindowP *w = openFromMenu();
        press(w->BevelButtonExample2);
        for (QLineEdit *field : {w->EditField1[0], w->EditField3[4], w->EditField5[7], w->EditField7}) {
            EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
            EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
        }
        // The ink of row 1's half-reaction: the lightest pixel under a dark
        // appearance, the darkest under a light one.
        const QImage drawn = w->grab(QRect(365, 58, 270, 22)).toImage();
        int lightest = 0, darkest = 255;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                lightest = std::max(lightest, qGray(drawn.pixel(x, y)));
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
            }
        }
        // Text in the background's own shade, or none at all, leaves a dark strip without a light
        // pixel and a light strip without a dark one. The limits leave room for smoothed glyph
        // edges that do not reach full white or black.
        if (dark)
            EXPECT_GT(lightest, 200);
        else
            EXPECT_LT(darkest, 60);
    });
}

TEST_F(PourbaixWindowOpening, TabVisitsTheSpeciesThenEachRowThenTheLimits)
{
    WindowP *w = openFromMenu();
    // All of EditField1 comes first, with the master ion at 8 and the other species at 9; the row
    // loop then starts at 1 because the other sets have no member 0.
    QList<QWidget *> expected(w->EditField1.begin(), w->EditField1.end());
    for (int i = 1; i <= WindowP::rows; ++i)
        expected << w->EditField2[i] << w->EditField3[i] << w->EditField4[i] << w->EditField5[i];
    expected << w->EditField7 << w->EditField8;
    // The next control along the focus chain that Tab stops at.
    const auto nextTabStop = [](QWidget *from) {
        QWidget *next = from->nextInFocusChain();
        // The focus chain is a ring that also holds hidden controls and ones Tab passes over, so
        // the walk skips them; it ends because the fields listed are stops themselves.
        while (!(next->focusPolicy() & Qt::TabFocus) || next->isHidden())
            next = next->nextInFocusChain();
        return next;
    };
    for (qsizetype i = 1; i < expected.size(); ++i)
        EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << i;
    EXPECT_EQ(w->EditField6->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(w->PushButton4->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(PourbaixWindowOpening, TheOverlayRowFollowsTheSeriesShown)
{
    WindowP *w = openFromMenu();
    struct Row {
        int io, no, no2;
        bool caption, previous, next;
    };
    // The caption needs io at 1 and more than one series; previous also needs no2 above 1, and
    // next needs no2 below no. So 2 of 3 shows both buttons, while io 0 hides everything even at 2
    // of 3.
    const Row rows[] = {
        {0, 3, 2, false, false, false},
        {1, 1, 1, false, false, false},
        {1, 3, 1, true, false, true},
        {1, 3, 2, true, true, true},
        {1, 3, 3, true, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.no2);
        io = row.io;
        no = row.no;
        no2 = row.no2;
        // One window serves every row, so each call must also hide what the row before showed.
        w->overlay();
        EXPECT_EQ(showing(w->Label01), row.caption);
        EXPECT_EQ(showing(w->GroupBox2), row.caption);
        EXPECT_EQ(showing(w->PushButton2), row.previous);
        EXPECT_EQ(showing(w->PushButton3), row.next);
    }
    // This text belongs to the last row, no2 3 of no 3, so reordering the table changes it.
    EXPECT_EQ(w->Label01->text(), "Overlay series 3 of 3");
}

} // namespace
