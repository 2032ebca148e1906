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

// The ion product of water series k keeps: the Kw typed for it in an
// acid-base plot, and 1e-14, that of pure water at 25 degrees, where it has
// none (a series of another family, or one never stored).
double seriesKw(int k);

// The ion product of water of series k in concentrations, [H+][OH-]: its
// seriesKw over f1 squared, at the coefficient f1 given or, without one, at
// the coefficients davies left in f.
double concentrationKw(int k, float f1);
double concentrationKw(int k);

// The largest ionic strength the Davies equation holds for, in mol/L.
inline constexpr double largestIonicStrength = 1.0;

// Whether a series can be corrected at ionic strength I: a number from 0 to
// largestIonicStrength. Within that range every coefficient lies between 0
// and 1 in the single precision f holds.
bool usableIonicStrength(double I);

} // namespace Module1
