#include "ph_solve.h"

#include "activity.h"
#include "fractions.h"
#include "text.h"

#include "state/module1.h"

#include <array>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

// The answer's precision: a thousandth of a pH unit.
constexpr int stepsPerPH = 1000;
constexpr float topOfScan = 14;
constexpr int gridPoints = static_cast<int>(topOfScan) * stepsPerPH + 1;

// [H+] at every point of the scan, worked out once.
const std::array<float, gridPoints> &hydrogenGrid()
{
    static const std::array<float, gridPoints> grid = [] {
        std::array<float, gridPoints> H{};
        for (int j = 0; j < gridPoints; ++j)
            H[j] = static_cast<float>(std::pow(10.0, -static_cast<double>(j) / stepsPerPH));
        return H;
    }();
    return grid;
}

} // namespace

float chargeBalance(float H, int shown)
{
    const auto water = static_cast<float>(concentrationKw(shown) / H - H);
    float acids = 0;
    for (int i = 1; i <= no; ++i) {
        alpha(H, i);
        acids += C[i] * nH[i];
    }
    return water + acids;
}

int firstRefusedTotal()
{
    for (int i = 1; i <= no; ++i) {
        if (C[i] < 0)
            return i;
    }
    return 0;
}

bool solvableTotals()
{
    return firstRefusedTotal() == 0;
}

std::optional<float> solvepH(int shown)
{
    maxx = topOfScan;
    davies(no);
    float best = std::numeric_limits<float>::infinity();
    float bestH = 0;
    // Whether some balance is 0 or less and some 0 or more: a balance that
    // is not a number is neither.
    bool reachesBelow = false;
    bool reachesAbove = false;
    for (const float H : hydrogenGrid()) {
        const float balance = chargeBalance(H, shown);
        reachesBelow = reachesBelow || balance <= 0;
        reachesAbove = reachesAbove || balance >= 0;
        // A balance that is not a number never compares smaller.
        const float residual = std::fabs(balance);
        if (residual < best) {
            best = residual;
            bestH = H;
        }
    }
    if (bestH == 0)
        return std::nullopt;
    // A balance of one sign throughout is smallest at an end of the scan
    // only because the scan stops there: no pH in range is neutral.
    const bool oneSign = !(reachesBelow && reachesAbove);
    if (oneSign && bestH == hydrogenGrid().front())
        return std::nullopt;
    const float pH = -log10(bestH);
    if (!(pH < maxx))
        return std::nullopt;
    return pH;
}

} // namespace Module1
