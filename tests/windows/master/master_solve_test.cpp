// The master-ion and species solves through the window, checked against the
// silver chloride system worked out by hand; the distribution it draws; and
// the inputs that must neither crash nor give a false answer: an emptied
// row, a charge beyond the activity table, a balance that never reaches zero.
#include "master_fixture.h"

#include "render/curves.h"
#include "state/module1.h"
#include "windows/solve_table/window_fraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;
using namespace SilverChloride;

namespace {

using MasterIonSolve = MasterIonWindowTest;

double foundpX()
{
    EXPECT_EQ(icursor, 1) << cursor_pos.toStdString();
    return cursor_pos.toDouble();
}

TEST_F(MasterIonSolve, TheExampleBalancesWhereTheHandWorkedChargesDo)
{
    WindowK *w = openFromMenu("SolveMaster");
    pressExample(w);
    // 0.01 mol/L K+ is balanced by chloride: pCl 2 but for the silver.
    const double plain = neutralpX([](double x) { return chargeBalance(x, {}); });
    EXPECT_NEAR(plain, 2.0, 1e-4);
    EXPECT_NEAR(foundpX(), plain, 1e-3);

    // At ionic strength 0.1 the activities move the balance.
    w->Checkboxf->click();
    QApplication::processEvents();
    ASSERT_EQ(iDavies[1], 1);
    const double I = 0.1;
    const Coefficients f{davies(1, I), davies(2, I), davies(3, I)};
    const double corrected = neutralpX([&f](double x) { return chargeBalance(x, f); });
    EXPECT_NEAR(corrected, 2 + std::log10(f.f1), 1e-3);
    EXPECT_NEAR(foundpX(), corrected, 1e-3);
}

TEST_F(MasterIonSolve, CorrectionsApplyOnceHoweverOftenApplyIsPressed)
{
    WindowK *w = openFromMenu("LogConc");
    pressExample(w);
    w->Checkboxf->click();
    const double f1 = davies(1, 0.1), f2 = davies(2, 0.1);
    // AgCl3-2, n = 2: K f1^2 / f2; K+, n = 0: K / f1; AgCl(aq) unchanged.
    for (int press = 0; press < 3; ++press) {
        apply(w);
        EXPECT_NEAR(Ks[1][3][1], std::pow(10.0, -3.4) * f1 * f1 / f2, 1e-6 * std::pow(10.0, -3.4));
        EXPECT_NEAR(Ks[1][5][1], 0.01 / f1, 1e-8);
        EXPECT_FLOAT_EQ(Ks[1][1][1], static_cast<float>(std::pow(10.0, -6.4)));
    }
}

TEST_F(MasterIonSolve, TheSpeciesSolveMarksTheChosenpX)
{
    WindowK *w = openFromMenu("SolveSpecies");
    pressExample(w);
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "2");
    type(w->EditField10, "3");
    apply(w);
    EXPECT_EQ(cursor_pos, "3");
}

TEST_F(MasterIonSolve, TheDistributionSharesSumToOneAndCrossWhereTheConstantsSay)
{
    WindowK *w = openFromMenu("Distribution");
    pressExample(w);
    margin = 5;
    paint();
    std::vector<std::vector<QLineF>> curves;
    for (int j = 0; j <= 5; ++j)
        curves.push_back(linesIn(Render::paletteColor(j)));
    for (const double pCl : {0.5, 2.0, 3.3, 5.0, 9.0}) {
        double sum = 0;
        for (const auto &curve : curves) {
            const auto y = yAt(curve, xAcross(pCl / 14));
            ASSERT_TRUE(y.has_value()) << pCl;
            sum += 1 - fractionDown(*y);
        }
        EXPECT_NEAR(sum, 1, 0.01) << pCl;
    }
    // [AgCl(aq)] = [AgCl2-] where 10^-6.4 = 10^-4.4 [Cl-]: pCl 2;
    // [Ag+] = [AgCl(aq)] where 10^-9.7 / [Cl-] = 10^-6.4: pCl 3.3.
    const auto at = [this](const std::vector<QLineF> &a, const std::vector<QLineF> &b) {
        const auto x = crossing(a, b);
        return x ? 14 * fractionAcross(*x) : -1.0;
    };
    EXPECT_NEAR(at(curves[1], curves[2]), 2.0, 0.02);
    EXPECT_NEAR(at(curves[0], curves[1]), 3.3, 0.02);
}

TEST_F(MasterIonSolve, TheFoundPXCarriesIntoTheSpeciesSolve)
{
    // 0.5 mol/L of K+ is balanced by as much Cl-: pCl = -log 0.5 = 0.301,
    // where the table lists [K+] = 0.5 and [Cl-] = 10^-0.301 = 0.50003.
    // [X+] + 1e-8/[X+] never reaches zero: no answer, so nothing is listed
    // and no cursor drawn.
    struct Case { const char *what; const char *masterIon; QStringList row; const char *chosen; bool listed; };
    const Case cases[] = {
        {"pX below 1", "Cl-", {"1", "K+", "-0.30103", "0"}, "0.301", true},
        {"no answer", "X+", {"1", "Y+", "-8", "-1"}, " No answer found.", false},
    };
    WindowFraction::registerWindow();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WindowK *w = openFromMenu("SolveMaster");
        type(w->EditField5, c.masterIon);
        typeRow(w, 0, c.row);
        apply(w);
        w = openFromMenu("SolveSpecies");
        EXPECT_EQ(w->EditField10->text(), c.chosen);
        w->PushButton6->click();
        QApplication::processEvents();
        auto *table = qobject_cast<WindowFraction *>(Tools::existing(Tool::Fraction));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(icursor, c.listed ? 1 : 0);
        EXPECT_EQ(table->EditField2[0]->text().isEmpty(), !c.listed);
        EXPECT_EQ(table->EditField2[1]->text().isEmpty(), !c.listed);
        if (c.listed) {
            EXPECT_NEAR(table->EditField2[0]->text().toDouble(), 0.5, 1e-6);
            EXPECT_NEAR(table->EditField2[1]->text().toDouble(), 0.50003, 1e-5);
        }
        table->close();
        QApplication::processEvents();
    }
}

using MasterIonFaults = MasterIonWindowTest;

TEST_F(MasterIonFaults, AnEmptiedRowTakesNoPart)
{
    WindowK *w = openFromMenu("SolveMaster");
    pressExample(w);
    // AgCl2- emptied: its name and numbers go, and the balance lacks it.
    type(w->EditField3[2], "");
    // What the solubility window leaves in the storage both windows share.
    Ks[1][1][1] = 5;
    type(w->EditField3[1], "");
    apply(w);
    for (const int j : {1, 2}) {
        EXPECT_EQ(speciesname[j][1], "");
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Ks[row][j][1], 0) << j;
    }
    const double pX = neutralpX([](double x) {
        return chargeBalance(x, {}) + std::pow(10.0, -4.4) * x; // without AgCl2-
    });
    EXPECT_NEAR(foundpX(), pX, 1e-3);
}

TEST_F(MasterIonFaults, AnEmptiedRowOfAnotherSeriesTakesNoPart)
{
    WindowK *w = openFromMenu("LogConc");
    pressExample(w);
    type(w->EditField3[1], "");
    apply(w);
    run("FileOverlay");
    QApplication::processEvents();
    Ks[1][1][1] = 5; // left by the solubility window
    apply(w);
    EXPECT_EQ(Ks[1][1][1], 0);
    EXPECT_EQ(speciesname[1][1], "");
}

TEST_F(MasterIonFaults, AChargeBeyondTheActivityTableSwitchesCorrectionsOff)
{
    WindowK *w = openFromMenu("LogConc");
    pressExample(w);
    type(w->EditField2[4], "AgCl11-11");
    w->Checkboxf->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), "Ion charges are too large for activity corrections!");
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_FALSE(w->Checkboxf->isChecked());
    EXPECT_TRUE(w->Editfield9->isHidden());
    // Uncorrected constants.
    EXPECT_FLOAT_EQ(Ks[1][5][1], 0.01f);
}

TEST_F(MasterIonFaults, AMasterIonBeyondTheTableReachesEveryCorrectedSeries)
{
    WindowK *w = openFromMenu("LogConc");
    pressExample(w);
    w->Checkboxf->click();
    ASSERT_EQ(iDavies[1], 1);
    run("FileOverlay");
    QApplication::processEvents();
    // Series 2 is uncorrected, but its master ion is series 1's too.
    w->Checkboxf->click();
    ASSERT_EQ(iDavies[2], 0);
    type(w->EditField5, "Cl-11");
    apply(w);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), "Ion charges are too large for activity corrections!");
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_FLOAT_EQ(Ks[1][5][1], 0.01f);
}

TEST_F(MasterIonFaults, ABalanceThatNeverReachesZeroHasNoAnswer)
{
    struct Case {
        const char *what;
        const char *masterIon;
        QStringList row; // number, name, log K, n
    };
    // [X+] + 1e-8/[X+] is smallest at pX 4, where it is still 2e-4;
    // [X+] alone is smallest at pX 14, an end of the scan; nothing but a
    // neutral species leaves the smallest at pX 0, the other end.
    const Case cases[] = {
        {"interior minimum", "X+", {"1", "Y+", "-8", "-1"}},
        {"end of the scan", "X+", {"1", "Y", "-8", "-1"}},
        {"neutral", "", {"1", "Y", "-8", "0"}},
    };
    WindowK *w = openFromMenu("SolveMaster");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        type(w->EditField5, c.masterIon);
        typeRow(w, 0, c.row);
        apply(w);
        EXPECT_EQ(icursor, 2);
        EXPECT_EQ(cursor_pos, " No answer found.");
    }
    // 1e-8/[X-] - [X-] changes sign at pX 4: an answer.
    type(w->EditField5, "X-");
    typeRow(w, 0, {"1", "Y+", "-8", "-1"});
    apply(w);
    EXPECT_NEAR(foundpX(), 4, 1e-3);
}

TEST_F(MasterIonFaults, AnExponentBeyondTheNumbersStillLetsTheScanFindTheBalance)
{
    // A chloride species of 1e-20 [Cl-]^n with n beyond the numbers: at
    // [Cl-] = 1 its power is not a number, below 1 it is 0, so the balance
    // is the example's own, neutral at pCl 2.000.
    WindowK *w = openFromMenu("SolveMaster");
    pressExample(w);
    typeRow(w, 6, {"1", "Y-", "-20", "1e999"});
    apply(w);
    const double plain = neutralpX([](double x) { return chargeBalance(x, {}); });
    EXPECT_NEAR(plain, 2.0, 1e-4);
    EXPECT_NEAR(foundpX(), plain, 1e-3);
    EXPECT_EQ(cursor_pos, "2.000");
}

} // namespace
