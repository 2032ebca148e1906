// The acid-base renderer: its entry, and the distribution and
// log-concentration plots against pH.
#include "acid_base.h"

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

namespace Render::AcidBase {

using namespace Module1;

// Grows by four with each step of ires: 0 gives 4 points per pH unit, 1 gives 8, 2 gives 12.
int stepsPerUnit()
{
    return 4 * ires + 4;
}

// The bound of 6 matches the seven-entry arrays that hold one value per form. An nK of 0 or less
// still leaves form 0, so such a series keeps one curve.
int lastForm(int k)
{
    return std::clamp(nK[k], 0, 6);
}

// Walks the pH axis in steps of 1/steps, has alpha refill the shared array a at every point, and
// joins each form's fraction to its previous one.
void drawDistribution(Surface &g, int steps)
{
    maxx = 14;
    minx = iscale == 1 ? -1 : 0;
    const double span = double(maxx) - minx;
    for (int k = 1; k <= no; ++k) {
        if (itype != PlotTypes::HydrogenIonSolveDistribution)
            davies(k);
        // Seeds the fractions at the left edge: minx -1 means [H+] = 10. The loop starts at this
        // same pH, so its first segments have no length.
        alpha(static_cast<float>(std::pow(10.0, -minx)), k);
        std::array<double, 7> previous{};
        std::copy_n(a.begin(), 7, previous.begin());
        double previousX = minx;
        for (int i = static_cast<int>(minx * steps); i <= maxx * steps; ++i) {
            const double x = double(i) / steps;
            alpha(static_cast<float>(std::pow(10.0, -x)), k);
            for (int j = 0; j <= lastForm(k); ++j) {
                g.setColor(paletteColor(j));
                // Plot fraction 0 is the top edge, hence 1 - a: a fraction of 1 is drawn at the
                // top.
                line(g, xw((previousX - minx) / span), yh(1 - previous[j]), xw((x - minx) / span),
                     yh(1 - a[j]));
                previous[j] = a[j];
            }
            previousX = x;
        }
    }
    axes(g, QStringLiteral("pH"), symbol_alpha, minx, maxx, 0, 0, QString());
    if (ibuffercap == 1)
        drawBufferCapacityAgainstPH(g, steps);
}

namespace {

// A segment between plot fractions (f across the pH axis, v down the log C
// axis), drawn a quarter turn round, pH upwards, when `turned`.
void logLine(Surface &g, bool turned, double fp, double vp, double fq, double vq)
{
    // Turned, yh gives the horizontal position from log C and xw the vertical one from pH; 1 - f
    // makes higher pH stand higher.
    if (turned)
        line(g, yh(vp), xw(1 - fp), yh(vq), xw(1 - fq));
    else
        line(g, xw(fp), yh(vp), xw(fq), yh(vq));
}

} // namespace

// Reads maxx as the pH range, so the caller must set it first.
void drawLogCurves(Surface &g, int k, int steps, double decades, bool turned)
{
    alpha(1.0f, k);
    std::array<double, 7> previous{};
    for (int j = 0; j <= lastForm(k); ++j)
        previous[j] = logFraction(a[j] * C[k], decades);
    double previousX = 0;
    for (int i = 0; i <= maxx * steps; ++i) {
        const double x = double(i) / steps;
        alpha(i == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -x)), k);
        for (int j = 0; j <= lastForm(k); ++j) {
            const double v = logFraction(a[j] * C[k], decades);
            double fp = previousX / maxx, vp = previous[j], fq = x / maxx, vq = v;
            g.setColor(paletteColor(j));
            // Clipping changes only the local end points. The unclipped v is kept in previous, so
            // the next segment starts from the true curve and a form that dips below the edge
            // comes back at the right place.
            if (clipToBottom(fp, vp, fq, vq))
                logLine(g, turned, fp, vp, fq, vq);
            previous[j] = v;
        }
        previousX = x;
    }
}

void drawWaterLines(Surface &g, int k, bool turned)
{
    g.setColor(ink());
    // The line falls one decade per pH unit and meets the bottom at pH = maxy: with 9 decades over
    // 14 units it ends at 9/14 of the width.
    logLine(g, turned, 0, 0, maxy / maxx, 1);
    const double p = -Module1::log10(concentrationKw(k));
    // The [OH-] line leaves the bottom at pH p - maxy and reaches the top at pH p. With p 14 and 9
    // decades it runs from 5/14 to the right corner; with p 14.5 it meets the right edge 0.5/9
    // below the top. When p is no larger than maxy nothing is drawn.
    if (p / maxx > 1)
        logLine(g, turned, (p - maxy) / maxx, 1, 1, (p - maxx) / maxy);
    else if ((p - maxy) / maxx > 0)
        logLine(g, turned, (p - maxy) / maxx, 1, p / maxx, 0);
}

void drawLogConcentration(Surface &g, int steps)
{
    maxx = 14;
    maxy = iscale == 1 ? 5 : 9;
    for (int k = 1; k <= no; ++k) {
        // Has to come before the water lines, whose Kw is taken at the coefficients set here.
        if (itype != PlotTypes::HydrogenIonSolveLogConc)
            davies(k);
        drawLogCurves(g, k, steps, maxy, false);
        if (itype == PlotTypes::HydrogenIonSolveLogConc || itype == PlotTypes::AlphaSolveLogConc || iKw == 1)
            drawWaterLines(g, k, false);
    }
    axes(g, QStringLiteral("pH"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
    if (ibuffercap == 1)
        drawBufferCapacityAgainstPH(g, steps);
}

} // namespace Render::AcidBase

namespace Module1 {

void display(Surface &g)
{
    using namespace Render::AcidBase;
    Render::RendererScope scope(g, "display");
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
    case Chart::TitrationLogConc:
        // This call goes first: it halves canvaswidth and moves x0 to the right half of the canvas
        // before the turned diagram is drawn.
        drawTitration(g, steps);
        drawTurnedLogConcentration(g, steps);
        break;
    default:
        break;
    }
}

} // namespace Module1
