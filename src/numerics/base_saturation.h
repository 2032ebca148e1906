// The exchange model of a soil's ion-exchange sites: from the base
// saturation BS (the fraction held as CaX2) and three exchange constants,
// the fractions held as HX and AlX3 and the exponent x of
// [Ca+2] = 10^x [H+]^2.
//   site balance:  BS + HX + AlX3 = 1
//   H and Al:      HX^3 = p AlX3, p = sqrt(K3^3 / (K2 K1^2))
//   calcium:       x = log10 cbrt(K1^2 K2 BS^3 / AlX3^2)
// HX is the real root of HX^3 + p HX + (BS - 1) p = 0, by Cardano's formula.
#pragma once

#include <optional>

namespace BaseSaturation {

struct Inputs {
    double bs = 0;
    // The constants as K: H/Al, Al/Ca, H/Ca; nothing where none was given.
    std::optional<double> k1, k2, k3;
};

// A result that cannot be worked out from the inputs is NaN.
struct Results {
    float bs = 0;
    float hx = 0;
    float alx3 = 0;
    float exponent = 0;
};

Results solve(const Inputs &in);

} // namespace BaseSaturation
