// The free-ligand solve against the ligand mass balance solved independently
// (bisection on CL = nL·CM + [L]/aN with the cumulative formation constants).
#include "numerics/pl_solve.h"

#include "state/module1.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>

using namespace Module1;

namespace {

class FreeLigandSolve : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetToInitial();
        no = 1;
        F0prime[1] = 1;
        iDavies[1] = 0;
    }

    static void series(std::initializer_list<double> logK, float metal, float ligand, float free)
    {
        nK[1] = 0;
        for (double value : logK)
            Kf[++nK[1]][1] = std::pow(10.0, value);
        CM[1] = metal;
        CL[1] = ligand;
        aN[1] = free;
    }
};

// Copper(II) and ammonia, stepwise log K 3.99, 3.34, 2.73, 1.97.
const std::initializer_list<double> copperAmmine{3.99, 3.34, 2.73, 1.97};

} // namespace

TEST_F(FreeLigandSolve, FindsThePLOfTheMassBalance)
{
    struct Case {
        const char *what;
        float metal, ligand, free;
        double pL;
    } cases[] = {
        {"equal metal and ligand, ligand unprotonated", 0.1f, 0.1f, 1.0f, 3.709},
        {"one hundredth of the free ligand deprotonated", 0.1f, 0.1f, 0.01f, 3.826},
        // Concentrated ammonia: most of the ligand stays free, pL below 1.
        {"fivefold ligand", 0.1f, 0.5f, 1.0f, 0.9617},
        {"tenfold ligand", 0.1f, 1.0f, 1.0f, 0.2206},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        series(copperAmmine, c.metal, c.ligand, c.free);
        const std::optional<float> pL = solvepL(1);
        ASSERT_TRUE(pL.has_value());
        EXPECT_NEAR(*pL, c.pL, 0.0015);
        EXPECT_FLOAT_EQ(maxx, 10);
    }
}

TEST_F(FreeLigandSolve, ScanReachesDeeperForStableComplexes)
{
    // One very stable 1:1 complex at equivalence: [L] = (CM / K1)^1/2, pL 9.9.
    series({18.8}, 0.1f, 0.1f, 1.0f);
    const std::optional<float> pL = solvepL(1);
    ASSERT_TRUE(pL.has_value());
    EXPECT_NEAR(*pL, 9.9, 0.002);
    EXPECT_FLOAT_EQ(maxx, 25);

    const struct {
        double logK1;
        float limit;
    } limits[] = {{22, 25}, {21, 25}, {8.6, 15}, {8.4, 10}, {0, 10}, {300, 45}, {1e300, 45}};
    for (const auto &l : limits) {
        Kf[1][1] = l.logK1 == 0 ? 0 : std::pow(10.0, l.logK1);
        EXPECT_FLOAT_EQ(freeLigandScanLimit(), l.limit) << "log K1 " << l.logK1;
    }
}

TEST_F(FreeLigandSolve, GivesNoAnswerOutsideTheAcceptedRange)
{
    struct Case {
        const char *what;
        float ligand, free;
    } cases[] = {
        // The balance holds at pL -0.66, where the free ligand exceeds 1 mol/L.
        {"free ligand beyond the plot", 5.0f, 1.0f},
        // No free ligand can balance: the residual falls to the end of the scan.
        {"no ligand", 0.0f, 1.0f},
        {"fraction deprotonated zero", 0.1f, 0.0f},
        {"fraction deprotonated negative", 0.1f, -0.5f},
        {"fraction deprotonated not a number", 0.1f, std::nanf("")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        series(copperAmmine, 0.1f, c.ligand, c.free);
        EXPECT_FALSE(solvepL(1).has_value());
    }
}
