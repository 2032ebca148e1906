// Fitting the main window to the screen at start-up, and the canvas
// geometry taken from the window.
#include "support/shell_fixture.h"

#include "app/application.h"
#include "state/module1.h"
#include "app/window1.h"
#include "render/geometry.h"

#include <QApplication>

// Needs no fixture, because the size depends only on the two arguments. A display of 1280 leaves
// 1280 - 400 = 880, and three quarters of that is 660. A display of 464 leaves 64, which is raised
// to the smallest size, 320 by 240.
TEST(WindowFit, NarrowsToTheDisplayLessFourHundredThreeQuartersHigh)
{
    struct Case { int screen; int width; int height; };
    const Case cases[] = {
        {1280, 880, 660},   // narrowed
        {1424, 1024, 768},  // 1424 - 400 is not less than 1024
        {1920, 1024, 768},
        {1423, 1023, 767},
        {1421, 1021, 765},  // three quarters of 1021, fraction dropped
        {300, 320, 240},    // never a negative or tiny window
        {464, 320, 240},
    };
    for (const Case &c : cases) {
        const QSize fitted = fittedMainWindowSize(c.screen, QSize(1024, 768));
        EXPECT_EQ(fitted, QSize(c.width, c.height)) << "display " << c.screen;
    }
}

using CanvasGeometry = ShellFixture;

// The border unit is a twentieth of the shorter side: 768 / 20 = 38.4 gives 38, and the tall
// window gives 500 / 20 = 25. The font is half the unit, with 12.5 going up to 13.
TEST_F(CanvasGeometry, BorderUnitAndFontSizeFollowTheWindow)
{
    struct Case { int width; int height; int bord; int font; };
    const Case cases[] = {{1024, 768, 38, 19}, {800, 600, 30, 15}, {500, 900, 25, 13}};
    for (const Case &c : cases) {
        window->resizeContent(c.width, c.height);
        // Lets pending resize events arrive before screen() reads the window's size.
        QApplication::processEvents();
        Module1::screen();
        EXPECT_EQ(Module1::canvaswidth, c.width);
        EXPECT_EQ(Module1::canvasheight, c.height);
        EXPECT_EQ(Module1::bord, c.bord);
        EXPECT_EQ(Module1::textfontsize, c.font);
    }
}

// With a unit of 38 on a canvas 1024 wide, the plot starts at 2 x 38 = 76 and ends at 1024 - 38 =
// 986. Vertical values grow downwards, from 47.5 to 701.5.
TEST_F(CanvasGeometry, PlotFractionsMapToCanvasPixels)
{
    EXPECT_FLOAT_EQ(Module1::xw(0), 76);
    EXPECT_FLOAT_EQ(Module1::xw(1), 986);
    EXPECT_FLOAT_EQ(Module1::yh(0), 47.5f);
    EXPECT_FLOAT_EQ(Module1::yh(1), 701.5f);
    // One step more in ibord widens the right margin by one unit, from 38 to 76, so the right edge
    // moves to 948.
    Module1::ibord = 4;
    EXPECT_FLOAT_EQ(Module1::xw(1), 948);
    // Fractions outside 0 to 1 are not clamped; they land beyond the plot's edge.
    EXPECT_LT(Module1::xw(-0.1f), Module1::xw(0));
}

// Unlike the border test, this one never calls screen() itself: the resize alone must update the
// geometry.
TEST_F(CanvasGeometry, ResizingTheWindowRecomputesTheCanvas)
{
    window->resizeContent(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(Module1::canvaswidth, 800);
    EXPECT_EQ(Module1::canvasheight, 600);
    EXPECT_EQ(Module1::bord, 30);
}
