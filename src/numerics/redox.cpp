#include "redox.h"

#include "text.h"

#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Module1 {

namespace {

// log10 of the ratio [oxidized]/[reduced] of couple `row` of a couple table
// (columns E°, n, m). The two products are single precision on purpose.
template <typename Table>
double logFactor(const Table &couples, int row, float E, int k)
{
    const float shift = E - couples[0][row][k];
    const float electrons = couples[1][row][k] * shift;
    const float protons = pH[k] * couples[2][row][k];
    return static_cast<double>(electrons) / nernstSlope + static_cast<double>(protons);
}

// Fractions of a chain of count + 1 species into p(first..first+count),
// species i + 1 being species i times 10^logStep(i + 1). The terms are kept
// as logarithms relative to the largest, so that products of huge factors
// neither overflow nor underflow to 0/0.
template <typename LogStep>
void fillChain(int first, int count, LogStep logStep)
{
    p[first] = 0.0;
    double largest = 0.0;
    for (int i = 1; i <= count; ++i) {
        p[first + i] = p[first + i - 1] + logStep(i);
        largest = std::max(largest, p[first + i]);
    }
    double sum = 0.0;
    for (int i = 0; i <= count; ++i) {
        p[first + i] = std::pow(10.0, p[first + i] - largest);
        sum += p[first + i];
    }
    for (int i = 0; i <= count; ++i)
        p[first + i] = p[first + i] / sum;
}

// The dissolved species of a chain whose first iMs rows join a solid: at
// most `mostCouples` couples and no row past `lastRow`.
template <typename Table>
void fillDissolved(const Table &couples, int lastRow, int mostCouples, float E, int k)
{
    const int solid = std::clamp(iMs[k], 0, lastRow);
    const int count = std::clamp(std::min(nK[k], lastRow) - solid, 0, mostCouples);
    fillChain(0, count, [&](int i) { return logFactor(couples, i + solid, E, k); });
}

constexpr int lastRowE = 9;
constexpr int lastRowR = 6;
constexpr int lastEntry = 8;
// The oxidant's chain starts at p(4) and its couples at row 4.
constexpr int oxidantStart = 4;
constexpr int mostOxidantCouples = 3;

// log10 of a dissolved species in equilibrium with a solid, a straight line
// in the potential: slope * E + offset.
struct LogLine {
    double slope = 0;
    double offset = 0;
    double at(double E) const { return slope * E + offset; }
};

// The lines of series k's dissolved species from the solid up, over the
// couples rhoE takes (rows 1 to nK, at most lastRowE): species j is the
// solid times the factors of rows 1 to j.
template <typename Visit>
void eachDissolvedLine(int k, Visit visit)
{
    LogLine line;
    for (int j = 1; j <= std::clamp(nK[k], 0, lastRowE); ++j) {
        const double n = EE[1][j][k];
        line.slope += n / nernstSlope;
        line.offset += EE[2][j][k] * double(pH[k]) - n * double(EE[0][j][k]) / nernstSlope;
        visit(line);
    }
}

// The potential at which a dissolved line reaches log10 `level`.
double reaching(const LogLine &line, double level)
{
    return (level - line.offset) / line.slope;
}

} // namespace

bool takesElectrons(float count, ElectronCount kind)
{
    if (!(std::fabs(count) <= largestElectronCount))
        return false;
    // A signed count takes as many electrons, either way, as one taken up.
    const float taken = kind == ElectronCount::Signed ? std::fabs(count) : count;
    // Compared in single precision, so that a typed "0.02" is taken.
    return taken >= static_cast<float>(smallestElectronCount);
}

int frostElement(int k)
{
    return std::clamp(iel[k], 0, std::clamp(nK[k], 0, frostCouples));
}

bool diagramRowTaken(int row, int k)
{
    return takesElectrons(EH[1][row][k], ElectronCount::Signed);
}

void settleDiagramRange()
{
    // The narrowest range the potential axis ticks: its ticks stand half a volt apart.
    constexpr double narrowestRange = 0.5;
    if (maxy < miny)
        std::swap(maxy, miny);
    const double span = double(maxy) - miny;
    if (!(span >= narrowestRange) || !std::isfinite(span)) {
        maxy = 1.5f;
        miny = -1.5f;
    }
}

void rhoE(float E, int k)
{
    fillDissolved(EE, lastRowE, lastEntry, E, k);
}

bool redoxFractionsDefined(float E, int k)
{
    rhoE(E, k);
    // Each fraction is divided by the chain's sum, so one that is no number
    // makes the first one none too.
    return std::isfinite(p[0]);
}

double logDissolvedBySolid(double E, int k)
{
    double largest = -std::numeric_limits<double>::infinity();
    eachDissolvedLine(k, [&](const LogLine &line) { largest = std::max(largest, line.at(E)); });
    if (!std::isfinite(largest))
        return largest;
    double sum = 0;
    eachDissolvedLine(k, [&](const LogLine &line) { sum += std::pow(10.0, line.at(E) - largest); });
    return largest + std::log10(sum);
}

double solidLimit(int k)
{
    // Each line rises with E. At the limit none lies above C and the largest
    // holds at least C over the number of species: the limit lies between
    // the lowest potentials at which a line reaches those two levels.
    const double logC = Module1::log10(C[k]);
    int species = 0;
    eachDissolvedLine(k, [&](const LogLine &) { ++species; });
    double low = std::numeric_limits<double>::infinity();
    double high = low;
    bool finite = species > 0;
    eachDissolvedLine(k, [&](const LogLine &line) {
        const double lowest = reaching(line, logC - std::log10(double(species)));
        const double highest = reaching(line, logC);
        finite = finite && std::isfinite(lowest) && std::isfinite(highest);
        low = std::min(low, lowest);
        high = std::min(high, highest);
    });
    if (!finite || !(low <= high))
        return std::numeric_limits<double>::quiet_NaN();
    while (true) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high))
            return middle;
        (logDissolvedBySolid(middle, k) < logC ? low : high) = middle;
    }
}

void rhoR(float E, int k)
{
    fillDissolved(ER, lastRowR, oxidantStart - 1, E, k);
    const int couples = std::min(nK2[k], mostOxidantCouples);
    if (couples < 1)
        return;
    // The oxidant's rows run as the window shows them: row 4 joins its two
    // lowest species, each next row the pair above.
    fillChain(oxidantStart, couples, [&](int m) { return logFactor(ER, oxidantStart + m - 1, E, k); });
}

} // namespace Module1
