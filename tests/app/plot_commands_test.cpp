// The Plot, Solve and Definitions commands: plot type, marks, series
// counters, and the tool windows they close and open.
#include "support/shell_fixture.h"

#include "app/menu.h"
#include "app/menu_commands.h"
#include "state/module1.h"
#include "app/window1.h"

#include <QAction>
#include <QScrollBar>

using namespace Module1;

using PlotCommands = ShellFixture;

// Runs the commands one after another on the same window, so each row also shows that the mark of
// the row before it has gone. The solve codes are those for dlc[1] = 1, the value set at start-up.
TEST_F(PlotCommands, EachItemSetsItsCodeAndBecomesTheOnlyMark)
{
    struct Row { const char *item; int code; Tool window; };
    const Row rows[] = {
        {"LogConcKa", 2, Tool::Ka},        {"DistributionKa", 1, Tool::Ka},
        {"TitrateAcid", 3, Tool::Ka},      {"TitrateDistributionAcid", 4, Tool::Ka},
        {"TitrateLogCONCacid", 10, Tool::Ka}, {"StackedTitrationpH", 9, Tool::Ka},
        {"LogConc", 22, Tool::K},          {"Distribution", 21, Tool::K},
        {"TitrateKs", 23, Tool::Ks},       {"StackedTitrateKs", 24, Tool::Ks},
        {"LogConcKf", 12, Tool::Kf},       {"DistributionKf", 11, Tool::Kf},
        {"TitrateKf", 13, Tool::Kf},       {"TitrateDistributionLigand", 14, Tool::Kf},
        {"StackedTitrateKf", 19, Tool::Kf}, {"LogConcE", 32, Tool::E},
        {"DistributionE", 31, Tool::E},    {"TitrateE", 33, Tool::R},
        {"TitrateDistributionVolts", 34, Tool::R}, {"StackedTitrateE", 40, Tool::R},
        {"CyclicVoltammetry", 36, Tool::Cyclic}, {"Frost", 35, Tool::E},
        {"Pourbaix", 39, Tool::P},
        {"SolveAlpha", 7, Tool::Ka},       {"SolveHydrogen", 6, Tool::Ka},
        {"SolveSpecies", 27, Tool::K},     {"SolveMaster", 25, Tool::K},
        {"SolveDelta", 17, Tool::Kf},      {"SolveLigand", 16, Tool::Kf},
        {"SolveRho", 37, Tool::E},
    };
    // Every window named in the table is registered, since isOpen could not become true for one
    // that cannot be created.
    registerFakeWindows({Tool::Ka, Tool::Kf, Tool::K, Tool::Ks, Tool::E, Tool::R, Tool::Cyclic,
                         Tool::P});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        // The counters, scale and cursor get values other than their resting ones before each
        // command, so the 1, 1, 0 and 0 found afterwards must come from the command.
        no = 5;
        no2 = 3;
        iscale = 1;
        icursor = 1;
        run(row.item);
        EXPECT_EQ(itype, row.code);
        EXPECT_EQ(no, 1);
        EXPECT_EQ(no2, 1);
        EXPECT_EQ(iscale, 0);
        EXPECT_EQ(icursor, 0);
        EXPECT_EQ(checkedItems(), std::vector<QString>{row.item});
        EXPECT_TRUE(Tools::isOpen(row.window));
        EXPECT_TRUE(doprocess);
    }
}

// With dlc[1] at -1 most solve items yield the partner of their usual code. The step has no fixed
// direction: SolveAlpha goes from 7 up to 8, SolveHydrogen from 6 down to 5. SolveRho has one view
// and stays at 37.
TEST_F(PlotCommands, SolveItemsPickTheirViewFromSeriesOnesPlotStyle)
{
    struct Row { const char *item; int withMinusOne; };
    const Row rows[] = {{"SolveAlpha", 8},   {"SolveHydrogen", 5}, {"SolveSpecies", 28},
                        {"SolveMaster", 26}, {"SolveDelta", 18},   {"SolveLigand", 15},
                        {"SolveRho", 37}};
    // The two series get opposite styles, so a command that read series 2 would pick the other
    // view and fail.
    dlc[1] = -1;
    dlc[2] = 1;
    for (const Row &row : rows) {
        run(row.item);
        EXPECT_EQ(itype, row.withMinusOne) << row.item;
    }
}

// The second run of a checked item takes a different path from the first: it sets the type to 0,
// clears the mark, closes the input window and hides the scroll bar, but does not reset the
// counters.
TEST_F(PlotCommands, ChoosingTheCheckedItemAgainTurnsThePlotOff)
{
    registerFakeWindows({Tool::Ka, Tool::Message});
    run("TitrateAcid");
    Tools::instance(Tool::Message);
    // Set after the first run, because choosing a plot puts both counters back to 1.
    no = 4;
    no2 = 2;
    // Shown by hand so that the second run has something to hide. isHidden tells whether the bar
    // itself was hidden, whatever the state of its parent.
    window->ScrollBar1()->show();
    run("TitrateAcid");
    EXPECT_EQ(itype, 0);
    EXPECT_TRUE(checkedItems().empty());
    EXPECT_EQ(no, 4) << "the counters keep their values";
    EXPECT_EQ(no2, 2);
    EXPECT_FALSE(Tools::isOpen(Tool::Ka));
    EXPECT_TRUE(Tools::isOpen(Tool::Message)) << "the help window stays open";
    EXPECT_TRUE(window->ScrollBar1()->isHidden());
}

// Both types use Tool::Ka. Two openings and one closing in the log show that the window was
// replaced and not kept.
TEST_F(PlotCommands, SwitchingBetweenTypesOfOneWindowOpensItAfresh)
{
    registerFakeWindows({Tool::Ka});
    run("LogConcKa");
    run("DistributionKa");
    EXPECT_EQ(itype, 1);
    EXPECT_EQ(checkedItems(), std::vector<QString>{"DistributionKa"});
    EXPECT_EQ(toolLog.opened, (std::vector<Tool>{Tool::Ka, Tool::Ka}));
    EXPECT_EQ(toolLog.closed, std::vector<Tool>{Tool::Ka});
}

// A plot command resets no but must leave io alone, or choosing another plot would end the
// overlay.
TEST_F(PlotCommands, OverlayModeSurvivesAPlotCommand)
{
    io = 1;
    run("LogConcKf");
    EXPECT_EQ(io, 1);
    EXPECT_EQ(no, 1);
}

// Preferences keeps its mark through a plot command, whereas a direct call of closewindows clears
// it.
TEST_F(PlotCommands, CommandsClearOptionAndCanvasMarksButNotPreferences)
{
    menuItem("OptionTitle")->setChecked(true);
    menuItem("FileClearCanvas")->setChecked(true);
    menuItem("OptionPreferences")->setChecked(true);
    run("Frost");
    EXPECT_FALSE(checked("OptionTitle"));
    EXPECT_FALSE(checked("FileClearCanvas"));
    EXPECT_TRUE(checked("OptionPreferences"));
}

// The windows are opened in a different order from the one expected in the log, so the closing
// order is shown to be that of closewindows itself. The help window is left open.
TEST_F(PlotCommands, CloseWindowsClosesInOrderAndClearsOptionMarks)
{
    registerFakeWindows({Tool::Preferences, Tool::Ka, Tool::Indicator, Tool::Color, Tool::Davies,
                         Tool::Message});
    for (Tool tool : {Tool::Preferences, Tool::Ka, Tool::Indicator, Tool::Color, Tool::Davies,
                      Tool::Message})
        Tools::instance(tool);
    for (const char *item : {"OptionPreferences", "OptionIndicatorRange", "OptionDavies"})
        menuItem(item)->setChecked(true);
    // Lowered first so that the true found at the end must have been set by closewindows.
    doprocess = false;
    closewindows();
    EXPECT_EQ(toolLog.closed, (std::vector<Tool>{Tool::Ka, Tool::Indicator, Tool::Davies,
                                                  Tool::Preferences, Tool::Color}));
    EXPECT_FALSE(checked("OptionPreferences"));
    EXPECT_FALSE(checked("OptionIndicatorRange"));
    EXPECT_FALSE(checked("OptionDavies"));
    EXPECT_TRUE(Tools::isOpen(Tool::Message));
    EXPECT_TRUE(doprocess);
}

// Both windows can be created here, so a lookup that made a window just to close it would show up
// in the log.
TEST_F(PlotCommands, CloseWindowsCreatesNoWindow)
{
    registerFakeWindows({Tool::Ka, Tool::Title});
    closewindows();
    EXPECT_TRUE(toolLog.opened.empty());
    EXPECT_TRUE(doprocess);
}

// Definition pages differ from plots in two ways: they close the help window too, and they leave
// no and icursor as they were. Choosing the same page again turns it off, as with a plot.
TEST_F(PlotCommands, DefinitionsCommandShowsThePageFromItsTop)
{
    registerFakeWindows({Tool::Message, Tool::Ka});
    Tools::instance(Tool::Message);
    Tools::instance(Tool::Ka);
    no = 3;
    icursor = 2;
    // Moved away from the top so that the 0 checked below has to come from the command.
    window->ScrollBar1()->setValue(40);
    run("DefinitionBuffer");
    EXPECT_EQ(itype, 45);
    EXPECT_EQ(checkedItems(), std::vector<QString>{"DefinitionBuffer"});
    EXPECT_FALSE(Tools::isOpen(Tool::Message)) << "a definition page closes the help window";
    EXPECT_FALSE(Tools::isOpen(Tool::Ka));
    EXPECT_EQ(window->ScrollBar1()->value(), 0);
    EXPECT_EQ(no, 3) << "series counters are left alone";
    EXPECT_EQ(icursor, 2);

    run("DefinitionBuffer");
    EXPECT_EQ(itype, 0);
    EXPECT_TRUE(checkedItems().empty());
}
