// Precipitation titrations: pTitrant and pAnalyte of a 1:1 salt MX against
// the titrant added. Each point is solved from the balance of the two ions
// at its fraction titrated φ. The fractions taken are those of each step of
// pX worked out backwards, so that the jump at equivalence keeps its points,
// and between them only as many as the frame shows where the curve bends.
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

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Render::MasterIon {

using namespace Module1;

namespace {

// How far, in pixels, a drawn chord may pass from the curve it stands for.
constexpr double chordPixels = 0.5;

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

// The fraction titrated φ that leaves free titrant X; none where X reaches
// B, which no amount of titrant gives. Before anything has come down both
// ions are at their diluted totals, [X] = B V/(V0 + V) and
// [M] = C V0/(V0 + V); once their product reaches Ksp the balance of what
// has precipitated, C V0/(V0 + V) - Ksp/[X] = B V/(V0 + V) - [X], gives it.
double fractionLeaving(double x, int k)
{
    if (!(x < B[k]))
        return std::numeric_limits<double>::quiet_NaN();
    const double Ksp = solubilityProduct(k);
    const double dilution = x / (B[k] - x); // V/V0
    if (C[k] / (1 + dilution) * x < Ksp)
        return dilution * B[k] / C[k];
    return (B[k] / C[k]) * (Ksp - C[k] * x - x * x) / (x * x - B[k] * x - Ksp);
}

struct FreeIons {
    double analyte, titrant;
};

// The free ions at fraction titrated φ: the diluted totals while their
// product stays below Ksp; beyond it [M] - [X] keeps the difference of the
// totals and [M][X] = Ksp. The smaller ion comes from the product, so that
// no difference of near-equal numbers is taken.
FreeIons freeIonsAt(double phi, int k)
{
    const double Ksp = solubilityProduct(k);
    const double dilution = phi * C[k] / B[k]; // V/V0
    const double analyte = C[k] / (1 + dilution);
    const double titrant = B[k] * dilution / (1 + dilution);
    if (!(analyte * titrant > Ksp))
        return {analyte, titrant};
    const double excess = analyte - titrant;
    const double root = std::sqrt(excess * excess + 4 * Ksp);
    if (excess >= 0) {
        const double m = (excess + root) / 2;
        return {m, Ksp / m};
    }
    const double x = (root - excess) / 2;
    return {Ksp / x, x};
}

// The amount of titrant across: φ, or the titrant volume in mL.
double across(double phi, int k)
{
    return imL == 1 ? phi * mL[k] * C[k] / B[k] : phi;
}

// The largest φ the x range shows of series k; 0 when it shows none.
double lastShown(int k)
{
    const double last = imL == 1 ? maxx * B[k] / (double(mL[k]) * C[k]) : maxx;
    return std::isfinite(last) && last > 0 ? last : 0;
}

// The fractions of the pX levels that series k reaches within the x range,
// in rising order, between φ 0 and the last fraction the x range shows. At
// φ 0 no titrant is free, but the analyte has all its total: its curve
// starts there, the titrant's at the highest pX level.
void levelFractions(std::vector<double> &phis, int k, const std::vector<float> &levels)
{
    phis.clear();
    const double last = lastShown(k);
    if (!(last > 0))
        return;
    phis.push_back(0);
    for (float level : levels) {
        const double phi = fractionLeaving(level, k);
        if (phi > 0 && phi < last)
            phis.push_back(phi);
    }
    phis.push_back(last);
    std::sort(phis.begin(), phis.end());
}

// Series k's point at fraction titrated φ: pX and log[M] against the amount
// of titrant.
TitrationPoint pointAt(double phi, int k)
{
    const FreeIons ions = freeIonsAt(phi, k);
    // No pAnalyte is drawn without a positive Ksp; 0 keeps the point finite.
    const double logAnalyte = solubilityProduct(k) > 0 ? std::log10(ions.analyte) : 0;
    return {across(phi, k), {-std::log10(ions.titrant), logAnalyte}};
}

// The two curves, as indexes of TitrationPoint::y.
constexpr int pTitrant = 0, pAnalyte = 1;

bool curveShown(int k, int c)
{
    // A salt without a positive Ksp leaves no analyte to plot.
    return c == pTitrant ? ititrant == 1 : ianalyte == 1 && solubilityProduct(k) > 0;
}

// Type 24's label of series k, below the stack of pAnalyte curves or, when
// they are not shown, from the top down.
void drawStackedLabel(Surface &g, int k)
{
    const double h = g.textHeight();
    const double y = ianalyte == 1 ? yh(1) - h * ((no - k) + 0.6) : yh(0) + h * (k + 0.4);
    drawConcentrationLabel(g, B[k], y);
}

// Canvas pixels across from p to q.
double columnsBetween(const TitrationPoint &p, const TitrationPoint &q)
{
    return std::abs(xw(q.x / maxx) - xw(p.x / maxx));
}

// Canvas pixels down of one unit of p.
double pixelsPerP()
{
    return (yh(1) - yh(0)) / maxy;
}

// Whether the curves shown pass within chordPixels of the middle of their
// chords from p to q, or p and q lie within one pixel column.
bool chordsHold(int k, const TitrationPoint &p, const TitrationPoint &middle, const TitrationPoint &q)
{
    if (!(columnsBetween(p, q) > 1))
        return true;
    for (int c : {pTitrant, pAnalyte}) {
        // A curve without a place at either end (pX at φ 0) draws no chord.
        if (!std::isfinite(p.y[c]) || !std::isfinite(q.y[c]))
            continue;
        const double off = std::abs(middle.y[c] - (p.y[c] + q.y[c]) / 2) * pixelsPerP();
        if (curveShown(k, c) && off > chordPixels)
            return false;
    }
    return true;
}

// Appends series k's points after the one at φ a up to and with the one at
// φ b, halving each step until its chords hold.
void appendPoints(std::vector<TitrationPoint> &points, int k, double a, double b, const TitrationPoint &q)
{
    const double m = (a + b) / 2;
    const TitrationPoint middle = pointAt(m, k);
    if (!chordsHold(k, points.back(), middle, q)) {
        appendPoints(points, k, a, m, middle);
        appendPoints(points, k, m, b, q);
        return;
    }
    points.push_back(q);
}

// Plot fraction down of curve c at point p.
double placeDown(const TitrationPoint &p, int c)
{
    return c == pTitrant ? 1 - p.y[pTitrant] / maxy : 1 + p.y[pAnalyte] / maxy;
}

// The slopes a chord from an anchor may take and still pass within
// chordPixels, up or down, of every point taken since: each point narrows
// them to those that pass by it that closely. Each point costs a division
// or two, however long the chord.
class ChordSlopes {
public:
    void restart(const QPointF &from)
    {
        anchor = from;
        low = -std::numeric_limits<double>::infinity();
        high = std::numeric_limits<double>::infinity();
        bounded = false;
    }

    bool admits(const QPointF &p) const
    {
        const double dx = p.x() - anchor.x(), dy = p.y() - anchor.y();
        if (!bounded)
            return std::isfinite(dx) && std::isfinite(dy);
        return dx > 0 && dy >= low * dx && dy <= high * dx;
    }

    void take(const QPointF &p)
    {
        const double dx = p.x() - anchor.x(), dy = p.y() - anchor.y();
        bounded = true;
        if (dx > 0) {
            low = std::max(low, (dy - chordPixels) / dx);
            high = std::min(high, (dy + chordPixels) / dx);
        } else if (!(std::abs(dy) <= chordPixels)) {
            // In the anchor's own column only a point beside it is passed closely.
            low = std::numeric_limits<double>::infinity();
        }
    }

private:
    QPointF anchor;
    double low = 0, high = 0;
    bool bounded = false;
};

// Canvas pixels of the curves at point p.
std::array<QPointF, 2> pixelsAt(const TitrationPoint &p)
{
    const double x = xw(p.x / maxx);
    return {QPointF(x, yh(placeDown(p, pTitrant))), QPointF(x, yh(placeDown(p, pAnalyte)))};
}

// Leaves out the points that a chord past them already draws to within
// chordPixels: the pX levels along a flat stretch, where one line stands
// for many, since each line costs the surface far more than this test.
// A point without a finite place on the canvas is kept, and so are the one
// before it, so that the gap it leaves stays, and the one after it, where
// the next chord starts (pTitrant at φ 0).
void dropCoveredPoints(std::vector<TitrationPoint> &points, int k)
{
    if (points.size() < 3)
        return;
    std::array<ChordSlopes, 2> slopes;
    const auto restart = [&](const std::array<QPointF, 2> &at) {
        for (int c : {pTitrant, pAnalyte})
            slopes[c].restart(at[c]);
    };
    const auto placed = [k](const std::array<QPointF, 2> &at) {
        bool finite = true;
        for (int c : {pTitrant, pAnalyte})
            finite = finite && (!curveShown(k, c) || (std::isfinite(at[c].x()) && std::isfinite(at[c].y())));
        return finite;
    };
    std::array<QPointF, 2> previous = pixelsAt(points.front());
    bool previousPlaced = placed(previous);
    restart(previous);
    std::size_t anchor = 0, kept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::array<QPointF, 2> at = pixelsAt(points[i]);
        const bool finite = placed(at);
        bool admitted = true;
        for (int c : {pTitrant, pAnalyte})
            admitted = admitted && (!curveShown(k, c) || slopes[c].admits(at[c]));
        if (!(finite && admitted) && i - 1 > anchor) {
            anchor = i - 1;
            points[++kept] = points[anchor];
            restart(previous);
        }
        if (!finite || !previousPlaced) {
            anchor = i;
            points[++kept] = points[anchor];
            restart(at);
        } else {
            for (int c : {pTitrant, pAnalyte})
                slopes[c].take(at[c]);
        }
        previous = at;
        previousPlaced = finite;
    }
    if (anchor + 1 < points.size())
        points[++kept] = points.back();
    points.resize(kept + 1);
}

// Series k's points at the fractions of its levels and between them, less
// those a chord already draws.
void samplePoints(std::vector<TitrationPoint> &points, int k, const std::vector<double> &phis)
{
    points.clear();
    if (phis.empty())
        return;
    points.push_back(pointAt(phis.front(), k));
    for (std::size_t i = 1; i < phis.size(); ++i)
        appendPoints(points, k, phis[i - 1], phis[i], pointAt(phis[i], k));
    dropCoveredPoints(points, k);
}

// Curve c's segment from point i - 1 to point i, cut to the x range; false
// where it lies outside the range or either end has no place.
bool curveSegment(const std::vector<TitrationPoint> &points, std::size_t i, int c, TitrationPoint &p,
                  TitrationPoint &q)
{
    p = points[i - 1];
    q = points[i];
    // The other curve's values play no part: at φ 0 the analyte has a place
    // and the titrant none.
    const int other = c == pTitrant ? pAnalyte : pTitrant;
    p.y[other] = q.y[other] = 0;
    return clipToXRange(p, q, maxx);
}

// Curve c of a series, whole, each segment cut at the frame: one curve at a
// time, so that the surface joins its segments into one line. Whether any
// of it lies in the frame; without a surface, that alone is found.
bool traceCurve(Surface *g, const std::vector<TitrationPoint> &points, int c)
{
    bool inFrame = false;
    TitrationPoint p, q;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!curveSegment(points, i, c, p, q))
            continue;
        double xp = p.x / maxx, vp = placeDown(p, c), xq = q.x / maxx, vq = placeDown(q, c);
        if (!clipToFrame(xp, vp, xq, vq))
            continue;
        inFrame = true;
        if (g == nullptr)
            break;
        line(*g, xw(xp), yh(vp), xw(xq), yh(vq));
    }
    return inFrame;
}

void drawSeriesCurves(Surface &g, int k, const std::vector<TitrationPoint> &points)
{
    bool inFrame = false;
    for (int c : {pTitrant, pAnalyte}) {
        const bool shown = curveShown(k, c);
        // A lone series shows its pAnalyte in blue beside the pTitrant.
        if (shown)
            g.setColor(c == pAnalyte && ititrant == 1 && no == 1 ? QColor(0, 0, 255) : seriesColor(k));
        inFrame = traceCurve(shown ? &g : nullptr, points, c) || inFrame;
    }
    // A stacked copy is named where one of its curves lies in the frame,
    // shown or not, so that the key stays when neither curve is shown.
    if (inFrame && PlotTypes::isStacked(itype) && solubilityProduct(k) > 0) {
        g.setColor(seriesColor(k));
        drawStackedLabel(g, k);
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
    std::vector<double> phis;
    std::vector<TitrationPoint> points;
    for (int k = 1; k <= no; ++k) {
        if (!titratable(k))
            continue;
        levelFractions(phis, k, levels);
        samplePoints(points, k, phis);
        drawSeriesCurves(g, k, points);
    }
    g.setFontSize(textfontsize);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("pTitrant"), 0, maxx, 0, maxy, QStringLiteral("pAnalyte"));
}

} // namespace Render::MasterIon
