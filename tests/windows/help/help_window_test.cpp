// The help window: shown by a help button, it draws the page of the plot
// type current at each paint, closes on Enter and for the master-ion types,
// and is only raised when shown again.
#include "windows/common/window_fixture.h"

#include "windows/help/window_message.h"

#include "render/surface.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Module1;

namespace {

// The tests share state outside the fixture: itype, the plot type a paint reads, and
// windowMessageisopen, the flag that tells whether the window is up. A test sets itype, paints,
// lets the event loop run and then reads the flag.
class HelpWindowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        WindowMessage::registerWindow();
    }

    // Held in a guard: a type that closes the window leaves it empty, so a
    // test fails where it would otherwise reach a deleted window.
    QPointer<WindowMessage> show(int type)
    {
        // Set before the window is fetched, because the paints that processEvents lets run already
        // choose their page by it.
        itype = type;
        QPointer<WindowMessage> help = WindowMessage::instance();
        QApplication::processEvents();
        return help;
    }

    // Paints straight into a recording, without a paint event, so a test can read back the drawn
    // items. The pass may also ask the window to close, so callers check their guard before each
    // call.
    static RecordingSurface paint(WindowMessage *help)
    {
        RecordingSurface g;
        help->paintOn(g);
        return g;
    }
};

} // namespace

TEST_F(HelpWindowTest, OpensWithItsDesignBesideTheMainWindowsRightEdge)
{
    const QPointer<WindowMessage> help = show(2);
    ASSERT_TRUE(help);
    EXPECT_TRUE(windowMessageisopen);
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_EQ(help->size(), QSize(475, 700));
    EXPECT_EQ(help->PushButton1->text(), "Close");
    EXPECT_EQ(help->PushButton1->geometry(), QRect(390, 660, 60, 30));
    EXPECT_EQ(help->LabelEnter->text(), "(keyboard = enter)");
    // 690 is the button's lower edge, 660 + 30, so the hint starts right under it.
    EXPECT_EQ(help->LabelEnter->y(), 690);
    EXPECT_EQ(help->Canvas1->geometry(), QRect(20, 16, 64, 64));
    const QRect main = Shell::mainWindowRect();
    const QRect onScreen = placesOnScreen(help);
    // The wanted left edge is the main window's right edge less this window's 475 pixels and the
    // gap, then held within the allowed range. With a main window at 100 and 1000 wide that is 625
    // less the gap. The outer max lets the left limit win if the two limits conflict.
    EXPECT_EQ(help->geometry().left(),
              std::max(onScreen.left(), std::min(main.left() + main.width() - 475 - windowgapside, onScreen.right())));
}

TEST_F(HelpWindowTest, ThePageFollowsThePlotType)
{
    struct Row { int type; const char *heading; };
    // The last row returns to the heading of the first after three other pages, so a page that
    // stuck once drawn would fail.
    const Row rows[] = {
        {2, "K   are the equilibrium constants for acid dissociations"},
        {13, "K   are the metal ligand equilibrium formation constants"},
        {24, "K   are the equilibrium constants for solids dissolving."},
        {39, "E   are the standard reduction potentials with e"},
        {9, "K   are the equilibrium constants for acid dissociations"},
    };
    // Shown only once: the later rows change nothing but itype, so a new heading can only come
    // from the paint.
    const QPointer<WindowMessage> help = show(rows[0].type);
    for (const Row &row : rows) {
        itype = row.type;
        ASSERT_TRUE(help) << row.type;
        const RecordingSurface g = paint(help);
        ASSERT_FALSE(g.items.empty()) << row.type;
        EXPECT_EQ(g.items.front().text, row.heading) << row.type;
        EXPECT_EQ(WindowMessage::instance(), help);
    }
}

TEST_F(HelpWindowTest, TypesWithoutAPageDrawNothingAndStayOpen)
{
    const QPointer<WindowMessage> help = show(1);
    for (const int type : {0, 20, 30, 41, 54, 60}) {
        itype = type;
        ASSERT_TRUE(help) << type;
        EXPECT_TRUE(paint(help).items.empty()) << type;
        // Lets a close that the paint merely queued take effect; without this the flag could still
        // read open and the test would pass wrongly.
        QApplication::processEvents();
        EXPECT_TRUE(windowMessageisopen) << type;
    }
}

TEST_F(HelpWindowTest, MasterIonTypesCloseTheWindow)
{
    // 24 is not in this list because it has a page of its own, checked in
    // ThePageFollowsThePlotType.
    for (const int type : {21, 22, 25, 26, 27, 28, 29}) {
        // Each round needs a new window, as the round before closed its own. Type 3 leaves it
        // open, so the close can only follow from the type set next.
        const QPointer<WindowMessage> help = show(3);
        itype = type;
        ASSERT_TRUE(help) << type;
        EXPECT_TRUE(paint(help).items.empty()) << type;
        QApplication::processEvents();
        EXPECT_FALSE(windowMessageisopen) << type;
        // Looked up with existing(), since instance() would open the window again and hide that it
        // had closed.
        EXPECT_EQ(Tools::existing(Tool::Message), nullptr) << type;
    }
}

TEST_F(HelpWindowTest, EnterAndCloseCloseTheWindow)
{
    struct Row { const char *how; bool enter; };
    for (const Row row : {Row{"Enter", true}, Row{"Close", false}}) {
        const QPointer<WindowMessage> help = show(12);
        if (row.enter) {
            pressEnter(help);
        } else {
            help->PushButton1->click();
        }
        QApplication::processEvents();
        EXPECT_FALSE(windowMessageisopen) << row.how;
        EXPECT_EQ(Tools::existing(Tool::Message), nullptr) << row.how;
    }
}

TEST_F(HelpWindowTest, ShowingItAgainKeepsItWhereItIs)
{
    const QPointer<WindowMessage> help = show(5);
    // Moved off its opening place, so that placing it afresh on the second show would be noticed.
    help->move(help->pos() + QPoint(-30, 20));
    const QPoint moved = help->pos();
    EXPECT_EQ(show(33), help);
    EXPECT_EQ(help->pos(), moved);
}

TEST_F(HelpWindowTest, ThePageIsInkedAsALabelIsOnEachGround)
{
    // The page lies on the window's own ground, the desktop's: its ink is
    // black where black reads best there, else the desktop's text colour.
    const QPalette light = QApplication::palette();
    struct Row {
        const char *desktop;
        QColor ground; // none: the light desktop's own
        QColor text;
        QColor ink;
    };
    // The dark row fails a page that is always black, the mid-grey row one that simply takes the
    // desktop's text colour, which is white there while black is expected.
    const Row rows[] = {
        {"light", QColor(), QColor(), QColor(0, 0, 0)},
        {"dark", QColor(40, 40, 40), QColor(230, 230, 230), QColor(230, 230, 230)},
        {"mid-grey", QColor(128, 128, 128), QColor(255, 255, 255), QColor(0, 0, 0)},
    };
    const QPointer<WindowMessage> help = show(36);
    for (const Row &row : rows) {
        // Starts from the light palette each time, so no colour of the row before carries over.
        QPalette palette = light;
        if (row.ground.isValid()) {
            palette.setColor(QPalette::Window, row.ground);
            palette.setColor(QPalette::WindowText, row.text);
        }
        QApplication::setPalette(palette);
        QApplication::processEvents();
        const RecordingSurface g = paint(help);
        // With no items the loop below would check nothing and pass.
        ASSERT_FALSE(g.items.empty());
        for (const RecordingSurface::Item &item : g.items)
            EXPECT_EQ(item.color.name().toStdString(), row.ink.name().toStdString()) << row.desktop;
    }
    // The palette belongs to the whole application, so it is put back for the tests that follow.
    QApplication::setPalette(light);
}

TEST_F(HelpWindowTest, ItStaysOpenForAnotherPlotAndClosesForAMasterIonPlot)
{
    const QPointer<WindowMessage> help = show(2);
    choose("TitrateAcid");
    QApplication::processEvents();
    EXPECT_TRUE(windowMessageisopen);
    ASSERT_TRUE(help);
    EXPECT_EQ(Tools::existing(Tool::Message), help);
    const RecordingSurface g = paint(help);
    EXPECT_TRUE(std::any_of(g.items.begin(), g.items.end(), [](const RecordingSurface::Item &item) {
        return item.text == "Analyte is the moles/liter in the flask and titrant is the";
    }));
    // This item sets type 25 or 26, both among the types that close the window when it paints.
    choose("SolveMaster");
    // The repaint that the main window's paint asks for, while it is there.
    if (help)
        help->repaint();
    QApplication::processEvents();
    EXPECT_FALSE(windowMessageisopen);
}
