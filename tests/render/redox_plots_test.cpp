// The redox plots as a chemist checks them: where the Nernst equation puts
// the crossings, the Frost diagram's points, the titration's half-way and
// equivalence potentials, and the boundaries of the E vs pH map. Every
// expected value is worked out by hand.
#include "support/plot_fixture.h"

#include "state/module1.h"
#include "render/geometry.h"
#include "support/solid_chains.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

using namespace Module1;

namespace {

class RedoxPlots : public PlotFixture {
protected:
    // Potential (volts) at a canvas y on the current value axis.
    double voltsDown(double y) const { return maxy - fractionDown(y) * (maxy - miny); }
    double voltsAcross(double x) const { return minx + fractionAcross(x) * (maxx - minx); }

    // Series k of a Frost diagram: electrons and E° of each couple from the
    // lowest oxidation state up, and the species that is the free element.
    void frostSeries(int k, std::initializer_list<std::array<float, 2>> couples, int element)
    {
        nK[k] = static_cast<int>(couples.size());
        int j = 0;
        for (const auto &[electrons, E0] : couples) {
            ++j;
            EE[1][j][k] = electrons;
            EE[0][j][k] = E0;
        }
        iel[k] = element;
    }

    // The centres of the Frost diagram's dots, in drawing order.
    std::vector<QPointF> dotCentres() const
    {
        std::vector<QPointF> dots;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::FilledOval)
                dots.push_back(item.rect.center());
        }
        return dots;
    }

    // Fe2+ / Fe3+, E° 0.77 V, one electron, 0.01 mol/L in all.
    void ironCouple()
    {
        nK[1] = 1;
        EE[0][1][1] = 0.77f;
        EE[1][1][1] = 1;
        C[1] = 0.01f;
        pH[1] = 0;
        speciesname[0][1] = "Fe+2";
        speciesname[1][1] = "Fe+3";
    }

    // An E vs pH diagram of iron from -1.5 to 1.5 V: rows read Fe(s) - n e-
    // = Fe(n+), electrons counted negative; Fe2+ at -0.44 V, Fe3+ at -0.0363 V.
    void ironDiagram()
    {
        nK[1] = 2;
        EH[0][1][1] = -0.44f;
        EH[1][1][1] = -2;
        EH[0][2][1] = -0.0363f;
        EH[1][2][1] = -3;
        maxy = 1.5f;
        miny = -1.5f;
    }

    // Sn2+ (0.139 V, two electrons) in the flask titrated with Fe3+ (0.732 V, one electron).
    void tinWithIron()
    {
        nK[1] = 1;
        nK2[1] = 1;
        ER[0][1][1] = 0.139f;
        ER[1][1][1] = 2;
        ER[0][4][1] = 0.732f;
        ER[1][4][1] = 1;
        C[1] = 0.1f;
        B[1] = 0.1f;
        mL[1] = 50;
        ior[1] = 0;
        ref[1] = 0;
        pH[1] = 0;
    }
};

} // namespace

TEST_F(RedoxPlots, OneElectronFractionsAreHalfAtTheStandardPotential)
{
    itype = 31;
    margin = 4;
    ironCouple();
    paint();
    EXPECT_FLOAT_EQ(minx, 0);
    EXPECT_FLOAT_EQ(maxx, 2);
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(voltsAcross(*cross), 0.77, 0.005);
    EXPECT_NEAR(fractionDown(*yAt(linesIn(kolor[0]), *cross)), 0.5, 0.01);
    EXPECT_TRUE(drew("Fe+2") || drew("Fe"));
    EXPECT_TRUE(savePicture("type31_redox_distribution"));
}

TEST_F(RedoxPlots, LogConcentrationCrossesAtHalfTheTotal)
{
    itype = 32;
    margin = 4;
    ironCouple();
    paint();
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(voltsAcross(*cross), 0.77, 0.005);
    // log 0.005 = -2.301 on 9 decades.
    EXPECT_NEAR(9 * fractionDown(*yAt(linesIn(kolor[0]), *cross)), 2.301, 0.02);
    EXPECT_TRUE(savePicture("type32_redox_log_concentration"));
}

// The solid's line runs along log c = 0 up to its limit, where all that
// dissolves from it reaches C; below it every dissolved species follows the
// solid's equilibrium, above it its fraction of C. The copper chain's Cu+
// is unstable: Cu+2 takes the solid at 0.307 V, long before Cu+ would.
TEST_F(RedoxPlots, SolidHoldsEveryDissolvedSpeciesBelowItsLimit)
{
    const char *pictures[] = {"type32_redox_with_solid", "type32_redox_copper_under_unstable_ion",
                              "type32_redox_selenium_at_pH_2"};
    for (const int type : {32, 38}) {
        int picture = 0;
        for (const SolidChains::Chain &chain : SolidChains::chains) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << chain.name);
            itype = type;
            margin = 4;
            cursor_pos = QString::number(chain.points[1].E);
            nK[1] = 2;
            iMs[1] = 1;
            pH[1] = chain.pH;
            C[1] = chain.C;
            for (int row = 1; row <= 2; ++row) {
                const SolidChains::Couple &c = chain.couples[row - 1];
                EE[0][row][1] = c.E0;
                EE[1][row][1] = c.electrons;
                EE[2][row][1] = c.protons;
            }
            paint();
            const std::vector<QLineF> solid = linesIn(kolor[0]);
            ASSERT_EQ(solid.size(), 1u);
            EXPECT_NEAR(fractionDown(solid[0].y2()), 0, 1e-9);
            EXPECT_NEAR(voltsAcross(solid[0].x2()), chain.limit, 0.002);
            // A curve on the plot at the left edge starts there, the point
            // at minx joined to itself, whether the solid holds it or not.
            for (int i = 1; i <= 2; ++i) {
                const std::vector<QLineF> curve = linesIn(kolor[i]);
                if (!curve.empty() && std::abs(curve.front().x1() - xAcross(0)) < 0.01) {
                    EXPECT_EQ(curve.front().p1(), curve.front().p2()) << "species " << i;
                }
            }
            for (const SolidChains::Point &point : chain.points) {
                for (int i = 0; i <= 1; ++i) {
                    if (point.logC[i] < -9)
                        continue;
                    const auto y = yAt(linesIn(kolor[1 + i]), xAcross((point.E - minx) / (maxx - minx)));
                    ASSERT_TRUE(y.has_value()) << "E " << point.E << ", species " << i + 1;
                    EXPECT_NEAR(-9 * fractionDown(*y), point.logC[i], 0.01)
                        << "E " << point.E << ", species " << i + 1;
                }
            }
            if (type == 32) {
                EXPECT_TRUE(savePicture(pictures[picture++]));
            }
        }
    }
}

// Manganese, from Mn(s) up to MnO4-: the solid's line runs along the top
// from the left edge to where Mn(s) | Mn2+ (E° -1.182 V, two electrons)
// stops being stable, E° + 0.02958 (log C - m pH) for m protons. The axis
// spans -2 to 2 V. Each case puts that limit off the axis: C 1e-40 at
// -2.365 V; 50 protons at pH 7 at -11.5 V; -50 protons at pH 7 at 9.17 V,
// where the line ran on over the key.
TEST_F(RedoxPlots, ASolidsLineStaysWithinTheFrame)
{
    struct Couple {
        float electrons, protons, E0;
    };
    const Couple manganese[] = {{2, 0, -1.182f}, {1, 0, 1.56f}, {1, 4, 0.90f}, {2, 4, 2.258f}, {1, 0, 0.56f}};
    const auto manganeseSeries = [&manganese] {
        nK[1] = 5;
        iMs[1] = 1;
        C[1] = 0.1f;
        pH[1] = 0;
        for (int j = 1; j <= 5; ++j) {
            EE[1][j][1] = manganese[j - 1].electrons;
            EE[2][j][1] = manganese[j - 1].protons;
            EE[0][j][1] = manganese[j - 1].E0;
        }
    };
    struct Case {
        const char *what;
        float C, protons, pH;
    };
    const Case cases[] = {
        {"C 1e-40", 1e-40f, 0, 0},
        {"50 protons at pH 7", 0.1f, 50, 7},
        {"-50 protons at pH 7", 0.1f, -50, 7},
    };
    for (const int type : {32, 38}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << c.what);
            itype = type;
            margin = 4;
            manganeseSeries();
            C[1] = c.C;
            EE[2][1][1] = c.protons;
            pH[1] = c.pH;
            paint();
            EXPECT_FLOAT_EQ(minx, -2);
            EXPECT_FLOAT_EQ(maxx, 2);
            for (const Item &item : recorded.items) {
                if (item.kind != Item::Line)
                    continue;
                for (const double x : {item.rect.left(), item.rect.right()}) {
                    EXPECT_GE(x, xAcross(0) - 0.01);
                    EXPECT_LE(x, xAcross(1) + 0.01);
                }
            }
        }
    }
    EXPECT_TRUE(savePicture("type38_solid_limit_past_the_axis"));
}

// A chain of one solid has no dissolved species: neither plot draws a
// curve for the species slots after it, whatever their colours.
TEST_F(RedoxPlots, LoneSolidDrawsNoDissolvedCurve)
{
    for (const int type : {31, 32}) {
        itype = type;
        margin = 4;
        nK[1] = 0;
        iMs[1] = 1;
        speciesname[0][1] = "Fe(s)";
        C[1] = 0.1f;
        paint();
        for (int s = 1; s <= 8; ++s)
            EXPECT_TRUE(linesIn(kolor[s]).empty()) << type << " species " << s;
        EXPECT_TRUE(drew("Fe(s)")) << type;
    }
}

TEST_F(RedoxPlots, FrostDiagramOfIron)
{
    itype = 35;
    margin = 5;
    nK[1] = 2;
    EE[0][1][1] = -0.44f;
    EE[1][1][1] = 2;
    EE[0][2][1] = 0.77f;
    EE[1][2][1] = 1;
    iel[1] = 0;
    paint();
    EXPECT_FLOAT_EQ(minx, 0);
    EXPECT_FLOAT_EQ(maxx, 3);
    EXPECT_FLOAT_EQ(miny, -2);
    EXPECT_FLOAT_EQ(maxy, 1);
    const std::vector<QPointF> dots = dotCentres();
    ASSERT_EQ(dots.size(), 3u);
    const double expected[3][2] = {{0, 0}, {2, -0.88}, {3, -0.11}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(3 * fractionAcross(dots[i].x()), expected[i][0], 1e-4) << i;
        EXPECT_NEAR(voltsDown(dots[i].y()), expected[i][1], 1e-4) << i;
    }
    EXPECT_TRUE(drew("-.880"));
    EXPECT_TRUE(savePicture("type35_frost"));
}

TEST_F(RedoxPlots, FrostElementInTheMiddleAndBeyondTheLastSpecies)
{
    itype = 35;
    nK[1] = 2;
    EE[0][1][1] = 0.5f;
    EE[1][1][1] = 1;
    EE[0][2][1] = 1.0f;
    EE[1][2][1] = 2;
    iel[1] = 1;
    paint();
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_FLOAT_EQ(maxx, 2);
    EXPECT_FLOAT_EQ(miny, -1);
    EXPECT_FLOAT_EQ(maxy, 3);

    iel[1] = 7; // beyond the last species: taken as the last species
    paint();
    EXPECT_FLOAT_EQ(minx, -3);
    EXPECT_FLOAT_EQ(maxx, 0);
}

TEST_F(RedoxPlots, FrostOverlayOffsetsEachSeriesByItsOwnElectrons)
{
    // Series 1: 1 then 2 electrons, element species 1: from -1 to +2.
    // Series 2 with its own counts, element species 1 as well: from minus its
    // first count to its second. The range runs from the lowest oxidation
    // state of any series to the highest.
    struct Case {
        float first, second; // electrons of series 2's two couples
        float minx, maxx;
    };
    const Case cases[] = {{2, 1, -2, 2}, {1, 1, -1, 2}, {3, 1, -3, 2}};
    for (const Case &c : cases) {
        itype = 35;
        no = 2;
        for (int k = 1; k <= 2; ++k) {
            nK[k] = 2;
            EE[0][1][k] = 0.5f;
            EE[0][2][k] = 1.0f;
            iel[k] = 1;
        }
        EE[1][1][1] = 1;
        EE[1][2][1] = 2;
        EE[1][1][2] = c.first;
        EE[1][2][2] = c.second;
        paint();
        EXPECT_FLOAT_EQ(minx, c.minx) << c.first;
        EXPECT_FLOAT_EQ(maxx, c.maxx) << c.first;
    }
}

// Chlorine with its element in the middle of the chain, overlaid by iron with
// the element first: each element sits at (0, 0), every other species at
// its own oxidation state and nE° summed from its own element.
TEST_F(RedoxPlots, FrostOverlayOfTwoElementsPlacesEachByItsOwnElement)
{
    itype = 35;
    margin = 5;
    no = 2;
    // Cl-, Cl2, HOCl, ClO2-, ClO2, ClO3-, ClO4-; Cl2 is species 1.
    frostSeries(1, {{1, 1.396f}, {1, 1.630f}, {2, 1.674f}, {1, 1.068f}, {1, 1.130f}, {2, 1.226f}}, 1);
    // Fe(s), Fe+2, Fe+3; Fe(s) is species 0.
    frostSeries(2, {{2, -0.44f}, {1, 0.771f}}, 0);
    paint();
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_FLOAT_EQ(maxx, 7);
    const std::vector<QPointF> dots = dotCentres();
    ASSERT_EQ(dots.size(), 10u);
    struct Dot {
        const char *species;
        int drawn; // dots are drawn series by series, species by species
        double state, nE;
    };
    const Dot expected[] = {
        {"Cl-", 0, -1, -1.396},  {"Cl2", 1, 0, 0},     {"HOCl", 2, 1, 1.630}, {"ClO2-", 3, 3, 4.978},
        {"ClO4-", 6, 7, 9.628},  {"Fe(s)", 7, 0, 0},   {"Fe+2", 8, 2, -0.880}, {"Fe+3", 9, 3, -0.109},
    };
    for (const Dot &dot : expected) {
        EXPECT_NEAR(voltsAcross(dots[dot.drawn].x()), dot.state, 1e-4) << dot.species;
        EXPECT_NEAR(voltsDown(dots[dot.drawn].y()), dot.nE, 1e-4) << dot.species;
    }
    EXPECT_TRUE(savePicture("type35_frost_overlay"));
}

// Away from pH 0 a couple's volt-equivalent nE = nE° - 0.05916 m pH: the
// protons move it by 0.05916 V per pH unit each, whatever its electrons.
// Mn+2 up to MnO2 (1.23 V, 2 e-, 4 H+) and MnO4- (1.70 V, 3 e-, 4 H+) at pH 2.
TEST_F(RedoxPlots, FrostCorrectsEachCoupleForItsProtonsAtThePH)
{
    itype = 35;
    frostSeries(1, {{2, 1.23f}, {3, 1.70f}}, 0);
    EE[2][1][1] = 4;
    EE[2][2][1] = 4;
    pH[1] = 2;
    paint();
    const std::vector<QPointF> dots = dotCentres();
    ASSERT_EQ(dots.size(), 3u);
    const double protonShift = 0.05916 * 4 * 2;
    const double expected[3] = {0, 2 * 1.23 - protonShift, 2 * 1.23 + 3 * 1.70 - 2 * protonShift};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(voltsDown(dots[i].y()), expected[i], 1e-3) << i;
}

TEST_F(RedoxPlots, TitrationPassesHalfwayAndEquivalencePotentials)
{
    itype = 33;
    tinWithIron();
    paint();
    EXPECT_FLOAT_EQ(maxx, 2);
    EXPECT_FLOAT_EQ(miny, 0);
    EXPECT_FLOAT_EQ(maxy, 1);
    const auto curve = linesIn(QColor(1, 1, 1));
    // Half-way the tin couple is half oxidised: E = 0.139 V.
    EXPECT_NEAR(voltsDown(*yAt(curve, xw(0.5 / 2))), 0.139, 0.005);
    // Equivalence: E = (2 × 0.139 + 1 × 0.732) / 3 = 0.3367 V.
    EXPECT_NEAR(voltsDown(*yAt(curve, xw(1.0 / 2))), 0.3367, 0.02);
    // One equivalent past: the iron couple half reduced, E = 0.732 V.
    EXPECT_NEAR(voltsDown(*yAt(curve, xw(1.98 / 2))), 0.732, 0.03);
    EXPECT_TRUE(savePicture("type33_redox_titration"));
}

TEST_F(RedoxPlots, MillilitreRangesFollowTheFlask)
{
    itype = 33;
    tinWithIron();
    imL = 1;
    paint();
    EXPECT_FLOAT_EQ(maxx, 200) << "100 mL to the first equivalence, one more equivalent shown";
    ior[1] = 1;
    paint();
    EXPECT_FLOAT_EQ(maxx, 50);
}

TEST_F(RedoxPlots, AReferenceElectrodeLowersTheCurve)
{
    itype = 33;
    tinWithIron();
    ref[1] = 0.25f;
    paint();
    EXPECT_FLOAT_EQ(miny, -0.5f);
    EXPECT_FLOAT_EQ(maxy, 1);
    EXPECT_NEAR(voltsDown(*yAt(linesIn(QColor(1, 1, 1)), xw(0.5 / 2))), 0.139 - 0.25, 0.005);
}

TEST_F(RedoxPlots, DistributionDuringTitrationAndStackedTitration)
{
    itype = 34;
    tinWithIron();
    paint();
    EXPECT_FALSE(linesIn(kolor[2]).empty()) << "the oxidant's first species follows the reductant's";
    EXPECT_TRUE(savePicture("type34_redox_distribution_titration"));

    itype = 40;
    ER[2][1][1] = 4; // a proton-dependent reductant couple
    pH[1] = 3;
    C[2] = 0.5f;
    paint();
    // Nine curves at pH 0 to 8, drawn from copies: the series stay as they were.
    EXPECT_TRUE(drew("pH = .00"));
    EXPECT_TRUE(drew("pH = 8.00"));
    EXPECT_FALSE(linesIn(kolor[8]).empty());
    EXPECT_EQ(no, 1);
    EXPECT_FLOAT_EQ(pH[1], 3);
    EXPECT_FLOAT_EQ(pH[9], 0);
    EXPECT_FLOAT_EQ(C[2], 0.5f);
    EXPECT_EQ(nK[2], 0);
    EXPECT_TRUE(savePicture("type40_stacked_redox_titration"));
}

TEST_F(RedoxPlots, EveryStackedCurveLeavesOutTheSolidOfSeriesOne)
{
    // Fe(s) -> Fe2+ -> Fe3+ titrated with Ce4+, no protons: the nine curves
    // are one curve, the solid left out of each.
    itype = 40;
    nK[1] = 2;
    nK2[1] = 1;
    iMs[1] = 1;
    ER[0][1][1] = -0.44f;
    ER[1][1][1] = 2;
    ER[0][2][1] = 0.77f;
    ER[1][2][1] = 1;
    ER[0][4][1] = 1.44f;
    ER[1][4][1] = 1;
    C[1] = B[1] = 0.1f;
    paint();
    const auto first = yAt(linesIn(kolor[0]), xw(0.25f));
    ASSERT_TRUE(first.has_value());
    for (int k = 2; k <= 9; ++k) {
        const auto other = yAt(linesIn(kolor[k - 1]), xw(0.25f));
        ASSERT_TRUE(other.has_value()) << k;
        EXPECT_NEAR(*other, *first, 0.5) << k;
    }
    EXPECT_EQ(iMs[2], 0);
}

TEST_F(RedoxPlots, PourbaixBoundariesAndWaterLines)
{
    // Fe2+ (-0.44 V) and Fe3+ (-0.0363 V) are equal where
    // 2(E + 0.44) = 3(E + 0.0363), at E = 0.771 V.
    itype = 39;
    margin = 5;
    ironDiagram();
    speciesname[8][1] = "H+";
    paint();
    double boundary = 0;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Rect && item.color == kolor[2] && item.rect.left() < xw(0.1))
            boundary = voltsDown(item.rect.bottom());
    }
    EXPECT_NEAR(boundary, 0.771, 0.03);
    auto hasLine = [&](double E0, double E14) {
        for (const QLineF &l : linesIn(QColor(1, 1, 1))) {
            if (std::abs(voltsDown(l.y1()) - E0) < 1e-3 && std::abs(voltsDown(l.y2()) - E14) < 1e-3)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasLine(0, -0.05916 * 14));
    EXPECT_TRUE(hasLine(1.229, 1.229 - 0.05916 * 14));
    EXPECT_TRUE(drew("pH"));
    EXPECT_TRUE(savePicture("type39_pourbaix"));
}

// A key names each species in the colour it is drawn in, also past a
// species left without a name: the Frost diagram's dots and the E vs pH
// map's fields take the colour of the species' place in the series. Iron:
// Fe(s) - 2 e- = Fe2+ at -0.44 V and Fe2+ - e- = Fe3+ at 0.77 V (Frost),
// Fe(s) - 2 e- = Fe2+ at -0.44 V and Fe(s) - 3 e- = Fe3+ at -0.0363 V
// (E vs pH), with Fe2+ unnamed.
TEST_F(RedoxPlots, AKeyNameTakesTheColourItsSpeciesIsDrawnIn)
{
    struct Case {
        const char *what;
        int type;
        std::function<void()> series;
    };
    const Case cases[] = {
        {"Frost", 35, [this] { frostSeries(1, {{2, -0.44f}, {1, 0.77f}}, 0); }},
        {"E vs pH", 39, [this] { ironDiagram(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        itype = c.type;
        margin = 5;
        c.series();
        speciesname[0][1] = "Fe(s)";
        speciesname[1][1] = "";
        speciesname[2][1] = "Fe+3";
        paint();
        // The Frost diagram writes each dot's value in its colour after the key.
        EXPECT_TRUE(textIn(kolor[0]).startsWith("Fe(s)")) << textIn(kolor[0]).toStdString();
        EXPECT_TRUE(textIn(kolor[2]).startsWith("Fe+3")) << textIn(kolor[2]).toStdString();
        TearDown();
    }
}

TEST_F(RedoxPlots, AwkwardInputsDrawWithoutNonFiniteLinesOrHanging)
{
    paintEach({
        {"range of zero width", 31, [] { nK[1] = 1; EE[0][1][1] = 0.5f; EE[1][1][1] = 1; }},
        {"no couples at all", 32, [] { nK[1] = 0; C[1] = 0.1f; }},
        {"solid with no electrons", 32, [] { nK[1] = 1; iMs[1] = 1; C[1] = 0.1f; }},
        {"more couples than fractions", 31, [] { nK[1] = 9; for (int j = 1; j <= 9; ++j) EE[1][j][1] = 1; }},
        {"huge Nernst factors", 31, [] { nK[1] = 2; EE[1][1][1] = 6; EE[0][1][1] = -30; EE[1][2][1] = 6; EE[0][2][1] = 30; }},
        {"reversed E vs pH range", 39, [] { nK[1] = 1; EH[1][1][1] = 2; maxy = -1; miny = 1; }},
        {"E vs pH range too wide", 39, [] { nK[1] = 1; maxy = 1000; miny = -1000; }},
        {"titration with zero electrons", 33, [] { nK[1] = 1; nK2[1] = 1; C[1] = B[1] = 0.1f; }},
        {"titration without concentrations", 33, [] { imL = 1; nK[1] = 1; nK2[1] = 1; ER[1][1][1] = 1; ER[1][4][1] = 1; }},
        {"Frost element far beyond", 35, [] { nK[1] = 1; EE[1][1][1] = 1; iel[1] = 50; }},
        {"Frost potential beyond the range of numbers", 35,
         [] { nK[1] = 2; EE[1][1][1] = 1; EE[1][2][1] = 1; EE[0][2][1] = std::numeric_limits<float>::infinity(); }},
        {"Frost products beyond the range of numbers", 35,
         [] { nK[1] = 1; EE[1][1][1] = 1e38f; EE[0][1][1] = 1e38f; }},
    });
}

// A potential or pH far beyond any couple once drew millions of steps, or
// looped without end where the count of steps overflowed. The axis reaches
// no further than 50 V either side of 0, with steps of 1/200 V on the
// potential plots (1/300 V on the titrations) at the default resolution:
// at most 101 V × 300 steps for each of at most nine curves, 272 709
// segments, whatever the value.
TEST_F(RedoxPlots, PotentialsAndPHFarBeyondAnyCoupleDrawABoundedCurve)
{
    constexpr float huge = 1e30f;
    const auto bounded = [this](const char *what) {
        for (float end : {minx, maxx, miny, maxy})
            EXPECT_LE(std::abs(end), 50.5f) << what;
        long lines = 0;
        for (const Item &item : recorded.items)
            lines += item.kind == Item::Line ? 1 : 0;
        EXPECT_LE(lines, 272709 + 1000) << what << ": one step per segment, and the frame";
    };
    paintEach({
        {"last E° of 2000 V", 31, [] { EE[0][1][1] = 2000; }},
        {"last E° of 1e5 V", 31, [] { EE[0][1][1] = 1e5f; }},
        {"first E° of -1e5 V", 32, [] { EE[0][1][1] = -1e5f; }},
        {"E° of 1e30 V", 37, [] { EE[0][1][1] = huge; }},
        {"E° of -2147483648 V", 38, [] { EE[0][1][1] = -2147483648.0f; }},
    }, [this] { ironCouple(); }, bounded);
    paintEach({
        {"reference of 1e4 V", 33, [] { ref[1] = 1e4f; }},
        {"reference of 1e5 V", 34, [] { ref[1] = 1e5f; }},
        {"reference of 1e30 V", 33, [] { ref[1] = huge; }},
        {"reference of -2147483648 V", 33, [] { ref[1] = -2147483648.0f; }},
        {"reference beyond the range of numbers", 33, [] { ref[1] = std::numeric_limits<float>::infinity(); }},
        {"reference at no number", 33, [] { ref[1] = std::numeric_limits<float>::quiet_NaN(); }},
        {"oxidant's E° of 1e5 V", 34, [] { ER[0][4][1] = 1e5f; }},
        {"oxidant's E° of twenty nines", 40, [] { ER[0][4][1] = 1e20f; }},
        {"pH of 1e5 with protons", 33, [] { ER[2][1][1] = 4; pH[1] = 1e5f; }},
    }, [this] { tinWithIron(); }, bounded);
}
