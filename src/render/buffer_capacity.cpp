// The buffer capacity of each series, drawn thinner against its own
// right-hand scale that runs from 0 to the largest total concentration.
#include "acid_base.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/activity.h"
#include "numerics/text.h"

#include <cmath>
#include <cstdlib>

namespace Render::AcidBase {

using namespace Module1;

namespace {

constexpr double ln10 = 2.303;
constexpr float stackedScale = 3;

// Activity coefficient of charge z; charges beyond the table are left uncorrected.
double coefficient(int z)
{
    z = std::abs(z);
    return z <= 10 ? f[z] : 1.0;
}

// The capacity sum at [H+] = h for series k with acid concentration c:
// water terms plus c K h / (K + h)^2 for each dissociation step.
double capacitySum(int k, double h, double c)
{
    double s = concentrationKw(k) / h + h;
    for (int j = 1; j <= lastForm(k); ++j) {
        double K = Ka[j][k];
        if (iDavies[k] == 1)
            K = K / f[1] / coefficient(chargeH[k] - j) * coefficient(chargeH[k] + 1 - j);
        s += c * K * h / ((K + h) * (K + h));
    }
    return s;
}

double largestConcentration()
{
    double largest = 0;
    for (int k = 1; k <= no; ++k)
        largest = std::max(largest, double(C[k]));
    return largest;
}

double hydrogenAt(double pHValue)
{
    return pHValue == 0 ? 1.0 : std::pow(10.0, -pHValue);
}

// A thinner pen for the capacity than for the curves.
void capacityLine(Surface &g, double x1, double y1, double x2, double y2)
{
    if (linethickness >= 2)
        g.setPenSize((linethickness - 1) * pf);
    line(g, x1, y1, x2, y2);
    g.setPenSize(linethickness * pf);
}

// The acid's concentration in the flask after x mL of titrant: diluted from
// the initial volume on the millilitre axis, the total otherwise.
double concentrationAt(int k, double x)
{
    if (imL != 1)
        return C[k];
    return double(C[k]) * mL[k] / (mL[k] + x);
}

} // namespace

void drawBufferCapacityAgainstPH(Surface &g, int steps)
{
    const double scale = largestConcentration();
    const double span = double(maxx) - minx;
    for (int k = 1; k <= no; ++k) {
        davies(k);
        double previousPH = 0, previousH = 1;
        for (int i = 0; i <= maxx * steps; ++i) {
            const double pHValue = double(i) / steps;
            const double h = i == 0 ? 1.0 : std::pow(10.0, -pHValue);
            const double before = ln10 * capacitySum(k, previousH, C[k]);
            const double now = ln10 * capacitySum(k, h, C[k]);
            if (now < scale && before < scale)
                capacityLine(g, xw((previousPH - minx) / span), yh(1 - before / scale),
                             xw((pHValue - minx) / span), yh(1 - now / scale));
            previousPH = pHValue;
            previousH = h;
        }
    }
    axes4(g, QStringLiteral("Buffer capacity"), str(scale), 1);
}

void drawBufferCapacitySegment(Surface &g, int k, double xp, double pHp, double xq, double pHq)
{
    const double scale = itype == PlotTypes::AcidStackedTitration ? stackedScale : largestConcentration();
    if (iDavies[k] == 1)
        davies(k);
    const double before = ln10 * capacitySum(k, hydrogenAt(pHp), concentrationAt(k, xp));
    const double now = ln10 * capacitySum(k, hydrogenAt(pHq), concentrationAt(k, xq));
    if (now < scale && before < scale)
        capacityLine(g, xw(xp / maxx), yh(1 - before / scale), xw(xq / maxx), yh(1 - now / scale));
}

void drawTitrationBufferScale(Surface &g)
{
    const QString top = itype == PlotTypes::AcidStackedTitration ? QStringLiteral("3.00") : str(largestConcentration());
    axes4(g, QStringLiteral("Buffer capacity"), top, itype == PlotTypes::AcidTitrationDistribution ? -1 : 1);
}

} // namespace Render::AcidBase
