/*
 * Simulates the series one at a time and draws each in the view icyclic selects: current against
 * potential, potential against time, or a profile over distance. Drawing and filling the data
 * table share one loop, forEachRun(). A Run carries counts and flags, while the curves are read
 * from the shared vt, vv and vi, so each run is tabled and drawn before the next is simulated. In
 * the first two views series 1 sets the vertical range in shared miny and maxy, and later series
 * are drawn against it.
 */
#include "cyclic_voltammetry.h"

#include "axes.h"
#include "curves.h"
#include "cyclic_data.h"
#include "geometry.h"
#include "surface.h"

#include "numerics/cyclic_voltammetry.h"
#include "numerics/text.h"
#include "services/shell.h"
#include "state/module1.h"

#include <algorithm>
#include <cmath>

namespace Render::Cyclic {

namespace {

using CyclicVoltammetry::Run;

// Fallback ranges where a drawn range has no width.
constexpr float currentFallback = 10;
constexpr float potentialFallback = 1.5f;
constexpr float distanceFallback = 0.1f; // cm

// The outward rounding of a range limit: to one significant step of the
// first threshold its magnitude passes.
double roundOutward(double v, double (*direction)(double))
{
    static constexpr double thresholds[] = {10000, 1000, 100, 10, 1, 0.1, 0.01, 0.001,
                                            0.0001, 0.00001, 0.000001, 0.0000001};
    for (double t : thresholds) {
        if (std::abs(v) <= t)
            continue;
        if (t >= 1)
            return direction(v / t) * t;
        // Below 1 the step is applied through its whole reciprocal, as 0.01 has no exact binary
        // form: 0.034 passes 0.01, so m = 100 and ceil(3.4) / 100 gives 0.04.
        const double m = std::round(1 / t);
        return direction(v * m) / m;
    }
    return v;
}

} // namespace

// Rounds towards plus infinity whatever the sign, as an upper limit needs: 37.2 gives 40, but
// -37.2 gives -30.
float roundedUp(float v)
{
    return float(roundOutward(v, [](double x) { return std::ceil(x); }));
}

float roundedDown(float v)
{
    return float(roundOutward(v, [](double x) { return std::floor(x); }));
}

namespace {

// The negated test also catches a limit that is not a number, so the divisions by high - low that
// follow have a positive width.
void widenWhenFlat(float &low, float &high, float fallback)
{
    if (!(high > low)) {
        high = fallback;
        low = -fallback;
    }
}

QColor seriesInk(int i)
{
    return i >= 2 ? paletteColor(i) : ink();
}

// Whether a limit read from a series' texts can set an axis: a series
// scanning or running beyond it shows nothing.
bool withinResults(double x)
{
    return std::abs(x) <= CyclicVoltammetry::largestResult;
}

// The union of the potential ranges of every series whose range can be drawn.
void potentialRangeOfAll()
{
    using namespace Module1;
    // The first usable series replaces the limits left from an earlier drawing; only later ones
    // widen them.
    bool any = false;
    for (int k = 1; k <= no; ++k) {
        const float upper = float(val(cyclic[14][k])), lower = float(val(cyclic[15][k]));
        if (!(upper > lower) || !withinResults(upper) || !withinResults(lower))
            continue;
        maxx = any ? std::max(maxx, upper) : upper;
        minx = any ? std::min(minx, lower) : lower;
        any = true;
    }
    if (!any)
        maxx = minx = 0;
    widenWhenFlat(minx, maxx, potentialFallback);
}

// Takes in steps 0 to b, both included, so `values` must hold at least b + 1 entries.
void rangeOf(const std::vector<float> &values, int b, float &low, float &high)
{
    const auto [lo, hi] = std::minmax_element(values.begin(), values.begin() + b + 1);
    low = *lo;
    high = *hi;
}

void currentRange(const Run &run)
{
    using namespace Module1;
    miny = maxy = 0;
    if (run.simulated)
        rangeOf(vi, run.b, miny, maxy);
    maxy = roundedUp(maxy);
    miny = roundedDown(miny);
    widenWhenFlat(miny, maxy, currentFallback);
    // Done after the rounding, so 40 becomes 30: the curve is drawn a third taller and the limits
    // may no longer enclose its peaks.
    if (iscale >= 1) {
        maxy *= 0.75f;
        miny *= 0.75f;
    }
}

// Canvas position of time step k in the current view under the sign convention.
QPointF currentPoint(int k, float current)
{
    using namespace Module1;
    // u runs from minx to maxx and w down from maxy to miny. The two conventions differ by a half
    // turn: with minx = -1 and maxx = 1, 0.5 V gives u = 0.75, drawn at 0.75 of the width under
    // IUPAC and at 0.25 otherwise, where positive current points up.
    const double u = (double(vv[k]) - minx) / (double(maxx) - minx);
    const double w = (double(maxy) - current) / (double(maxy) - miny);
    if (IUPAC != 0)
        return {xw(float(u)), yh(float(1 - w))};
    return {xw(float(1 - u)), yh(float(w))};
}

void drawCurrentView(Surface &g, const Run &run)
{
    using namespace Module1;
    potentialRangeOfAll();
    if (run.series == 1) {
        currentRange(run);
        const QString title = QStringLiteral("i, \u00b5A");
        // The IUPAC axis counts reduction current as negative, so the limits are negated and
        // swapped: -20 to 30 is labelled -30 to 20, matching the flipped points of currentPoint().
        if (IUPAC != 0)
            axes(g, QStringLiteral("Volts"), title, minx, maxx, -maxy, -miny, QString());
        else
            axes(g, QStringLiteral("Volts"), title, minx, maxx, miny, maxy, QString());
    }
    if (!run.simulated)
        return;
    g.setPenSize(std::max(1.0, linethickness * double(pf) + 1));
    if (run.series >= 2)
        g.setColor(seriesInk(run.series));
    // A short upright mark on the curve at step ires + 2, reaching 2.5 % of maxy to each side. The
    // clamp keeps it on a drawn step and needs run.b to be at least 1.
    const int k0 = std::clamp(ires + 2, 1, run.b);
    const QPointF top = currentPoint(k0, vi[k0] + 0.025f * maxy);
    const QPointF bottom = currentPoint(k0, vi[k0] - 0.025f * maxy);
    line(g, top.x(), top.y(), bottom.x(), bottom.y());
    QPointF from = currentPoint(1, vi[1]);
    for (int a = 2; a <= run.b; ++a) {
        const QPointF to = currentPoint(a, vi[a]);
        line(g, from.x(), from.y(), to.x(), to.y());
        from = to;
    }
    g.setColor(ink());
}

// Longest cycle of every series with a positive scan rate.
float timeAxisLength(const Run &run)
{
    using namespace Module1;
    double tend = run.simulated ? run.tmax : 0;
    for (int k = 1; k <= no; ++k) {
        const double s = val(cyclic[12][k]);
        // A cycle goes there and back, hence twice the range: 1 V at 0.1 V/s takes 20 s. A zero
        // rate makes this infinite or not a number, which the test on s discards.
        const double span = (val(cyclic[14][k]) - val(cyclic[15][k])) * 2 / s;
        if (s > 0 && withinResults(span))
            tend = std::max(tend, span);
    }
    return tend > 0 ? float(tend) : 1.0f;
}

void drawPotentialView(Surface &g, const Run &run)
{
    using namespace Module1;
    Shell::trace(QStringLiteral("Module1.displaycyclic,  V(t) series") + QString::number(run.series));
    if (run.series == 1) {
        miny = maxy = 0;
        if (run.simulated)
            rangeOf(vv, run.b, miny, maxy);
        widenWhenFlat(miny, maxy, potentialFallback);
    }
    const float tend = timeAxisLength(run);
    axes(g, QStringLiteral("sec"), QStringLiteral("Volts"), 0, tend, miny, maxy, QString());
    if (!run.simulated)
        return;
    const double pen = std::max(1.0, linethickness * double(pf) * 0.5);
    g.setPenSize(2 * pen);
    if (run.series >= 2)
        g.setColor(seriesInk(run.series));
    auto at = [&](int k) {
        return QPointF(xw(vt[k] / tend), yh((maxy - vv[k]) / (maxy - miny)));
    };
    // Unlike the current curve, this one starts from step 0, whose potential is a real point.
    for (int a = 1; a <= run.b; ++a) {
        const QPointF p = at(a - 1), q = at(a);
        line(g, p.x(), p.y(), q.x(), q.y());
    }
    g.setPenSize(pen);
    g.setColor(ink());
}

void drawProfileView(Surface &g, const Run &run)
{
    using namespace Module1;
    // The ranges go into the shared limits first, since drawProfileFrame() is handed nothing but
    // the surface.
    minx = 0;
    maxx = float(run.c * run.dx * 0.5);
    miny = 0;
    maxy = run.C * 1000;
    if (!(maxy > 0))
        maxy = currentFallback;
    if (run.simulated) {
        displaycyclic2(g, run);
        return;
    }
    // A series that cannot be simulated shows its frame alone; it has no
    // grid to scale the distance by.
    maxx = distanceFallback;
    if (!withinResults(maxy))
        maxy = currentFallback;
    drawProfileFrame(g);
}

CyclicData::Block tableBlock(const Run &run)
{
    using namespace Module1;
    CyclicData::Block block;
    block.series = run.series;
    if (run.numbersTooLarge)
        return block;
    // A series that was not simulated still gets its step 0 row; one with numbers too large gets
    // its heading alone. The values are copied, so the block stays valid when the next run refills
    // the arrays.
    const int last = run.simulated ? run.b : 0;
    block.seconds.assign(vt.begin(), vt.begin() + last + 1);
    block.volts.assign(vv.begin(), vv.begin() + last + 1);
    block.current.assign(vi.begin(), vi.begin() + last + 1);
    return block;
}

// Simulates each series the view draws, in order, and hands it on; the
// data table takes the runs while `table` is set.
template <typename Each>
void forEachRun(bool table, Each each)
{
    using namespace Module1;
    namespace Data = CyclicData;
    if (table)
        Data::clear();
    for (int i = 1; i <= no; ++i) {
        // From view 2 on only series no2 is simulated, so the table then holds at most that one
        // block.
        if (icyclic >= 2 && i != no2)
            continue;
        const Run run = CyclicVoltammetry::simulate(i, ires);
        if (table)
            Data::add(tableBlock(run));
        each(run);
    }
    // Told only after the last series, so the listener finds a complete table.
    if (table)
        Data::finished();
}

} // namespace

// Rebuilds the table without drawing by simulating again with an empty step for each run; the
// listener is told as after a drawing.
void fillTable()
{
    forEachRun(true, [](const Run &) {});
}

} // namespace Render::Cyclic

namespace Module1 {

void displaycyclic(Surface &g)
{
    using namespace Render::Cyclic;
    Shell::trace(QStringLiteral("Module1.displaycyclic"));
    forEachRun(WindowEDataisopen, [&g](const CyclicVoltammetry::Run &run) {
        if (icyclic == 0)
            drawCurrentView(g, run);
        else if (icyclic == 1)
            drawPotentialView(g, run);
        else if (icyclic == 2)
            drawProfileView(g, run);
    });
}

} // namespace Module1
