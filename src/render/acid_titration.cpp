// Acid-base titrations: the pH of the analyte against the titrant added,
// worked out backwards from pH (each pH gives the amount of titrant).
#include "acid_base.h"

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

#include <array>
#include <cmath>
#include <cstdlib>

namespace Render::AcidBase {

using namespace Module1;

namespace {

constexpr float pHRange = 14;

// The stacked titration: copies of series 1 at fifteen concentrations.
void setStackedConcentrations()
{
    for (int k = 1; k <= stackedSeries; ++k) {
        C[k] = stackedConcentration(k);
        B[k] = C[k];
    }
}

// Equivalents shown: one past the last proton, or past the strong
// analyte's spectator charge.
double equivalents(int k)
{
    return nK[k] > 0 ? nK[k] + 1 : std::abs(counter[k]) + 1;
}

float titrationRange()
{
    double range = 0;
    for (int k = 1; k <= no; ++k) {
        double e = equivalents(k);
        if (imL == 1) {
            if (!(B[k] > 0))
                continue;
            e = e * mL[k] * C[k] / B[k];
        }
        if (std::isfinite(e))
            range = std::max(range, e);
    }
    return static_cast<float>(range);
}

// Labels stack up from the bottom edge for a base titrant, down from the top for an acid.
void drawStackedLabel(Surface &g, int k)
{
    const double h = g.textHeight();
    const double y = ab[k] == 1 ? yh(1) - h * ((no - k) + 0.6) : yh(0) + h * ((no - k) + 1.1);
    drawConcentrationLabel(g, C[k], y);
}

void drawCurveSegment(Surface &g, double xp, double pHp, double xq, double pHq)
{
    line(g, xw(xp / maxx), yh(1 - pHp / maxy), xw(xq / maxx), yh(1 - pHq / maxy));
}

// Titrant volume per analyte volume at the right edge of the plot.
double volumeRatioAtEnd(int k)
{
    return imL == 1 ? maxx / mL[k] : maxx * double(C[k]) / B[k];
}

// A strong base (or acid) analyte titrated with more of the same: a straight
// line from the analyte's own pH to the pH of the mixture at the right edge,
// whose [OH-] (or [H+]) is the volume-weighted mean of both solutions'. With
// activity corrections [H+] = Kw / (f1² [OH-]).
bool drawSameKindTitration(Surface &g, int k)
{
    const bool base = nK[k] == 0 && ab[k] == 1 && counter[k] >= 1;
    const bool acid = nK[k] == 0 && ab[k] == -1 && counter[k] <= -1;
    if (!base && !acid)
        return false;
    const double analyte = std::abs(counter[k]) * double(C[k]);
    const double r = volumeRatioAtEnd(k);
    const double mixture = (analyte + r * B[k]) / (1 + r);
    auto pHOf = [&](double strong) {
        return -Module1::log10(base ? concentrationKw(k) / strong : strong);
    };
    line(g, xw(0), yh(1 - pHOf(analyte) / maxy), xw(1), yh(1 - pHOf(mixture) / maxy));
    return true;
}

// Cuts the segment from P to Q at the edges of the x range; false when it
// has nothing inside the range.
bool clipToRange(double &xp, double &pHp, double &xq, double &pHq)
{
    const bool inside = (xp > 0 && xp < maxx) || (xq > 0 && xq < maxx);
    if (!inside || xq == xp)
        return false;
    const double m = (pHq - pHp) / (xq - xp);
    if (xp < 0) {
        xp = 0;
        pHp = pHq - xq * m;
    } else if (xp > maxx) {
        pHp = pHq + m * (maxx - xq);
        xp = maxx;
    } else if (xq > maxx) {
        pHq = pHp + m * (maxx - xp);
        xq = maxx;
    } else if (xq < 0) {
        pHq = pHp - m * xp;
        // Past the asymptote the curve is carried on to the right edge.
        xq = xq < -100 ? maxx : 0;
    }
    return true;
}

void drawSeriesCurve(Surface &g, int k, int steps, const std::vector<float> &levels)
{
    double xp = 0, pHp = 0;
    std::array<double, 7> previousFractions{};
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const double pHValue = double(i) / steps;
        const float hydrogen = levels[i];
        alpha(hydrogen, k);
        // [H+] - [OH-], both as concentrations, as the pH solve takes them.
        const double excess = hydrogen - concentrationKw(k) / hydrogen;
        const double phi = (nH[k] - excess / C[k]) / (ab[k] + excess / B[k]);
        double xq = imL == 1 ? phi * mL[k] * C[k] / B[k] : phi;
        double pHq = pHValue;
        if (clipToRange(xp, pHp, xq, pHq)) {
            drawCurveSegment(g, xp, pHp, xq, pHq);
            if (itype == PlotTypes::AcidTitrationDistribution) {
                for (int j = 0; j <= lastForm(k); ++j) {
                    g.setColor(paletteColor(j));
                    line(g, xw(xp / maxx), yh(1 - previousFractions[j]), xw(xq / maxx), yh(1 - a[j]));
                }
                g.setColor(ink());
            }
            if (ibuffercap == 1)
                drawBufferCapacitySegment(g, k, xp, pHp, xq, pHq);
        }
        xp = xq;
        pHp = pHq;
        std::copy_n(a.begin(), 7, previousFractions.begin());
    }
}

} // namespace

float stackedConcentration(int k)
{
    return static_cast<float>(std::pow(10.0, (2.0 - k) / 2.0));
}

void drawTitration(Surface &g, int steps)
{
    minx = 0;
    miny = 0;
    if (itype == PlotTypes::AcidTitrationDistribution)
        ibord = 4;
    if (itype == PlotTypes::AcidTitrationLogConc) {
        canvaswidth = canvaswidth / 2;
        x0 = canvaswidth;
        canvasheight = h0;
    }
    const StackedCopies stacked(stackedSeries, setStackedConcentrations, ab, Kw, chargeH, counter, H, mL,
                                ionicstrength, iDavies, nK, Ka, C, B);
    maxx = titrationRange();
    maxy = pHRange;
    if (ind >= 1)
        indicator(g);
    g.setFontSize(textfontsize - 3 * pf);
    const std::vector<float> levels = decadeLevels(pHRange * steps, steps);
    for (int k = 1; k <= no; ++k) {
        if (!(C[k] > 0) || !(B[k] > 0))
            continue;
        davies(k);
        g.setColor(seriesColor(k));
        if (PlotTypes::isStacked(itype))
            drawStackedLabel(g, k);
        if (!drawSameKindTitration(g, k))
            drawSeriesCurve(g, k, steps, levels);
    }
    g.setColor(ink());
    g.setFontSize(textfontsize);
    if (ibuffercap == 1)
        drawTitrationBufferScale(g);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("pH"), 0, maxx, 0, pHRange, symbol_alpha);
}

} // namespace Render::AcidBase
