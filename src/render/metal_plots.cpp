// The metal-ligand renderer: its entry, and the distribution and
// log-concentration plots against pL.
#include "metal_ligand.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "plots.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/activity.h"
#include "numerics/fractions.h"
#include "numerics/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace Render::MetalLigand {

using namespace Module1;

namespace {

// The last entry of the formation constant and fraction arrays.
constexpr int mostComplexes = 6;

// A floor widened to the multiple of 5 nearest log Kf1 + 4 of the series
// that asks most, so that every first step shows with room after it.
float pLRange(float floor)
{
    float range = floor;
    for (int k = 1; k <= no; ++k) {
        const double wanted = 5 * std::round((Module1::log10(Kf[1][k]) + 4) / 5.0);
        if (std::isfinite(wanted))
            range = std::max(range, static_cast<float>(wanted));
    }
    return range;
}

// The ligand-concentration solves draw every series with the activity
// coefficients of the last one.
bool keepsLastCoefficients()
{
    return PlotTypes::isLigandSolve(itype);
}

// Where a share of series k's metal lies down the plot height.
using Depth = std::function<double(int k, double share)>;

struct Depths {
    std::array<double, mostComplexes + 1> complexes{};
    double otherLigand = 0;
};

Depths depthsAt(double pL, int k, const Depth &depth)
{
    delta(static_cast<float>(std::pow(10.0, -pL)), k);
    Depths v;
    for (int j = 0; j <= lastComplex(k); ++j)
        v.complexes[j] = depth(k, d[j]);
    v.otherLigand = depth(k, otherLigandShare(k));
    return v;
}

void drawSeries(Surface &g, int k, int steps, const Depth &depth)
{
    const double span = double(maxx) - minx;
    auto across = [&](double x) { return (x - minx) / span; };
    Depths previous = depthsAt(minx, k, depth);
    double previousX = minx;
    for (int i = static_cast<int>(minx * steps); i <= maxx * steps; ++i) {
        const double x = double(i) / steps;
        const Depths now = depthsAt(x, k, depth);
        for (int j = 0; j <= lastComplex(k); ++j) {
            double fp = across(previousX), vp = previous.complexes[j];
            double fq = across(x), vq = now.complexes[j];
            g.setColor(paletteColor(j));
            if (clipToBottom(fp, vp, fq, vq))
                line(g, xw(fp), yh(vp), xw(fq), yh(vq));
        }
        // The other ligand's share is left out where it leaves the plot, not cut.
        if (F0prime[k] > 1 && previous.otherLigand <= 1 && now.otherLigand <= 1) {
            g.setColor(ink());
            line(g, xw(across(previousX)), yh(previous.otherLigand), xw(across(x)), yh(now.otherLigand));
        }
        previous = now;
        previousX = x;
    }
}

void drawEverySeries(Surface &g, int steps, const Depth &depth)
{
    for (int k = 1; k <= no; ++k) {
        if (!keepsLastCoefficients())
            davies(k);
        drawSeries(g, k, steps, depth);
    }
}

} // namespace

int stepsPerUnit()
{
    return 4 * ires + 8;
}

int lastComplex(int k)
{
    return std::clamp(nK[k], 0, mostComplexes);
}

double otherLigandShare(int k)
{
    return (F0prime[k] - 1) / F0;
}

void drawDistribution(Surface &g, int steps)
{
    maxx = pLRange(5);
    minx = iscale == 1 ? -1 : 0;
    drawEverySeries(g, steps, [](int, double share) { return 1 - share; });
    axes(g, QStringLiteral("pL"), symbol_delta, minx, maxx, 0, 0, QString());
}

void drawLogConcentration(Surface &g, int steps)
{
    maxx = pLRange(10);
    maxy = iscale == 1 ? 5 : 9;
    drawEverySeries(g, steps, [](int k, double share) { return logFraction(share * CM[k], maxy); });
    axes(g, QStringLiteral("pL"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
}

} // namespace Render::MetalLigand

namespace Module1 {

void display10(Surface &g)
{
    using namespace Render::MetalLigand;
    Render::RendererScope scope(g, "display10");
    const int steps = stepsPerUnit();
    maxy = 0;
    minx = 0;
    using PlotTypes::Chart;
    switch (PlotTypes::chart(itype)) {
    case Chart::Distribution:
        drawDistribution(g, steps);
        break;
    case Chart::LogConc:
        drawLogConcentration(g, steps);
        break;
    case Chart::Titration:
    case Chart::TitrationDistribution:
        drawTitration(g, steps);
        break;
    default:
        break;
    }
}

} // namespace Module1
