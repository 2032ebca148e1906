// What the main window draws and how it answers the mouse.
#include "support/shell_fixture.h"

#include "dark_desktop.h"

#include "app/canvas.h"
#include "app/menu.h"
#include "state/module1.h"
#include "app/window1.h"
#include "render/surface.h"

#include <QApplication>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

using namespace Module1;
using Item = RecordingSurface::Item;

using MainWindow = ShellFixture;

// Paints the main window into a RecordingSurface and checks the recorded items by their order, and
// sends mouse and wheel events straight to the canvas to see what they change. What is drawn and
// whether the wheel scrolls depend on itype, which the tests set before painting or scrolling. The
// last test works on real widgets instead, comparing palettes and the pixels of the grabbed
// canvas.
TEST_F(MainWindow, WithoutAPlotItShowsTheHintText)
{
    for (int code : {0, 29, 30}) {
        itype = code;
        RecordingSurface g;
        window->Event_Paint(g);
        // Stops here if the count is wrong, as the lines below index both items. The ground has to
        // come first, or it would cover the text.
        ASSERT_EQ(g.items.size(), 2u) << "code " << code;
        EXPECT_EQ(g.items[0].kind, Item::Rect);
        EXPECT_EQ(g.items[0].rect, QRectF(0, 0, 1024, 768));
        EXPECT_EQ(g.items[0].color, QColor(255, 255, 255));
        EXPECT_EQ(g.items[1].kind, Item::Text);
        EXPECT_EQ(g.items[1].rect.topLeft(), QPointF(10, 20));
        EXPECT_EQ(g.items[1].color, QColor(1, 1, 1));
        EXPECT_EQ(g.items[1].fontSize, textfontsize);
        EXPECT_EQ(g.items[1].text, "Choose a plot type from the Plot menu,\n"
                                   "or a solve type from the Solve menu.\n\n"
                                   "Use Run or Overlay to repeat the same type.");
    }
}

TEST_F(MainWindow, TheBlankCanvasCodeDrawsOnlyWhite)
{
    itype = 60;
    RecordingSurface g;
    window->Event_Paint(g);
    // Unlike the codes without a plot, this one gets the white ground but no hint.
    ASSERT_EQ(g.items.size(), 1u);
    EXPECT_EQ(g.items[0].kind, Item::Rect);
}

TEST_F(MainWindow, TheHelpWindowFollowsEveryPaint)
{
    registerFakeWindows({Tool::Message});
    // Kept to compare after the paint: the help window must be the same object, not one closed and
    // made again.
    QWidget *help = Tools::instance(Tool::Message);
    QApplication::processEvents();
    RecordingSurface g;
    window->Event_Paint(g);
    EXPECT_TRUE(Tools::isOpen(Tool::Message));
    EXPECT_EQ(Tools::existing(Tool::Message), help);
}

TEST_F(MainWindow, DoubleClickFlipsTheScaleToggle)
{
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(300, 300), QPointF(300, 300),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Canvas1(), &click);
    EXPECT_EQ(iscale, 1);
    QApplication::sendEvent(window->Canvas1(), &click);
    EXPECT_EQ(iscale, 0);
}

TEST_F(MainWindow, TheWheelScrollsDefinitionPagesOnly)
{
    // Qt counts 120 units to a notch, negative when turned towards the user, so two notches down
    // send -240.
    auto turnWheelDown = [this](int notches) {
        QWheelEvent wheel(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->Canvas1(), &wheel);
    };
    // With a plot chosen the wheel must leave the bar at 0; the same turn on a definition page
    // moves it.
    itype = 12;
    turnWheelDown(2);
    EXPECT_EQ(window->ScrollBar1()->value(), 0);
    itype = 44;
    turnWheelDown(2);
    EXPECT_GT(window->ScrollBar1()->value(), 0);
    // Far more than the page needs, to reach the end of the bar.
    turnWheelDown(200);
    EXPECT_EQ(window->ScrollBar1()->value(), 100) << "the bar holds its value within 0 to 100";
}

TEST_F(MainWindow, OnADarkDesktopOnlyTheDrawingAreaIsWhite)
{
    DarkDesktop dark;
    // Read after DarkDesktop has set its palette, so these are the dark colours the controls must
    // keep.
    const QPalette desktop = QApplication::palette();
    QApplication::processEvents();
    // These stand beside the canvas in the same window, so a white palette given to the whole
    // window would show up in them.
    QWidget *const controls[] = {window->menuBar(), window->ScrollBar1(), window->Slider1()};
    for (QWidget *control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText})
            EXPECT_EQ(control->palette().color(role), desktop.color(role)) << "role " << role;
    }
    // Grabbed as an image because the white is a matter of what is painted, not of a palette
    // entry.
    const QImage drawn = window->Canvas1()->grab().toImage();
    for (const QPoint corner : {QPoint(0, drawn.height() - 1), QPoint(drawn.width() - 1, 0),
                                QPoint(drawn.width() - 1, drawn.height() - 1)})
        EXPECT_EQ(drawn.pixelColor(corner), QColor(Qt::white)) << corner.x() << ", " << corner.y();
}
