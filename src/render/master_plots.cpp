// The master-ion renderer: its entry, and the distribution and
// log-concentration plots against the master ion's pX. Every species is
// [S] = K [X]^n [C]^m, with C a species held at a constant level, so the
// concentrations are worked out here directly.
#include "master_ion.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "plots.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/activity.h"
#include "numerics/table_rows.h"
#include "numerics/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Render::MasterIon {

using namespace Module1;

namespace {

// The master-ion input window has ten species rows.
constexpr int lastRow = 9;
constexpr float pXRange = 14;

int lastSpecies(int k)
{
    return std::clamp(nK[k], 0, lastRow);
}

float weight(int j, int k)
{
    return Ks[0][j][k];
}

float exponentOfX(int j, int k)
{
    return Ks[2][j][k];
}

// "p" and the master ion's name: pCl for Cl-.
QString xTitle()
{
    return QLatin1Char('p') + masterIonName();
}

using Shares = std::array<std::optional<double>, lastRow + 1>;

// Each species' share of the weighted sum at pX; a share outside 0 to 1
// (negative weights) or of a sum that is zero or beyond the numbers has none.
Shares sharesAt(int k, double pX)
{
    std::array<float, lastRow + 1> weighted{};
    double total = 0;
    for (int j = 0; j <= lastSpecies(k); ++j) {
        weighted[j] = static_cast<float>(weight(j, k) * speciesLevel(j, k) / std::pow(10.0, exponentOfX(j, k) * pX));
        total += weighted[j];
    }
    Shares shares;
    if (total == 0 || !std::isfinite(total))
        return shares;
    for (int j = 0; j <= lastSpecies(k); ++j) {
        if (weighted[j] >= 0 && weighted[j] <= total)
            shares[j] = weighted[j] / total;
    }
    return shares;
}

void drawDistributionSeries(Surface &g, int k, int steps)
{
    const double span = double(maxx) - minx;
    auto across = [&](double x) { return xw((x - minx) / span); };
    Shares previous;
    double previousX = minx;
    for (int u = static_cast<int>(minx * steps); u <= maxx * steps; ++u) {
        const double pX = double(u) / steps;
        const Shares now = sharesAt(k, pX);
        for (int j = 0; j <= lastSpecies(k); ++j) {
            g.setColor(paletteColor(j));
            if (previous[j] && now[j])
                line(g, across(previousX), yh(1 - *previous[j]), across(pX), yh(1 - *now[j]));
        }
        previous = now;
        previousX = pX;
    }
}

// Moves an end of a species line (plot fractions f across, v down) that
// lies above or below the plot to where the line crosses that edge.
void moveIntoPlot(double &f, double &v, double logLevel, double n)
{
    if (v < 0) {
        f = logLevel / n / maxx;
        v = 0;
    } else if (v > 1) {
        f = (logLevel + maxy) / n / maxx;
        v = 1;
    }
}

// log[S] = log(K [C]^m) - n pX, a straight line; nothing when it misses the
// plot (a flat line has no crossing to move to) or the species has no level.
void drawSpeciesLine(Surface &g, int j, int k)
{
    const double concentration = speciesLevel(j, k);
    if (!(concentration > 0))
        return;
    const double logLevel = Module1::log10(concentration);
    const double n = exponentOfX(j, k);
    double fa = 0, va = -logLevel / maxy;
    double fb = 1, vb = -(logLevel - n * maxx) / maxy;
    if ((va < 0 && vb < 0) || (va > 1 && vb > 1))
        return;
    moveIntoPlot(fa, va, logLevel, n);
    moveIntoPlot(fb, vb, logLevel, n);
    g.setColor(paletteColor(j));
    line(g, xw(fa), yh(va), xw(fb), yh(vb));
}

void drawConstantSpeciesLevel(Surface &g, int k)
{
    const float value = constantspeciesvalue[k];
    if (!(value > 0))
        return;
    g.setColor(paletteColor(lastSpecies(k) + 1));
    const double v = -Module1::log10(value) / maxy;
    line(g, xw(0), yh(v), xw(1), yh(v));
}

} // namespace

int stepsPerUnit()
{
    return 4 * ires + 4;
}

void drawDistribution(Surface &g, int steps)
{
    ibord = 5;
    maxx = pXRange;
    maxy = 1;
    minx = iscale == 1 ? -1 : 0;
    for (int k = 1; k <= no; ++k)
        drawDistributionSeries(g, k, steps);
    axes(g, xTitle(), QStringLiteral("Fraction"), minx, maxx, 0, 0, QString());
}

void drawLogConcentration(Surface &g)
{
    ibord = 5;
    maxx = pXRange;
    maxy = iscale == 1 ? 5 : 9;
    for (int k = 1; k <= no; ++k) {
        for (int j = 0; j <= lastSpecies(k); ++j)
            drawSpeciesLine(g, j, k);
        drawConstantSpeciesLevel(g, k);
    }
    // log[X] = -pX itself, once for every series.
    g.setColor(ink());
    line(g, xw(0), yh(0), xw(maxy / maxx), yh(1));
    axes(g, xTitle(), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
}

} // namespace Render::MasterIon

namespace Module1 {

void display20(Surface &g)
{
    using namespace Render::MasterIon;
    Render::RendererScope scope(g, "display20");
    const int steps = stepsPerUnit();
    maxy = 0;
    minx = 0;
    using PlotTypes::Chart;
    switch (PlotTypes::chart(itype)) {
    case Chart::Distribution:
        drawDistribution(g, steps);
        break;
    case Chart::LogConc:
        drawLogConcentration(g);
        break;
    case Chart::Titration:
        drawPrecipitationTitration(g, steps);
        break;
    default:
        break;
    }
}

} // namespace Module1
