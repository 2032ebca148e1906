/*
 * Draws the concentration profiles of one simulated run against distance, one set every
 * profileStride time steps, with the run's current against potential inset at the right.
 * displaycyclic2 leads: it passes on the button captions, draws the axes, places the slider, then
 * draws the profiles and last the inset. That order matters because the profiles are scaled by the
 * shared ranges maxx and maxy, which the inset overwrites with its own. Slider and captions are
 * reached through callbacks registered beforehand; with none registered, the time is 0.
 */
#include "cyclic_voltammetry.h"

#include "axes.h"
#include "curves.h"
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
using CyclicVoltammetry::profileStride;

struct Ports {
    TimeSlider slider;
    std::function<void(const std::array<QString, 3> &)> captions;
};

Ports &ports()
{
    static Ports p;
    return p;
}

// The three forms of the substance and the array each is drawn from.
enum Species { O, I, R };

const Module1::Grid &arrayOf(Species s, int startingCase)
{
    if (s == O)
        return Module1::dco;
    if (s == R)
        return Module1::dcr2;
    return startingCase <= 1 ? Module1::dcr : Module1::dco2;
}

// Colour of a species at strength L (growing with time).
QColor colourOf(Species s, int strength)
{
    const int l = std::min(strength, 255);
    return s == O ? QColor(0, 0, l) : s == I ? QColor(l, 0, 0) : QColor(0, l, 0);
}

// The species a single-species button draws: buttons 0 and 2 trade places
// between the two sign conventions.
Species chosenSpecies(int button, int iupac)
{
    if (button == 1)
        return I;
    // With iupac 0, button 0 gives O and button 2 gives R; with any other iupac, button 0 gives R.
    // speciesCaptions reverses its texts by the same rule, so the two must change together.
    return (button == 0) == (iupac == 0) ? O : R;
}

// Left edge of a species' panel as a fraction of the plot width. The panels are a third wide, so
// they overlap: with iupac 0, O covers 0 to 0.33, I 0.25 to 0.58 and R 0.5 to 0.83.
double allThreeOffset(Species s, int iupac)
{
    if (s == I)
        return 0.25;
    return (s == O) == (iupac == 0) ? 0 : 0.5;
}

// A segment between plot fractions cut to the plot area; false when nothing
// of it lies inside.
bool clipToPlot(double &x1, double &y1, double &x2, double &y2)
{
    // Liang-Barsky clipping: t0 and t1 bound the visible part as fractions of the segment's
    // length. From x1 = -0.5 to x2 = 0.5 the left edge gives r = -0.5 / -1 = 0.5, so t0 becomes
    // 0.5 and the drawn part starts at x = 0.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1, 1 - x1, y1, 1 - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1)
        return false;
    // The new start is held back in xa and ya because the new end is still computed from the old
    // start.
    const double xa = x1 + t0 * dx, ya = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = xa;
    y1 = ya;
    return true;
}

void plotLine(Surface &g, double x1, double y1, double x2, double y2)
{
    using namespace Module1;
    if (clipToPlot(x1, y1, x2, y2))
        line(g, xw(float(x1)), yh(float(y1)), xw(float(x2)), yh(float(y2)));
}

// The segment of one profile from grid point i - 1 to i, squeezed into
// `width` of the plot from `offset` on.
void profileSegment(Surface &g, const std::vector<float> &x, int i, double dx, double offset,
                    double width)
{
    using namespace Module1;
    auto across = [&](int k) { return offset + width * (k * dx / maxx); };
    // Stored values are multiplied by 1000 to match the mmol/L scale; 0 lands on the bottom of the
    // plot (fraction 1) and maxy on the top (0).
    auto down = [&](int k) { return (maxy - 1000.0 * x[k]) / maxy; };
    plotLine(g, across(i - 1), down(i - 1), across(i), down(i));
}

// The concentration axis of the all-three view, which has no distance scale.
void drawOwnAxis(Surface &g)
{
    using namespace Module1;
    g.setColor(ink());
    g.setPenSize(std::max(1.0, linethickness * double(pf) * 0.5));
    line(g, xw(0), yh(0), xw(0), yh(1));
    const double h = g.textHeight();
    g.drawText(QStringLiteral("Distance from electrode"), xw(0.33f), canvasheight - h);
    g.drawText(QStringLiteral(" mmol/L"), x0, yh(0.45f) + h / 4);
    const float cmax = 1000 * float(val(cyclic[5][no2]));
    for (int i = 0; i <= 10; ++i) {
        const float f = i / 10.0f;
        line(g, xw(0), yh(f), xw(0) + 5 * pf, yh(f));
        const QString label = str(std::round(1000.0 * (cmax - i * cmax / 10)) / 1000);
        g.drawText(label, xw(0) - g.textWidth(label + QLatin1Char(' ')), yh(f) + h / 4);
    }
}

int chosenTime(int b)
{
    const int value = ports().slider.value ? ports().slider.value() : 0;
    // Snapped to the nearest multiple of profileStride, since only those steps have a profile: at
    // a stride of 10, a slider value of 37 would give 40.
    const int t = int(std::lround(double(value) / profileStride)) * profileStride;
    return std::clamp(t, 0, b);
}

void placeSliderAndCaption(const Run &run)
{
    using namespace Module1;
    const TimeSlider &slider = ports().slider;
    // A set place stands for the whole slider: value and caption are then called untested, so all
    // three must be set together.
    if (!slider.place)
        return;
    const int width = Shell::mainWindowSize().width();
    slider.place(int(0.65 * width), int(yh(0.65f)), int(0.25 * width), run.b, profileStride);
    const int value = slider.value();
    const int t = chosenTime(run.b);
    slider.caption(str(std::round(double(value) / run.b * run.tmax)) + QStringLiteral(" seconds, ")
                   + str(vv[t]) + QStringLiteral(" volts"));
}

void drawProfiles(Surface &g, const Run &run, double pen, int t)
{
    using namespace Module1;
    // displaycyclic2 picks the axes and the pen by the same ranges of icxbutton; the two must
    // agree.
    const bool allThree = icxbutton < 0 || icxbutton > 2;
    for (int j = 0; j <= run.b; j += profileStride) {
        const double widen = j == t ? 2 * pf : 0;
        // Grows from 128 at the first step through 192 halfway to 256 at step run.b, which
        // colourOf caps at 255, the most QColor takes.
        const int strength = int(64 + 128.0 * j / run.b) + 64;
        if (!allThree) {
            const Species s = chosenSpecies(icxbutton, IUPAC);
            g.setPenSize(std::max(1.0, pen + widen));
            g.setColor(colourOf(s, strength));
            for (int i = 1; i <= run.c - 1; ++i)
                profileSegment(g, arrayOf(s, run.startingCase)[j], i, run.dx, 0, 1);
            continue;
        }
        g.setPenSize(std::max(1.0, pen + widen - pf));
        for (int i = 1; i <= run.c - 1; ++i) {
            for (Species s : {O, I, R}) {
                g.setColor(colourOf(s, strength));
                profileSegment(g, arrayOf(s, run.startingCase)[j], i, run.dx, allThreeOffset(s, IUPAC),
                               1.0 / 3);
            }
        }
    }
    // The inset sets no colour itself and relies on the ink left here.
    g.setPenSize(std::max(1.0, pen));
    g.setColor(ink());
}

// Canvas position of time step n in the inset at the right of the plot.
QPointF insetPoint(int n, double current)
{
    using namespace Module1;
    const double u = (double(vv[n]) - minx) / (double(maxx) - minx);
    const double w = (double(maxy) - current) / (double(maxy) - miny);
    // The inset spans about 0.617 to 0.95 of the width and 0.3 to 0.633 of the height. With IUPAC
    // 0, potential grows to the left and current upwards; otherwise both directions flip, so the
    // lowest potential (u = 0) moves from 0.95 to 0.617.
    if (IUPAC == 0)
        return {xw(float(0.95 - u / 3)), yh(float(0.3 + w / 3))};
    return {xw(float(0.95 - 1.0 / 3 + u / 3)), yh(float(-0.367 + 1 - w / 3))};
}

void circleAt(Surface &g, QPointF p)
{
    const double r = 5 * Module1::pf;
    g.drawOval(p.x() - r, p.y() - r, 2 * r, 2 * r);
}

void drawInset(Surface &g, const Run &run, double pen, int t)
{
    using namespace Module1;
    const auto [lo, hi] = std::minmax_element(vi.begin(), vi.begin() + run.b + 1);
    miny = *lo;
    maxy = *hi;
    // A flat current would make insetPoint divide by zero; the negated test also catches limits
    // that are not numbers.
    if (!(maxy > miny)) {
        maxy = 10;
        miny = -10;
    }
    maxx = std::max(maxx, float(val(cyclic[14][no2])));
    minx = std::min(minx, float(val(cyclic[15][no2])));
    g.setPenSize(std::max(1.0, pen + pf));
    // The step that gets a short vertical mark, kept within the run; std::clamp needs run.b to be
    // at least 1.
    const int m = std::clamp(ires + 2, 1, run.b);
    const QPointF top = insetPoint(m, vi[m] + 0.025 * maxy), bottom = insetPoint(m, vi[m] - 0.025 * maxy);
    line(g, top.x(), top.y(), bottom.x(), bottom.y());
    QPointF from = insetPoint(1, vi[1]);
    // The curve begins at step 1, so a chosen time of 0 is marked at that first point.
    if (t == 0)
        circleAt(g, from);
    for (int n = 2; n <= run.b; ++n) {
        const QPointF to = insetPoint(n, vi[n]);
        line(g, from.x(), from.y(), to.x(), to.y());
        if (n == t)
            circleAt(g, from);
        from = to;
    }
    g.setPenSize(std::max(1.0, pen));
}

} // namespace

void drawProfileFrame(Surface &g)
{
    using namespace Module1;
    axes(g, QStringLiteral("Distance from electrode, cm"), QStringLiteral("mmol/L"), minx, maxx, miny, maxy,
         QString());
}

void setTimeSlider(TimeSlider slider)
{
    ports().slider = std::move(slider);
}

void setSpeciesCaptionSink(std::function<void(const std::array<QString, 3> &)> sink)
{
    ports().captions = std::move(sink);
}

std::array<QString, 3> speciesCaptions(int startingCase, int iupac)
{
    static const std::array<QString, 3> fromOxidised = {
        QStringLiteral("Initial"), QStringLiteral("Reduced"), QStringLiteral("Twice reduced")};
    static const std::array<QString, 3> fromIntermediate = {
        QStringLiteral("Oxidized"), QStringLiteral("Initial"), QStringLiteral("Reduced")};
    static const std::array<QString, 3> fromReduced = {
        QStringLiteral("Twice oxidized"), QStringLiteral("Oxidized"), QStringLiteral("Initial")};
    // Cases 1 and 2, like any value but 0 and 3, start from the middle form.
    std::array<QString, 3> captions =
        startingCase == 0 ? fromOxidised : startingCase == 3 ? fromReduced : fromIntermediate;
    if (iupac != 0)
        std::reverse(captions.begin(), captions.end());
    return captions;
}

} // namespace Render::Cyclic

namespace Module1 {

void displaycyclic2(Surface &g, const CyclicVoltammetry::Run &run)
{
    using namespace Render::Cyclic;
    Shell::trace(QStringLiteral("Module1.displaycyclic2 series") + str(no2));
    if (windowCyclicisopen && ports().captions)
        ports().captions(speciesCaptions(run.startingCase, IUPAC));
    double pen = 0;
    if (icxbutton >= 0 && icxbutton <= 2) {
        drawProfileFrame(g);
        pen = std::max(1.0, linethickness * double(pf) * 0.5);
    } else {
        drawOwnAxis(g);
        pen = linethickness;
    }
    placeSliderAndCaption(run);
    const int t = chosenTime(run.b);
    drawProfiles(g, run, pen, t);
    Shell::trace(QStringLiteral("Module1.displaycyclic2, ") + str(run.startingCase) + QLatin1Char('_')
                 + str(icxbutton) + QStringLiteral(", ") + str(run.b + profileStride) + QLatin1Char('/')
                 + str(run.b) + QStringLiteral(", ") + str(run.c) + QLatin1Char('/') + str(run.c)
                 + QStringLiteral(", ") + str(no2) + QLatin1Char('/') + str(no) + QStringLiteral(" finished"));
    drawInset(g, run, pen, t);
}

} // namespace Module1
