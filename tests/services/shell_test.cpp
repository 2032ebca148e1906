// The main window's hooks: set once, reached by the rest of the program
// without its class, and silent once cleared or once the window is gone.
#include "services/shell.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Filled by the hooks through references, so it has to outlive them or they must be cleared first.
struct Calls {
    int repaints = 0, refreshes = 0;
    QSize resized;
    QString marked;
};

// The window is passed as a plain pointer and stays owned by the test.
Shell::MainWindowHooks hooksOf(QWidget *window, Calls &calls)
{
    Shell::MainWindowHooks hooks;
    hooks.window = window;
    hooks.drawingSize = [] { return QSize(640, 480); };
    hooks.repaint = [&calls] { ++calls.repaints; };
    hooks.refreshMenus = [&calls] { ++calls.refreshes; };
    hooks.resizeDrawing = [&calls](QSize size) { calls.resized = size; };
    // Item and state go into one string, so a single comparison checks both: optionDavies set to
    // true gives "OptionDavies+".
    hooks.markItem = [&calls](const QString &item, bool checked) { calls.marked = item + (checked ? "+" : "-"); };
    return hooks;
}

// Every request through the shell, once.
void requestEach()
{
    Shell::requestMainRepaint();
    Shell::refreshMenus();
    Shell::resizeMainWindow(QSize(300, 200));
    Shell::setMenuMark(MenuItems::optionDavies, true);
}

TEST(MainWindowHooks, RequestsReachTheMainWindowUntilItsHooksAreCleared)
{
    QWidget window;
    Calls calls;
    Shell::setMainWindow(hooksOf(&window, calls));
    EXPECT_EQ(Shell::mainWindow(), &window);
    EXPECT_EQ(Shell::mainWindowSize(), QSize(640, 480));
    requestEach();
    EXPECT_EQ(calls.repaints, 1);
    EXPECT_EQ(calls.refreshes, 1);
    EXPECT_EQ(calls.resized, QSize(300, 200));
    EXPECT_EQ(calls.marked, "OptionDavies+");

    // Cleared while both locals still exist; at the end of the test calls is destroyed before the
    // window, which would leave hooks referring to it with the window still alive.
    Shell::clearMainWindow();
    requestEach();
    EXPECT_EQ(Shell::mainWindow(), nullptr);
    EXPECT_EQ(Shell::mainWindowSize(), QSize());
    // Still 1 from the first round, so the second round reached no hook.
    EXPECT_EQ(calls.repaints, 1);
    EXPECT_EQ(calls.refreshes, 1);
}

TEST(MainWindowHooks, AWindowDeletedWithoutClearingIsNoLongerReached)
{
    auto window = std::make_unique<QWidget>();
    Calls calls;
    Shell::setMainWindow(hooksOf(window.get(), calls));
    // Deletes the window with its hooks still set. The counts start at zero and calls is still
    // alive, so a hook that ran after this would show in the checks below.
    window.reset();
    requestEach();
    EXPECT_EQ(Shell::mainWindow(), nullptr);
    EXPECT_EQ(Shell::mainWindowRect(), QRect());
    EXPECT_EQ(calls.repaints, 0);
    EXPECT_EQ(calls.refreshes, 0);
    EXPECT_TRUE(calls.marked.isEmpty());
    // The hooks still hold references to calls, so they are dropped before it goes out of scope.
    Shell::clearMainWindow();
}

} // namespace
