// The acid-base plots as a chemist checks them: where the fraction curves
// cross, where the titration curve passes its half-way and equivalence
// points, the water lines, and what the axes and keys say. Every expected
// value is worked out by hand from the equilibrium constants.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "state/module1.h"
#include "render/geometry.h"
#include "state/messages.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include <cmath>

using namespace Module1;
using Examples::aceticAcid;
using Examples::pKaAcetic;

namespace {

class AcidBasePlots : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        aceticAcid(1);
    }

    double pHAcross(double x) const { return 14 * fractionAcross(x); }
    double pHDown(double y) const { return 14 * (1 - fractionDown(y)); }
};

} // namespace

TEST_F(AcidBasePlots, DistributionCurvesCrossAtPKa)
{
    itype = 1;
    paint();
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(pHAcross(*cross), pKaAcetic, 0.03);
    // At the crossing both forms are half of the acid.
    EXPECT_NEAR(fractionDown(*yAt(linesIn(kolor[0]), *cross)), 0.5, 0.01);
    EXPECT_TRUE(drew("pH"));
    EXPECT_TRUE(drew(symbol_alpha + "0"));
    EXPECT_TRUE(drew(symbol_alpha + "1"));
    EXPECT_TRUE(drew("1.0") && drew("0.0")) << "the fraction scale";
    EXPECT_TRUE(savePicture("type01_distribution"));
}

TEST_F(AcidBasePlots, DiproticDistributionHasThreeFormsCrossingAtBothPKas)
{
    // Carbonic acid: pKa1 6.35, pKa2 10.33.
    itype = 1;
    nK[1] = 2;
    Ka[1][1] = static_cast<float>(std::pow(10.0, -6.35));
    Ka[2][1] = static_cast<float>(std::pow(10.0, -10.33));
    paint();
    EXPECT_NEAR(pHAcross(*crossing(linesIn(kolor[0]), linesIn(kolor[1]))), 6.35, 0.03);
    EXPECT_NEAR(pHAcross(*crossing(linesIn(kolor[1]), linesIn(kolor[2]))), 10.33, 0.03);
}

TEST_F(AcidBasePlots, LogConcentrationCrossesAtSystemPointWithWaterLines)
{
    itype = 2;
    paint();
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(pHAcross(*cross), pKaAcetic, 0.03);
    // log C there is log(0.05) = -1.301 on a 9-decade axis.
    EXPECT_NEAR(9 * fractionDown(*yAt(linesIn(kolor[0]), *cross)), 1.301, 0.02);

    // log[H+] = -pH from the top left to pH 9 at the bottom edge; log[OH-]
    // from pH 5 at the bottom edge to pH 14 at the top edge.
    const auto water = linesIn(QColor(1, 1, 1));
    auto has = [&](double pH1, double f1, double pH2, double f2) {
        for (const QLineF &l : water) {
            if (std::abs(pHAcross(l.x1()) - pH1) < 0.01 && std::abs(fractionDown(l.y1()) - f1) < 0.01 &&
                std::abs(pHAcross(l.x2()) - pH2) < 0.01 && std::abs(fractionDown(l.y2()) - f2) < 0.01)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has(0, 0, 9, 1)) << "hydrogen-ion line";
    EXPECT_TRUE(has(5, 1, 14, 0)) << "hydroxide line";
    EXPECT_TRUE(drew("Log C"));
    EXPECT_TRUE(savePicture("type02_log_concentration"));
}

TEST_F(AcidBasePlots, WaterLinesFollowThePlotKwSwitch)
{
    iKw = 0;
    itype = 2;
    paint();
    const size_t withoutSwitch = linesIn(QColor(1, 1, 1)).size();
    itype = 6;
    paint();
    EXPECT_GT(linesIn(QColor(1, 1, 1)).size(), withoutSwitch) << "the pH solve always shows them";
}

TEST_F(AcidBasePlots, TitrationPassesHalfwayAndEquivalencePoints)
{
    itype = 3;
    paint();
    EXPECT_FLOAT_EQ(maxx, 2) << "two equivalents for a monoprotic acid";
    const auto curve = linesIn(QColor(1, 1, 1));
    // Half-way: pH = pKa + log(0.05 + [H+]) / (0.05 - [H+]) ≈ 4.75.
    const auto halfway = yAt(curve, xw(0.5 / 2));
    ASSERT_TRUE(halfway.has_value());
    EXPECT_NEAR(pHDown(*halfway), 4.75, 0.05);
    // Equivalence: 0.05 M acetate, [OH-] = sqrt(Kw/Ka × 0.05) = 5.27e-6, pH 8.72.
    const auto equivalence = yAt(curve, xw(1.0 / 2));
    ASSERT_TRUE(equivalence.has_value());
    EXPECT_NEAR(pHDown(*equivalence), 8.72, 0.1);
    EXPECT_TRUE(drew("pH"));
    EXPECT_TRUE(drew(symbol_phi));
    EXPECT_TRUE(savePicture("type03_titration"));
}

TEST_F(AcidBasePlots, StrongAcidTitrationJumpsThroughNeutralAtEquivalence)
{
    // A strong acid as a series without constants and a spectator charge of -1.
    itype = 3;
    nK[1] = 0;
    counter[1] = -1;
    paint();
    const auto curve = linesIn(QColor(1, 1, 1));
    EXPECT_NEAR(pHDown(*yAt(curve, xw(0.5 / 2))), 1.48, 0.05) << "0.05/1.5 M left: pH 1.48";
    const auto neutral = xAt(curve, yh(1 - 7.0 / 14));
    ASSERT_TRUE(neutral.has_value());
    EXPECT_NEAR(2 * fractionAcross(*neutral), 1.0, 0.01);
}

TEST_F(AcidBasePlots, MillilitreAxisOfADiproticAcid)
{
    itype = 3;
    imL = 1;
    nK[1] = 2;
    Ka[1][1] = 1e-3f;
    Ka[2][1] = 1e-7f;
    paint();
    EXPECT_FLOAT_EQ(maxx, 75) << "3 equivalents × 25 mL × 0.1 / 0.1";
    EXPECT_TRUE(drew("mL"));
}

TEST_F(AcidBasePlots, DistributionDuringTitrationHasItsKeyAndScale)
{
    itype = 4;
    paint();
    EXPECT_EQ(ibord, 3) << "the wide right margin is given back";
    EXPECT_TRUE(drew(symbol_alpha + "0"));
    EXPECT_TRUE(drew(symbol_alpha + "1"));
    // The forms cross half-way through the titration.
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(2 * fractionAcross(*cross), 0.5, 0.03);
    EXPECT_TRUE(savePicture("type04_distribution_titration"));
}

TEST_F(AcidBasePlots, StackedTitrationDrawsFifteenConcentrations)
{
    itype = 9;
    paint();
    // 10^((2 - k)/2) mol/L: 3.16 for the first copy down to 10^-6.5 for the fifteenth.
    EXPECT_TRUE(drew("3.16e+0 M"));
    EXPECT_TRUE(drew("1.00e+0 M"));
    EXPECT_TRUE(drew("3.16e-7 M"));
    EXPECT_TRUE(savePicture("type09_stacked_titration"));
}

TEST_F(AcidBasePlots, SplitPlotPutsTheTurnedDiagramLeftOfTheTitration)
{
    itype = 10;
    paint();
    // Frames: the right (titration) half from 588 to 986, the left from 76 to 474.
    const auto frames = linesIn(QColor(1, 1, 1));
    auto hasVertical = [&](double x) {
        for (const QLineF &l : frames) {
            if (std::abs(l.x1() - x) < 0.5 && std::abs(l.x2() - x) < 0.5 &&
                std::abs(std::abs(l.y2() - l.y1()) - 654) < 0.5)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasVertical(588));
    EXPECT_TRUE(hasVertical(986));
    EXPECT_TRUE(hasVertical(76));
    EXPECT_TRUE(hasVertical(474));
    EXPECT_EQ(canvaswidth, 1024) << "the canvas is given back";
    EXPECT_FLOAT_EQ(x0, 0);
    EXPECT_FLOAT_EQ(Module1::y0, 0);
    EXPECT_TRUE(drew("Log C"));
    EXPECT_TRUE(drew(symbol_phi)) << "the titration's x title, whole in its half";
    EXPECT_TRUE(savePicture("type10_split"));
}

TEST_F(AcidBasePlots, SolveCursorMarksTheFoundPH)
{
    itype = 6;
    icursor = 1;
    cursor_pos = "2.88";
    paint();
    EXPECT_TRUE(drew("2.880"));
    bool found = false;
    for (const QLineF &l : linesIn(QColor(1, 1, 1))) {
        if (std::abs(pHAcross(l.x1()) - 2.88) < 0.01 && l.x1() == l.x2())
            found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(savePicture("type06_hydrogen_solve"));

    icursor = 2;
    cursor_pos = " No answer found.";
    paint();
    EXPECT_TRUE(drew(" No answer found."));
}

TEST_F(AcidBasePlots, BufferCapacityPeaksAtPKa)
{
    // A pen of 3 draws curves at 3, the frame at 1.5 and the capacity at 2.
    linethickness = 3;
    itype = 1;
    ibuffercap = 1;
    paint();
    // 2.303 (C/4 + water terms) = 0.0576 at pH 4.74, on a scale of 0.1.
    std::vector<QLineF> capacity;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Line && item.color == QColor(1, 1, 1) && item.penSize == 2)
            capacity.emplace_back(item.rect.topLeft(), item.rect.bottomRight());
    }
    ASSERT_FALSE(capacity.empty());
    double highest = 1;
    double atPH = 0;
    // The acid's own peak; towards pH 14 the hydroxide term rises again.
    for (const QLineF &l : capacity) {
        if (pHAcross(l.x2()) > 3 && pHAcross(l.x2()) < 7 && fractionDown(l.y2()) < highest) {
            highest = fractionDown(l.y2());
            atPH = pHAcross(l.x2());
        }
    }
    EXPECT_NEAR(atPH, pKaAcetic, 0.15);
    EXPECT_NEAR(1 - highest, 0.576, 0.01);
    EXPECT_TRUE(drew("Buffer capacity"));
    EXPECT_TRUE(savePicture("type01_buffer_capacity"));
}

TEST_F(AcidBasePlots, BufferCapacityAlongAMillilitreTitrationUsesTheDilutedAcid)
{
    // Half-way through 25 mL of 0.1 M acid with 0.2 M base (6.25 mL added):
    // the acid is diluted to 0.1 × 25 / 31.25 = 0.08 M, so the peak is
    // 2.303 × 0.08 / 4 = 0.0461 on the 0.1 scale.
    linethickness = 3;
    itype = 3;
    imL = 1;
    B[1] = 0.2f;
    ibuffercap = 1;
    paint();
    double highest = 1;
    for (const Item &item : recorded.items) {
        const double across = fractionAcross(item.rect.right());
        // Before the equivalence point at 12.5 of 25 mL, away from the water terms.
        if (item.kind == Item::Line && item.penSize == 2 && item.color == QColor(1, 1, 1) &&
            across > 0.1 && across < 0.4)
            highest = std::min(highest, fractionDown(item.rect.bottom()));
    }
    EXPECT_NEAR(1 - highest, 0.461, 0.01);
}

TEST_F(AcidBasePlots, IndicatorBandCoversOnePHEitherSideOfItsValue)
{
    itype = 3;
    ind = 1;
    paint();
    bool band = false;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Rect && item.color == QColor(255, 255, 150)) {
            band = true;
            EXPECT_NEAR(pHDown(item.rect.top()), 6, 0.01);
            EXPECT_NEAR(item.rect.height(), (yh(1) - yh(0)) * 2 / 14 + 1, 0.01);
        }
    }
    EXPECT_TRUE(band);
    EXPECT_TRUE(savePicture("type03_indicator"));
}

TEST_F(AcidBasePlots, AnIndicatorBandFarOffTheAxisDrawsOnlyWhatLiesOnIt)
{
    struct Case {
        const char *what;
        float value;
        double top, bottom; // pH of the band's edges on the 0 to 14 axis; none when equal
    };
    const Case cases[] = {
        {"partly above the axis", 14.5f, 14, 13.5},
        {"partly below", -0.25f, 0.75, 0},
        {"just above", 15, 0, 0},
        {"twenty nines", 1e20f, 0, 0},
        {"the lowest int", -2147483648.0f, 0, 0},
        {"beyond the range of numbers", std::numeric_limits<float>::infinity(), 0, 0},
        {"no number", std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        itype = 3;
        ind = 1;
        ndicator[0] = c.value;
        paint();
        expectFiniteGeometry(c.what);
        std::vector<QRectF> band;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Rect && item.color == QColor(255, 255, 150))
                band.push_back(item.rect);
        }
        if (c.top == c.bottom) {
            EXPECT_TRUE(band.empty());
            continue;
        }
        ASSERT_EQ(band.size(), 1u);
        EXPECT_NEAR(pHDown(band[0].top()), c.top, 0.01);
        EXPECT_NEAR(pHDown(band[0].bottom() - 1), c.bottom, 0.01);
    }
    // Painted on a picture too, where a rectangle is counted in whole pixels.
    ndicator[0] = 1e20f;
    EXPECT_TRUE(savePicture("type03_indicator_far_off"));
}

TEST_F(AcidBasePlots, OverlaidSeriesWrapAroundThePalette)
{
    itype = 3;
    no = 20;
    for (int k = 2; k <= 20; ++k)
        aceticAcid(k);
    paint();
    EXPECT_FALSE(linesIn(kolor[(20 - 1) % 16]).empty());
    EXPECT_TRUE(savePicture("type03_twenty_series"));
}

TEST_F(AcidBasePlots, AZeroConcentrationLiesBelowTheLogPlot)
{
    itype = 2;
    C[1] = 0;
    paint();
    EXPECT_TRUE(linesIn(kolor[0]).empty());
    EXPECT_TRUE(linesIn(kolor[1]).empty());
}

TEST_F(AcidBasePlots, AwkwardInputsDrawWithoutNonFiniteLines)
{
    paintEach({
        {"no water product", 2, [] { Kw[1] = 0; }},
        {"no initial volume on the mL axis", 3, [] { imL = 1; mL[1] = 0; }},
        {"huge titrant", 3, [] { B[1] = 1e30f; }},
        {"negative concentration", 4, [] { C[1] = -1; }},
        {"seven constants asked for", 1, [] { nK[1] = 9; }},
        {"buffer capacity with no acid", 2, [] { ibuffercap = 1; C[1] = 0; }},
        {"stacked titration of a strong acid", 9, [] { nK[1] = 0; counter[1] = -1; }},
        {"strong acid with acid and no initial volume on the mL axis", 3,
         [] { imL = 1; mL[1] = 0; nK[1] = 0; counter[1] = -1; ab[1] = -1; }},
        {"split plot on a tiny canvas", 10, [] { canvaswidth = 30; canvasheight = 15; }},
    });
}

TEST_F(AcidBasePlots, ACorrectionMessageWaitsUntilThePaintIsOver)
{
    itype = 1;
    chargeH[1] = 11;
    iDavies[1] = 1;
    paint();
    EXPECT_TRUE(messages.isEmpty()) << "nothing is shown from inside the paint";
    Messages::flush();
    EXPECT_EQ(messages, QStringList{"Ion charges are too large for activity corrections!"});
    EXPECT_EQ(iDavies[1], 0);
}

TEST_F(AcidBasePlots, StrongAnalyteWithItsOwnKindEndsAtThePHOfTheMixture)
{
    // The end pH is that of the mixed solutions: titrant volume per analyte
    // volume r, [H+] or [OH-] = (|counter| C + r B) / (1 + r), Kw = 1e-14.
    struct Case {
        const char *what;
        int titrant;  // 1 base, -1 acid
        int counter;
        float C, B;
        int millilitres;
        double startPH, endPH;
    };
    const Case cases[] = {
        // r = 2 × 0.1 / 0.01 = 20: (0.1 + 0.2) / 21 = 0.014286 M H+.
        {"HCl with dilute HCl", -1, -1, 0.1f, 0.01f, 0, 1.0, 1.8451},
        // 500 mL of titrant on 25 mL: the same r = 20.
        {"HCl with dilute HCl in mL", -1, -1, 0.1f, 0.01f, 1, 1.0, 1.8451},
        // Two H+ a formula: 0.1 M H+, r = 3 × 0.05 / 0.02 = 7.5: 0.25 / 8.5 M.
        {"diprotic strong acid", -1, -2, 0.05f, 0.02f, 0, 1.0, 1.5315},
        // 0.014286 M OH-: pOH 1.8451.
        {"NaOH with dilute NaOH", 1, 1, 0.1f, 0.01f, 0, 13.0, 12.1549},
        {"equal concentrations stay level", -1, -1, 0.1f, 0.1f, 0, 1.0, 1.0},
    };
    for (const Case &c : cases) {
        SetUp();
        itype = 3;
        nK[1] = 0;
        ab[1] = c.titrant;
        counter[1] = c.counter;
        C[1] = c.C;
        B[1] = c.B;
        imL = c.millilitres;
        paint();
        const auto first = std::find_if(recorded.items.begin(), recorded.items.end(),
                                        [](const Item &item) { return item.kind == Item::Line; });
        ASSERT_NE(first, recorded.items.end()) << c.what;
        EXPECT_NEAR(pHDown(first->rect.top()), c.startPH, 0.005) << c.what;
        EXPECT_NEAR(pHDown(first->rect.bottom()), c.endPH, 0.005) << c.what;
        TearDown();
    }
}
