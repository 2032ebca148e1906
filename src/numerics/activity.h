// Activity coefficients by the Davies equation.
#pragma once

#include <array>

namespace Module1 {

// The largest charge magnitude whose activity coefficient f holds (its last
// index); a series with a larger charge is not corrected.
inline constexpr int largestCorrectableCharge = 10;

// Whether an ion of this charge has an activity coefficient; taken wide, so
// that sums of int charges are checked without overflow.
constexpr bool correctableCharge(long long charge)
{
    return charge >= -largestCorrectableCharge && charge <= largestCorrectableCharge;
}

// Whether the series' own switch decides, or the coefficients are computed
// whatever it says (the activity-correction window shows them always).
enum class Corrections { AsSwitched, Forced };

// Fills f(0..10) for series k: by the Davies equation from the series'
// ionic strength when its corrections are on (or forced), all ones otherwise.
void davies(int k, Corrections corrections = Corrections::AsSwitched);

// The coefficients davies(k, corrections) would fill f with, leaving f as it is.
std::array<float, largestCorrectableCharge + 1> daviesCoefficients(int k,
                                                                   Corrections corrections = Corrections::AsSwitched);

// The ion product of water of series k in concentrations, [H+][OH-]: its Kw
// over f1 squared, at the coefficients davies left in f.
double concentrationKw(int k);

// Whether the series can be corrected at ionic strength I: a number, 0 or
// more, at which the coefficient of every charge magnitude up to `largestCharge`
// (at most the last index of f) is a finite number above 0 in the
// single precision f holds. A huge strength overflows the coefficients of
// the highly charged ions first.
bool usableIonicStrength(double I, long long largestCharge);

} // namespace Module1
