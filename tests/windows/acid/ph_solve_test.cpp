// The hydrogen-ion solve, typed in as a user does, against pH values worked
// out from the charge balance by hand.
#include "acid_fixture.h"

#include "keep/writer.h"
#include "state/module1.h"
#include "numerics/text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace Module1;

using HydrogenIonSolve = AcidWindowTest;

namespace {

struct Solution {
    const char *what;
    QStringList logK;
    const char *total;
    const char *chargeH;
    const char *spectator;
    const char *ionicStrength; // nullptr: no activity corrections
    double pH;                 // negative: no answer
};

} // namespace

TEST_F(HydrogenIonSolve, FindsThePHOfOneAcidOrBase)
{
    const Solution solutions[] = {
        // [H+]^2 / (0.1 - [H+]) = 10^-4.76
        {"0.1 M acetic acid", {"-4.76"}, "0.1", "0", "0", nullptr, 2.883},
        // [OH-] = 0.1
        {"0.1 M NaOH", {}, "0.1", "0", "1", nullptr, 13.000},
        // [H+] = 0.1: the best point at pH 1.000 is an answer
        {"0.1 M HCl", {}, "0.1", "0", "-1", nullptr, 1.000},
        // [H+] = (10^-9.244 x 0.1)^1/2
        {"0.1 M NH4Cl", {"-9.244"}, "0.1", "1", "-1", nullptr, 5.122},
        // Davies at I = 0.1 gives f1 = 0.7807: Ka / f1^2 as a concentration quotient
        {"0.1 M acetic acid, I = 0.1", {"-4.76"}, "0.1", "0", "0", "0.1", 2.776},
        // pH 15 lies beyond the scan: its best point is the top of the range
        {"10 M NaOH", {}, "10", "0", "1", nullptr, -1},
        // [H+] = 1: the balance 1 - [H+] is exactly 0 at pH 0
        {"1 M HCl", {}, "1", "0", "-1", nullptr, 0.000},
        // pH -1 lies below the scan: 10 - [H+] stays positive, smallest at pH 0
        {"10 M HCl", {}, "10", "0", "-1", nullptr, -1},
        // The spectator charges bounded to 1000 and -1000: about -100 and
        // +100 mol/L of charge left over at every pH
        {"spectator charge 1e999", {"-4.76"}, "0.1", "0", "1e999", nullptr, -1},
        {"spectator charge -1e999", {"-4.76"}, "0.1", "0", "-1e999", nullptr, -1},
    };
    WindowKa *w = openFromMenu("SolveHydrogen");
    for (const Solution &s : solutions) {
        SCOPED_TRACE(s.what);
        typeConstants(w, s.logK);
        type(w->EditField1, s.total);
        type(w->EditField9, s.chargeH);
        type(w->EditField10, s.spectator);
        w->Checkboxf->setChecked(s.ionicStrength != nullptr);
        if (s.ionicStrength != nullptr)
            type(w->EditField13, s.ionicStrength);
        apply(w);
        if (s.pH < 0) {
            EXPECT_EQ(icursor, 2);
            EXPECT_EQ(cursor_pos, " No answer found.");
            continue;
        }
        EXPECT_EQ(icursor, 1);
        EXPECT_NEAR(val(cursor_pos), s.pH, 0.0011);
        EXPECT_EQ(format(val(cursor_pos), "-0.000"), format(s.pH, "-0.000"));
        EXPECT_EQ(Katext[11][1], cursor_pos);
        EXPECT_NEAR(-std::log10(H[1]), s.pH, 0.0011);
    }
}

TEST_F(HydrogenIonSolve, ATotalBelowZeroIsRefusedAndNothingIsFound)
{
    // NH4Cl: charges 1 and -1, log Ka -9.244. No acid at all (0, or a text
    // that reads as 0) leaves water, [H+] = [OH-] = 1e-7: pH 7.000. A total
    // of -0.05 mol/L is no solution: the window asks for mol/L, the plot
    // says which series' total is refused, and no pH is marked or written.
    struct Row {
        const char *total;
        double pH; // negative: nothing found
    };
    const Row rows[] = {{"-0.05", -1}, {"0", 7.000}, {"abc", 7.000}};
    WindowKa *w = openFromMenu("SolveHydrogen");
    typeConstants(w, {"-9.244"});
    type(w->EditField9, "1");
    type(w->EditField10, "-1");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.total);
        type(w->EditField1, "0.1");
        apply(w);
        ASSERT_EQ(icursor, 1);
        type(w->EditField1, row.total);
        apply(w);
        EXPECT_FALSE(w->Label4->isHidden());
        EXPECT_EQ(w->Label4->text(), "mol/L required");
        const QString record = KeepRecord::recordText(itype);
        if (row.pH < 0) {
            EXPECT_EQ(icursor, 2);
            EXPECT_EQ(cursor_pos, " No answer found. Equilibrium series 1: mol/L required");
            EXPECT_FALSE(record.contains("Found")) << record.toStdString();
            continue;
        }
        EXPECT_EQ(icursor, 1);
        EXPECT_EQ(cursor_pos, format(row.pH, "-0.000"));
        EXPECT_TRUE(record.endsWith("\nFound pH = " + format(row.pH, "-0.000") + "\n")) << record.toStdString();
    }
}

TEST_F(HydrogenIonSolve, ASeriesWithATotalBelowZeroIsNamedWhereThePHWouldBe)
{
    // NH4Cl at 0.1 mol/L in series 1, -0.05 mol/L in series 2: no solution
    // holds it, so no pH is found, and the plot says which series' total is
    // refused whichever series is shown. With 0.05 mol/L the solution holds
    // 0.15 M NH4Cl: [H+] = (10^-9.244 x 0.15)^1/2, pH 5.034.
    const QString refused = " No answer found. Equilibrium series 2: mol/L required";
    WindowKa *w = openFromMenu("SolveHydrogen");
    typeConstants(w, {"-9.244"});
    type(w->EditField1, "0.1");
    type(w->EditField9, "1");
    type(w->EditField10, "-1");
    apply(w);
    run("FileOverlay");
    type(w->EditField1, "-0.05");
    apply(w);
    struct Step {
        const char *what;
        QPushButton *WindowKa::*button; // nullptr: Apply
        int shown;
        bool warned; // "mol/L required" beside the total shown
    };
    const Step steps[] = {
        {"applied", nullptr, 2, true},
        {"<", &WindowKa::PushButton2, 1, false},
        {"applied on series 1", nullptr, 1, false},
        {">", &WindowKa::PushButton3, 2, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.button != nullptr)
            (w->*step.button)->click();
        else
            apply(w);
        ASSERT_EQ(no2, step.shown);
        EXPECT_EQ(icursor, 2);
        EXPECT_EQ(cursor_pos.toStdString(), refused.toStdString());
        EXPECT_EQ(!w->Label4->isHidden(), step.warned);
        paint();
        EXPECT_TRUE(drew(refused));
        EXPECT_FALSE(KeepRecord::recordText(itype).contains("Found"));
    }
    type(w->EditField1, "0.05");
    apply(w);
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "5.034");
    EXPECT_TRUE(w->Label4->isHidden());
}

TEST_F(HydrogenIonSolve, ConstantsBeyondNumbersAreRefusedRatherThanSolvedAsInfinite)
{
    // Refused when stored: the field is emptied and the series has no acid
    // constant, so 0.1 M of an acid that gives no protons leaves water at pH 7.
    WindowKa *w = openFromMenu("SolveHydrogen");
    for (const bool typedAsLog : {false, true}) {
        w->CheckboxLogK->setChecked(typedAsLog);
        typeConstants(w, {typedAsLog ? "400" : "1e400"});
        type(w->EditField1, "0.1");
        apply(w);
        EXPECT_EQ(w->EditField2[0]->text(), "");
        EXPECT_EQ(Ka[1][1], 0.0f);
        EXPECT_EQ(nK[1], 0);
        EXPECT_EQ(icursor, 1);
        EXPECT_NEAR(val(cursor_pos), 7.0, 0.0011);
    }
}

TEST_F(HydrogenIonSolve, TheSeriesAreAcidsOfOneSolution)
{
    // 0.1 M acetic acid with 0.05 M NaOH, half neutralised: the charge
    // balance [H+] + 0.05 = [OH-] + 0.1 Ka / (Ka + [H+]) gives pH 4.760.
    WindowKa *w = openFromMenu("SolveHydrogen");
    typeConstants(w, {"-4.76"});
    type(w->EditField1, "0.1");
    apply(w);
    run("FileOverlay");
    typeConstants(w, {});
    type(w->EditField1, "0.05");
    type(w->EditField10, "1");
    apply(w);
    EXPECT_EQ(no, 2);
    EXPECT_NEAR(val(cursor_pos), 4.760, 0.0011);
}

TEST_F(HydrogenIonSolve, SteppingBetweenTheSeriesLeavesThePHOfTheSolution)
{
    // Example 1 (log Ka -4.76) at 0.1 M and again at 0.05 M: 0.15 M acetic
    // acid in one solution. [H+]^2 / (0.15 - [H+]) = 10^-4.76 gives
    // [H+] = 1.6063e-3, pH 2.794. The chosen-pH field, hidden in this
    // solve, still holds the example's 6.
    struct Step {
        const char *button;
        int shown;
    };
    const Step steps[] = {{"<", 1}, {">", 2}};
    WindowKa *w = openFromMenu("SolveHydrogen");
    w->CheckboxLogK->setChecked(true);
    w->BevelButtonExample1->click();
    run("FileOverlay");
    type(w->EditField1, "0.05");
    apply(w);
    ASSERT_EQ(cursor_pos, "2.794");
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        (step.button == QLatin1String("<") ? w->PushButton2 : w->PushButton3)->click();
        ASSERT_EQ(no2, step.shown);
        EXPECT_EQ(icursor, 1);
        EXPECT_EQ(cursor_pos, "2.794");
        paint();
        EXPECT_EQ(cursorLabels(), "2.794");
    }
}

TEST_F(HydrogenIonSolve, BothViewsOfTheSolveFindTheSamePH)
{
    WindowKa *w = openFromMenu("SolveHydrogen");
    typeConstants(w, {"-4.76"});
    type(w->EditField1, "0.1");
    w->RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 5);
    EXPECT_NEAR(val(cursor_pos), 2.883, 0.0011);
    w->RadioButton1[1]->setChecked(true);
    EXPECT_EQ(itype, 6);
    EXPECT_NEAR(val(cursor_pos), 2.883, 0.0011);
}
