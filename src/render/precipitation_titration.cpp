// Precipitation titrations: pTitrant and pAnalyte of a 1:1 salt MX against
// the titrant added, worked out backwards from pX (each pX gives the amount
// of titrant).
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
#include <optional>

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

// The point of series k's titration that leaves free titrant X: the amount
// from the balance of what has precipitated, C V0/(V0 + V) - [M] =
// B V/(V0 + V) - [X]; the values pX and log[M] = log(Ksp/[X]).
TitrationPoint pointAt(float X, double pX, int k)
{
    const double Ksp = solubilityProduct(k);
    const double x = X;
    const double phi = (B[k] / C[k]) * (Ksp - C[k] * x - x * x) / (x * x - B[k] * x - Ksp);
    const double logAnalyte = Ksp > 0 ? Module1::log10(Ksp / x) : 0;
    return {imL == 1 ? phi * mL[k] * C[k] / B[k] : phi, {pX, logAnalyte}};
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

void drawSeriesCurves(Surface &g, int k, int steps)
{
    const bool labelled = PlotTypes::isStacked(itype) && solubilityProduct(k) > 0;
    bool drawn = false;
    TitrationPoint p;
    for (int i = 0; i <= maxy * steps; ++i) {
        const double pX = double(i) / steps;
        const float X = i == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -pX));
        TitrationPoint q = pointAt(X, pX, k);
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
    std::optional<StackedCopies> stacked;
    if (PlotTypes::isStacked(itype)) {
        stacked.emplace(stackedSeries, B, C, Ks, mL);
        setStackedConcentrations();
    }
    minx = 0;
    miny = 0;
    maxx = imL == 1 ? millilitreRange([](int) { return 2.0; }, C, B) : 2;
    maxy = pRange();
    if (ind >= 1)
        indicator(g);
    g.setFontSize(textfontsize - 3 * pf);
    for (int k = 1; k <= no; ++k) {
        if (titratable(k))
            drawSeriesCurves(g, k, steps);
    }
    g.setFontSize(textfontsize);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("pTitrant"), 0, maxx, 0, maxy, QStringLiteral("pAnalyte"));
}

} // namespace Render::MasterIon
