// The Options commands: option windows that follow their check marks, and
// the indicator range.
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "app/window1.h"

#include <QAction>

using namespace Module1;

using OptionCommands = ShellFixture;

TEST_F(OptionCommands, MarkedItemsOpenAndCloseTheirWindows)
{
    struct Row { const char *item; Tool window; };
    const Row rows[] = {{"OptionTitle", Tool::Title},
                        {"OptionDavies", Tool::Davies},
                        {"OptionBaseSaturation", Tool::BaseSaturation},
                        {"OptionPreferences", Tool::Preferences}};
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

TEST_F(OptionCommands, AnOptionWindowTheProgramLacksGetsNoMark)
{
    run("OptionDavies");
    EXPECT_FALSE(checked("OptionDavies"));
}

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
    EXPECT_TRUE(websource.startsWith("https://"));
    EXPECT_TRUE(websource.endsWith("/classes/programs/"));
}
