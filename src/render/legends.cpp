#include "legends.h"

#include "axes.h"
#include "curves.h"
#include "formula.h"
#include "geometry.h"
#include "surface.h"

#include "numerics/chosen_value.h"
#include "numerics/p_values.h"
#include "numerics/redox.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>

namespace Render {

using namespace Module1;

namespace {

constexpr int lastSpeciesIndex = std::tuple_size_v<std::remove_reference_t<decltype(speciesname)>> - 1;

// Row r of a species legend right of the frame, rows 1.5 lines apart.
double legendRowY(Surface &g, double row)
{
    return yh(0) + g.textHeight() * (1.5 * row + 1);
}

// Row i of a key centred about the middle of the plot height, two lines apart.
double keyRowY(Surface &g, int i, int count, double offset = 0.25)
{
    return yh(0.5) + g.textHeight() * (2 * i + offset - count);
}

// A name in legend row `row` right of the frame, in a smaller size where it
// would run off the canvas.
void drawLegendName(Surface &g, const QString &name, double row)
{
    subscriptWithin(g, QStringLiteral(" ") + name, xw(1), legendRowY(g, row), canvaswidth - xw(1),
                    textfontsize, smallestPlotPixels());
}

// The names of series l's species, in their palette colours, from legend row `row` on.
void drawSpeciesNames(Surface &g, int l, int row)
{
    for (int m = 0; m <= nK[l]; ++m) {
        g.setColor(paletteColor(m));
        drawLegendName(g, speciesname[std::min(m, lastSpeciesIndex)][l], row + m);
    }
}

// Whether the value-scale key names species m of series l: a named species
// the plot draws. The Frost diagram draws the chain of couples the series
// holds, the E vs pH map the rows with a half reaction it takes.
bool keyNames(int m, int l)
{
    if (speciesname[m][l].isEmpty())
        return false;
    if (itype == PlotTypes::Frost)
        return m <= nK[l];
    if (itype == PlotTypes::Pourbaix)
        return m == 0 || diagramRowTaken(m, l);
    return true;
}

// The palette entry of the key's row for species m, `skipped` species left
// out before it: the Frost diagram and the E vs pH map paint species m in
// entry m, the other plots count the species named.
int keyColour(int m, int skipped)
{
    return itype == PlotTypes::Frost || itype == PlotTypes::Pourbaix ? m : m - skipped;
}

} // namespace

void drawPlotTypeCode(Surface &g)
{
    if (!btype)
        return;
    g.setColor(ink());
    g.drawText(QString::number(itype), textfontsize * 0.5, textfontsize);
}

void drawRightHandKey(Surface &g, const QString &label)
{
    const int last = nK[no];
    for (int i = 0; i <= last; ++i) {
        g.setColor(paletteColor(i));
        const QString entry = label + QString::number(i);
        subscript(g, entry, canvaswidth - g.textWidth(entry + QLatin1Char(' ')), keyRowY(g, i, last));
    }
    g.setColor(ink());
    if (F0prime[no] > 1) {
        const int i = last + 1;
        subscript(g, label, canvaswidth - g.textWidth(label + QStringLiteral("B  ")), keyRowY(g, i, last));
        subscript(g, QStringLiteral("B"), canvaswidth - g.textWidth(QStringLiteral("B  ")),
                  keyRowY(g, i, last, 0.5));
    }
    drawRightFractionScale(g);
}

void drawRightFractionScale(Surface &g)
{
    const double h = g.textHeight();
    for (int j = 0; j <= 10; ++j) {
        const double f = j / 10.0;
        line(g, xw(1), yh(f), xw(1) - tickLength(), yh(f));
        g.drawText(QStringLiteral(" ") + format(1 - f, QStringLiteral("0.0")), xw(1), yh(f) + h / 4);
    }
}

void drawLogSpeciesLegend(Surface &g)
{
    int row = 0;
    if (PlotTypes::family(itype) == PlotTypes::Family::MasterIon ||
        PlotTypes::family(itype) == PlotTypes::Family::Precipitation) {
        g.setColor(ink());
        drawLegendName(g, masterion[no], row);
        row = 1;
    }
    for (int l = 1; l <= no; ++l) {
        drawSpeciesNames(g, l, row);
        row += nK[l] + 1;
        if (constantspeciesvalue[l] > 0) {
            g.setColor(paletteColor(nK[l] + 1));
            drawLegendName(g, constantspeciesname[l], row);
            ++row;
        }
        ++row;
    }
    g.setColor(ink());
}

void drawDistributionLegend(Surface &g)
{
    int row = 0;
    for (int l = 1; l <= no; ++l) {
        drawSpeciesNames(g, l, row);
        row += nK[l] + 2;
    }
    g.setColor(ink());
}

void drawStackedFormKey(Surface &g, const QString &ytitle)
{
    const int last = nK[no];
    for (int i = 0; i <= last; ++i) {
        g.setColor(paletteColor(i));
        subscript(g, QStringLiteral(" ") + ytitle + QString::number(i), x0, keyRowY(g, i, last));
    }
    if (F0prime[no] > 1) {
        g.setColor(ink());
        subscript(g, QStringLiteral(" ") + ytitle, x0, keyRowY(g, last + 1, last));
    }
}

void drawValueScaleBlock(Surface &g, const QString &label)
{
    if (no == 1) {
        g.setFontSize(textfontsize - 2);
        subscript(g, label, canvaswidth - g.textWidth(label + QLatin1Char(' ')),
                  yh(0.5) + g.textHeight() / 4);
        g.setFontSize(textfontsize);
    }
    const int highest = itype == PlotTypes::Frost      ? lastSpeciesIndex - 2
                        : itype == PlotTypes::Pourbaix ? nK[1]
                                                       : lastSpeciesIndex;
    int rowOffset = 0, skipped = 0;
    for (int l = 1; l <= no; ++l) {
        for (int m = 0; m <= std::min(highest, lastSpeciesIndex); ++m) {
            const QString &name = speciesname[m][l];
            if (!keyNames(m, l) || m - skipped + rowOffset >= 20) {
                ++skipped;
                continue;
            }
            g.setColor(paletteColor(keyColour(m, skipped)));
            // Flush with the canvas's right edge, cut where it would reach the frame.
            const double y = yh(0) + g.textHeight() * 1.5 * (m - skipped + rowOffset + 0.5);
            const double room = canvaswidth - xw(1) - g.textWidth(QStringLiteral("  "));
            const QString shown = fittedFormula(g, name, room, textfontsize, textfontsize);
            subscript(g, shown, canvaswidth - g.textWidth(shown + QLatin1Char(' ')), y);
            g.setFontSize(textfontsize);
        }
        rowOffset += highest + 1;
    }
    g.setColor(ink());
    if (itype != PlotTypes::Frost && itype != PlotTypes::Pourbaix)
        drawRightFractionScale(g);
}

void drawPlotTitle(Surface &g)
{
    g.setColor(ink());
    const int slot = PlotTypes::titleSlot(itype);
    if (slot == PlotTypes::TitleSlot::None)
        return;
    // Ending at the frame's right edge, cut where it would reach the
    // canvas's left edge or the plot type code.
    g.setFontSize(textfontsize);
    const double baseline = 0.95 * g.textHeight();
    const double left = btype ? textfontsize * 0.5 + g.textWidth(QString::number(itype) + QLatin1Char(' ')) : 0;
    const QString shown = fittedLine(g, mytitle[slot], xw(1) - left, textfontsize, textfontsize);
    subscript(g, shown, xw(1) - g.textWidth(shown), baseline);
    g.setFontSize(textfontsize);
}

namespace {

// A message in place of the cursor, where a solve says it found nothing.
void drawCursorMessage(Surface &g, const QString &message)
{
    g.drawText(message, xw(0), yh(0) - g.textHeight() / 5);
}

// A cursor this many plot widths from the frame lies off any canvas.
constexpr double plotWidthsBeyondAnyCanvas = 100;

// The chosen or found value as a labelled line across the plot. One whose
// line falls off the canvas draws nothing, and no pixel arithmetic runs far
// beyond it.
void drawCursorLine(Surface &g, double v)
{
    const double f = (v - minx) / (double(maxx) - minx);
    if (!(std::abs(f) < plotWidthsBeyondAnyCanvas))
        return;
    const float x = xw(static_cast<float>(f));
    if (!(x >= 0 && x <= canvaswidth))
        return;
    line(g, x, yh(0), x, yh(1));
    const QString text = pValueText(v);
    g.drawText(text, x - g.textWidth(text) / 2, yh(0) - g.textHeight() / 5);
}

} // namespace

void drawSolveCursor(Surface &g)
{
    g.setColor(ink());
    if (icursor == 1) {
        // By the rule the table and the record list the value by, at the
        // last series as the record does; a usable value off the canvas
        // draws nothing.
        const int last = std::clamp(no, 1, maxSeries);
        if (const std::optional<double> usable = usableChosenValue(cursor_pos, itype, last))
            drawCursorLine(g, *usable);
        else
            drawCursorMessage(g, QStringLiteral(" The chosen value cannot be used."));
    } else if (icursor == 2) {
        drawCursorMessage(g, cursor_pos);
    }
}

} // namespace Render
