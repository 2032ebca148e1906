// Run, Overlay, Close dialog windows, Toggle canvas, and saving onto a disk
// that takes too little.
#include "support/file_limit.h"
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "app/window1.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

#include <csignal>
#include <vector>

using namespace Module1;

using FileCommands = ShellFixture;

namespace {
// Runs the File menu's commands by name and checks what they leave in the shared state: the series
// counters no and no2, the flags io and iscale, and the messages shown. Tests that expect an input
// window register fake windows first and then ask Tools which ones are open. The refusals are
// checked against the whole plot type table, so a change of the table shows up here. The last test
// has a fixture of its own, because the signal it depends on must be set before the shell starts.
const QString chooseFirst = "First use Plot or Solve menu to select type.";
const QString limitMessage = "Sorry.\nThis program has a maximum of 20 overlay series.\n"
                             "Use Run to start a new series.";
} // namespace

TEST_F(FileCommands, RunWithoutAPlotTypeResetsAndAsksForOne)
{
    // All four start away from the values expected below, so that each reset can be seen.
    no = 7;
    no2 = 3;
    io = 1;
    iscale = 1;
    run("FileRun");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(io, 0);
    EXPECT_EQ(iscale, 0);
    EXPECT_EQ(messages, QStringList{chooseFirst});
}

TEST_F(FileCommands, RunReachesTheInputWindowOfTheType)
{
    struct Row { int code; Tool window; };
    const Row rows[] = {{1, Tool::Ka},  {10, Tool::Ka}, {19, Tool::Kf}, {22, Tool::K},
                        {24, Tool::Ks}, {35, Tool::E},  {40, Tool::R},  {36, Tool::Cyclic},
                        {39, Tool::P}};
    registerFakeWindows({Tool::Ka, Tool::Kf, Tool::K, Tool::Ks, Tool::E, Tool::R, Tool::Cyclic,
                         Tool::P});
    for (const Row &row : rows) {
        itype = row.code;
        run("FileRun");
        EXPECT_TRUE(Tools::isOpen(row.window)) << "code " << row.code;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FileCommands, OverlayAddsASeriesUpToTwenty)
{
    registerFakeWindows({Tool::Ka});
    itype = 2;
    // Only series 1 is given these values. Each overlay takes them from the series before, so
    // finding them in series 20 shows that all nineteen steps passed them on.
    ab[1] = -1;
    ior[1] = 1;
    for (int expected = 2; expected <= 20; ++expected) {
        run("FileOverlay");
        EXPECT_EQ(no, expected);
        EXPECT_EQ(no2, expected);
    }
    EXPECT_EQ(io, 1);
    EXPECT_EQ(ab[20], -1) << "the titrant comes from the series before";
    EXPECT_EQ(ior[20], 1);
    EXPECT_TRUE(Tools::isOpen(Tool::Ka));
    EXPECT_TRUE(messages.isEmpty());

    // The count already stands at 20, so the next overlay is refused. These values differ from
    // what an accepted overlay would leave: no2 and io must stay as they are, while iscale is
    // cleared even by a refusal.
    no2 = 5;
    io = 0;
    iscale = 1;
    run("FileOverlay");
    EXPECT_EQ(messages, QStringList{limitMessage});
    EXPECT_EQ(no, 20);
    EXPECT_EQ(no2, 5) << "a refused overlay leaves the shown series";
    EXPECT_EQ(io, 0);
    EXPECT_EQ(iscale, 0);
}

TEST_F(FileCommands, OverlayOfASolveCopiesTheActivitySettingsOfTheShownSeries)
{
    registerFakeWindows({Tool::Ka, Tool::Kf});
    struct Row { int code; bool copies; };
    const Row rows[] = {{6, true}, {26, true}, {2, false}, {11, false}};
    for (const Row &row : rows) {
        itype = row.code;
        // The new series becomes number 4 while series 2 is shown, so the source of the copy is
        // the shown series and not series 3, the one just before the new one.
        no = 3;
        no2 = 2;
        iDavies[2] = 1;
        ionicstrength[2] = 0.25f;
        // The row before may have copied into series 4; without clearing it, code 26 would pass on
        // what code 6 left and code 2 would fail on what code 26 left.
        iDavies[4] = 0;
        ionicstrength[4] = 0;
        run("FileOverlay");
        EXPECT_EQ(iDavies[4], row.copies ? 1 : 0) << "code " << row.code;
        EXPECT_FLOAT_EQ(ionicstrength[4], row.copies ? 0.25f : 0.0f) << "code " << row.code;
    }
}

// The greyed item guards the menu and its shortcut; the command itself
// takes no series a plot would not draw: a stacked titration draws copies of
// series 1, the E vs pH diagram series 1 alone, the other solves the series
// shown.
TEST_F(FileCommands, OverlayIsRefusedWhereThePlotDrawsOneSeries)
{
    const QString oneSeries = "Sorry.\nThis plot draws one series only.\nUse Run to start a new series.";
    registerFakeWindows({Tool::Ka, Tool::Kf, Tool::K, Tool::Ks, Tool::E, Tool::R, Tool::Cyclic, Tool::P});
    std::vector<int> refused;
    for (const PlotTypes::Table::Row &row : PlotTypes::Table::rows) {
        // The table decides which codes are tried: whatever offers an overlay is passed over, and
        // the rest must refuse.
        if (row.code == PlotTypes::NoType || PlotTypes::offersOverlay(row.code))
            continue;
        SCOPED_TRACE(row.code);
        refused.push_back(row.code);
        itype = row.code;
        no = 1;
        no2 = 1;
        io = 0;
        iscale = 1;
        messages.clear();
        run("FileOverlay");
        EXPECT_EQ(no, 1);
        EXPECT_EQ(no2, 1);
        EXPECT_EQ(io, 0);
        EXPECT_EQ(iscale, 0);
        // The message depends on whether the type draws a plot: code 24 is told that it draws one
        // series only, while page 41 and the hint code 29 are told to choose a type first.
        const bool plot = !PlotTypes::isDefinitionPage(row.code) && !PlotTypes::showsHint(row.code);
        EXPECT_EQ(messages, QStringList{plot ? oneSeries : chooseFirst});
    }
    // Checked once after the loop, as no refusal may open an input window.
    EXPECT_TRUE(toolLog.opened.empty());
    // Beside the pages (41 to 54) and the blank canvas: the stacked
    // titrations, the titration beside its log concentrations, the E vs pH
    // diagram, the solves but 6 and 26, the two records without a plot and
    // the free code.
    std::vector<int> expected{5, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 24, 25, 27, 28, 29, 30, 37, 38, 39, 40};
    for (int page = 41; page <= 54; ++page)
        expected.push_back(page);
    expected.push_back(60);
    // Vectors compare in order, so this also holds the table's rows to the order of the list
    // above.
    EXPECT_EQ(refused, expected);
}

TEST_F(FileCommands, OverlayWithoutAPlotTypeStillCounts)
{
    run("FileOverlay");
    // The count goes from 1 to 2 although a type is still asked for, unlike Run, which puts it
    // back to 1.
    EXPECT_EQ(no, 2);
    EXPECT_EQ(io, 1);
    EXPECT_EQ(messages, QStringList{chooseFirst});
}

TEST_F(FileCommands, CloseDialogWindowsClosesTheHelpWindowToo)
{
    registerFakeWindows({Tool::Message, Tool::Kf});
    Tools::instance(Tool::Message);
    Tools::instance(Tool::Kf);
    run("FileClose");
    EXPECT_FALSE(Tools::isOpen(Tool::Message));
    EXPECT_FALSE(Tools::isOpen(Tool::Kf));
}

TEST_F(FileCommands, ToggleCanvasBlanksOnceAndBringsThePlotBack)
{
    itype = 13;
    icyclic = 2;
    // Shown by hand, so that the first toggle has something to hide.
    window->Slider1()->show();
    window->Label1()->show();
    run("FileClearCanvas");
    EXPECT_TRUE(checked("FileClearCanvas"));
    EXPECT_EQ(itype, 13) << "the plot type is kept";
    EXPECT_TRUE(window->Slider1()->isHidden());
    EXPECT_TRUE(window->Label1()->isHidden());

    run("FileClearCanvas");
    EXPECT_FALSE(checked("FileClearCanvas"));
    EXPECT_EQ(itype, 13);
    EXPECT_FALSE(window->Slider1()->isHidden()) << "the concentration-profile view gets its slider back";
    EXPECT_FALSE(window->Label1()->isHidden());

    // The same plot type with icyclic at 0 has no slider: the first toggle hides the one still
    // showing and the second must not bring it back.
    icyclic = 0;
    run("FileClearCanvas");
    run("FileClearCanvas");
    EXPECT_TRUE(window->Slider1()->isHidden());
}

namespace {

// The signal for the file-size limit at its default before the program
// starts, so that only the program's start-up decides what a write past the
// limit does.
class SavingFromStart : public ShellFixture {
protected:
    void SetUp() override
    {
        // The default action of this signal ends the process. Set after ShellFixture::SetUp, this
        // line would undo whatever the start-up had arranged for it.
        std::signal(SIGXFSZ, SIG_DFL);
        ShellFixture::SetUp();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SavingFromStart, ASaveLongerThanTheFileSizeLimitSaysWhyAndTheProgramGoesOn)
{
    struct Row {
        const char *item;
        const char *file;
        const char *said;
    };
    const Row rows[] = {
        {"FileSavepng", "plot.png", "The picture could not be saved as "},
        {"FileSavepdf", "plot.pdf", "The document could not be saved as "},
    };
    itype = 3;
    // Either file is far longer than the 40 bytes the disk takes.
    expectWithFileLimit(40, [&] {
        // What goes wrong is gathered as text and returned to the helper that set the limit; an
        // empty list means that both saves behaved.
        QStringList problems;
        for (const Row &row : rows) {
            const QString path = folder.filePath(row.file);
            Dialogs::Answers replies;
            replies.message = [this](const QString &text) { messages << text; };
            replies.saveFile = [path](const QString &, const QString &) { return path; };
            // Holds until the end of the loop body; each row needs its own answers because the
            // path given to the save dialog changes.
            const Dialogs::ScopedAnswers answering(replies);
            messages.clear();
            run(row.item);
            // The whole list is compared, so a second message counts as a problem just as a wrong
            // one does. The text must end with the reason, after the full path.
            if (messages != QStringList{row.said + path + ": File too large"})
                problems << QString(row.item) + " said: " + messages.join(" | ");
            // A save that fails must not leave a cut-off file behind.
            if (QFile::exists(path))
                problems << QString(row.item) + " left " + row.file;
        }
        return problems;
    }, {&folder});
}
