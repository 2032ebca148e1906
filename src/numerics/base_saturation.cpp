/*
 * Solves the exchange model in sequence: HX from BS and the constants, AlX3 as what remains, then
 * the calcium exponent from both. A missing or unusable input gives NaN, which passes on to the
 * results that depend on it.
 */
#include "base_saturation.h"

#include <cmath>
#include <limits>

namespace BaseSaturation {

namespace {

constexpr float undefined = std::numeric_limits<float>::quiet_NaN();
constexpr double oneThird = 1.0 / 3.0;

// Without the third constant no hydrogen is held (HX = 0); without the
// other two the cubic has no coefficients.
float hydrogenFraction(const Inputs &in, float bs)
{
    if (!in.k3)
        return 0;
    if (!in.k1 || !in.k2)
        return undefined;
    const double k1 = static_cast<float>(*in.k1);
    const double k2 = static_cast<float>(*in.k2);
    const double k3 = static_cast<float>(*in.k3);
    const double p = static_cast<float>(std::pow(std::pow(k3, 3) / k2 / (k1 * k1), 0.5));
    // A zero constant or a negative ratio under the root ends here as an infinite, zero or NaN p.
    if (!std::isfinite(p) || p <= 0)
        return undefined;
    const double q = static_cast<float>((bs - 1.0) * p);
    // Cardano's step: with p = 3 and BS = 1, q is 0 and u is 1, so HX is 1 - 1 = 0.
    const double u = static_cast<float>(std::pow(q / 2 + std::pow(q * q / 4 + std::pow(p, 3) / 27, 0.5), oneThird));
    return static_cast<float>(p / 3 / u) - static_cast<float>(u);
}

float calciumExponent(const Inputs &in, float bs, float alx3)
{
    if (!in.k1 || !in.k2)
        return undefined;
    const double k1 = static_cast<float>(*in.k1);
    const double k2 = static_cast<float>(*in.k2);
    const double a = alx3;
    // An AlX3 of 0, or a NaN carried in from HX, makes this non-finite, so the exponent becomes
    // NaN.
    const double product = k1 * k1 * k2 * std::pow(double(bs), 3) / (a * a);
    // Zero or negative (no calcium, a negative constant) has no logarithm.
    if (!std::isfinite(product) || product <= 0)
        return undefined;
    return static_cast<float>(std::log10(std::pow(product, oneThird)));
}

} // namespace

Results solve(const Inputs &in)
{
    Results out;
    out.bs = static_cast<float>(in.bs);
    out.hx = hydrogenFraction(in, out.bs);
    out.alx3 = static_cast<float>((1.0 - out.bs) - out.hx);
    out.exponent = calciumExponent(in, out.bs, out.alx3);
    return out;
}

} // namespace BaseSaturation
