// The Frost diagram: each species' volt-equivalent nE relative to the free
// element against its oxidation state, the dots of a series joined in order.
#include "redox.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "services/shell.h"
#include "numerics/redox.h"
#include "numerics/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Render::Redox {

using namespace Module1;

namespace {

constexpr int lastCouple = frostCouples;

struct Ladder {
    std::array<double, lastCouple + 1> w{}; // cumulative nE° - 0.05916 m pH, w(0) = 0
    double electrons = 0;                   // n(1) + ... + n(nK)
    int couples = 0;
};

Ladder ladderOf(int k)
{
    Ladder ladder;
    ladder.couples = std::clamp(nK[k], 0, lastCouple);
    for (int j = 1; j <= ladder.couples; ++j) {
        const double n = EE[1][j][k];
        // A couple's potential falls by 0.05916 m/n V per pH unit, so its
        // volt-equivalent nE falls by 0.05916 m V.
        ladder.w[j] = ladder.w[j - 1] + n * EE[0][j][k] - nernstSlope * EE[2][j][k] * pH[k];
        ladder.electrons += n;
    }
    return ladder;
}

// Electrons from species 0 up to species i: its oxidation state above species 0.
double electronsUpTo(int k, int i)
{
    double sum = 0;
    for (int j = 1; j <= i; ++j)
        sum += EE[1][j][k];
    return sum;
}

// Oxidation state of species i of series k, counted from its own element,
// so that overlaid elements each have theirs at 0.
double stateOf(int k, int i)
{
    return electronsUpTo(k, i) - electronsUpTo(k, frostElement(k));
}

void setFrostRange()
{
    miny = maxy = minx = maxx = 0;
    for (int k = 1; k <= no; ++k) {
        const Ladder ladder = ladderOf(k);
        const auto lowest = static_cast<float>(stateOf(k, 0));
        const auto highest = static_cast<float>(lowest + ladder.electrons);
        minx = k == 1 ? lowest : std::min(minx, lowest);
        maxx = k == 1 ? highest : std::max(maxx, highest);
        const auto [lo, hi] = std::minmax_element(ladder.w.begin(), ladder.w.begin() + ladder.couples + 1);
        const double element = ladder.w[frostElement(k)];
        miny = std::min(miny, static_cast<float>(std::floor(*lo - element - 0.4)));
        maxy = std::max(maxy, static_cast<float>(std::ceil(*hi - element + 0.4)));
    }
    if (!(maxx > minx)) {
        maxx = 4;
        minx = 0;
    }
    // Values beyond the range of numbers leave the empty diagram's axes.
    if (!std::isfinite(minx) || !std::isfinite(maxx)) {
        minx = 0;
        maxx = 4;
    }
    if (!std::isfinite(miny) || !std::isfinite(maxy)) {
        miny = -1;
        maxy = 1;
    }
}

void drawValueLabel(Surface &g, double x, double y, int i, int last, double value)
{
    const QString text = format(value, QStringLiteral("+##.000"));
    double left = x - g.textWidth(text) / 2;
    if (i == 0)
        left = x + g.textWidth(QStringLiteral("  "));
    else if (i == last)
        left = x - g.textWidth(text + QStringLiteral("  "));
    g.drawText(text, left, y + g.textHeight());
}

} // namespace

void drawFrost(Surface &g)
{
    Shell::trace(QStringLiteral("Module1.display30, Frost"));
    ibord = 5;
    setFrostRange();
    axes(g, QStringLiteral("Oxidation state"), QStringLiteral("nE") + symbol_degree, minx, maxx, miny,
         maxy, QString());
    for (int k = 1; k <= no; ++k) {
        const Ladder ladder = ladderOf(k);
        const double element = ladder.w[frostElement(k)];
        double previousX = 0, previousY = 0;
        for (int i = 0; i <= ladder.couples; ++i) {
            const double state = stateOf(k, i);
            const double value = ladder.w[i] - element;
            const double x = xw((state - minx) / (double(maxx) - minx));
            const double y = yh(1 - (value - miny) / (double(maxy) - miny));
            if (i >= 1)
                line(g, previousX, previousY, x, y);
            // A point beyond the range of numbers has no place on the plot.
            if (std::isfinite(x) && std::isfinite(y)) {
                const double radius = 5 * pf;
                g.setColor(paletteColor(i));
                g.fillOval(x - radius, y - radius, 2 * radius, 2 * radius);
                drawValueLabel(g, x, y, i, ladder.couples, value);
                g.setColor(ink());
            }
            previousX = x;
            previousY = y;
        }
    }
}

} // namespace Render::Redox
