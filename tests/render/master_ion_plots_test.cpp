// The master-ion and precipitation plots as a chemist checks them: the
// silver chloride system against pCl, where its species cross and where its
// straight log-concentration lines run, and the free ions of a silver
// chloride titration. Every expected value is worked out by hand from Ksp
// and the formation constants.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "state/module1.h"
#include "render/geometry.h"

#include <cmath>
#include <functional>

using namespace Module1;
using namespace Examples;

namespace {

class MasterIonPlots : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        margin = 5;
        silverOverChloride(1);
    }

    // The silver chloride titration: 25 mL of 0.1 mol/L Ag+ with 0.1 mol/L Cl-.
    void silverTitration()
    {
        margin = 3;
        Ks[1][1][1] = static_cast<float>(Ksp);
        C[1] = 0.1f;
        B[1] = 0.1f;
        mL[1] = 25;
        ititrant = 1;
        ianalyte = 1;
    }

    double valueAcross(double x) const { return minx + (double(maxx) - minx) * fractionAcross(x); }
    double decadesDown(double y) const { return maxy * fractionDown(y); }
    double pDown(double y) const { return maxy * (1 - fractionDown(y)); }
    std::optional<double> pAt(const std::vector<QLineF> &curve, double phi) const
    {
        const auto y = yAt(curve, xAcross(phi / maxx));
        return y ? std::optional<double>(pDown(*y)) : std::nullopt;
    }

    // The straight line drawn in a colour, ends as (pX, decades down).
    std::optional<QLineF> lineIn(const QColor &color) const
    {
        const auto lines = linesIn(color);
        if (lines.size() != 1)
            return std::nullopt;
        return QLineF(valueAcross(lines[0].x1()), decadesDown(lines[0].y1()),
                      valueAcross(lines[0].x2()), decadesDown(lines[0].y2()));
    }

    // Whether a text was drawn in a colour near canvas y.
    bool textAt(const QString &text, const QColor &color, double y) const
    {
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Text && item.text == text && item.color == color &&
                std::abs(item.rect.top() - y) < 0.5)
                return true;
        }
        return false;
    }

    const QColor ink{1, 1, 1};
    const QColor blue{0, 0, 255};
};

} // namespace

TEST_F(MasterIonPlots, SilverSpeciesCrossWhereTheirRatioIsOne)
{
    itype = 21;
    paint();
    // [AgCl]/[Ag+] = β1 [Cl-]: equal at pCl 3.31; [AgCl2-]/[AgCl] = (β2/β1) [Cl-]:
    // equal at pCl 1.94.
    const auto freeAndNeutral = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    const auto neutralAndAnion = crossing(linesIn(kolor[1]), linesIn(kolor[2]));
    ASSERT_TRUE(freeAndNeutral && neutralAndAnion);
    EXPECT_NEAR(valueAcross(*freeAndNeutral), logBeta1, 0.03);
    EXPECT_NEAR(valueAcross(*neutralAndAnion), logBeta2 - logBeta1, 0.03);
    // At pCl 3.31 AgCl2- is 10^(1.94 - 3.31) of AgCl: the two share 1/2.043 each.
    EXPECT_NEAR(1 - fractionDown(*yAt(linesIn(kolor[0]), *freeAndNeutral)), 1 / 2.0427, 0.005);
    EXPECT_FLOAT_EQ(maxx, 14);
    EXPECT_TRUE(drew("pCl"));
    EXPECT_TRUE(drew("Fraction"));
    EXPECT_TRUE(drew("AgCl"));
    EXPECT_EQ(ibord, 3) << "the wide legend margin is given back";
    EXPECT_TRUE(savePicture("type21_distribution"));
}

TEST_F(MasterIonPlots, SolubilityLinesRunStraightBetweenTheEdgesTheyCross)
{
    itype = 22;
    paint();
    EXPECT_FLOAT_EQ(maxy, 9);
    // log[Ag+] = -9.745 + pCl: from the bottom edge at pCl 0.745 to the top at 9.745.
    const auto silver = lineIn(kolor[0]);
    ASSERT_TRUE(silver.has_value());
    EXPECT_NEAR(silver->x1(), pKsp - 9, 0.01);
    EXPECT_NEAR(silver->y1(), 9, 0.01);
    EXPECT_NEAR(silver->x2(), pKsp, 0.01);
    EXPECT_NEAR(silver->y2(), 0, 0.01);
    // log[AgCl] = -9.745 + 3.31 = -6.435 at every pCl.
    const auto neutral = lineIn(kolor[1]);
    ASSERT_TRUE(neutral.has_value());
    EXPECT_NEAR(neutral->y1(), pKsp - logBeta1, 0.01);
    EXPECT_NEAR(neutral->y2(), pKsp - logBeta1, 0.01);
    // log[AgCl2-] = -4.495 - pCl meets log[Ag+] where 2 pCl = log β2: at
    // pCl 2.625, log C -7.12.
    const auto anion = lineIn(kolor[2]);
    ASSERT_TRUE(anion.has_value());
    QPointF cross;
    ASSERT_EQ(silver->intersects(*anion, &cross), QLineF::BoundedIntersection);
    EXPECT_NEAR(cross.x(), logBeta2 / 2, 0.01);
    EXPECT_NEAR(cross.y(), pKsp - logBeta2 / 2, 0.01);
    // log[Cl-] = -pCl, the master ion's own line, to the bottom edge at pCl 9.
    const auto chloride = linesIn(ink);
    ASSERT_FALSE(chloride.empty());
    EXPECT_NEAR(valueAcross(chloride[0].x2()), 9, 0.01);
    EXPECT_NEAR(decadesDown(chloride[0].y2()), 9, 0.01);
    EXPECT_TRUE(savePicture("type22_log_concentration"));
}

TEST_F(MasterIonPlots, LogViewLegendStartsWithTheMasterIon)
{
    itype = 22;
    paint();
    const double h = 1.2 * textfontsize;
    // Row 0 the master ion in ink, then the species 1.5 lines apart.
    EXPECT_TRUE(textAt("Cl", ink, yh(0) + h));
    EXPECT_TRUE(textAt("Ag", kolor[0], yh(0) + h * 2.5));
    EXPECT_TRUE(textAt("AgCl", kolor[1], yh(0) + h * 4));
    EXPECT_TRUE(drew("Log C"));
    EXPECT_TRUE(drew("pCl"));
}

TEST_F(MasterIonPlots, AmmoniaHeldConstantLiftsTheAmmineAboveFreeSilver)
{
    // Ag(NH3)2+ = Ksp β2' [NH3]² / [Cl-] with log β2' = 7.23 and [NH3] held
    // at 0.01 mol/L: 7.23 - 4 = 3.23 decades above Ag+ at every pCl.
    nK[1] = 3;
    masterIonSpecies(3, 1, "Ag(NH3)2+", Ksp * std::pow(10.0, 7.23), -1, 2);
    constantspeciesvalue[1] = 0.01f;
    constantspeciesname[1] = "NH3";
    itype = 22;
    paint();
    const auto silver = linesIn(kolor[0]);
    const auto ammine = linesIn(kolor[3]);
    ASSERT_FALSE(silver.empty() || ammine.empty());
    const double at = xAcross(5 / 14.0);
    EXPECT_NEAR(decadesDown(*yAt(silver, at)) - decadesDown(*yAt(ammine, at)), 3.23, 0.01);
    // The held level itself, log 0.01 = -2, across the plot in the next colour.
    const auto level = lineIn(kolor[4]);
    ASSERT_TRUE(level.has_value());
    EXPECT_NEAR(level->y1(), 2, 0.01);
    EXPECT_NEAR(level->y2(), 2, 0.01);
    const double h = 1.2 * textfontsize;
    EXPECT_TRUE(textAt("NH", kolor[4], yh(0) + h * (1.5 * 5 + 1))) << "after the four species";
    EXPECT_TRUE(savePicture("type22_constant_species"));
}

TEST_F(MasterIonPlots, TitleNamesTheMasterIonOfTheSeriesShown)
{
    // Under activity corrections the same name is written as -log[name].
    struct Case {
        QString formula;
        QString title;
        QString corrected;
    };
    const Case cases[] = {{"Cl-", "pCl", "log[Cl]"}, {"H+", "pH", "log[H+]"}, {"", "pX", "log[X]"},
                          {"SO4-2", "pSO4", "log[SO4]"}, {"Ag", "pAg", "log[Ag]"}};
    itype = 21;
    for (const Case &c : cases) {
        masterion[1] = c.formula;
        iDavies[1] = 0;
        paint();
        EXPECT_TRUE(drew(c.title)) << c.formula.toStdString();
        iDavies[1] = 1;
        paint();
        EXPECT_TRUE(drew(symbol_minus + c.corrected)) << c.formula.toStdString();
        EXPECT_FALSE(drew(c.title)) << c.formula.toStdString();
    }
}

TEST_F(MasterIonPlots, ScaleToggleStartsAtPXMinusOneAndShowsFiveDecades)
{
    iscale = 1;
    itype = 21;
    paint();
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_NEAR(valueAcross(*crossing(linesIn(kolor[0]), linesIn(kolor[1]))), logBeta1, 0.03);
    itype = 22;
    paint();
    EXPECT_FLOAT_EQ(maxy, 5);
    const auto silver = lineIn(kolor[0]);
    ASSERT_TRUE(silver.has_value());
    EXPECT_NEAR(silver->x1(), pKsp - 5, 0.01) << "meets the bottom edge at log C -5";
}

TEST_F(MasterIonPlots, PrecipitationTitrationMeetsAtHalfPKspAtEquivalence)
{
    itype = 23;
    silverTitration();
    paint();
    EXPECT_FLOAT_EQ(maxx, 2);
    EXPECT_FLOAT_EQ(maxy, 10) << "pKsp 9.74 raised to a whole number";
    const auto titrant = linesIn(ink);
    const auto analyte = linesIn(blue);
    // Equivalence: [Ag+] = [Cl-] = sqrt(Ksp), pAg = pCl = 4.872.
    EXPECT_NEAR(*pAt(titrant, 1.0), pKsp / 2, 0.03);
    EXPECT_NEAR(-*pAt(analyte, 1.0), -pKsp / 2, 0.03);
    // φ = 0.5: 0.05 of 0.1 mol left in 1.5 volumes, [Ag+] = 0.0333: pAg 1.477, pCl 8.268.
    EXPECT_NEAR(*pAt(analyte, 0.5), 1.477, 0.02);
    EXPECT_NEAR(*pAt(titrant, 0.5), pKsp - 1.477, 0.02);
    // φ = 1.5: 0.05 mol excess chloride in 2.5 volumes, [Cl-] = 0.02: pCl 1.699, pAg 8.046.
    EXPECT_NEAR(*pAt(titrant, 1.5), 1.699, 0.02);
    EXPECT_NEAR(*pAt(analyte, 1.5), pKsp - 1.699, 0.02);
    EXPECT_TRUE(drew("pTitrant"));
    EXPECT_TRUE(drew("pAnalyte"));
    EXPECT_TRUE(savePicture("type23_precipitation_titration"));
}

TEST_F(MasterIonPlots, PrecipitationOnTheMillilitreAxis)
{
    // 50 mL of 0.1 mol/L titrated with 0.1 mol/L: equivalence at 50 mL of 100.
    itype = 23;
    silverTitration();
    mL[1] = 50;
    imL = 1;
    paint();
    EXPECT_FLOAT_EQ(maxx, 100);
    EXPECT_NEAR(*pAt(linesIn(ink), 50), pKsp / 2, 0.03);
    EXPECT_TRUE(drew("mL"));
}

TEST_F(MasterIonPlots, PrecipitationWithAFarMoreDiluteTitrantIsDrawnOverTheWholeRange)
{
    // φ C/B volumes of titrant per volume of analyte: the totals are
    // C/(1 + φ C/B) and B (φ C/B)/(1 + φ C/B). Their product below Ksp
    // leaves all the silver free; above it [Ag+] - [X] = the difference of
    // the totals with [Ag+][X] = Ksp.
    struct Row {
        double C, B, Ksp, phi, pAg;
    };
    const Row rows[] = {
        // 0.01 M Ag+ with 1e-5 M Cl-, Ksp 1.8e-10. At φ 0.5 the totals are
        // 1.996e-5 and 0.998e-5: [Ag+] - [Cl-] = 0.998e-5, [Ag+] = 1.932e-5.
        {0.01, 1e-5, 1.8e-10, 0.5, 4.714},
        // 9.990e-6 of each, product 0.998e-10 below Ksp: nothing comes down.
        {0.01, 1e-5, 1.8e-10, 1.0, 5.000},
        // 0.01 / 1901 = 5.260e-6 silver, product 5.3e-11: nothing comes down.
        {0.01, 1e-5, 1.8e-10, 1.9, 5.279},
        // 0.1 M with 1e-4 M, Ksp 1e-6: the salt never comes down past φ 0.5;
        // [Ag+] = 0.1 / 501, 0.1 / 1001 and 0.1 / 1901.
        {0.1, 1e-4, 1e-6, 0.5, 3.700},
        {0.1, 1e-4, 1e-6, 1.0, 4.000},
        {0.1, 1e-4, 1e-6, 1.9, 4.279},
    };
    itype = 23;
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "C " << row.C << ", B " << row.B << ", Ksp " << row.Ksp << ", phi "
                                        << row.phi);
        silverTitration();
        C[1] = float(row.C);
        B[1] = float(row.B);
        Ks[1][1][1] = float(row.Ksp);
        paint();
        // Not a number where no pAnalyte is drawn.
        const double pAg = pAt(linesIn(blue), row.phi).value_or(std::nan(""));
        EXPECT_NEAR(pAg, row.pAg, 0.01);
    }
}

TEST_F(MasterIonPlots, PrecipitationAnalyteCurveStartsAtNoTitrantWithAllItsSilverFree)
{
    // Before any titrant is added the silver is all free: pAg = -log C at φ 0.
    // At φ 0.05 it is diluted by 1.05 volumes, and its product with the
    // chloride, C² 0.05 / 1.05², stays far below Ksp: pAg = -log(C / 1.05).
    // The chloride's curve still starts where it enters the frame: at φ 0.15
    // nothing has come down either, and pCl = -log(C 0.15 / 1.15).
    struct Row {
        double concentration, Ksp, pAgAtTwentieth, pClAtThreeTwentieths;
    };
    const Row rows[] = {{0.01, 1e-3, 2.021, 2.885}, {1e-4, 4.9e-5, 4.021, 4.885}};
    itype = 23;
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "C = B = " << row.concentration << ", Ksp " << row.Ksp);
        silverTitration();
        C[1] = B[1] = float(row.concentration);
        Ks[1][1][1] = float(row.Ksp);
        paint();
        const auto analyte = linesIn(blue);
        ASSERT_FALSE(analyte.empty());
        EXPECT_NEAR(fractionAcross(analyte.front().x1()), 0, 1e-6);
        EXPECT_NEAR(pDown(analyte.front().y1()), -std::log10(row.concentration), 0.01);
        EXPECT_NEAR(pAt(analyte, 0.05).value_or(std::nan("")), row.pAgAtTwentieth, 0.01);
        EXPECT_NEAR(pAt(linesIn(ink), 0.15).value_or(std::nan("")), row.pClAtThreeTwentieths, 0.01);
    }
    EXPECT_TRUE(savePicture("type23_precipitation_from_no_titrant"));
}

TEST_F(MasterIonPlots, EveryStackedPrecipitationCopyStartsAtNoTitrant)
{
    // Ksp 1e-3 puts the frame's edge at pAg 3: the copies from 1 mol/L down
    // to 3.16e-3 mol/L start inside it, at pAg = -log C.
    itype = 24;
    silverTitration();
    Ks[1][1][1] = 1e-3f;
    ititrant = 0;
    paint();
    ASSERT_FLOAT_EQ(maxy, 3);
    for (int k = 1; k <= 6; ++k) {
        const double concentration = std::pow(10.0, -(k - 1) / 2.0);
        const auto analyte = linesIn(kolor[k - 1]);
        ASSERT_FALSE(analyte.empty()) << k;
        EXPECT_NEAR(fractionAcross(analyte.front().x1()), 0, 1e-6) << k;
        EXPECT_NEAR(pDown(analyte.front().y1()), -std::log10(concentration), 0.01) << k;
    }
    // The key names the copies that show, not those wholly above the frame.
    EXPECT_TRUE(drew("3.16e-3 M"));
    EXPECT_FALSE(drew("3.16e-4 M"));
    EXPECT_FALSE(drew("1.00e-7 M"));
    EXPECT_TRUE(savePicture("type24_stacked_precipitation_from_no_titrant"));
}

TEST_F(MasterIonPlots, PrecipitationAboveOneMolePerLitreIsCutAtTheFrameAndRunsToItsRightEdge)
{
    // 2 mol/L Ag+ titrated with 5 mol/L Cl-, Ksp 1.8e-10: φ C/B = 0.4 φ
    // volumes of titrant per volume of analyte, so the totals are
    // 2/(1 + 0.4 φ) silver and 2 φ/(1 + 0.4 φ) chloride.
    itype = 23;
    silverTitration();
    C[1] = 2;
    B[1] = 5;
    paint();
    ASSERT_FLOAT_EQ(maxx, 2);
    ASSERT_FLOAT_EQ(maxy, 10);
    struct Row {
        double phi, pAg;
    };
    const Row rows[] = {
        // Silver in excess, 0.8333 mol/L: pAg -log 0.8333 = 0.079.
        {0.5, 0.079},
        // Chloride in excess, (2.1591 - 1.1364) = 1.0227 mol/L:
        // [Ag+] = 1.8e-10 / 1.0227 = 1.760e-10, pAg 9.754.
        {1.9, 9.754},
        // At φ 1.999, 2.2216 - 1.1114 = 1.1102 mol/L chloride: pAg 9.790.
        {1.999, 9.790},
    };
    const auto analyte = linesIn(blue);
    for (const Row &row : rows)
        EXPECT_NEAR(pAt(analyte, row.phi).value_or(std::nan("")), row.pAg, 0.01) << "φ " << row.phi;
    // Above 1 mol/L the p values are negative: silver up to φ 1/2.4 and
    // chloride from φ 3/1.6. Neither curve runs below the frame.
    for (const auto &curve : {linesIn(ink), analyte}) {
        ASSERT_FALSE(curve.empty());
        for (const QLineF &l : curve) {
            for (const double y : {l.y1(), l.y2()}) {
                EXPECT_GE(fractionDown(y), -1e-6);
                EXPECT_LE(fractionDown(y), 1 + 1e-6);
            }
        }
    }
    EXPECT_TRUE(savePicture("type23_precipitation_above_one_molar"));
}

TEST_F(MasterIonPlots, StackedPrecipitationMeetsAtHalfPKspOnlyWhereTheSaltComesDown)
{
    itype = 24;
    silverTitration();
    ititrant = 0;
    paint();
    EXPECT_TRUE(drew("1.00e+0 M"));
    EXPECT_TRUE(drew("3.16e-4 M"));
    for (int k : {1, 3, 5, 7}) {
        const double concentration = std::pow(10.0, -(k - 1) / 2.0);
        const auto curves = linesIn(kolor[k - 1]);
        ASSERT_FALSE(curves.empty()) << k;
        // Only pAnalyte is shown: pAg = pKsp / 2 at equivalence, and half-way
        // the silver left is C / 3.
        EXPECT_NEAR(*pAt(curves, 1.0), pKsp / 2, 0.03) << k;
        EXPECT_NEAR(*pAt(curves, 0.5), -std::log10(concentration / 3), 0.03) << k;
    }
    // The dilute copies: until the ion product of the diluted totals reaches
    // Ksp nothing comes down and pAg is that of all the silver, C / (1 + φ)
    // with C = B. At most that product is C² / 4, so below 2.68e-5 mol/L
    // the salt never comes down and equivalence lies at pAg = -log(C / 2).
    struct Row {
        int k;
        double phi, pAg;
    };
    const Row rows[] = {
        {9, 0.01, 4.004},  {10, 0.01, 4.504}, {11, 0.01, 5.004}, {12, 0.01, 5.504},
        {9, 1.0, pKsp / 2}, {11, 1.0, 5.301},  {12, 1.0, 5.801},
    };
    for (const Row &row : rows) {
        const auto pAg = pAt(linesIn(kolor[row.k - 1]), row.phi);
        ASSERT_TRUE(pAg.has_value()) << row.k << " at " << row.phi;
        EXPECT_NEAR(*pAg, row.pAg, 0.01) << row.k << " at " << row.phi;
    }
    EXPECT_TRUE(savePicture("type24_stacked_precipitation"));
}

TEST_F(MasterIonPlots, StackedPrecipitationWithNeitherCurveShowsOnlyItsLabels)
{
    itype = 24;
    silverTitration();
    ititrant = 0;
    ianalyte = 0;
    paint();
    for (int k = 1; k <= 15; ++k)
        EXPECT_TRUE(linesIn(kolor[k - 1]).empty()) << k;
    EXPECT_TRUE(drew("1.00e+0 M"));
    EXPECT_TRUE(drew("1.00e-4 M"));
}

TEST_F(MasterIonPlots, DegenerateSpeciesAreLeftOutRatherThanDrawnOffThePlot)
{
    // Row 3 holds the awkward species; the silver system stays in rows 0 to 2.
    paintEach({
        {"flat line above the plot", 22, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 1e3, 0); }},
        {"flat line below the plot", 22, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 1e-12, 0); }},
        {"rising line wholly below the plot", 22, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 1e-12, 1); }},
        {"falling line wholly above the plot", 22, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 1e12, -1); }},
        {"no level", 22, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 0, 1); }},
        {"negative weight", 21, [] { nK[1] = 3; masterIonSpecies(3, 1, "X", 1e-5, 0); Ks[0][3][1] = -1; }},
    },
              {}, [this](const char *what) {
                  EXPECT_TRUE(linesIn(kolor[3]).empty()) << what;
                  EXPECT_FALSE(linesIn(kolor[0]).empty()) << what << ": the silver species still show";
              });
}

TEST_F(MasterIonPlots, AwkwardInputsDrawWithoutNonFiniteLines)
{
    paintEach({
        {"nothing counted", 21, [] { Ks[0][0][1] = Ks[0][1][1] = Ks[0][2][1] = 0; }},
        {"sum beyond the numbers", 21, [] { Ks[1][0][1] = 3e38f; Ks[2][0][1] = -5; }},
        {"enormous exponent", 22, [] { Ks[2][2][1] = 1e30f; }},
        {"fifteen rows asked for", 21, [] { nK[1] = 15; }},
        {"no titrant", 23, [] { B[1] = 0; }},
        {"no analyte", 23, [] { C[1] = 0; }},
        {"no initial volume on the mL axis", 23, [] { imL = 1; mL[1] = 0; }},
        {"no solubility product", 23, [] { Ks[1][1][1] = 0; }},
        {"negative solubility product", 24, [] { Ks[1][1][1] = -1; }},
        {"soluble salt", 23, [] { Ks[1][1][1] = 5; }},
        {"smallest solubility product", 23, [] { Ks[1][1][1] = 1e-45f; }},
        {"twenty series", 23, [] { no = 20; }},
    },
              [this] {
                  for (int k = 1; k <= maxSeries; ++k)
                      silverOverChloride(k);
                  silverTitration();
                  for (int k = 2; k <= maxSeries; ++k) {
                      C[k] = C[1];
                      B[k] = B[1];
                      Ks[1][1][k] = Ks[1][1][1];
                  }
              },
              [](const char *what) {
                  EXPECT_TRUE(std::isfinite(maxx) && std::isfinite(maxy) && maxy > 0) << what;
              });
}

TEST_F(MasterIonPlots, ANothingCountedDistributionDrawsNoCurves)
{
    itype = 21;
    for (int j = 0; j <= 2; ++j)
        Ks[0][j][1] = 0;
    paint();
    for (int j = 0; j <= 2; ++j)
        EXPECT_TRUE(linesIn(kolor[j]).empty()) << j;
}

TEST_F(MasterIonPlots, SolubleSaltLeavesAYRangeOfOne)
{
    itype = 23;
    silverTitration();
    Ks[1][1][1] = 5;
    paint();
    EXPECT_FLOAT_EQ(maxy, 1);
}
