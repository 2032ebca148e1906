// The metal-ligand plots as a chemist checks them: where the complex
// fractions cross, where the log-concentration lines run, and the free metal
// of a complexometric titration at its half-way and equivalence points.
// Every expected value is worked out by hand from the formation constants.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "state/module1.h"
#include "render/geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Module1;
using Examples::twoStepComplexes;

namespace {

class MetalLigandPlots : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        twoStepComplexes(1);
    }

    // An EDTA-like 1:1 complex, Kf = 1e10.
    void strongOneToOne(int k)
    {
        twoStepComplexes(k);
        nK[k] = 1;
        Kf[1][k] = 1e10;
    }

    double valueAcross(double x) const { return minx + (double(maxx) - minx) * fractionAcross(x); }
    double pMDown(double y) const { return maxy * (1 - fractionDown(y)); }
    std::optional<double> pMAtFraction(const std::vector<QLineF> &curve, double phi) const
    {
        const auto y = yAt(curve, xAcross(phi / maxx));
        return y ? std::optional<double>(pMDown(*y)) : std::nullopt;
    }
};

// 0.51 z² (√I/(1 + √I) − 0.3 I), the Davies equation's −log f.
double daviesLogLoss(int z, double I)
{
    return 0.51 * z * z * (std::sqrt(I) / (1 + std::sqrt(I)) - 0.3 * I);
}

} // namespace

TEST_F(MetalLigandPlots, ComplexFractionsCrossWherePLEqualsLogKOfTheStep)
{
    itype = 11;
    paint();
    EXPECT_FLOAT_EQ(maxx, 10) << "log Kf1 + 4 = 8, nearest multiple of 5";
    // [ML]/[M] = Kf1 [L]: equal at pL 4; [ML2]/[ML] = Kf2 [L]: equal at pL 3.
    const auto first = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    const auto second = crossing(linesIn(kolor[1]), linesIn(kolor[2]));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(valueAcross(*first), 4, 0.03);
    EXPECT_NEAR(valueAcross(*second), 3, 0.03);
    // At pL 4, [ML2] = 0.1 [M], so M and ML are each 1/2.1 of the metal.
    EXPECT_NEAR(1 - fractionDown(*yAt(linesIn(kolor[0]), *first)), 1 / 2.1, 0.005);
    EXPECT_TRUE(drew("pL"));
    for (const char *key : {"0", "1", "2"})
        EXPECT_TRUE(drew(symbol_delta + key)) << key;
    EXPECT_TRUE(savePicture("type11_distribution"));
}

TEST_F(MetalLigandPlots, LogConcentrationLinesMeetAndLeaveAtTheBottomEdge)
{
    itype = 12;
    paint();
    EXPECT_FLOAT_EQ(maxx, 10);
    EXPECT_FLOAT_EQ(maxy, 9);
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(valueAcross(*cross), 4, 0.03);
    // log(0.01 / 2.1) = -2.322 there.
    EXPECT_NEAR(9 * fractionDown(*yAt(linesIn(kolor[0]), *cross)), 2.322, 0.01);
    // log[ML2] = -2 + 7 - 2 pL once the free metal dominates: -9 at pL 7.
    const auto bottom = xAt(linesIn(kolor[2]), yh(1));
    ASSERT_TRUE(bottom.has_value());
    EXPECT_NEAR(valueAcross(*bottom), 7, 0.02);
    // The free metal levels off at log CM = -2.
    EXPECT_NEAR(9 * fractionDown(*yAt(linesIn(kolor[0]), xw(0.99))), 2, 0.01);
    EXPECT_TRUE(drew("Log C"));
    EXPECT_TRUE(savePicture("type12_log_concentration"));
}

TEST_F(MetalLigandPlots, OtherLigandTakesItsShareOfTheMetal)
{
    // F0' = 3: the other ligand holds twice the free metal.
    itype = 11;
    nK[1] = 1;
    F0prime[1] = 3;
    paint();
    const auto share = linesIn(QColor(1, 1, 1));
    // At pL 4: F0 = 3 + 1 = 4, so M and ML are a quarter each, the other ligand half.
    EXPECT_NEAR(1 - fractionDown(*yAt(linesIn(kolor[0]), xw(0.4))), 0.25, 0.005);
    EXPECT_NEAR(1 - fractionDown(*yAt(share, xw(0.4))), 0.5, 0.005);
    // Far from the complex: a third free, two thirds with the other ligand.
    EXPECT_NEAR(1 - fractionDown(*yAt(linesIn(kolor[0]), xw(0.999))), 1 / 3.0, 0.005);
    EXPECT_NEAR(1 - fractionDown(*yAt(share, xw(0.999))), 2 / 3.0, 0.005);
    EXPECT_TRUE(savePicture("type11_other_ligand"));
}

TEST_F(MetalLigandPlots, ActivityCorrectionsMoveTheCrossingUnlessTheSolveKeepsTheLastSeries)
{
    // M2+ + L2- = ML at I = 0.1: [ML]/[M] = Kf [L] f2² / f0, equal where
    // pL = log Kf + 2 log f2. A second, uncorrected series is drawn after it.
    const double corrected = 4 - 2 * daviesLogLoss(2, 0.1); // 3.142
    no = 2;
    for (int k : {1, 2}) {
        twoStepComplexes(k);
        nK[k] = 1;
        chargeM[k] = 2;
        chargeL[k] = -2;
    }
    Kf[1][2] = 1e8;
    iDavies[1] = 1;
    ionicstrength[1] = 0.1f;
    struct Case {
        int type;
        double crossing;
    };
    for (const Case c : {Case{11, corrected}, Case{15, 4.0}}) {
        itype = c.type;
        paint();
        const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
        ASSERT_TRUE(cross.has_value()) << c.type;
        EXPECT_NEAR(valueAcross(*cross), c.crossing, 0.03) << c.type;
        EXPECT_TRUE(drew(symbol_minus + "log[L]")) << c.type;
    }
}

TEST_F(MetalLigandPlots, RangeFollowsTheFirstConstantOfTheSeriesThatAsksMost)
{
    struct Case {
        double Kf1;
        int type;
        float range;
    };
    const Case cases[] = {
        {std::pow(10.0, 10.7), 11, 15}, {std::pow(10.0, 10.7), 12, 15},
        {1e4, 11, 10}, {1e4, 12, 10},
        {0, 11, 5}, {0, 12, 10},
        {1, 11, 5}, {1, 12, 10},
    };
    for (const Case &c : cases) {
        Kf[1][1] = c.Kf1;
        itype = c.type;
        paint();
        EXPECT_FLOAT_EQ(maxx, c.range) << c.Kf1 << " type " << c.type;
    }
    // Two series: the larger asks.
    no = 2;
    twoStepComplexes(2);
    Kf[1][1] = 1e4;
    Kf[1][2] = 1e16;
    itype = 11;
    paint();
    EXPECT_FLOAT_EQ(maxx, 20);
}

TEST_F(MetalLigandPlots, ScaleToggleStartsAtPLMinusOneAndShowsFiveDecades)
{
    iscale = 1;
    itype = 11;
    paint();
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_NEAR(valueAcross(*crossing(linesIn(kolor[0]), linesIn(kolor[1]))), 4, 0.03);
    itype = 12;
    paint();
    EXPECT_FLOAT_EQ(maxy, 5);
    EXPECT_TRUE(drew("-5"));
}

TEST_F(MetalLigandPlots, AZeroMetalConcentrationLiesBelowTheLogPlot)
{
    itype = 12;
    CM[1] = 0;
    paint();
    for (int j = 0; j <= 2; ++j)
        EXPECT_TRUE(linesIn(kolor[j]).empty()) << j;
}

TEST_F(MetalLigandPlots, TitrationPassesHalfwayAndEquivalencePoints)
{
    itype = 13;
    strongOneToOne(1);
    paint();
    EXPECT_FLOAT_EQ(maxx, 2) << "one equivalent past the complex";
    const auto curve = linesIn(QColor(1, 1, 1));
    // Half-way: 0.005 mol of 0.01 left in 1.5 volumes, [M] = 0.00333, pM 2.48.
    EXPECT_NEAR(*pMAtFraction(curve, 0.5), 2.477, 0.02);
    // Equivalence: ML diluted to C' = 0.005, [M] = [L] = sqrt(C'/Kf), pM 6.15.
    EXPECT_NEAR(*pMAtFraction(curve, 1.0), 6.15, 0.05);
    // φ = 1.5: [ML] = 0.004, [L] = 0.002, [M] = [ML]/(Kf [L]) = 2e-10, pM 9.70.
    EXPECT_NEAR(*pMAtFraction(curve, 1.5), 9.70, 0.02);
    EXPECT_GE(maxy, 10) << "the end point's pM fits";
    EXPECT_TRUE(drew("pM"));
    EXPECT_TRUE(drew(symbol_phi));
    EXPECT_TRUE(savePicture("type13_titration"));
}

TEST_F(MetalLigandPlots, MillilitreAxisEndsAtTwiceTheEquivalenceVolume)
{
    // 25 mL of 0.1 mol/L metal with 0.05 mol/L ligand: equivalence at 50 mL.
    itype = 13;
    imL = 1;
    strongOneToOne(1);
    CM[1] = 0.1f;
    CL[1] = 0.05f;
    paint();
    EXPECT_FLOAT_EQ(maxx, 100);
    // At 50 mL: 2.5 mmol ML in 75 mL, C' = 0.0333, pM = (10 + 1.477) / 2.
    EXPECT_NEAR(*pMAtFraction(linesIn(QColor(1, 1, 1)), 50), 5.74, 0.05);
    EXPECT_TRUE(drew("mL"));
}

TEST_F(MetalLigandPlots, IndicatorBandLiesUnderTheCurveFromPM4To6)
{
    itype = 13;
    strongOneToOne(1);
    ind = 1;
    paint();
    const auto isBand = [](const Item &item) {
        return item.kind == Item::Rect && item.color == QColor(255, 255, 150);
    };
    const auto band = std::find_if(recorded.items.begin(), recorded.items.end(), isBand);
    ASSERT_NE(band, recorded.items.end());
    const auto firstLine = std::find_if(recorded.items.begin(), recorded.items.end(),
                                        [](const Item &item) { return item.kind == Item::Line; });
    EXPECT_LT(band, firstLine) << "under the curve and the frame";
    EXPECT_NEAR(pMDown(band->rect.top()), 6, 0.01);
    EXPECT_NEAR(pMDown(band->rect.bottom() - 1), 4, 0.01);
    EXPECT_TRUE(savePicture("type13_indicator"));
}

TEST_F(MetalLigandPlots, DistributionDuringTitrationHandsTheMetalToTheComplex)
{
    itype = 14;
    strongOneToOne(1);
    margin = 4;
    paint();
    EXPECT_EQ(ibord, 3) << "the wide right margin is given back";
    // Free metal and complex are half each half-way through.
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(maxx * fractionAcross(*cross), 0.5, 0.02);
    EXPECT_NEAR(*pMAtFraction(linesIn(QColor(1, 1, 1)), 1.0), 6.15, 0.05);
    EXPECT_TRUE(drew(symbol_delta + "0"));
    EXPECT_TRUE(drew(symbol_delta + "1"));
    // The right-hand fraction scale, numbers just right of the frame.
    for (const char *number : {" 1.0", " 0.5", " 0.0"}) {
        const bool onTheRight = std::any_of(recorded.items.begin(), recorded.items.end(), [&](const Item &item) {
            return item.kind == Item::Text && item.text == number && item.rect.left() >= xAcross(1) - 0.5;
        });
        EXPECT_TRUE(onTheRight) << number;
    }
    EXPECT_TRUE(savePicture("type14_distribution_titration"));
}

TEST_F(MetalLigandPlots, StackedTitrationJumpsLessAsTheSolutionsGetMoreDilute)
{
    itype = 19;
    strongOneToOne(1);
    paint();
    EXPECT_TRUE(drew("1.00e+0 M"));
    EXPECT_TRUE(drew("3.16e-1 M"));
    EXPECT_TRUE(drew("1.00e-7 M"));
    // At equivalence pM = (log Kf - log C') / 2 with C' = C / 2.
    for (int k : {1, 3, 5, 7}) {
        const double diluted = std::pow(10.0, -(k - 1) / 2.0) / 2;
        const auto pM = pMAtFraction(linesIn(kolor[k - 1]), 1.0);
        ASSERT_TRUE(pM.has_value()) << k;
        EXPECT_NEAR(*pM, (10 - std::log10(diluted)) / 2, 0.05) << k;
    }
    EXPECT_TRUE(savePicture("type19_stacked_titration"));
}

TEST_F(MetalLigandPlots, AwkwardInputsDrawWithoutNonFiniteLines)
{
    paintEach({
        {"no titrant", 13, [] { CL[1] = 0; }},
        {"no metal", 14, [] { CM[1] = 0; }},
        {"no initial volume on the mL axis", 13, [] { imL = 1; mL[1] = 0; }},
        {"no free ligand form", 13, [] { aN[1] = 0; }},
        {"enormous first constant", 12, [] { Kf[1][1] = 1e300; }},
        {"infinite first constant", 11, [] { Kf[1][1] = INFINITY; }},
        {"negative first constant", 13, [] { Kf[1][1] = -1e4; }},
        {"nine constants asked for", 14, [] { nK[1] = 9; }},
        {"other ligand only", 14, [] { nK[1] = 0; F0prime[1] = 3; }},
        {"stacked titration without complexes", 19, [] { nK[1] = 0; }},
        {"twenty series", 13, [] { no = 20; }},
    },
              [this] {
                  for (int k = 1; k <= maxSeries; ++k)
                      twoStepComplexes(k);
              },
              [](const char *what) { EXPECT_TRUE(std::isfinite(maxx) && std::isfinite(maxy)) << what; });
}

TEST_F(MetalLigandPlots, AnOverlaidSeriesWithoutTitrantIsLeftOut)
{
    itype = 13;
    no = 2;
    twoStepComplexes(2);
    CL[1] = 0;
    paint();
    EXPECT_TRUE(linesIn(kolor[0]).empty());
    EXPECT_FALSE(linesIn(kolor[1]).empty());
}
