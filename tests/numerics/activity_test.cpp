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

TEST(Davies, AStrengthIsUsableWhileEveryNeededCoefficientIsAFiniteSingle)
{
    // log10 f(z) = -z^2 u with u = 0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I; a
    // float holds up to 10^38.53. At I = 20, u = -2.583: f(3) = 10^23.2,
    // f(4) = 10^41.3. At I = 5, u = -0.398: f(5) = 10^9.95, f(10) = 10^39.8.
    struct Row { double I; long long largestCharge; bool usable; };
    const Row rows[] = {
        {0.1, 10, true},      {0, 10, true},       {20, 3, true},  {20, 4, false},
        {5, 5, true},         {5, 10, false},      {5, 99, false}, // beyond f: its last
        {1e20, 1, false},     {99999999999, 1, false},
        {1e30, 0, true},      // no charged ion needs a coefficient
        {-0.1, 1, false},     {std::numeric_limits<double>::infinity(), 1, false},
        {std::numeric_limits<double>::quiet_NaN(), 1, false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(usableIonicStrength(row.I, row.largestCharge), row.usable) << row.I << " " << row.largestCharge;
}
