// Which chosen values a solve can work its fractions out at: a p-value whose
// concentration 10^-p is a single-precision number above 0 (the largest
// near 3.4e38, the smallest near 1.4e-45), or a potential whose Nernst
// terms n (E - E°) stay within single precision.
#include "numerics/chosen_value.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

TEST(ChosenValue, ItsFractionsCanBeWorkedOutInSinglePrecision)
{
    resetToInitial();
    // Fe+3 + 2 e- = Fe, E° 0.77 V, as one couple of two electrons.
    nK[1] = 1;
    EE[0][1][1] = 0.77f;
    EE[1][1][1] = 2;
    struct Case { int type; const char *text; bool usable; };
    const Case cases[] = {
        {PlotTypes::AlphaSolveDistribution, "2", true},
        {PlotTypes::AlphaSolveDistribution, "44", true},   // 1e-44, below the normal numbers
        {PlotTypes::AlphaSolveDistribution, "46", false},  // 1e-46 rounds to 0
        {PlotTypes::DeltaSolveLogConc, "-38", true},       // 1e38
        {PlotTypes::DeltaSolveLogConc, "-39", false},      // 1e39
        {PlotTypes::SpeciesSolveDistribution, "400", false},
        {PlotTypes::HydrogenIonSolveLogConc, " No answer found.", false},
        {PlotTypes::SpeciesSolveLogConc, "", false},
        {PlotTypes::RedoxFractionSolveDistribution, "0.77", true},
        {PlotTypes::RedoxFractionSolveDistribution, "-400", true},
        {PlotTypes::RedoxFractionSolveDistribution, "1e38", true},   // 2 x 1e38 V
        {PlotTypes::RedoxFractionSolveDistribution, "-1e38", true},
        {PlotTypes::RedoxFractionSolveLogConc, "3e38", false},       // 2 x 3e38 V is beyond
        {PlotTypes::RedoxFractionSolveLogConc, "1e39", false},       // E itself is beyond
        {PlotTypes::RedoxFractionSolveLogConc, "abc", false},
    };
    for (const Case &c : cases) {
        const std::optional<double> value = usableChosenValue(QString::fromLatin1(c.text), c.type, 1);
        EXPECT_EQ(value.has_value(), c.usable) << "type " << c.type << " at " << c.text;
        if (value && c.usable) {
            EXPECT_DOUBLE_EQ(*value, QString::fromLatin1(c.text).toDouble()) << c.text;
        }
    }
}

} // namespace
