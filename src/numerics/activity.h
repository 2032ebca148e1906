// Activity coefficients by the Davies equation.
#pragma once

namespace Module1 {

// The largest charge magnitude whose activity coefficient f holds (its last
// index); a series with a larger charge is not corrected.
inline constexpr int largestCorrectableCharge = 10;

// Fills f(0..10) for series k: by the Davies equation from the series'
// ionic strength when its corrections are on (or while the activity window
// computes, code 29), all ones otherwise.
void davies(int k);

} // namespace Module1
