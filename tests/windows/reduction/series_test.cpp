// The reduction series record: the fields into a series of the shared
// state and back, the solid and the couples counted, the series buttons.
#include "reduction_fixture.h"

#include "numerics/text.h"
#include "state/module1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

using namespace Module1;

namespace {

using ReductionSeries = ReductionWindowTest;

TEST_F(ReductionSeries, ASolidIsMarkedAfterTheLowestFormulaOnly)
{
    WindowE *w = openFromMenu("DistributionE");
    struct Case { const char *first; const char *second; int solid; };
    const Case cases[] = {
        {"Fe(s)", "Fe+2", 1}, {"FE(S)", "Fe+2", 1}, {"(s)Fe", "Fe+2", 0},
        {"Fe+2", "Fe(s)", 0}, {"Fe", "Fe+2", 0},
    };
    for (const Case &c : cases) {
        type(w->EditField1[1], c.first);
        type(w->EditField1[2], c.second);
        apply(w);
        EXPECT_EQ(iMs[1], c.solid) << c.first << " " << c.second;
    }
}

TEST_F(ReductionSeries, TheCouplesCountUpToTheLastNamedOxidisedSpecies)
{
    WindowE *w = openFromMenu("DistributionE");
    struct Case { const char *what; QStringList species; int couples; };
    const Case cases[] = {
        {"only species 1", {"A"}, 0},
        {"a gap at species 4", {"A", "B", "C", "", "E"}, 4},
        {"nine species", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}, 8},
        {"only species 9", {"", "", "", "", "", "", "", "", "I"}, 8},
    };
    for (const Case &c : cases) {
        for (int i = 1; i <= WindowE::speciesCount; ++i)
            type(w->EditField1[i], i <= c.species.size() ? c.species[i - 1] : QString());
        // Every couple with one electron: a couple without one stops the chain.
        for (int j = 1; j <= WindowE::rowCount; ++j)
            type(w->EditField2[j], "1");
        // A couple inside the gap keeps its numbers.
        type(w->EditField4[3], "0.25");
        apply(w);
        EXPECT_EQ(nK[1], c.couples) << c.what;
        EXPECT_FLOAT_EQ(EE[0][3][1], 0.25f) << c.what;
    }
}

TEST_F(ReductionSeries, StoreAndRetrieveGiveEveryTextBack)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample4);
    type(w->EditField5, "7.00");
    type(w->EditField6, "0.3");
    type(w->EditField9[8], "2");
    apply(w);
    w->store(1);
    w->emptyfields();
    w->EditField5->setText("1");
    name[3] = "other";
    w->retrieve(1);
    EXPECT_EQ(w->EditField1[9]->text(), "HNO3");
    EXPECT_EQ(w->EditField4[8]->text(), ".798");
    EXPECT_EQ(w->EditField9[8]->text(), "2");
    EXPECT_EQ(w->EditField10[1]->text(), "1");
    EXPECT_EQ(w->EditField8[3]->text(), "-1");
    EXPECT_EQ(w->EditField5->text(), "7"); // the number, not the typed text
    EXPECT_EQ(w->EditField6->text(), "0.3");
    EXPECT_EQ(w->EditField7->text(), "0.1");
    EXPECT_EQ(name[3], "Nitrogen");
    EXPECT_TRUE(doprocess);
}

TEST_F(ReductionSeries, TheSeriesButtonsStoreTheSeriesLeftAndShowTheNext)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample1);
    io = 1;
    no = 2;
    no2 = 2;
    w->retrieve(2); // a series never stored: empty
    EXPECT_TRUE(w->EditField1[1]->text().isEmpty());
    type(w->EditField1[1], "Cl-");
    type(w->EditField1[2], "Cl2");
    type(w->EditField2[1], "2");
    w->overlay();
    w->PushButton2->click(); // <
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(speciesname[1][2], "Cl2");
    EXPECT_EQ(nK[2], 1);
    EXPECT_EQ(w->EditField1[2]->text(), "Fe+2");
    EXPECT_EQ(name[3], "Iron");
    w->PushButton2->click(); // < at series 1 stays there
    EXPECT_EQ(no2, 1);
    w->PushButton3->click(); // >
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(w->EditField1[1]->text(), "Cl-");
    EXPECT_TRUE(name[3].isEmpty());
}

TEST_F(ReductionSeries, TheElementRadiosFollowTheSeriesShown)
{
    WindowE *w = openFromMenu("Frost");
    press(w->BevelButtonExample4); // nitrogen, N2 the element
    run("FileOverlay");
    QApplication::processEvents();
    press(w->BevelButtonExample5); // chlorine in series 2, Cl2 the element
    EXPECT_EQ(iel[1], 3);
    EXPECT_EQ(iel[2], 1);
    w->PushButton2->click(); // <
    EXPECT_TRUE(w->RadioButton2[3]->isChecked());
    w->PushButton3->click(); // >
    EXPECT_TRUE(w->RadioButton2[1]->isChecked());
    EXPECT_EQ(iel[1], 3);
    EXPECT_EQ(iel[2], 1);

    // A series begun by Overlay takes the element the radios show, not one
    // left in that series by an earlier run.
    iel[3] = 6;
    run("FileOverlay");
    QApplication::processEvents();
    apply(w);
    EXPECT_EQ(iel[3], 1);
}

// A potential or pH beyond what any couple reaches would stretch the plot
// over a range without end: the series keeps what it held and the warning
// says which value is too large or too small.
TEST_F(ReductionSeries, PotentialsAndPHFarBeyondAnyCoupleAreRefused)
{
    for (const char *item : {"DistributionE", "LogConcE"}) {
        SCOPED_TRACE(item);
        WindowE *w = openFromMenu(item);
        press(w->BevelButtonExample1);
        expectBounded(w, {w->EditField4[2], &EE[0][2][1], 20, "Label7", "Volts"});
        expectBounded(w, {w->EditField5, &pH[1], 50, "Label7", "pH"});
    }
}

// An electron count that no half reaction has, or a proton count past +-50,
// is refused as a potential is and the warning says why, while the field
// shows the count in use: a half reaction takes up at least a fiftieth of
// an electron. A row that holds no half reaction may hold no electrons, or
// fewer than none.
TEST_F(ReductionSeries, CountsNoHalfReactionHasAreRefused)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample1); // iron: Fe+2 / Fe(s) with 2 electrons, Fe+3 / Fe+2 with 1
    expectBounded(w, {w->EditField3[2], &EE[2][2][1], 50, "Label7", "Protons"});
    expectBounded(w, {w->EditField2[5], &EE[1][5][1], 50, "Label7", "Electrons"});
    struct Case {
        QString count;
        const char *warning;
    };
    const Case cases[] = {{"0", "Electrons required"},   {"", "Electrons required"},
                          {"-2", "Electrons too small"}, {"-1e-30", "Electrons too small"},
                          {"1e-30", "Electrons too small"}, {"0.0199", "Electrons too small"},
                          {"50.5", "Electrons too large"}};
    for (const Case &c : cases) {
        const std::string what = "n = " + c.count.toStdString();
        type(w->EditField2[2], c.count);
        apply(w);
        EXPECT_FLOAT_EQ(EE[1][2][1], 1) << what;
        EXPECT_EQ(w->EditField2[2]->text(), "1") << what;
        EXPECT_TRUE(shown(w, "Label7")) << what;
        EXPECT_EQ(w->Label7->text(), c.warning) << what;
    }
    for (const char *usable : {"0.02", "50", "1"}) {
        type(w->EditField2[2], usable);
        apply(w);
        EXPECT_FLOAT_EQ(EE[1][2][1], static_cast<float>(val(usable))) << usable;
        EXPECT_FALSE(shown(w, "Label7")) << usable;
    }
    type(w->EditField2[3], "");
    apply(w);
    EXPECT_FALSE(shown(w, "Label7"));
}

} // namespace
