// The p-values: the text of a found pH, pL or pX, and the concentration that
// a chosen or found p-value stands for.
#include "numerics/p_values.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(PValues, AFoundValueAlwaysShowsItsWholeNumberPart)
{
    struct Case { double p; const char *expected; };
    const Case cases[] = {
        {0.1, "0.100"}, {0.30103, "0.301"}, {0.0004, "0.000"}, {0, "0.000"},
        {3.7094, "3.709"}, {14, "14.000"}, {-0.25, "-0.250"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Module1::pValueText(c.p), c.expected) << c.p;
}

TEST(PValues, ThePHOfAConcentration)
{
    // -log10(0.5) = 0.30103; -log10(1.8e-5) = 4.74473.
    struct Case { double hydrogen; const char *expected; };
    const Case cases[] = {{0.5, "0.301"}, {1.8e-5, "4.745"}, {1e-14, "14.000"}, {1, "0.000"}};
    for (const Case &c : cases)
        EXPECT_EQ(Module1::pHTextOf(c.hydrogen), c.expected) << c.hydrogen;
}

TEST(PValues, OnlyAFoundNumberStandsForAConcentration)
{
    struct Case { const char *text; bool chosen; bool found; double concentration; };
    const Case cases[] = {
        {"3", true, true, 1e-3},
        {" 3.709", true, true, 1.954339e-4},
        {".5", true, true, 0.3162278},
        {"", true, false, 1},                 // nothing chosen: pL or pH 0
        {" No answer found.", true, false, 1}, // a solve's message reads as 0
        {"abc", true, false, 1},
        {"60", false, false, 0},              // beyond single precision
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> chosen = Module1::concentrationOfP(c.text);
        const std::optional<double> found = Module1::concentrationOfFoundP(c.text);
        ASSERT_EQ(chosen.has_value(), c.chosen);
        ASSERT_EQ(found.has_value(), c.found);
        if (chosen) {
            EXPECT_NEAR(*chosen, c.concentration, 1e-6 * c.concentration);
        }
        if (found) {
            EXPECT_NEAR(*found, c.concentration, 1e-6 * c.concentration);
        }
    }
}

} // namespace
