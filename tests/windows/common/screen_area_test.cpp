// Where a window goes so that its whole frame, the window manager's title
// bar and borders included, lies in the screen's available area: worked out
// from the window's own area, its frame's margins and the available area,
// and done again once the window is framed.
#include "windows/common/screen_area.h"
#include "windows/common/tool_window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A 1366 x 768 screen with a 30-pixel panel along its top.
const QRect belowPanel(0, 30, 1366, 738);
// The same screen without a panel.
const QRect wholeScreen(0, 0, 1366, 768);

struct Placement {
    const char *where;
    QRect window;    // the window's own area, frame excluded
    QMargins frame;  // left, title bar, right, bottom
    QRect available;
    QPoint expected; // where the window's own area starts
};

} // namespace

TEST(ScreenAreaPlacement, TheWholeFrameLiesInsideTheAvailableArea)
{
    const Placement rows[] = {
        {"inside", {300, 200, 400, 300}, {1, 24, 1, 1}, belowPanel, {300, 200}},
        {"at the top of the screen", {200, 0, 400, 300}, {1, 20, 1, 1}, wholeScreen, {200, 20}},
        {"under the panel", {200, 30, 400, 300}, {2, 30, 2, 2}, belowPanel, {200, 60}},
        {"title bar half under the panel", {200, 40, 400, 300}, {1, 24, 1, 1}, belowPanel, {200, 54}},
        {"past the left edge", {0, 100, 400, 300}, {5, 28, 5, 5}, belowPanel, {5, 100}},
        {"past the right edge", {966, 100, 400, 300}, {3, 20, 3, 3}, belowPanel, {963, 100}},
        {"a border off the right edge", {966, 100, 400, 300}, {1, 24, 1, 1}, wholeScreen, {965, 100}},
        {"past the bottom edge", {100, 468, 400, 300}, {2, 26, 2, 4}, belowPanel, {100, 464}},
        {"a border off the bottom edge", {100, 468, 400, 300}, {1, 24, 1, 1}, wholeScreen, {100, 467}},
        {"past the bottom right corner", {1000, 600, 400, 300}, {4, 22, 4, 4}, wholeScreen, {962, 464}},
        {"taller than the screen", {100, 0, 400, 760}, {1, 24, 1, 1}, belowPanel, {100, 54}},
        {"wider than the screen", {-40, 100, 1400, 300}, {5, 25, 5, 5}, wholeScreen, {5, 100}},
    };
    for (const Placement &row : rows) {
        SCOPED_TRACE(row.where);
        const QPoint placed = ScreenArea::placedInside(row.window, row.frame, row.available);
        EXPECT_EQ(placed.x(), row.expected.x());
        EXPECT_EQ(placed.y(), row.expected.y());
        const QRect frame = QRect(placed, row.window.size()).marginsAdded(row.frame);
        if (frame.height() <= row.available.height() && frame.width() <= row.available.width()) {
            EXPECT_TRUE(row.available.contains(frame));
        }
    }
}

namespace {

// A window shown where its frame reaches past the screen, and where that
// frame then lies.
struct Shown {
    QRect frame;
    QRect available;
};

Shown shownAt(QWidget &window, const QPoint &frameAt)
{
    window.move(frameAt);
    window.show();
    QApplication::processEvents();
    return {window.frameGeometry(), window.screen()->availableGeometry()};
}

} // namespace

TEST(ScreenAreaPlacement, AToolWindowShownPastTheScreenIsPlacedAgainOnceFramed)
{
    const QPoint pastEachEdge[] = {{-50, 40}, {40, -30}, {5000, 40}, {40, 5000}};
    for (const QPoint &at : pastEachEdge) {
        ToolWindow window;
        window.resize(300, 200);
        const Shown shown = shownAt(window, at);
        EXPECT_NE(ScreenArea::frameMargins(&window), QMargins()) << "the frame is known once shown";
        EXPECT_TRUE(shown.available.contains(shown.frame)) << at.x() << ", " << at.y();
    }
}

TEST(ScreenAreaPlacement, AWindowFittedInsideIsMadeSmallEnoughForItsFrame)
{
    QWidget window;
    window.resize(5000, 4000);
    new ScreenArea::FrameKeeper(&window, ScreenArea::FrameKeeper::Size::FittedInside);
    const Shown shown = shownAt(window, {20, 20});
    EXPECT_TRUE(shown.available.contains(shown.frame));
    EXPECT_EQ(shown.frame.size(), shown.available.size());
}
