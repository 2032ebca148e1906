// The exchange model against the cubic HX^3 + p HX + (BS - 1) p = 0,
// p = sqrt(K3^3 / (K2 K1^2)), solved by bisection outside the program, and
// x = log10 cbrt(K1^2 K2 BS^3 / AlX3^2) worked out from its root.
#include "numerics/base_saturation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

void expectResult(float value, double expected)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(value)) << value;
    else
        EXPECT_NEAR(value, expected, 2e-5 * std::max(1.0, std::abs(expected)));
}

} // namespace

TEST(BaseSaturation, SolvesTheExchangeModel)
{
    const std::optional<double> absent;
    const struct {
        const char *what;
        BaseSaturation::Inputs in;
        double hx, alx3, exponent; // NaN: cannot be worked out
    } cases[] = {
        // p = 10^-0.06: HX = 0.416841; x = (13 + 0.98 + 3 log 0.5 - 2 log 0.083159) / 3
        {"peat soil, log K 6.5, 0.98, 4.62", {0.5, std::pow(10.0, 6.5), std::pow(10.0, 0.98), std::pow(10.0, 4.62)},
         0.416841, 0.083159, 5.07903},
        {"peat soil as K 3e6, 9.6, 4.2e4", {0.5, 3e6, 9.6, 4.2e4}, 0.419995, 0.080005, 5.07573},
        // No H/Ca constant holds no hydrogen: x = (13.98 + log 0.5) / 3
        {"no third constant", {0.5, std::pow(10.0, 6.5), std::pow(10.0, 0.98), absent}, 0, 0.5, 4.55966},
        // A percentage read as a fraction: the balance holds with negative fractions
        {"base saturation 50", {50, std::pow(10.0, 6.5), std::pow(10.0, 0.98), std::pow(10.0, 4.62)},
         -3.41155, -45.5885, 5.25307},
        // No calcium has no logarithm
        {"no calcium", {0, std::pow(10.0, 6.5), std::pow(10.0, 0.98), std::pow(10.0, 4.62)}, 0.663949, 0.336051, none},
        {"no first constant", {0.5, absent, std::pow(10.0, 0.98), std::pow(10.0, 4.62)}, none, none, none},
        {"no second constant", {0.5, std::pow(10.0, 6.5), absent, std::pow(10.0, 4.62)}, none, none, none},
        {"a negative constant", {0.5, 3e6, -9.6, 4.2e4}, none, none, none},
        {"nothing given", {0, absent, absent, absent}, 0, 1, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const BaseSaturation::Results out = BaseSaturation::solve(c.in);
        EXPECT_FLOAT_EQ(out.bs, static_cast<float>(c.in.bs));
        expectResult(out.hx, c.hx);
        expectResult(out.alx3, c.alx3);
        expectResult(out.exponent, c.exponent);
    }
}
