// The definition pages on the screen and in print: width, scrolling and
// fitting to the page, from pictures of known sizes.
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "services/resources.h"
#include "app/window1.h"
#include "render/surface.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Module1;

namespace {

// Paints the pages into a RecordingSurface and compares the recorded rectangles with ones worked
// out from pictures of known size. SetUp starts the shell, writes the pictures into a temporary
// folder and only then points Resources at it. A test picks its page through itype, and for print
// also sets iprint and the canvas size, before it calls display40. The screen position depends on
// the scroll bar, so drawnOnScreen sets the bar before it paints.
class DefinitionPages : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(pictures.isValid());
        writePicture("LogConcPNG.png", 500, 1000);   // taller than the window when scaled
        writePicture("redoxPNG.png", 1000, 200);     // much shorter than the window
        writePicture("KfTablePNG.png", 600, 800);
        writePicture("KfTable1PNG.png", 300, 400);
        writePicture("KfTable2PNG.png", 600, 400);
        Resources::setFolder(pictures.path());
    }

    void writePicture(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // A failed save ends only this helper, and SetUp goes on to the next picture; the fatal
        // failure still keeps the test body from running.
        ASSERT_TRUE(image.save(pictures.filePath(name)));
    }

    // Keeps the drawing order and the page breaks, so that the print test can see the break fall
    // between the two pictures.
    std::vector<RecordingSurface::Item> pictureItems(const RecordingSurface &g)
    {
        std::vector<RecordingSurface::Item> found;
        for (const auto &item : g.items) {
            if (item.kind == RecordingSurface::Item::Picture || item.kind == RecordingSurface::Item::PageBreak)
                found.push_back(item);
        }
        return found;
    }

    QRectF drawnOnScreen(int value)
    {
        window->ScrollBar1()->setValue(value);
        RecordingSurface g;
        window->display40(g);
        const auto drawn = pictureItems(g);
        // An empty rectangle is the answer when no picture or more than one was drawn, so the
        // comparison fails instead of reading an item that is not there.
        return drawn.size() == 1 ? drawn[0].rect : QRectF();
    }

    QTemporaryDir pictures;
};

} // namespace

TEST_F(DefinitionPages, ScaledToTheWindowWidthAndScrolledByTheBar)
{
    itype = 41;
    // 1024 x 768: width 989, height (989 * 1000) / 500 = 1978.
    EXPECT_EQ(drawnOnScreen(0), QRectF(10, 10, 989, 1978));
    EXPECT_FALSE(window->ScrollBar1()->isHidden());
    // At 100 the bottom stands 10 pixels above the bottom edge.
    const QRectF bottom = drawnOnScreen(100);
    EXPECT_DOUBLE_EQ(bottom.bottom(), 768 - 10);
    // At 50 the page has moved up by half of h + 20 - H.
    EXPECT_DOUBLE_EQ(drawnOnScreen(50).top(), 10 - (1978 + 20 - 768) * 50 / 100.0);
}

TEST_F(DefinitionPages, AShortPageMovesDownAsTheValueGrows)
{
    itype = 47;
    // width 989, height (989 * 200) / 1000 = 197 (fraction dropped).
    EXPECT_EQ(drawnOnScreen(0), QRectF(10, 10, 989, 197));
    // The same formula as for a tall page, with h + 20 - H = 197 + 20 - 768 = -551: the sign
    // turns, the top goes from 10 to 561 and the bottom again stands at 758.
    EXPECT_DOUBLE_EQ(drawnOnScreen(100).top(), 10 + (768 - 197 - 20));
}

TEST_F(DefinitionPages, FollowsTheWindowWidthAfterAResize)
{
    itype = 41;
    window->resizeContent(800, 600);
    QApplication::processEvents();
    // The width is the window's less 35, as 1024 gave 989: 800 - 35 = 765, and the height 765 *
    // 1000 / 500 = 1530.
    EXPECT_EQ(drawnOnScreen(0), QRectF(10, 10, 765, 1530));
}

TEST_F(DefinitionPages, MissingPictureDrawsNothingAndLeavesTheBarAlone)
{
    itype = 52;
    RecordingSurface g;
    window->display40(g);
    EXPECT_TRUE(g.items.empty());
    EXPECT_TRUE(window->ScrollBar1()->isHidden());
}

TEST_F(DefinitionPages, PrintedFittedToThePage)
{
    itype = 41;
    iprint = 1;
    // Any value but 0 would do; it makes the return to the top visible.
    window->ScrollBar1()->setValue(70);
    // A wide page: the height limits (r = 2 > q = 0.5).
    canvaswidth = 2000;
    canvasheight = 1000;
    RecordingSurface wide;
    window->display40(wide);
    ASSERT_EQ(pictureItems(wide).size(), 1u);
    EXPECT_EQ(pictureItems(wide)[0].rect, QRectF(10, 10, 500 * 1000 / 1000.0 - 20, 980));
    EXPECT_EQ(window->ScrollBar1()->value(), 0) << "printing scrolls the page to its top";

    // A page narrower than the picture's proportions: the width limits.
    canvaswidth = 400;
    canvasheight = 1000;
    RecordingSurface narrow;
    window->display40(narrow);
    // Here 400 / 1000 = 0.4 is below the picture's 0.5, so the width is filled: 400 - 20 = 380,
    // and the height is 800 - 20 = 780.
    EXPECT_EQ(pictureItems(narrow)[0].rect, QRectF(10, 10, 380, 400 * 1000 / 500.0 - 20));
}

TEST_F(DefinitionPages, TheFormationConstantTablePrintsOnTwoPages)
{
    itype = 54;
    iprint = 1;
    canvaswidth = 1000;
    canvasheight = 800;
    RecordingSurface g;
    window->display40(g);
    const auto drawn = pictureItems(g);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].picture, KfTable1PNG());
    EXPECT_EQ(drawn[0].rect, QRectF(10, 10, 300 * 800 / 400.0 - 20, 780));
    EXPECT_EQ(drawn[1].kind, RecordingSurface::Item::PageBreak);
    EXPECT_EQ(drawn[2].picture, KfTable2PNG());
    EXPECT_EQ(drawn[2].rect, QRectF(10, 10, 600 * 800 / 400.0 - 20, 780));
    EXPECT_EQ(iprint, 2);

    // Printing the two pages has moved iprint from 1 to 2, so it must go back to 0 before the
    // screen is drawn.
    iprint = 0;
    RecordingSurface screen;
    window->display40(screen);
    EXPECT_EQ(pictureItems(screen)[0].picture, KfTablePNG()) << "the screen shows the whole table";
}
