#include "activity.h"

#include "state/module1.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

static_assert(f.size() == largestCorrectableCharge + 1, "f holds one coefficient per charge");

void davies(int k, Corrections corrections)
{
    const bool corrected = iDavies[k] == 1 || corrections == Corrections::Forced;
    if (!corrected) {
        f.fill(1.0f);
        return;
    }
    // A negative ionic strength has no meaning; treat it as zero rather than
    // letting a square root of a negative number poison every coefficient.
    const double I = std::max(0.0, static_cast<double>(ionicstrength[k]));
    const double rootI = std::sqrt(I);
    const double u = 0.51 * rootI / (rootI + 1.0) - 0.15 * I;
    f[0] = 1.0f;
    for (int z = 1; z <= largestCorrectableCharge; ++z)
        f[z] = static_cast<float>(std::pow(10.0, -(z * z) * u));
}

} // namespace Module1
