// pMetal titrations: the free metal of each series against the ligand added,
// worked out backwards from the free ligand (each pL gives the amount of
// titrant), optionally with the fraction of every complex along the way.
#include "metal_ligand.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "indicator.h"
#include "stacked_series.h"
#include "surface.h"
#include "titrations.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/activity.h"
#include "numerics/fractions.h"
#include "numerics/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Render::MetalLigand {

using namespace Module1;

namespace {

// The free ligand is followed from 1 mol/L down to 1e-40 mol/L.
constexpr int lastPL = 40;

// The stacked titration: copies of series 1 at fifteen concentrations,
// metal and ligand alike.
void setStackedConcentrations()
{
    for (int k = 1; k <= stackedSeries; ++k) {
        CL[k] = stackedConcentration(k);
        CM[k] = CL[k];
    }
}

// Equivalents shown: one past the last complex.
double equivalents(int k)
{
    return lastComplex(k) + 1;
}

bool titratable(int k)
{
    return CM[k] > 0 && CL[k] > 0;
}

// Moles of ligand added per mole of metal that leave free ligand L, from the
// ligand balance CL V/(V0 + V) = nL CM V0/(V0 + V) + L/aN, with delta's
// results for L in place.
double fractionTitrated(double L, int k)
{
    return (nL[k] + L / (aN[k] * CM[k])) / (1 - L / (aN[k] * CL[k]));
}

// pM of the free metal in the diluted mixture at that point.
double pMetal(double phi, int k)
{
    return -Module1::log10(d[0] * CM[k] * CL[k] / (phi * CM[k] + CL[k]));
}

// 10 (5 with the scale toggle), widened to the multiple of 5 nearest pM + 2
// at the end of the fraction-titrated range; the free ligand there is
// estimated from the mean ligand number each series last had.
float pMRange(double phiRange)
{
    float range = iscale == 1 ? 5 : 10;
    for (int j = 1; j <= no; ++j) {
        davies(j);
        if (!titratable(j))
            continue;
        const auto L = static_cast<float>(aN[j] * (phiRange - nL[j]) / (1 / double(CM[j]) + phiRange / CL[j]));
        delta(L, j);
        const double pM = pMetal(fractionTitrated(L, j), j);
        if (pM > 0 && std::isfinite(pM))
            range = std::max(range, static_cast<float>(5 * std::round((pM + 2) / 5)));
    }
    return range;
}

float fractionTitratedRange()
{
    double range = 0;
    for (int k = 1; k <= no; ++k)
        range = std::max(range, equivalents(k));
    return static_cast<float>(range);
}

// The complexes' fractions at the previous step, carried from one series to
// the next.
struct PreviousFractions {
    decltype(Module1::d) complexes{};
    double otherLigand = 0;
};

// Type 14: the fraction of every complex along the drawn stretch of the
// titration, on the full plot height; the rest of the pM curve goes on in ink.
void drawComplexes(Surface &g, int k, double xp, double xq, const PreviousFractions &previous)
{
    for (int j = 0; j <= lastComplex(k); ++j) {
        g.setColor(paletteColor(j));
        line(g, xw(xp / maxx), yh(1 - previous.complexes[j]), xw(xq / maxx), yh(1 - d[j]));
    }
    g.setColor(ink());
    if (F0prime[k] > 1)
        line(g, xw(xp / maxx), yh(1 - previous.otherLigand), xw(xq / maxx), yh(1 - otherLigandShare(k)));
}

// delta(L, k) at each level of free ligand. The copies of a stacked
// titration differ only in their concentrations, which the fractions do not
// depend on, so there the first copy's fractions serve them all.
class FractionsAtLevels {
public:
    explicit FractionsAtLevels(bool shared) : shared(shared) {}

    void find(std::size_t level, float L, int k)
    {
        if (shared && level < kept.size()) {
            const Kept &known = kept[level];
            d = known.complexes;
            F0 = known.formation;
            nL[k] = known.ligandNumber;
            return;
        }
        delta(L, k);
        if (shared)
            kept.push_back({d, F0, nL[k]});
    }

private:
    struct Kept {
        decltype(Module1::d) complexes;
        double formation;
        float ligandNumber;
    };
    bool shared;
    std::vector<Kept> kept;
};

void drawSeriesCurve(Surface &g, int k, const std::vector<float> &levels, FractionsAtLevels &fractions,
                     PreviousFractions &previous)
{
    TitrationPoint p;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const float L = levels[level];
        fractions.find(level, L, k);
        const double phi = fractionTitrated(L, k);
        TitrationPoint q{imL == 1 ? phi * mL[k] * CM[k] / CL[k] : phi, {pMetal(phi, k), 0}};
        if (clipToXRange(p, q, maxx)) {
            line(g, xw(p.x / maxx), yh(1 - p.y[0] / maxy), xw(q.x / maxx), yh(1 - q.y[0] / maxy));
            if (itype == PlotTypes::MetalTitrationDistribution)
                drawComplexes(g, k, p.x, q.x, previous);
        }
        p = q;
        std::copy(d.begin(), d.end(), previous.complexes.begin());
        previous.otherLigand = otherLigandShare(k);
    }
}

} // namespace

void drawTitration(Surface &g, int steps)
{
    minx = 0;
    miny = 0;
    if (itype == PlotTypes::MetalTitrationDistribution)
        ibord = 4;
    const StackedCopies stacked(stackedSeries, setStackedConcentrations, nK, aN, F0prime, chargeM, chargeL, mL,
                                ionicstrength, iDavies, Kf, CL, CM);
    maxx = fractionTitratedRange();
    maxy = pMRange(maxx);
    if (imL == 1)
        maxx = millilitreRange(equivalents, CM, CL);
    if (ind >= 1)
        indicator(g);
    g.setFontSize(textfontsize - 3 * pf);
    PreviousFractions previous;
    const std::vector<float> levels = decadeLevels(lastPL * steps, steps);
    FractionsAtLevels fractions(PlotTypes::isStacked(itype));
    for (int k = 1; k <= no; ++k) {
        davies(k);
        if (!titratable(k))
            continue;
        g.setColor(seriesColor(k));
        if (PlotTypes::isStacked(itype))
            drawConcentrationLabel(g, CL[k], yh(1) - g.textHeight() * k);
        drawSeriesCurve(g, k, levels, fractions, previous);
    }
    g.setFontSize(textfontsize);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("pM"), 0, maxx, 0, maxy, symbol_delta);
}

} // namespace Render::MetalLigand
