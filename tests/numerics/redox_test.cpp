// Redox fractions against the Nernst equation worked by hand: for
// Ox + n e- + m H+ = Red, log10([Ox]/[Red]) = n (E - E°)/0.05916 + m pH.
#include "state/module1.h"
#include "numerics/redox.h"
#include "support/solid_chains.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Module1;

namespace {

constexpr int k = 2;
constexpr float slope = 0.05916f;
constexpr double untouched = -1.0;

class RedoxFractions : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetToInitial();
        p.fill(untouched);
    }

    static void reduction(int row, float E0, float n, float m = 0)
    {
        EE[0][row][k] = E0;
        EE[1][row][k] = n;
        EE[2][row][k] = m;
    }
    static void titration(int row, float E0, float n, float m = 0)
    {
        ER[0][row][k] = E0;
        ER[1][row][k] = n;
        ER[2][row][k] = m;
    }
    static double sum(int first, int last)
    {
        double total = 0;
        for (int i = first; i <= last; ++i)
            total += p[i];
        return total;
    }
};

TEST_F(RedoxFractions, OneCoupleFollowsNernst)
{
    // Fe3+/Fe2+ at E° 0.771 V unless noted; ratio = [Ox]/[Red] = p1/p0.
    struct Case { const char *name; float shift; float n; float m; float pH; double ratio; };
    const Case cases[] = {
        {"at E°", 0.0f, 1, 0, 0, 1.0},
        {"one decade up", slope, 1, 0, 0, 10.0},
        {"two decades down", -2 * slope, 1, 0, 0, 0.01},
        {"two electrons", slope, 2, 0, 0, 100.0},
        {"two protons at pH 0", 0.0f, 2, 2, 0, 1.0},
        {"two protons at pH 1", 0.0f, 2, 2, 1, 100.0},
        {"one proton at pH 3, half a decade of E", slope / 2, 2, 1, 3, 1e4},
    };
    for (const Case &c : cases) {
        reduction(1, 0.771f, c.n, c.m);
        nK[k] = 1;
        pH[k] = c.pH;
        rhoE(0.771f + c.shift, k);
        EXPECT_NEAR(p[1] / p[0], c.ratio, 1e-4 * c.ratio) << c.name;
        EXPECT_NEAR(p[0] + p[1], 1.0, 1e-12) << c.name;
    }
}

TEST_F(RedoxFractions, HalfAndHalfAtTheStandardPotential)
{
    reduction(1, 0.771f, 1);
    nK[k] = 1;
    rhoE(0.771f, k);
    EXPECT_DOUBLE_EQ(p[0], 0.5);
    EXPECT_DOUBLE_EQ(p[1], 0.5);
}

TEST_F(RedoxFractions, ThreeSpeciesBetweenTwoCouples)
{
    // E° 0.2 and 0.4 V, E 0.3 V: factors 10^(0.1/0.05916) = 49.0153 and its
    // inverse; terms 1, 49.0153, 1; p0 = p2 = 1/51.0153 = 0.0196020.
    reduction(1, 0.2f, 1);
    reduction(2, 0.4f, 1);
    nK[k] = 2;
    rhoE(0.3f, k);
    EXPECT_NEAR(p[0], 0.0196020, 1e-6);
    EXPECT_NEAR(p[1], 49.0153 / 51.0153, 1e-6);
    EXPECT_NEAR(p[2], 0.0196020, 1e-6);
    EXPECT_DOUBLE_EQ(p[3], untouched);
}

TEST_F(RedoxFractions, ASolidLeavesTheDissolvedSpeciesOnly)
{
    struct Case { const char *name; int couples; int solid; float E; double p0; double p1; };
    const Case cases[] = {
        // Row 1 joins the solid and species 1; row 2 (E° 0.5) species 1 and 2.
        {"solid and one dissolved, low E", 1, 1, -2.0f, 1.0, untouched},
        {"solid and one dissolved, high E", 1, 1, 2.0f, 1.0, untouched},
        {"solid and two dissolved at row 2's E°", 2, 1, 0.5f, 0.5, 0.5},
        {"no couples", 0, 0, 0.3f, 1.0, untouched},
        {"solid without couples", 0, 1, 0.3f, 1.0, untouched},
    };
    for (const Case &c : cases) {
        p.fill(untouched);
        reduction(1, -0.44f, 2);
        reduction(2, 0.5f, 1);
        nK[k] = c.couples;
        iMs[k] = c.solid;
        rhoE(c.E, k);
        EXPECT_DOUBLE_EQ(p[0], c.p0) << c.name;
        EXPECT_DOUBLE_EQ(p[1], c.p1) << c.name;
    }
}

// The solid holds until all that dissolves from it reaches C, whichever
// couple lies lowest; below that each dissolved species is the solid's.
TEST_F(RedoxFractions, ASolidHoldsEveryDissolvedSpeciesUpToItsLimit)
{
    for (const SolidChains::Chain &chain : SolidChains::chains) {
        SCOPED_TRACE(chain.name);
        nK[k] = 2;
        iMs[k] = 1;
        pH[k] = chain.pH;
        C[k] = chain.C;
        for (int row = 1; row <= 2; ++row) {
            const SolidChains::Couple &c = chain.couples[row - 1];
            reduction(row, c.E0, c.electrons, c.protons);
        }
        EXPECT_NEAR(solidLimit(k), chain.limit, 5e-5);
        for (const SolidChains::Point &point : chain.points) {
            if (point.E >= chain.limit)
                continue;
            rhoE(static_cast<float>(point.E), k);
            for (int i = 0; i <= 1; ++i)
                EXPECT_NEAR(std::log10(p[i]) + logDissolvedBySolid(point.E, k), point.logC[i], 2e-3)
                    << "E " << point.E << ", species " << i + 1;
        }
    }
}

// Without a dissolved species, or with a couple that takes no electrons,
// nothing dissolves towards C: no limit.
TEST_F(RedoxFractions, ASolidWithoutADissolvingCoupleHasNoLimit)
{
    iMs[k] = 1;
    C[k] = 0.1f;
    reduction(1, -0.44f, 2);
    nK[k] = 0;
    EXPECT_TRUE(std::isnan(solidLimit(k)));
    nK[k] = 1;
    EXPECT_NEAR(solidLimit(k), -0.46958, 5e-5);
    reduction(1, -0.44f, 0);
    EXPECT_TRUE(std::isnan(solidLimit(k)));
}

TEST_F(RedoxFractions, HugeFactorsGiveFiniteFractions)
{
    // 6 x 40 V / 0.05916 V = 4057 decades per couple: far beyond double.
    struct Case { const char *name; float E0a; float E0b; float E; int top; };
    const Case cases[] = {
        {"far above both", 0.0f, 0.0f, 40.0f, 2},
        {"far below both", 0.0f, 0.0f, -40.0f, 0},
        {"between two distant couples", -40.0f, 40.0f, 0.0f, 1},
    };
    for (const Case &c : cases) {
        reduction(1, c.E0a, 6);
        reduction(2, c.E0b, 6);
        nK[k] = 2;
        rhoE(c.E, k);
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(std::isfinite(p[i])) << c.name << " species " << i;
        EXPECT_NEAR(p[c.top], 1.0, 1e-12) << c.name;
        EXPECT_NEAR(sum(0, 2), 1.0, 1e-12) << c.name;
    }
}

TEST_F(RedoxFractions, CoupleCountsBeyondTheResultStopAtItsEnd)
{
    // Equal couples at E = E° give equal species over the species that fit.
    struct Case { int couples; int solid; int last; };
    const Case cases[] = {
        {9, 0, 8},  // nine species fill p(0..8)
        {12, 5, 4}, // rows 6..9: five dissolved species
    };
    for (const Case &c : cases) {
        p.fill(untouched);
        for (int row = 1; row <= 9; ++row)
            reduction(row, 0.1f, 1);
        nK[k] = c.couples;
        iMs[k] = c.solid;
        rhoE(0.1f, k);
        for (int i = 0; i <= c.last; ++i)
            EXPECT_NEAR(p[i], 1.0 / (c.last + 1), 1e-12) << "couples " << c.couples << " species " << i;
        for (int i = c.last + 1; i <= 8; ++i)
            EXPECT_DOUBLE_EQ(p[i], untouched) << "couples " << c.couples << " entry " << i;
    }
}

using TitrationFractions = RedoxFractions;

TEST_F(TitrationFractions, OxidantCouplesRunFromItsLowestUp)
{
    // Rows 4, 5, 6 join O3/O4, O2/O3, O1/O2 (O1 highest, O4 lowest), as the
    // window shows them. At E = 0 with n = 1: row 4 (E° -0.11832) factor
    // 100, row 5 (E° 0) 1, row 6 (E° -0.05916) 10. From O4 up: 1, 100,
    // 100 x 1, 100 x 10 -> terms 1, 100, 100, 1000 of 1201.
    titration(1, 0.0f, 1);
    titration(4, -2 * slope, 1);
    titration(5, 0.0f, 1);
    titration(6, -slope, 1);
    nK[k] = 1;
    nK2[k] = 3;
    rhoR(0.0f, k);
    EXPECT_DOUBLE_EQ(p[0], 0.5);
    EXPECT_DOUBLE_EQ(p[1], 0.5);
    const double expected[] = {1 / 1201.0, 100 / 1201.0, 100 / 1201.0, 1000 / 1201.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[4 + i], expected[i], 1e-6) << "entry " << 4 + i;
    EXPECT_DOUBLE_EQ(p[2], untouched);
}

TEST_F(TitrationFractions, WithoutOxidantCouplesOnlyTheReductantChanges)
{
    titration(1, 0.0f, 1);
    nK[k] = 1;
    nK2[k] = 0;
    rhoR(slope, k);
    EXPECT_NEAR(p[1] / p[0], 10.0, 1e-3);
    for (int i = 2; i <= 7; ++i)
        EXPECT_DOUBLE_EQ(p[i], untouched) << "entry " << i;
}

TEST_F(TitrationFractions, ChainsStayInTheirHalves)
{
    // Five reductant couples and five oxidant couples: each chain keeps to
    // four species, rows 1..3 and 4..6; equal couples at E = E° share equally.
    for (int row = 1; row <= 6; ++row)
        titration(row, 0.2f, 1);
    nK[k] = 5;
    nK2[k] = 5;
    rhoR(0.2f, k);
    for (int i = 0; i <= 7; ++i)
        EXPECT_NEAR(p[i], 0.25, 1e-12) << "entry " << i;
}

TEST_F(TitrationFractions, HugeOxidantFactorGivesFiniteFractions)
{
    titration(1, 0.0f, 1);
    titration(4, 0.0f, 6);
    nK[k] = 1;
    nK2[k] = 1;
    rhoR(40.0f, k);
    EXPECT_NEAR(p[1], 1.0, 1e-12);
    EXPECT_NEAR(p[5], 1.0, 1e-12);
    EXPECT_TRUE(std::isfinite(p[4]));
    EXPECT_TRUE(std::isfinite(p[0]));
}

} // namespace

TEST(NernstSlope, IsRTLn10OverFAt25Degrees)
{
    // R = 8.314462618 J/(mol K), F = 96485.33212 C/mol, T = 298.15 K: 0.0591592 V.
    const double R = 8.314462618, F = 96485.33212, T = 298.15;
    EXPECT_NEAR(Module1::nernstSlope, R * T * std::log(10.0) / F, 1e-6);
}
