// Whether the Davies routine corrects a series: its own switch, or the
// caller forcing it; the plot type plays no part.
//
// At I = 0.1: log10 f(1) = -(0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I) = -0.1075291,
// so f(1) = 0.78068.
#include "state/module1.h"
#include "numerics/activity.h"

#include <gtest/gtest.h>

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
