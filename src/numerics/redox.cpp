#include "redox.h"

#include "state/module1.h"

#include <algorithm>
#include <cmath>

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

bool diagramRowTaken(int row, int k)
{
    return takesElectrons(EH[1][row][k], ElectronCount::Signed);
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

void rhoR(float E, int k)
{
    fillDissolved(ER, lastRowR, oxidantStart - 1, E, k);
    const int couples = std::min(nK2[k], mostOxidantCouples);
    if (couples < 1)
        return;
    // The oxidant's rows run from its highest couple (row 4) down, so its
    // lowest species comes first here.
    fillChain(oxidantStart, couples,
              [&](int m) { return logFactor(ER, oxidantStart + couples - m, E, k); });
}

} // namespace Module1
