// Which File and Options items the menus offer for each plot type.
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "app/window1.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

using MenuEnabling = ShellFixture;

namespace {
// One expected row: the plot code, then the enabled state of seven menu items. The rows are filled
// by position, so a new field has to go into every row of the table at the same place, or the
// later values shift onto the wrong items.
struct Offered {
    int code;
    bool indicator, overlay, run, title, png, pdf, print;
};
} // namespace

// Each row sets the plot type, has the menus work out their state again and compares seven items.
// The outputs are not tied together: 29 and 30 offer png, pdf and print but neither run nor title,
// 41 and 53 offer print alone, and 54 offers run, title and print without either image format.
TEST_F(MenuEnabling, ItemsFollowThePlotType)
{
    const Offered table[] = {
        {0, false, false, false, false, false, false, false},
        {1, false, true, true, true, true, true, true},
        {3, true, true, true, true, true, true, true},
        {5, false, false, true, true, true, true, true},
        {6, false, true, true, true, true, true, true},
        {9, true, false, true, true, true, true, true},
        {10, true, false, true, true, true, true, true},
        {19, true, false, true, true, true, true, true},
        {25, false, false, true, true, true, true, true},
        {26, false, true, true, true, true, true, true},
        {29, false, false, false, false, true, true, true},
        {30, false, false, false, false, true, true, true},
        {36, false, true, true, true, true, true, true},
        {39, false, false, true, true, true, true, true},
        {40, true, false, true, true, true, true, true},
        {41, false, false, false, false, false, false, true},
        {53, false, false, false, false, false, false, true},
        {54, false, false, true, true, false, false, true},
    };
    for (const Offered &row : table) {
        // The expectations do not stop the loop on failure, so the trace puts the plot code into
        // the message to show which row failed.
        SCOPED_TRACE(row.code);
        Module1::itype = row.code;
        // The items take their state from itype in this call, so it has to come after the
        // assignment and before the first expectation.
        window->Event_MenuBarSelected();
        EXPECT_EQ(window->item("OptionIndicatorRange")->isEnabled(), row.indicator);
        EXPECT_EQ(window->item("FileOverlay")->isEnabled(), row.overlay);
        EXPECT_EQ(window->item("FileRun")->isEnabled(), row.run);
        EXPECT_EQ(window->item("OptionTitle")->isEnabled(), row.title);
        EXPECT_EQ(window->item("FileSavepng")->isEnabled(), row.png);
        EXPECT_EQ(window->item("FileSavepdf")->isEnabled(), row.pdf);
        EXPECT_EQ(window->item("FilePrint")->isEnabled(), row.print);
    }
}

// Either open flag is enough to enable FileClose, and with neither set the item is disabled.
TEST_F(MenuEnabling, CloseDialogWindowsNeedsAnOpenWindow)
{
    window->Event_MenuBarSelected();
    EXPECT_FALSE(window->item("FileClose")->isEnabled());
    Module1::windowMessageisopen = true;
    window->Event_MenuBarSelected();
    EXPECT_TRUE(window->item("FileClose")->isEnabled()) << "the help window counts";
    // The help flag goes down before the other one goes up, so the last expectation rests on
    // WindowEDataisopen alone.
    Module1::windowMessageisopen = false;
    Module1::WindowEDataisopen = true;
    window->Event_MenuBarSelected();
    EXPECT_TRUE(window->item("FileClose")->isEnabled());
}

namespace {

// Every key press asks the focused widget, here the main window, before the
// shortcuts are matched.
void pressKeys(QWidget *target, QKeyCombination keys)
{
    // Only the override request is sent, with no key press after it, so no shortcut fires and a
    // change in the menus comes from the request itself. sendEvent returns after delivery, which
    // is why the event can live on the stack.
    QKeyEvent override(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
    QApplication::sendEvent(target, &override);
}

} // namespace

TEST_F(MenuEnabling, AtStartNoOutputIsOfferedForCodeZero)
{
    // A new window shows the item states as construction leaves them, before any menu has been
    // opened. The fixture's pointer is set again at once because the old one no longer points to a
    // window.
    delete window;
    window = mainWindow();
    for (const char *name : {"OptionIndicatorRange", "FileOverlay", "FileRun", "OptionTitle",
                             "FileSavepng", "FileSavepdf", "FilePrint", "FileClose"})
        EXPECT_FALSE(window->item(name)->isEnabled()) << name;
    // The counter is declared before the answers because the lambda holds a reference to it and
    // must not outlive it.
    int saveDialogs = 0;
    Dialogs::Answers replies;
    replies.saveFile = [&saveDialogs](const QString &, const QString &) {
        ++saveDialogs;
        return QString();
    };
    // Save dialogs are answered by the counting lambda while this object lives. The empty name it
    // returns would stand for a cancelled dialog, but no dialog should be asked for at all.
    Dialogs::ScopedAnswers counting(replies);
    choose("FileSavepng");
    choose("FileSavepdf");
    EXPECT_EQ(saveDialogs, 0);
}

TEST_F(MenuEnabling, AKeyPressSeesThePlotTypeAsItIsNow)
{
    Module1::itype = 6;
    window->Event_MenuBarSelected();
    // The item has to be enabled first, otherwise finding it disabled after the key press would
    // prove nothing.
    ASSERT_TRUE(window->item("FileOverlay")->isEnabled());
    // The style radio of the input window turns the solve type into its other view.
    Module1::itype = 5;
    // No Event_MenuBarSelected call follows the change from 6 to 5, so the key event alone must
    // bring the items up to date.
    pressKeys(window, Qt::CTRL | Qt::Key_O);
    EXPECT_FALSE(window->item("FileOverlay")->isEnabled());
    choose("FileOverlay");
    EXPECT_EQ(Module1::no, 1) << "no series overlaid";
}

// After the first refresh, opening and closing the tool window must change FileClose by
// themselves, with no further call to Event_MenuBarSelected.
TEST_F(MenuEnabling, CloseDialogWindowsFollowsWindowsOpenedAndClosedByHand)
{
    registerFakeWindows({Tool::Title});
    window->Event_MenuBarSelected();
    ASSERT_FALSE(window->item("FileClose")->isEnabled());
    Tools::instance(Tool::Title);
    EXPECT_TRUE(window->item("FileClose")->isEnabled());
    // The window is closed directly rather than through a menu command, as a user would do it.
    Tools::existing(Tool::Title)->close();
    EXPECT_FALSE(window->item("FileClose")->isEnabled()) << "closed by its close box";
}
