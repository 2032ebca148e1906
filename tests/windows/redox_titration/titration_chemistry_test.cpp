// The example titrations drawn from the window, checked against the Nernst
// equation worked out by hand (0.05916 V per decade at 25 °C, pH 0,
// activities taken as concentrations). x counts equivalents of the
// reductant's first couple.
// - Sn2+ by Fe3+: half-way E = E°(Sn4+/Sn2+) = 0.139 V. At equivalence the
//   two couples share one potential, and the stoichiometry makes
//   [Sn2+] = [Fe3+], [Sn4+] = [Fe2+]/2, so 3E = 2 × 0.139 + 0.732:
//   E = 0.3367 V. At x = 0.99, E = 0.139 + (0.05916/2) log(0.99/0.01) =
//   0.1980 V; at x = 1.01, E = 0.732 + 0.05916 log(0.01/1) = 0.6137 V.
// - U4+ by Ce4+: UO2^2+ + 4H+ + 2e- = U4+ + 2H2O at 0.334 V, so half-way
//   E = 0.334 V at pH 0 and 0.334 - (4/2)·0.05916·pH elsewhere; at
//   equivalence E = (2 × 0.334 + 1.44) / 3 = 0.7027 V; at x = 0.99,
//   0.3930 V; at x = 1.01, 1.44 - 2 × 0.05916 = 1.3217 V.
// - V2+ by MnO4-: three one-electron steps at -0.255, 0.337 and 1.001 V,
//   so the half-way points of the first three equivalents sit at those
//   potentials; the first two equivalence points lie midway between
//   neighbouring couples, (-0.255 + 0.337)/2 = 0.041 V and
//   (0.337 + 1.001)/2 = 0.669 V; at the third, vanadium(V)/(IV) and
//   permanganate share E with [MnO4-] = [VO2+]/5 and [Mn2+] = 3/5 of the
//   vanadium: E = (1.001 + 5 × 1.507 + 0.05916 log(1/3)) / 6 = 1.4180 V.
//   Just past it, at x = 3.01, E = 1.507 + (0.05916/5) log(0.01/3) = 1.4777 V.
// The curve jumps at an equivalence point faster than the plot's pixels
// resolve x, so there the jump is checked to pass the equivalence
// potential, and the potentials are read just before and after it.
#include "redox_titration_fixture.h"

#include "render/output.h"
#include "state/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

using RedoxTitrationChemistry = RedoxTitrationWindowTest;

constexpr double nernst = 0.05916;

struct Point {
    double x;     // equivalents of the first couple
    double volts; // worked out by hand
    double within;
};

TEST_F(RedoxTitrationChemistry, EachExampleCurvePassesItsHandWorkedPotentials)
{
    struct Row {
        int button;
        double reach; // the x axis: one equivalent past the last
        std::vector<Point> points;
        std::vector<Point> equivalences; // x, the potential, how far the jump reaches past it
    };
    const double logNinetyNine = std::log10(0.99 / 0.01);
    const Row rows[] = {
        {1, 2,
         {{0.5, 0.139, 0.003},
          {0.99, 0.139 + nernst / 2 * logNinetyNine, 0.003},
          {1.01, 0.732 + nernst * std::log10(0.01), 0.003},
          {1.98, 0.732 + nernst * std::log10(0.98), 0.003}},
         {{1, (2 * 0.139 + 0.732) / 3, 0.1}}},
        {2, 2,
         {{0.5, 0.334, 0.003},
          {0.99, 0.334 + nernst / 2 * logNinetyNine, 0.003},
          {1.01, 1.44 + nernst * std::log10(0.01), 0.003},
          {1.5, 1.44 + nernst * std::log10(0.5), 0.003}},
         {{1, (2 * 0.334 + 1.44) / 3, 0.1}}},
        {3, 4,
         {{0.5, -0.255, 0.003},
          {0.99, -0.255 + nernst * logNinetyNine, 0.003},
          {1.01, 0.337 - nernst * logNinetyNine, 0.003},
          {1.5, 0.337, 0.003},
          {2.5, 1.001, 0.003},
          {3.01, 1.507 + nernst / 5 * std::log10(0.01 / 3), 0.003}},
         {{1, (-0.255 + 0.337) / 2, 0.1},
          {2, (0.337 + 1.001) / 2, 0.1},
          {3, (1.001 + 5 * 1.507 + nernst * std::log10(1.0 / 3)) / 6, 0.03}}},
    };
    WindowR *w = openFromMenu("TitrateE");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        pressExample(w, row.button);
        paint();
        EXPECT_FLOAT_EQ(maxx, row.reach);
        for (const Point &point : row.points)
            EXPECT_NEAR(voltsAt(point.x), point.volts, point.within) << "x = " << point.x;
        for (const Point &equivalence : row.equivalences) {
            const auto [lowest, highest] = voltsSpannedAt(equivalence.x);
            EXPECT_LT(lowest, equivalence.volts - equivalence.within) << "x = " << equivalence.x;
            EXPECT_GT(highest, equivalence.volts + equivalence.within) << "x = " << equivalence.x;
        }
    }
}

TEST_F(RedoxTitrationChemistry, TheReverseTitrationRunsFromTheOxidantsPlateau)
{
    // Fe3+ in the flask titrated with Sn2+: x counts the iron reduced, half
    // of it at x = 0.5, E = 0.732 V; at x = 1.98 all the iron is reduced and
    // 1/1.98 of the tin oxidised: E = 0.139 + (0.05916/2) log(0.50505/0.49495).
    WindowR *w = openFromMenu("TitrateE");
    w->PopupMenu1->setCurrentIndex(1);
    pressExample(w, 1);
    paint();
    EXPECT_FLOAT_EQ(maxx, 2);
    EXPECT_NEAR(voltsAt(0.5), 0.732, 0.003);
    const auto [lowest, highest] = voltsSpannedAt(1.0);
    EXPECT_LT(lowest, 0.3367 - 0.1);
    EXPECT_GT(highest, 0.3367 + 0.1);
    EXPECT_NEAR(voltsAt(1.98), 0.139 + nernst / 2 * std::log10(0.50505 / 0.49495), 0.003);
}

TEST_F(RedoxTitrationChemistry, TheMillilitreAxisPlacesTheEquivalencePoints)
{
    // 50 mL of 0.1 mol/L tin(II), two electrons each, takes 100 mL of
    // 0.1 mol/L iron(III); vanadium(II) gives one electron per step, each
    // step taking 50 × 0.1 / (5 × 0.1) = 10 mL of permanganate.
    struct Row {
        int button;
        double reach;
        double equivalence; // mL to the first equivalence point
        double volts;       // there
        double halfway;     // at half that volume: E° of the first couple
    };
    const Row rows[] = {
        {1, 200, 100, 0.3367, 0.139},
        {2, 200, 100, 0.7027, 0.334},
        {3, 40, 10, (-0.255 + 0.337) / 2, -0.255},
    };
    WindowR *w = openFromMenu("TitrateE");
    w->CheckboxmL->click();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        pressExample(w, row.button);
        paint();
        EXPECT_FLOAT_EQ(maxx, row.reach);
        const auto [lowest, highest] = voltsSpannedAt(row.equivalence);
        EXPECT_LT(lowest, row.volts - 0.1);
        EXPECT_GT(highest, row.volts + 0.1);
        EXPECT_NEAR(voltsAt(row.equivalence / 2), row.halfway, 0.003);
    }
    EXPECT_TRUE(drew("mL"));
    w->CheckboxmL->click();
    paint();
    EXPECT_FLOAT_EQ(maxx, 4);
}

TEST_F(RedoxTitrationChemistry, TheReferenceElectrodeShiftsThePotentials)
{
    // Against a reference at +0.241 V every potential reads 0.241 V lower.
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 1);
    type(w->EditField6, "0.241");
    apply(w);
    paint();
    EXPECT_NEAR(voltsAt(0.5), 0.139 - 0.241, 0.003);
}

TEST_F(RedoxTitrationChemistry, StackedCurvesShiftWithPHByTheProtonsPerElectron)
{
    // The uranium couple takes 4 H+ for 2 e-: its half-way plateau falls
    // by (4/2)·0.05916 = 0.1183 V per pH unit; the stacked plot draws pH 0
    // to 8, one colour each.
    WindowR *w = openFromMenu("StackedTitrateE");
    pressExample(w, 2);
    paint();
    for (int k = 1; k <= 9; ++k) {
        const double pHk = k - 1;
        SCOPED_TRACE(k);
        EXPECT_NEAR(voltsAt(0.5, kolor[k - 1]), 0.334 - 4.0 / 2 * nernst * pHk, 0.004);
        EXPECT_TRUE(drew(QStringLiteral("pH = %1").arg(pHk == 0 ? QStringLiteral(".00")
                                                                : QString::number(pHk) + ".00")));
    }
}

TEST_F(RedoxTitrationChemistry, AStackedDrawLeavesTheUsersSeriesAsTheyWere)
{
    WindowR *w = openFromMenu("TitrateE");
    pressExample(w, 3);
    run("FileOverlay");
    QApplication::processEvents();
    pressExample(w, 1);
    type(w->EditField5, "2");
    type(w->EditField7, "0.02");
    apply(w);
    ASSERT_EQ(no, 2);

    w = openFromMenu("StackedTitrateE");
    pressExample(w, 2);
    type(w->EditField5, "3");
    apply(w);
    paint();
    EXPECT_EQ(no, 1);
    EXPECT_FLOAT_EQ(pH[1], 3);
    EXPECT_FLOAT_EQ(pH[2], 2);
    EXPECT_FLOAT_EQ(C[2], 0.02f);
    EXPECT_EQ(nK[2], 1);
    EXPECT_FLOAT_EQ(ER[0][1][2], 0.139f);
    EXPECT_FLOAT_EQ(mL[2], 50);
    EXPECT_EQ(nK[3], 0) << "a series never used stays empty";
    apply(w);
    EXPECT_EQ(w->EditField5->text(), "3");
    w->close();
    w = openFromMenu("StackedTitrateE");
    EXPECT_EQ(w->EditField5->text(), "3");
    EXPECT_EQ(w->EditField7->text(), "0.1");
    EXPECT_TRUE(w->LabelOverlay->isHidden());
}

TEST_F(RedoxTitrationChemistry, SavedPicturesAndKeepRecordsAreNamedAfterTheTitration)
{
    name[4] = "silver chloride";
    for (const char *item : {"TitrateE", "TitrateDistributionVolts", "StackedTitrateE"}) {
        SCOPED_TRACE(item);
        WindowR *w = openFromMenu(item);
        pressExample(w, 2);
        EXPECT_EQ(Render::defaultFileName(".png"), "Titration of U+4 with Ce+4.png");
        EXPECT_EQ(Render::defaultFileName("_keep.txt"), "Titration of U+4 with Ce+4_keep.txt");
        w->BevelButtonClear->click();
        QApplication::processEvents();
        EXPECT_EQ(Render::defaultFileName(".pdf"), "Tavix.pdf");
    }
}

TEST_F(RedoxTitrationChemistry, TheDistributionFollowsTheSpeciesThroughTheTitration)
{
    // Half-way through the tin titration, Sn2+ and Sn4+ are each half the
    // tin and the iron added is all Fe2+.
    WindowR *w = openFromMenu("TitrateDistributionVolts");
    pressExample(w, 1);
    paint();
    margin = 5;
    EXPECT_EQ(speciesname[4][1], "Fe+2");
    EXPECT_EQ(speciesname[5][1], "Fe+3");
    const auto fractionAt = [this](double x, int colour) {
        return 1 - fractionDown(*yAt(linesIn(kolor[colour]), xAcross(x / maxx)));
    };
    EXPECT_NEAR(fractionAt(0.5, 0), 0.5, 0.02);
    EXPECT_NEAR(fractionAt(0.5, 1), 0.5, 0.02);
    EXPECT_NEAR(fractionAt(0.5, 2), 1.0, 0.02);
    EXPECT_TRUE(savePicture("window_type34_tin_iron"));
}

} // namespace
