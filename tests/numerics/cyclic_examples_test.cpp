// The four vanadium examples of the parameter window, simulated as the
// window stores them: VO+2/V+3 at 0.337 V over V+3/V+2 at -0.255 V, one
// electron each, 10 mmol/L, swept between +1 and -1 V at 0.1 V/s.
#include "state/module1.h"
#include "numerics/cyclic_voltammetry.h"
#include "numerics/cyclic_examples.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Module1;
namespace CV = CyclicVoltammetry;

namespace {

class CyclicExamplesTest : public ::testing::Test {
protected:
    void SetUp() override { resetToInitial(); }
};

} // namespace

// Example 1 at resolution 1: a cycle of 2 x 2 V / 0.1 V/s = 40 s in 400
// steps of 0.1 s and 0.01 V, a grid of 40 points over six diffusion lengths
// sqrt(1e-5 x 40) = 0.02 cm, so dx = 0.12 / 39 cm.
TEST_F(CyclicExamplesTest, FirstExampleGridAndSweep)
{
    CyclicExamples::store(CyclicExamples::examples[0], 1);
    const CV::Run run = CV::simulate(1, 1);
    ASSERT_TRUE(run.simulated);
    EXPECT_EQ(run.startingCase, 3);
    EXPECT_NEAR(run.tmax, 40, 1e-5);
    EXPECT_NEAR(run.dx, 0.12 / 39, 1e-7);
    EXPECT_FLOAT_EQ(vt[1], 0.1f);
    EXPECT_FLOAT_EQ(vt[400], 40.0f);
    EXPECT_FLOAT_EQ(vv[0], -0.7f);
    EXPECT_FLOAT_EQ(vv[170], 1.0f);
    EXPECT_FLOAT_EQ(vv[370], -1.0f);
    EXPECT_FLOAT_EQ(vv[400], -0.7f);
    EXPECT_FLOAT_EQ(maxx, 1.0f);
    EXPECT_FLOAT_EQ(minx, -1.0f);
}

// V+2 in the bulk is oxidised twice on the way up (largest oxidation,
// about 66 µA, at step 109, 0.39 V) and VO+2 reduced back on the way down
// (largest reduction, about 50 µA, at step 301, -0.31 V).
TEST_F(CyclicExamplesTest, FirstExamplePeaks)
{
    CyclicExamples::store(CyclicExamples::examples[0], 1);
    CV::simulate(1, 1);
    const auto first = vi.begin() + 1, last = vi.begin() + 401;
    const auto most = std::max_element(first, last), least = std::min_element(first, last);
    EXPECT_EQ(most - vi.begin(), 301);
    EXPECT_NEAR(*most, 50, 2);
    EXPECT_NEAR(vv[301], -0.31f, 1e-6);
    EXPECT_EQ(least - vi.begin(), 109);
    EXPECT_NEAR(*least, -66, 2);
    EXPECT_NEAR(vv[109], 0.39f, 1e-6);
}

TEST_F(CyclicExamplesTest, EachExampleStartsFromItsBulkSpecies)
{
    const int cases[] = {3, 0, 2, 1};
    for (std::size_t k = 0; k < CyclicExamples::examples.size(); ++k) {
        CyclicExamples::store(CyclicExamples::examples[k], 2);
        const CV::Run run = CV::simulate(2, 1);
        EXPECT_TRUE(run.simulated) << k;
        EXPECT_EQ(run.startingCase, cases[k]) << k;
        EXPECT_EQ(cyclic[0][2], QString::fromLatin1(CyclicExamples::examples[k].note)) << k;
    }
}
