#include "px_solve.h"

#include "table_rows.h"
#include "text.h"

#include "state/module1.h"

#include <array>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

// The answer's precision: a thousandth of a pX unit.
constexpr int stepsPerPX = 1000;
constexpr float topOfScan = 14;
constexpr int gridPoints = static_cast<int>(topOfScan) * stepsPerPX + 1;

struct GridPoint {
    float x;         // [X], in single precision
    double logOfX;   // its natural logarithm, so that a power is one exp
};

const std::array<GridPoint, gridPoints> &masterIonGrid()
{
    static const std::array<GridPoint, gridPoints> grid = [] {
        std::array<GridPoint, gridPoints> points{};
        for (int k = 0; k < gridPoints; ++k) {
            const auto x = static_cast<float>(std::pow(10.0, -static_cast<double>(k) / stepsPerPX));
            points[k] = {x, std::log(static_cast<double>(x))};
        }
        return points;
    }();
    return grid;
}

// The balance of one series with its terms worked out once for the scan.
class Balance {
public:
    explicit Balance(int s)
        : zX(formulacharge(masterion[s]))
    {
        for (int j = 0; j < speciesRows; ++j) {
            const int z = formulacharge(Ktext[KText::Species][j][s]);
            // A neutral species or one without a constant adds nothing.
            if (!rowInUse(j, s) || z == 0 || Ks[1][j][s] == 0)
                continue;
            const auto K = static_cast<float>(speciesLevel(j, s));
            terms[count++] = {double(z) * K, Ks[2][j][s]};
        }
        // The constant species is held at its level whatever [X] is.
        if (holdsConstantSpecies(s)) {
            const int z = formulacharge(constantspeciesname[s]);
            if (z != 0)
                terms[count++] = {double(z) * double(constantspeciesvalue[s]), 0};
        }
    }

    // The balance at a grid point, and the sum of the sizes of its terms:
    // the scale against which a balance counts as rounded to zero.
    struct Value {
        double balance;
        double scale;
    };
    Value at(const GridPoint &point) const
    {
        const double logOfX = point.logOfX;
        double balance = zX * double(point.x);
        double scale = std::abs(balance);
        for (int t = 0; t < count; ++t) {
            const double n = terms[t].n;
            const double term = terms[t].zK * (n == 0 ? 1.0 : std::exp(n * logOfX));
            balance += term;
            scale += std::abs(term);
        }
        return {balance, scale};
    }

private:
    struct Term {
        double zK; // charge times constant
        double n;  // exponent of [X]
    };
    int zX;
    std::array<Term, speciesRows + 1> terms{};
    int count = 0;
};

bool oppositeSigns(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// Whether the balance passes zero at grid point `best`: it changes sign
// towards a neighbour, or is zero but for the rounding of its terms.
bool crossesZero(const Balance &balance, int best)
{
    const auto &grid = masterIonGrid();
    const Balance::Value here = balance.at(grid[best]);
    if (std::abs(here.balance) <= std::numeric_limits<float>::epsilon() * here.scale)
        return true;
    for (int neighbour : {best - 1, best + 1}) {
        if (neighbour >= 0 && neighbour < gridPoints &&
            oppositeSigns(here.balance, balance.at(grid[neighbour]).balance))
            return true;
    }
    return false;
}

} // namespace

std::optional<float> solvepX(int s)
{
    maxx = topOfScan;
    const Balance balance(s);
    const auto &grid = masterIonGrid();
    // The scan starts at [X] = 1, the first grid point; a tie keeps the
    // earlier point, the smaller pX. A balance that is not a number never
    // compares smaller, nor is it kept as the start: an exponent beyond the
    // numbers gives 0 times infinity at [X] = 1 alone.
    int best = 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (int k = 0; k < gridPoints; ++k) {
        const double residual = std::abs(balance.at(grid[k]).balance);
        if (residual < smallest) {
            smallest = residual;
            best = k;
        }
    }
    const float logOfX = log10(grid[best].x);
    const float pX = -logOfX;
    if (!(logOfX < 0 && pX < maxx) || !crossesZero(balance, best))
        return std::nullopt;
    return pX;
}

} // namespace Module1
