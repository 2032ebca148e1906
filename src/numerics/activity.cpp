#include "activity.h"

#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Module1 {

static_assert(f.size() == largestCorrectableCharge + 1, "f holds one coefficient per charge");

namespace {

// The Davies exponent: log10 f(z) = -z^2 u.
double daviesExponent(double I)
{
    const double rootI = std::sqrt(I);
    return 0.51 * rootI / (rootI + 1.0) - 0.15 * I;
}

// The coefficient of charge z in double precision.
double coefficient(double u, int z)
{
    return std::pow(10.0, -(z * z) * u);
}

// Whether a coefficient fits the single precision of f as a number above 0.
bool fitsSingle(double coefficient)
{
    return coefficient > 0 && coefficient <= std::numeric_limits<float>::max();
}

} // namespace

std::array<float, largestCorrectableCharge + 1> daviesCoefficients(int k, Corrections corrections)
{
    std::array<float, largestCorrectableCharge + 1> coefficients;
    coefficients.fill(1.0f);
    const bool corrected = iDavies[k] == 1 || corrections == Corrections::Forced;
    if (!corrected)
        return coefficients;
    // A negative ionic strength has no meaning; treat it as zero rather than
    // letting a square root of a negative number poison every coefficient.
    const double u = daviesExponent(std::max(0.0, static_cast<double>(ionicstrength[k])));
    // A coefficient beyond single precision is the infinity it rounds to;
    // the windows take no strength beyond the equation's range, where none
    // is.
    for (int z = 1; z <= largestCorrectableCharge; ++z) {
        const double c = coefficient(u, z);
        coefficients[z] = fitsSingle(c) || c == 0 ? static_cast<float>(c) : std::numeric_limits<float>::infinity();
    }
    return coefficients;
}

void davies(int k, Corrections corrections)
{
    f = daviesCoefficients(k, corrections);
}

double seriesKw(int k)
{
    constexpr double pureWater = 1e-14;
    const bool typed = PlotTypes::family(itype) == PlotTypes::Family::AcidBase && Kw[k] > 0;
    return typed ? Kw[k] : pureWater;
}

double concentrationKw(int k, float f1)
{
    return seriesKw(k) / f1 / f1;
}

double concentrationKw(int k)
{
    return concentrationKw(k, f[1]);
}

bool usableIonicStrength(double I)
{
    return I >= 0 && I <= largestIonicStrength;
}

} // namespace Module1
