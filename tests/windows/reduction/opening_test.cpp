// The reduction window opened from the menus: the controls of each plot
// type, the plot-style switch of the solve, the Frost element choice and
// the overlay caption.
#include "reduction_fixture.h"

#include "windows/common/appearance.h"

#include "services/keep.h"

#include "state/module1.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

using namespace Module1;

namespace {

using ReductionWindowOpening = ReductionWindowTest;

TEST_F(ReductionWindowOpening, EachPlotTypeShowsItsControls)
{
    struct Row {
        const char *item;
        int style; // dlc of series 1 before the choice
        int type;
        QStringList shownControls;
        QStringList hiddenControls;
    };
    const Row rows[] = {
        {"DistributionE", 1, 31, {"EditField5", "Label4", "PushButton4", "BevelButtonKeep"},
         {"EditField6", "Label5", "EditField7", "Label6", "Label7", "GroupBox1", "PushButton6",
          "RadioButton2", "LabelExample"}},
        {"LogConcE", 1, 32, {"EditField7", "Label6", "Label7"},
         {"EditField6", "GroupBox1", "PushButton6", "RadioButton2"}},
        {"Frost", 1, 35, {"RadioButton2", "EditField5"},
         {"EditField6", "EditField7", "Label7", "GroupBox1", "PushButton6"}},
        {"SolveRho", -1, 37, {"EditField6", "Label5", "GroupBox1", "RadioButton1", "PushButton6"},
         {"EditField7", "Label6", "Label7", "RadioButton2"}},
        // The recorded log conc view: the solve opens in it, with mol/L.
        {"SolveRho", 1, 38, {"EditField6", "EditField7", "Label6", "GroupBox1", "PushButton6"},
         {"RadioButton2"}},
    };
    expectControlsOfEachType(
        rows,
        [this](const Row &row) {
            dlc[1] = row.style;
            return openFromMenu(row.item);
        },
        [](WindowE *w, const Row &) {
            EXPECT_TRUE(windowEisopen);
            EXPECT_EQ(w->windowTitle(), "Reduction equilibria");
            EXPECT_EQ(w->size(), QSize(550, 490));
        });
}

TEST_F(ReductionWindowOpening, TheSolvesSwitchAlwaysNamesThePlotDrawn)
{
    for (int style : {1, -1}) {
        dlc[1] = style;
        WindowE *w = openFromMenu("SolveRho");
        const bool distribution = itype == 37;
        EXPECT_EQ(itype, style == 1 ? 38 : 37);
        EXPECT_EQ(w->RadioButton1[0]->isChecked(), distribution);
        EXPECT_EQ(w->RadioButton1[1]->isChecked(), !distribution);
        EXPECT_EQ(shown(w, "EditField7"), !distribution);
        // No potential is chosen yet, so none is marked.
        EXPECT_EQ(w->EditField6->text(), QString());
        EXPECT_EQ(icursor, 0);

        // The user's switch flips the view, records it and processes.
        w->RadioButton1[distribution ? 1 : 0]->click();
        EXPECT_EQ(itype, distribution ? 38 : 37);
        EXPECT_EQ(dlc[1], distribution ? 1 : -1);
        EXPECT_EQ(shown(w, "EditField7"), distribution);
        EXPECT_EQ(iscale, 0);
    }
}

TEST_F(ReductionWindowOpening, FrostShowsTheElementChoiceOfTheSeries)
{
    iel[1] = 3;
    WindowE *w = openFromMenu("Frost");
    EXPECT_EQ(w->Label1->text(),
              "List species from lowest to highest oxidation state and select the element to be (0,0).");
    for (QRadioButton *element : w->RadioButton2)
        EXPECT_FALSE(element->isHidden());
    EXPECT_TRUE(w->RadioButton2[3]->isChecked());
    EXPECT_EQ(iel[1], 3);
    // The element radios belong to their own group: the plot style keeps its choice.
    EXPECT_TRUE(w->RadioButton1[1]->isChecked());

    press(w->BevelButtonExample4); // nitrogen: nine species
    w->RadioButton2[4]->click();
    EXPECT_EQ(iel[1], 4);
    w->RadioButton2[8]->click();
    EXPECT_EQ(iel[1], 8);
}

TEST_F(ReductionWindowOpening, TheOverlayCaptionNamesTheSeriesShown)
{
    WindowE *w = openFromMenu("LogConcE");
    EXPECT_TRUE(w->LabelOverlay->isHidden());
    EXPECT_TRUE(w->PushButton2->isHidden());
    io = 1;
    no = 3;
    struct Row { int shownSeries; bool previous; bool next; };
    for (const Row &row : {Row{1, false, true}, Row{2, true, true}, Row{3, true, false}}) {
        no2 = row.shownSeries;
        w->overlay();
        EXPECT_EQ(w->LabelOverlay->text(), "Overlay series " + QString::number(row.shownSeries) + " of 3");
        EXPECT_FALSE(w->GroupBox2->isHidden());
        EXPECT_EQ(!w->PushButton2->isHidden(), row.previous);
        EXPECT_EQ(!w->PushButton3->isHidden(), row.next);
    }
    no = 1;
    w->overlay();
    EXPECT_TRUE(w->LabelOverlay->isHidden());
    EXPECT_TRUE(w->GroupBox2->isHidden());
}

TEST_F(ReductionWindowOpening, MolPerLitreIsAskedForOnlyWhereItIsUsed)
{
    WindowE *w = openFromMenu("LogConcE");
    type(w->EditField7, "0");
    apply(w);
    EXPECT_FALSE(w->Label7->isHidden());
    type(w->EditField7, "0.1");
    apply(w);
    EXPECT_TRUE(w->Label7->isHidden());
    EXPECT_FLOAT_EQ(C[1], 0.1f);

    w = openFromMenu("DistributionE");
    type(w->EditField7, "0");
    apply(w);
    EXPECT_TRUE(w->Label7->isHidden());
}

TEST_F(ReductionWindowOpening, ClosingKeepsOnlyWhatWasStored)
{
    WindowE *w = openFromMenu("DistributionE");
    type(w->EditField1[1], "Fe+2");
    apply(w);
    type(w->EditField1[2], "Fe+3");
    w->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowEisopen);
    w = WindowE::instance();
    QApplication::processEvents();
    EXPECT_EQ(w->EditField1[1]->text(), "Fe+2");
    EXPECT_EQ(w->EditField1[2]->text(), "");
}

TEST_F(ReductionWindowOpening, TheWarningTurnsYellowOnADarkDesktopAndTheFieldsStayBlackOnWhite)
{
    underEachAppearance([this](bool dark, const QColor &warning) {
        WindowE *w = openFromMenu("LogConcE");
        EXPECT_EQ(w->Label7->palette().color(QPalette::WindowText), warning) << dark;
        for (QLineEdit *field : {w->EditField1[9], w->EditField4[8], w->EditField5}) {
            EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white)) << dark;
            EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black)) << dark;
        }
        w->close();
        QApplication::processEvents();
    });
}

TEST_F(ReductionWindowOpening, KeepAppliesThenWritesTheRecordOfThePlotType)
{
    QList<int> written;
    Keep::setWriter([&written](int kind) { written << kind; });
    dlc[1] = -1;
    WindowE *w = openFromMenu("SolveRho");
    type(w->EditField1[1], "Fe+2");
    type(w->EditField6, "0.7");
    w->BevelButtonKeep->click();
    Keep::setWriter(nullptr);
    EXPECT_EQ(written, QList<int>{37});
    // Processed first: the record reads what was just typed.
    EXPECT_EQ(speciesname[0][1], "Fe+2");
    EXPECT_EQ(cursor_pos, "0.7");
}

// The Tab key reaches every field the window shows, in reading order: the
// species line, each half-reaction row from left to right, then the pH,
// potential and concentration; a field left out of the window's keyboard
// order is skipped and reached by a click only.
TEST_F(ReductionWindowOpening, TabReachesEveryShownFieldInReadingOrder)
{
    // The species and the grid, with pH and mol/L or also the chosen E.
    const struct {
        const char *item;
        qsizetype fields;
    } rows[] = {{"LogConcE", 9 + 8 * 6 + 2}, {"SolveRho", 9 + 8 * 6 + 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.item);
        dlc[1] = 1;
        WindowE *w = openFromMenu(row.item);
        QList<QWidget *> fields;
        for (QLineEdit *field : w->findChildren<QLineEdit *>()) {
            if (field->isVisible())
                fields << field;
        }
        std::sort(fields.begin(), fields.end(), [w](const QWidget *a, const QWidget *b) {
            const QPoint at = a->mapTo(w, QPoint(0, 0));
            const QPoint other = b->mapTo(w, QPoint(0, 0));
            return std::pair(at.y(), at.x()) < std::pair(other.y(), other.x());
        });
        EXPECT_EQ(fields.size(), row.fields);
        EXPECT_EQ(tabWalk(fields.front()), fields);
    }
}

TEST_F(ReductionWindowOpening, HelpShowsTheHelpWindow)
{
    registerFakeWindows({Tool::Message});
    WindowE *w = openFromMenu("Frost");
    w->BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);
}

} // namespace
