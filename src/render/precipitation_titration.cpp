// Precipitation titrations: pTitrant and pAnalyte of a 1:1 salt MX against
// the titrant added, worked out backwards from pX (each pX gives the amount
// of titrant). Where the diluted totals stay below Ksp no salt has come down
// and the ions are at their totals.
#include "master_ion.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "indicator.h"
#include "stacked_series.h"
#include "surface.h"
#include "titrations.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Render::MasterIon {

using namespace Module1;

namespace {

// The solubility window keeps the salt's Ksp in this element.
float &solubilityProduct(int k)
{
    return Ks[1][1][k];
}

// The stacked titration: copies of series 1's salt at fifteen
// concentrations, analyte and titrant alike.
void setStackedConcentrations()
{
    for (int k = 1; k <= stackedSeries; ++k) {
        B[k] = stackedConcentration(k);
        C[k] = B[k];
    }
}

// The largest pKsp, raised to a whole number; 1 when no salt is sparingly soluble.
float pRange()
{
    double top = 0;
    for (int k = 1; k <= no; ++k) {
        if (solubilityProduct(k) > 0)
            top = std::max(top, -double(Module1::log10(solubilityProduct(k))));
    }
    top = std::ceil(top);
    return top > 0 ? static_cast<float>(top) : 1.0f;
}

bool titratable(int k)
{
    return C[k] > 0 && B[k] > 0;
}

// The titrant added per analyte, φ, and log[M] at a free titrant [X].
struct Mixture {
    double phi, logAnalyte;
};

// Once the salt has come down, [M] = Ksp/[X], and the amount follows from
// the balance of what has precipitated, C V0/(V0 + V) - [M] =
// B V/(V0 + V) - [X].
Mixture saturated(double x, int k)
{
    const double Ksp = solubilityProduct(k);
    const double phi = (B[k] / C[k]) * (Ksp - C[k] * x - x * x) / (x * x - B[k] * x - Ksp);
    return {phi, Ksp > 0 ? Module1::log10(Ksp / x) : 0};
}

// The point of series k's titration that leaves free titrant X: the values
// pX and log[M] against the amount of titrant. Before anything has come
// down both ions are at their diluted totals, [X] = B V/(V0 + V) and
// [M] = C V0/(V0 + V); the salt comes down once their product reaches Ksp.
// However much is added, the free titrant stays below B: such a level has
// no point.
TitrationPoint pointAt(float X, double pX, int k)
{
    const double x = X;
    if (!(x < B[k]))
        return {std::numeric_limits<double>::quiet_NaN(), {pX, 0}};
    const double dilution = x / (B[k] - x); // V/V0
    const double analyte = C[k] / (1 + dilution);
    const Mixture m = analyte * x < solubilityProduct(k)
                          ? Mixture{dilution * B[k] / C[k], Module1::log10(analyte)}
                          : saturated(x, k);
    return {imL == 1 ? m.phi * mL[k] * C[k] / B[k] : m.phi, {pX, m.logAnalyte}};
}

// Type 24's label of series k, below the stack of pAnalyte curves or, when
// they are not shown, from the top down.
void drawStackedLabel(Surface &g, int k)
{
    const double h = g.textHeight();
    const double y = ianalyte == 1 ? yh(1) - h * ((no - k) + 0.6) : yh(0) + h * (k + 0.4);
    drawConcentrationLabel(g, B[k], y);
}

void drawSegment(Surface &g, int k, const TitrationPoint &p, const TitrationPoint &q)
{
    if (ititrant == 1)
        line(g, xw(p.x / maxx), yh(1 - p.y[0] / maxy), xw(q.x / maxx), yh(1 - q.y[0] / maxy));
    if (ititrant == 1 && ianalyte == 1 && no == 1)
        g.setColor(QColor(0, 0, 255));
    // A salt without a positive Ksp leaves no analyte to plot.
    if (ianalyte == 1 && solubilityProduct(k) > 0)
        line(g, xw(p.x / maxx), yh(1 + p.y[1] / maxy), xw(q.x / maxx), yh(1 + q.y[1] / maxy));
}

void drawSeriesCurves(Surface &g, int k, int steps, const std::vector<float> &levels)
{
    const bool labelled = PlotTypes::isStacked(itype) && solubilityProduct(k) > 0;
    bool drawn = false;
    TitrationPoint p;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const double pX = double(i) / steps;
        TitrationPoint q = pointAt(levels[i], pX, k);
        if (clipToXRange(p, q, maxx)) {
            g.setColor(seriesColor(k));
            if (labelled && !drawn)
                drawStackedLabel(g, k);
            drawSegment(g, k, p, q);
            drawn = true;
        }
        p = q;
    }
    g.setColor(ink());
}

} // namespace

void drawPrecipitationTitration(Surface &g, int steps)
{
    const StackedCopies stacked(stackedSeries, setStackedConcentrations, B, C, Ks, mL);
    minx = 0;
    miny = 0;
    maxx = imL == 1 ? millilitreRange([](int) { return 2.0; }, C, B) : 2;
    maxy = pRange();
    if (ind >= 1)
        indicator(g);
    g.setFontSize(textfontsize - 3 * pf);
    const std::vector<float> levels = decadeLevels(maxy * steps, steps);
    for (int k = 1; k <= no; ++k) {
        if (titratable(k))
            drawSeriesCurves(g, k, steps, levels);
    }
    g.setFontSize(textfontsize);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("pTitrant"), 0, maxx, 0, maxy, QStringLiteral("pAnalyte"));
}

} // namespace Render::MasterIon
