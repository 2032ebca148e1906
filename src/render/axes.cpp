/*
 * Draws what surrounds a plot: the frame, the tick marks, the numbers and the titles. Control runs
 * from axes, which draws the frame and the x axis, to axes2, which picks the y scale by the first
 * letter of the y title, and on to axes3, which picks by plot type when the letter decides
 * nothing. Positions are fractions of the plot area, 0 at the left and top, which xw and yh turn
 * into canvas coordinates. The plot type, canvas part, font size and border style are read from
 * the shared Module1 state, so a renderer must set these before it calls in.
 */
#include "axes.h"

#include "curves.h"
#include "output.h"
#include "formula.h"
#include "geometry.h"
#include "legends.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "services/shell.h"
#include "numerics/p_values.h"
#include "numerics/text.h"

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// At most this many ticks on an axis, however wide its range.
constexpr double maxTicks = 200;

bool finite(float v)
{
    return std::isfinite(v);
}

// The master-ion, precipitation and redox plots name their species
// beside the frame.
bool namesSpecies(int t)
{
    using PlotTypes::Family;
    const Family f = PlotTypes::family(t);
    return f == Family::MasterIon || f == Family::Precipitation || f == Family::Redox;
}

bool isPrecipitation(int t)
{
    return PlotTypes::family(t) == PlotTypes::Family::Precipitation;
}

// The redox plots with a value scale rather than a fraction scale.
bool drawsValueScale(int t)
{
    using PlotTypes::Chart;
    const Chart c = PlotTypes::chart(t);
    return PlotTypes::family(t) == PlotTypes::Family::Redox && c != Chart::Distribution && c != Chart::LogConc;
}

// A voltammogram whose y title does not begin with "i" takes the ordinary value scale, so both the
// plot type and the title are tested.
bool isCurrentScale(const QString &ytitle)
{
    return Module1::itype == PlotTypes::CyclicVoltammetry && ytitle.startsWith(QLatin1Char('i'));
}

// A tick step no finer than the axis can show.
double cappedStep(double step, double span)
{
    // The lower bound is a whole number, so whole steps stay whole: a span of 14 allows a step of
    // 1, a span of 1000 forces 5.
    return std::max(step, std::ceil(span / maxTicks));
}

void trace(const char *stage, const QString &xtitle, const QString &ytitle, float xmin, float xmax,
           float ymin, float ymax, const QString &right)
{
    if (!Module1::track)
        return;
    const QString sep = QStringLiteral(", ");
    Shell::trace(QLatin1String(stage) + sep + xtitle + sep + ytitle + sep + Module1::str(xmin) +
                 sep + Module1::str(xmax) + sep + Module1::str(ymin) + sep + Module1::str(ymax) +
                 sep + right);
}

// Under activity corrections pH, pL, pM and pX are shown as -log of a
// concentration.
QString correctedPTitle(const QString &title)
{
    if (!Module1::anySeriesCorrected())
        return title;
    // A title that matches none of these plain names comes back unchanged; drawPScale relies on
    // that to tell whether a title was corrected.
    for (const QString &species : {QStringLiteral("H+"), QStringLiteral("L"), QStringLiteral("M"), masterIonName()}) {
        if (title == Module1::pNaming(species, false))
            return Module1::pNaming(species, true);
    }
    return title;
}

// Gives the whole units per axis unit in which ticks are counted. A range of 0.3 is below 0.5 and
// gets 200, so the axis is 60 units long; a range of 10 or more keeps its own units. The bounds
// must stay in rising order, as the first one above the range wins.
float xScaleMultiplier(float range)
{
    const float bounds[] = {0.02f, 0.05f, 0.1f, 0.2f, 0.5f, 1, 2, 5, 10};
    const float multipliers[] = {10000, 5000, 1000, 500, 200, 100, 50, 20, 10};
    for (int i = 0; i < 9; ++i) {
        if (range < bounds[i])
            return multipliers[i];
    }
    return 1;
}

// Takes the axis length in scaled units. The bounds fall, and the first one reached decides: 60
// units give a step of 5, so 12 intervals, while fewer than 20 units are ticked one by one.
float xTickStep(float n)
{
    const float bounds[] = {2000, 1000, 750, 500, 200, 100, 50, 20};
    const float steps[] = {500, 200, 100, 50, 20, 10, 5, 2};
    for (int i = 0; i < 8; ++i) {
        if (n >= bounds[i])
            return steps[i];
    }
    return 1;
}

// Both ticks point into the plot: yh grows downwards, so the bottom one subtracts the length and
// the top one adds it.
void bottomAndTopTick(Surface &g, double f)
{
    const int t = tickLength();
    line(g, Module1::xw(f), Module1::yh(1), Module1::xw(f), Module1::yh(1) - t);
    line(g, Module1::xw(f), Module1::yh(0), Module1::xw(f), Module1::yh(0) + t);
}

void xNumber(Surface &g, const QString &number, double f)
{
    g.drawText(number, Module1::xw(f) - g.textWidth(number) / 2, Module1::yh(1) + g.textHeight());
}

// Ticks and numbers along the x axis; returns the scaled limits a and b.
void drawXAxis(Surface &g, const QString &xtitle, float xmin, float xmax, float &a, float &b)
{
    using namespace Module1;
    const float range = xmax - xmin;
    float m = xScaleMultiplier(range);
    // A narrow canvas gets half as many units: a pH range of 14 becomes 7 units, numbered 0, 2, 4
    // up to 14.
    if (canvaswidth < 500)
        m = m / 2;
    // Rounded so that the ticks are counted from a whole scaled unit.
    a = std::round(xmin * m);
    b = std::round(xmax * m);
    const float n = b - a;
    // An empty, reversed or non-finite range gets no ticks; below, n is a divisor and the end of
    // the loop.
    if (!finite(a) || !finite(b) || !(n > 0))
        return;
    float s = xTickStep(n);
    if (itype == PlotTypes::AcidTitrationLogConc || itype == PlotTypes::Frost)
        s = 2 * s;
    // With 200000 units the table's step of 500 would give 400 intervals; the cap raises it to
    // 1000. It also keeps the step large enough beside n to move the float counter i, which could
    // otherwise stand still and never end the loop.
    s = static_cast<float>(cappedStep(s, n));
    const bool logAxis = xtitle.left(3) == QLatin1String("Log");
    const bool reversed = itype == PlotTypes::CyclicVoltammetry && IUPAC == 0 && icyclic == 0;
    for (float i = 0; i <= n; i += s) {
        const double f = i / n;
        bottomAndTopTick(g, f);
        if (n < 5) {
            const double half = (i + 0.5) / n;
            bottomAndTopTick(g, half);
            xNumber(g, str((a + i + 0.5f) / m), half);
        }
        float v = (a + i) / m;
        // Log axes are passed as positive decades and numbered with the sign turned.
        if (logAxis)
            v = -(a + i) / m;
        else if (reversed)
            v = (a + n - i) / m;
        xNumber(g, str(v), f);
    }
}

// A -log[...] y title is wider than the margin left of the scale's numbers:
// it stands on two lines, "−log" over "[M]", two points smaller, and
// smaller still where a line would run into the widest number; never cut,
// so that a cramped canvas still names its axis.
void drawCorrectedYTitle(Surface &g, const QString &title, float ymax)
{
    using namespace Module1;
    // The width of ymax with a blank on either side stands for the widest number of the scale;
    // what remains to its left is the room for the title.
    const double numbers = g.textWidth(QStringLiteral(" ") + str(ymax) + QStringLiteral(" "));
    const double room = std::max(0.0, xw(0) - x0 - numbers);
    // The two lines part just before the bracket, so the title passed in must contain one.
    const qsizetype bracket = title.indexOf(QLatin1Char('['));
    const QString lines[] = {title.left(bracket), title.mid(bracket)};
    int size = textfontsize - 2;
    g.setFontSize(size);
    // Line spacing is measured before any shrinking and stays the same when the letters get
    // smaller.
    const double h = g.textHeight();
    // Each pass starts from the size found so far, so both lines end up at the one size that suits
    // the tighter of them.
    for (const QString &line : lines)
        size = std::min(size, fittingSize(g, line, room, size));
    g.setFontSize(size);
    subscript(g, lines[0], x0, yh(0.5) + 0.25 * h);
    subscript(g, lines[1], x0, yh(0.5) + 1.25 * h);
    g.setFontSize(textfontsize);
}

void drawPScale(Surface &g, const QString &xtitle, QString ytitle, float xmin, float xmax,
                float ymin, float ymax, const QString &right)
{
    using namespace Module1;
    const double h = g.textHeight();
    if (isPrecipitation(itype)) {
        // For these plots axes3 draws only the titles and returns, and the ticks and numbers still
        // follow below.
        axes3(g, xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    } else {
        const QString corrected = correctedPTitle(ytitle);
        if (corrected != ytitle) {
            drawCorrectedYTitle(g, corrected, ymax);
        } else {
            subscript(g, QStringLiteral(" ") + ytitle, x0, yh(0.5) + 1.25 * h);
        }
    }
    // Without a usable range there is nothing to divide by; the right-hand key is left out as
    // well.
    if (!finite(ymax) || !(ymax > 0))
        return;
    // Every unit up to 30, every 5 up to 60, every 10 beyond, until the cap takes over: a ymax of
    // 3000 gives 15.
    const double step = cappedStep(ymax <= 30 ? 1 : ymax <= 60 ? 5 : 10, ymax);
    for (double k = 0; k <= ymax; k += step) {
        const double f = k / ymax;
        leftTick(g, f);
        if (ibord == 3)
            rightTick(g, f);
        // The scale is walked from the top, so k is the distance below ymax: at ymax 14 the first
        // number is 14 and the last 0.
        leftNumber(g, str(ymax - k), f);
    }
    if (ibord >= 4)
        drawRightHandKey(g, right);
}

void drawDecadeScale(Surface &g, const QString &ytitle, float ymax)
{
    using namespace Module1;
    g.drawText(QStringLiteral(" ") + ytitle, x0, yh(0.5) + g.textHeight() / 4);
    // An unusable range drops only the ticks and numbers; the legend below is still drawn.
    if (finite(ymax) && ymax > 0) {
        const double step = cappedStep(1, ymax);
        for (double k = 0; k <= ymax; k += step) {
            const double f = k / ymax;
            leftTick(g, f);
            rightTick(g, f);
            // Written from the double: the widest ranges overflow any integer.
            leftNumber(g, QString::number(k > 0 ? -k : 0.0, 'f', 0), f);
        }
    }
    if (namesSpecies(itype))
        drawLogSpeciesLegend(g);
}

void drawFractionScale(Surface &g)
{
    g.setColor(ink());
    // Counting in whole tenths makes sure that the last tick falls exactly on the bottom edge.
    for (int j = 0; j <= 10; ++j) {
        const double f = j / 10.0;
        leftTick(g, f);
        rightTick(g, f);
        leftNumber(g, Module1::format(1 - f, QStringLiteral("0.0")), f);
    }
}

// Returns the number of intervals, one less than the number of ticks; 0 or less means no ticks.
int valueScaleTicks(const QString &ytitle, float d)
{
    using namespace Module1;
    if (!finite(d))
        return 0;
    // Two intervals per unit, so a span of 3 gets 6. The cap is applied to the double, before the
    // cast, so a huge span cannot overflow the int.
    if (itype == PlotTypes::Frost || itype == PlotTypes::Pourbaix)
        return static_cast<int>(std::min<double>(2.0 * d, maxTicks));
    if (isCurrentScale(ytitle)) {
        // Reduces the span to its leading digits, a number below 26, whatever its magnitude: a
        // span of 15 gives 15 intervals, a span of 3 gives 3, doubled to 6. A span under a
        // millionth truncates to 0 and gets no ticks.
        double n = std::trunc(1000000.0 * d);
        while (n >= 26)
            n = std::trunc(n / 10);
        if (n <= 5)
            n = 2 * n;
        return static_cast<int>(n);
    }
    return 10;
}

void drawValueScale(Surface &g, const QString &ytitle, float ymin, float ymax, const QString &right)
{
    using namespace Module1;
    const float d = ymax - ymin;
    const int n = valueScaleTicks(ytitle, d);
    if (isCurrentScale(ytitle)) {
        const QString title = IUPAC != 0 ? QStringLiteral("Oxidation Current, \u00b5A")
                                         : QStringLiteral("Reduction Current, \u00b5A");
        g.drawRotatedText(title, x0 + g.ascent(), yh(0.5), 90);
    } else {
        g.drawText(QStringLiteral(" ") + ytitle, x0, yh(0.45) + g.textHeight() / 4);
    }
    // The test on n keeps the division below from meeting 0.
    for (int l = 0; l <= n && n > 0; ++l) {
        const double f = double(l) / n;
        leftTick(g, f);
        if (itype != PlotTypes::RedoxTitrationDistribution)
            rightTick(g, f);
        // Values fall from ymax at the top; rounding to three decimals drops the residue of the
        // float limits, which would otherwise show in the numbers.
        const double value = std::round((ymax - l * double(d) / n) * 1000.0) / 1000.0;
        leftNumber(g, str(value), f);
    }
    if (ibord >= 4)
        drawValueScaleBlock(g, right);
}

void drawPrecipitationTitles(Surface &g, const QString &ytitle, const QString &right)
{
    using namespace Module1;
    const double anchorY = yh(0.5);
    g.setColor(ink());
    if (ititrant == 1)
        g.drawRotatedText(ytitle, x0 + g.ascent(), anchorY, 90);
    // With both titles shown, blue tells the second from the first.
    if (ititrant + ianalyte == 2 && itype == PlotTypes::PrecipitationTitration)
        g.setColor(QColor(0, 0, 255));
    if (ianalyte == 1)
        g.drawRotatedText(right, x0 + g.textHeight() + g.ascent(), anchorY, 90);
    // The p scale draws its ticks and numbers right after this, so the colour has to be back to
    // ink.
    g.setColor(ink());
}

// Centred below the plot, cut to the canvas on the nearer side and clear
// of the time stamp that a saved or printed plot has on that line.
void drawXTitle(Surface &g, const QString &xtitle)
{
    using namespace Module1;
    g.setFontSize(textfontsize);
    const double baseline = canvasheight - g.textHeight() / 4;
    const double centre = xw(0.5);
    // Within its part of the canvas: the right half of a split plot.
    double left = x0, right = x0 + canvaswidth;
    // The stamp narrows only the side it lies on; one that spans the centre changes neither limit.
    if (const std::optional<Span> stamp = stampSpan()) {
        const double blank = g.textWidth(QStringLiteral(" "));
        if (stamp->left >= centre)
            right = std::min(right, stamp->left - blank);
        else if (stamp->right <= centre)
            left = std::max(left, stamp->right + blank);
    }
    // Twice the shorter side, so that the title stays centred: 100 free on the left and 60 on the
    // right allow a width of 120.
    const double room = 2 * std::min(centre - left, right - centre);
    const QString shown = fittedFormula(g, xtitle, room, textfontsize, textfontsize);
    subscript(g, shown, centre - g.textWidth(shown) / 2, baseline);
    g.setFontSize(textfontsize);
}

} // namespace

QString masterIonName()
{
    // An unset ion, or one that starts with its sign, leaves an empty name and falls back to X.
    const QString name = Module1::beforeCharge(Module1::masterion[Module1::no2]);
    return name.isEmpty() ? QStringLiteral("X") : name;
}

int tickLength()
{
    return static_cast<int>(Module1::pf * 5);
}

void leftTick(Surface &g, double f)
{
    line(g, Module1::xw(0), Module1::yh(f), Module1::xw(0) + tickLength(), Module1::yh(f));
}

void rightTick(Surface &g, double f)
{
    line(g, Module1::xw(1), Module1::yh(f), Module1::xw(1) - tickLength(), Module1::yh(f));
}

// Right-aligned one blank short of the frame, and lowered by a quarter of the text height to sit
// level with its tick.
void leftNumber(Surface &g, const QString &number, double f)
{
    g.drawText(number, Module1::xw(0) - g.textWidth(number + QLatin1Char(' ')),
               Module1::yh(f) + g.textHeight() / 4);
}

} // namespace Render

namespace Module1 {

using namespace Render;

void axes(Surface &g, QString xtitle, QString ytitle, float xmin, float xmax, float ymin,
          float ymax, const QString &right)
{
    trace("Module1.axes", xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    g.setColor(ink());
    g.setPenSize(linethickness * pf * 0.5);
    line(g, xw(0), yh(0), xw(0), yh(1));
    line(g, xw(0), yh(1), xw(1), yh(1));
    line(g, xw(1), yh(1), xw(1), yh(0));
    line(g, xw(1), yh(0), xw(0), yh(0));
    drawPlotTypeCode(g);

    // Corrected once here, before both the title and the x axis use it; the y title is left to
    // drawPScale.
    xtitle = correctedPTitle(xtitle);
    drawXTitle(g, xtitle);
    float a = 0, b = 0;
    drawXAxis(g, xtitle, xmin, xmax, a, b);
    // Passes on the scaled limits a and b, not xmin and xmax; from here on they are only handed
    // along and traced.
    axes2(g, xtitle, ytitle, a, b, ymin, ymax, right);
}

void axes2(Surface &g, const QString &xtitle, QString ytitle, float xmin, float xmax, float ymin,
           float ymax, const QString &right)
{
    trace("Module1.axes2", xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    // The title's wording selects the scale, and case counts: "pH" gives a p scale, "Log C" a
    // decade scale. Renaming a title can therefore change the axis.
    if (ytitle.startsWith(QLatin1Char('p')))
        drawPScale(g, xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    else if (ytitle.startsWith(QLatin1Char('L')))
        drawDecadeScale(g, ytitle, ymax);
    else
        axes3(g, xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    g.setColor(ink());
    drawPlotTitle(g);
    drawSolveCursor(g);
}

void axes3(Surface &g, const QString &xtitle, const QString &ytitle, float xmin, float xmax,
           float ymin, float ymax, const QString &right)
{
    trace("Module1.axes3", xtitle, ytitle, xmin, xmax, ymin, ymax, right);
    if (isPrecipitation(itype)) {
        drawPrecipitationTitles(g, ytitle, right);
        return;
    }
    // Must be tested before namesSpecies, which also holds for every redox plot; the other way
    // round a value scale would turn into a fraction scale with a legend.
    if (drawsValueScale(itype)) {
        drawValueScale(g, ytitle, ymin, ymax, right);
        return;
    }
    if (namesSpecies(itype)) {
        g.setColor(ink());
        g.drawRotatedText(ytitle, x0 + g.ascent(), yh(0.5), 90);
        drawDistributionLegend(g);
    } else {
        drawStackedFormKey(g, ytitle);
    }
    drawFractionScale(g);
}

// Adds a small scale at the right edge, from 0.00 at the bottom to topText at the top, with its
// title written downwards letter by letter. The sign of side chooses inside (negative) or outside
// the frame, its size the distance.
void axes4(Surface &g, const QString &title, const QString &topText, float side)
{
    if (track)
        Shell::trace(QStringLiteral("Module1.axes4, ") + title + QStringLiteral(", ") + topText +
                     QStringLiteral(", ") + str(side));
    g.setFontSize(textfontsize - 2 * pf);
    const double column = xw(1) + side * g.textWidth(QStringLiteral("W"));
    for (int i = 1; i <= title.size(); ++i) {
        const QString character = title.mid(i - 1, 1);
        g.drawText(character, column - g.textWidth(character) / 2, yh(0.3) + g.textHeight() * i);
    }
    // Set before d and h are measured, since both depend on the font of the numbers.
    g.setFontSize(textfontsize - 4 * pf);
    const double d = side * g.textWidth(QStringLiteral("."));
    const double h = g.textHeight();
    const QString zero = QStringLiteral("0.00");
    // Inside the frame the numbers end left of the edge and are shifted clear of the top and
    // bottom lines. Outside, topText is aligned on the right end of "0.00".
    if (d < 0) {
        g.drawText(zero, xw(1) + d - g.textWidth(zero), yh(1) - h / 2);
        g.drawText(topText, xw(1) + d - g.textWidth(topText), yh(0) + h);
    } else {
        g.drawText(zero, xw(1) + d, yh(1) + h / 4);
        g.drawText(topText, xw(1) + d + g.textWidth(zero) - g.textWidth(topText), yh(0) - h / 4);
    }
    g.setFontSize(textfontsize);
}

} // namespace Module1
