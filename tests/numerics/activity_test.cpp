// Whether the Davies routine corrects a series: its own switch, or the
// caller forcing it; the plot type plays no part.
//
// At I = 0.1: log10 f(1) = -(0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I) = -0.1075291,
// so f(1) = 0.78068.
#include "state/module1.h"
#include "numerics/activity.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Module1;

namespace {

TEST(Davies, CorrectsBySwitchOrWhenForced)
{
    struct Row {
        int switchOn;
        Corrections corrections;
        int plotType;
        float f1;
    };
    const Row rows[] = {
        {1, Corrections::AsSwitched, 2, 0.780676f},
        {0, Corrections::AsSwitched, 2, 1.0f},
        {0, Corrections::AsSwitched, 29, 1.0f},
        {0, Corrections::Forced, 2, 0.780676f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(&row - rows);
        resetToInitial();
        itype = row.plotType;
        ionicstrength[3] = 0.1f;
        iDavies[3] = row.switchOn;
        davies(3, row.corrections);
        EXPECT_FLOAT_EQ(f[0], 1.0f);
        EXPECT_NEAR(f[1], row.f1, 1e-6);
        EXPECT_EQ(itype, row.plotType);
    }
}

} // namespace

TEST(Davies, AStrengthIsUsableWithinTheRangeOfTheDaviesEquation)
{
    // The equation holds from 0 to 1 mol/L. Beyond it the coefficients turn
    // round and grow: at I = 50, u = 0.51 x 7.071 / 8.071 - 7.5 = -7.053, so
    // f(1) = 10^7.05 and f(2) = 10^28.2, which a float still holds.
    struct Row { double I; bool usable; };
    const Row rows[] = {
        {0, true}, {0.1, true}, {0.5, true}, {1, true},
        {1.000001, false}, {2, false}, {20, false}, {50, false}, {1e20, false},
        {-0.1, false}, {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(usableIonicStrength(row.I), row.usable) << row.I;
}
