// The redox renderer: its entry, and the distribution and log-concentration
// plots against electrode potential.
#include "redox.h"

#include "cyclic_voltammetry.h"
#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "plots.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/activity.h"
#include "numerics/redox.h"
#include "numerics/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Render::Redox {

using namespace Module1;

namespace {

// The species of a chain that the fractions hold.
constexpr int lastDissolved = 8;

int stepsPerVolt()
{
    return 100 + 100 * ires;
}

// Whole volts around the first and last half-reactions of every series,
// always holding 0 V, within the axis's reach; never of zero width.
void setPotentialRange()
{
    minx = maxx = miny = maxy = 0;
    for (int k = 1; k <= no; ++k) {
        const float first = EE[0][1][k];
        const float last = EE[0][std::clamp(nK[k], 0, 9)][k];
        if (std::isfinite(last))
            maxx = std::max(maxx, static_cast<float>(std::ceil(last + 0.5)));
        if (std::isfinite(first))
            minx = std::min(minx, static_cast<float>(std::floor(first - 0.5)));
    }
    maxx = static_cast<float>(std::min<double>(maxx, farthestPotential));
    minx = static_cast<float>(std::max<double>(minx, -farthestPotential));
    if (maxx == minx) {
        minx = -1;
        maxx = 1;
    }
}

double acrossAt(double E)
{
    return xw((E - minx) / (double(maxx) - minx));
}

// The last dissolved species of series k as an index of p, where p(i)
// belongs to species i + iMs(k); negative for a lone solid, which has none.
int lastDissolvedIndex(int k)
{
    return std::min(nK[k] - iMs[k], lastDissolved);
}

void clearFractions()
{
    std::fill(p.begin() + 1, p.end(), 0.0);
}

// Series k's dissolved species across the potential range. `place` puts
// species i, after rhoE at E, as a plot fraction down the height; a segment
// with an end below the plot is left out.
void drawSpeciesCurves(Surface &g, int k, const std::function<double(int i, double E)> &place)
{
    const int last = lastDissolvedIndex(k);
    if (last < 0)
        return;
    const int a = stepsPerVolt();
    clearFractions();
    rhoE(minx, k);
    std::array<double, 10> previous{};
    for (int i = 0; i <= last; ++i)
        previous[i] = place(i, minx);
    double previousE = minx;
    for (auto j = static_cast<std::int64_t>(minx * a); j <= maxx * a; ++j) {
        const double E = double(j) / a;
        rhoE(static_cast<float>(E), k);
        for (int i = 0; i <= last; ++i) {
            g.setColor(paletteColor(i + iMs[k]));
            const double v = place(i, E);
            if (v <= 1 && previous[i] <= 1)
                line(g, acrossAt(previousE), yh(previous[i]), acrossAt(E), yh(v));
            previous[i] = v;
        }
        previousE = E;
    }
}

} // namespace

void drawDistribution(Surface &g)
{
    ibord = 4;
    setPotentialRange();
    for (int k = 1; k <= no; ++k)
        drawSpeciesCurves(g, k, [](int i, double) { return 1 - p[i]; });
    axes(g, QStringLiteral("Volts"), QStringLiteral("Solution fraction"), minx, maxx, 0, 0, QString());
}

void drawLogConcentration(Surface &g)
{
    ibord = 4;
    setPotentialRange();
    const double depth = iscale < 1 ? 9 : 5;
    maxy = static_cast<float>(depth);
    for (int k = 1; k <= no; ++k) {
        const double limit = iMs[k] == 1 ? solidLimit(k) : std::nan("");
        // The solid's line needs a limit, which needs a dissolved species.
        const bool solidLine = std::isfinite(limit);
        // The solid's line runs along the top from the left edge to its
        // limit, and no further than the frame.
        if (solidLine && limit > minx) {
            g.setColor(paletteColor(0));
            line(g, xw(0), yh(0), acrossAt(std::min<double>(limit, maxx)), yh(0));
        }
        drawSpeciesCurves(g, k, [&](int i, double E) {
            // Below the solid's limit every dissolved species is held by
            // the solid, its share of what the solid leaves dissolved.
            const double total = solidLine && E < limit ? std::pow(10.0, logDissolvedBySolid(E, k)) : C[k];
            return logFraction(p[i] * total, depth);
        });
    }
    axes(g, QStringLiteral("Volts"), QStringLiteral("Log C"), minx, maxx, 0, static_cast<float>(depth),
         QString());
}

} // namespace Render::Redox

namespace Module1 {

void display30(Surface &g)
{
    using namespace Render::Redox;
    Render::RendererScope scope(g, "display30");
    using PlotTypes::Chart;
    switch (PlotTypes::chart(itype)) {
    case Chart::Distribution:
        drawDistribution(g);
        break;
    case Chart::LogConc:
        drawLogConcentration(g);
        break;
    case Chart::Titration:
    case Chart::TitrationDistribution:
        drawTitration(g);
        break;
    case Chart::Frost:
        drawFrost(g);
        break;
    case Chart::Cyclic:
        displaycyclic(g);
        break;
    case Chart::Pourbaix:
        drawPourbaix(g);
        break;
    default:
        break;
    }
}

} // namespace Module1
