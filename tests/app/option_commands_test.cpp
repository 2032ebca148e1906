// The Options commands: option windows that follow their check marks, and
// the indicator range.
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "app/window1.h"

#include "render/surface.h"

#include <QAction>
#include <algorithm>

using namespace Module1;

using OptionCommands = ShellFixture;

// The same command is run twice for each item: the first run sets the mark and opens the window,
// the second takes both back. Mark and window are checked together so that they cannot drift
// apart.
TEST_F(OptionCommands, MarkedItemsOpenAndCloseTheirWindows)
{
    struct Row { const char *item; Tool window; };
    const Row rows[] = {{"OptionTitle", Tool::Title},
                        {"OptionDavies", Tool::Davies},
                        {"OptionBaseSaturation", Tool::BaseSaturation},
                        {"OptionPreferences", Tool::Preferences}};
    // The windows must be registered before the commands run, because an option whose window
    // cannot be created gets no mark.
    registerFakeWindows({Tool::Title, Tool::Davies, Tool::BaseSaturation, Tool::Preferences});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        run(row.item);
        EXPECT_TRUE(checked(row.item));
        EXPECT_TRUE(Tools::isOpen(row.window));
        run(row.item);
        EXPECT_FALSE(checked(row.item));
        EXPECT_FALSE(Tools::isOpen(row.window));
    }
}

// No fake is registered for Tool::Davies here, so the command finds no window to open and the mark
// must stay off.
TEST_F(OptionCommands, AnOptionWindowTheProgramLacksGetsNoMark)
{
    run("OptionDavies");
    EXPECT_FALSE(checked("OptionDavies"));
}

// Besides the mark and the window, this command switches ind, which goes from 0 to 1 and back to
// 0.
TEST_F(OptionCommands, IndicatorRangeSwitchesTheBandAndItsWindow)
{
    registerFakeWindows({Tool::Indicator});
    run("OptionIndicatorRange");
    EXPECT_EQ(ind, 1);
    EXPECT_TRUE(checked("OptionIndicatorRange"));
    EXPECT_TRUE(Tools::isOpen(Tool::Indicator));
    run("OptionIndicatorRange");
    EXPECT_EQ(ind, 0);
    EXPECT_FALSE(checked("OptionIndicatorRange"));
    EXPECT_FALSE(Tools::isOpen(Tool::Indicator));
}

TEST_F(OptionCommands, AboutClosesToolWindowsAndShowsTheIntro)
{
    registerFakeWindows({Tool::Ka});
    Tools::instance(Tool::Ka);
    run("Aboutthisprogram");
    EXPECT_FALSE(Tools::isOpen(Tool::Ka));
    EXPECT_EQ(version, "6.50 March 7, 2024");
    // Only the start and the end of the address are compared, so the host may change without
    // breaking the test.
    EXPECT_TRUE(websource.startsWith("https://"));
    EXPECT_TRUE(websource.endsWith("/classes/programs/"));
}

namespace {

// Paints the window onto a recording surface and searches what was drawn for a filled colour of
// exactly (255, 255, 150) on a rectangle. A change of the band's colour in the drawing code must
// be repeated here, or the function returns false for a band that is there.
bool drawsIndicatorBand(Window1 *window)
{
    RecordingSurface g;
    window->Event_Paint(g);
    return std::any_of(g.items.begin(), g.items.end(), [](const RecordingSurface::Item &item) {
        return item.kind == RecordingSurface::Item::Rect && item.color == QColor(255, 255, 150);
    });
}

} // namespace

// The plot command clears the mark and moves ind from 1 to 2, not to 0. The band is drawn for 1
// and must be gone for 2.
TEST_F(OptionCommands, APlotCommandThatClearsTheIndicatorMarkEndsTheBand)
{
    run("TitrateAcid");
    run("OptionIndicatorRange");
    ASSERT_EQ(ind, 1);
    // Proves that the band can be found for this plot, so that its absence after the next command
    // means something.
    ASSERT_TRUE(drawsIndicatorBand(window));
    run("TitrateKf");
    EXPECT_FALSE(checked("OptionIndicatorRange"));
    EXPECT_EQ(ind, 2);
    EXPECT_FALSE(drawsIndicatorBand(window));
}

TEST_F(OptionCommands, TurningAnOptionOffDoesNotOpenItsClosedWindow)
{
    struct Row { const char *item; Tool window; };
    const Row rows[] = {{"OptionTitle", Tool::Title},
                        {"OptionIndicatorRange", Tool::Indicator},
                        {"OptionDavies", Tool::Davies},
                        {"OptionBaseSaturation", Tool::BaseSaturation},
                        {"OptionPreferences", Tool::Preferences}};
    registerFakeWindows({Tool::Title, Tool::Indicator, Tool::Davies, Tool::BaseSaturation,
                         Tool::Preferences});
    // Starts from the value a plot command leaves behind, to show that switching off leads to 0
    // from there too.
    ind = 2;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        // Sets the mark without running the command, which gives a marked item whose window is
        // closed.
        window->item(row.item)->setChecked(true);
        run(row.item);
        EXPECT_FALSE(checked(row.item));
        EXPECT_FALSE(Tools::isOpen(row.window));
    }
    // The log also catches a window that was opened and closed again within one command, which
    // isOpen would miss.
    EXPECT_TRUE(toolLog.opened.empty());
    EXPECT_TRUE(toolLog.closed.empty());
    EXPECT_EQ(ind, 0);
}
