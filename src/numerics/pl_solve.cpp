#include "pl_solve.h"

#include "activity.h"
#include "fractions.h"
#include "text.h"

#include "state/module1.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

constexpr int stepsPerPL = 1000;
// Beyond this pL a single-precision [L] is zero: the scan would only repeat
// its last point.
constexpr double deepestPL = 45;

// |ligand not accounted for| at free ligand L. The bound ligand is summed in
// double precision from the fractions: near equivalence with a stable
// complex, nL differs from a whole number by less than single precision
// resolves, and the free ligand would be lost in the rounding.
double massBalanceResidual(float L, int k)
{
    delta(L, k);
    double bound = 0;
    for (int i = 1; i <= std::clamp(nK[k], 0, 6); ++i)
        bound += i * d[i];
    const double unbound = CL[k] - bound * CM[k];
    return std::fabs(unbound - static_cast<double>(L) / aN[k]);
}

} // namespace

float freeLigandScanLimit()
{
    double limit = 10;
    for (int i = 1; i <= no; ++i) {
        const double steps = std::round((Module1::log10(Kf[1][i]) + 4) / 5);
        if (std::isfinite(steps))
            limit = std::max(limit, 5 * steps);
        else if (steps > 0)
            limit = deepestPL;
    }
    maxx = static_cast<float>(std::min(limit, deepestPL));
    return maxx;
}

std::optional<float> solvepL(int k)
{
    davies(k);
    const float top = freeLigandScanLimit();
    // Without a positive fraction deprotonated the free ligand has no
    // finite total, and every residual would be infinite or undefined.
    if (!(aN[k] > 0) || !std::isfinite(aN[k]))
        return std::nullopt;
    float best = static_cast<float>(massBalanceResidual(1.0f, k));
    float bestL = 1;
    const int last = static_cast<int>(top) * stepsPerPL;
    for (int j = 0; j <= last; ++j) {
        const float L = j == 0 ? 1.0f
                               : static_cast<float>(std::pow(10.0, -static_cast<double>(j) / stepsPerPL));
        const double residual = massBalanceResidual(L, k);
        // Strictly smaller: of equal residuals the smaller pL stays.
        if (residual < static_cast<double>(best)) {
            best = static_cast<float>(residual);
            bestL = L;
        }
    }
    // The imbalance changes steadily with pL, so a best point at
    // either end of the scan means the balance lies beyond it: at pL 0 a
    // free ligand above 1 mol/L, at the top one too dilute for the plot.
    const float lg = Module1::log10(bestL);
    const float pL = -lg;
    if (lg < 0 && top > pL)
        return pL;
    return std::nullopt;
}

} // namespace Module1
