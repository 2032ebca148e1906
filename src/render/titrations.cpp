#include "titrations.h"

#include "geometry.h"
#include "surface.h"

#include "numerics/text.h"

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// Moves point a along the segment from a to b to the x value edge.
void moveTo(TitrationPoint &a, const TitrationPoint &b, double edge)
{
    for (std::size_t v = 0; v < a.y.size(); ++v) {
        const double slope = (b.y[v] - a.y[v]) / (b.x - a.x);
        a.y[v] = a.y[v] + slope * (edge - a.x);
    }
    a.x = edge;
}

bool finite(const TitrationPoint &a)
{
    return std::isfinite(a.x) && std::isfinite(a.y[0]) && std::isfinite(a.y[1]);
}

} // namespace

bool clipToXRange(TitrationPoint &p, TitrationPoint &q, double right)
{
    // A point at the pole of a titration relation has no segment.
    if (!finite(p) || !finite(q))
        return false;
    // Some part of the segment lies strictly inside the range: a segment
    // from one edge to the other too.
    if (!(std::max(p.x, q.x) > 0 && std::min(p.x, q.x) < right))
        return false;
    const auto clip = [right](TitrationPoint &a, const TitrationPoint &b) {
        if (a.x < 0)
            moveTo(a, b, 0);
        else if (a.x > right)
            moveTo(a, b, right);
    };
    clip(p, q);
    clip(q, p);
    return true;
}

float millilitreRange(const std::function<double(int)> &equivalents,
                      const Module1::Arr<float, Module1::maxSeries> &analyte,
                      const Module1::Arr<float, Module1::maxSeries> &titrant)
{
    double range = 0;
    for (int k = 1; k <= Module1::no; ++k) {
        if (!(titrant[k] > 0))
            continue;
        const double volume = equivalents(k) * Module1::mL[k] * analyte[k] / titrant[k];
        if (std::isfinite(volume))
            range = std::max(range, volume);
    }
    return static_cast<float>(range);
}

void drawConcentrationLabel(Surface &g, double concentration, double y)
{
    const QString text = Module1::format(concentration, QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    g.drawText(text, Module1::xw(1) - g.textWidth(text), y);
}

std::vector<float> decadeLevels(double last, int steps)
{
    std::vector<float> levels;
    for (int i = 0; i <= last; ++i)
        levels.push_back(i == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -(double(i) / steps))));
    return levels;
}

float stackedConcentration(int k)
{
    return static_cast<float>(std::pow(10.0, -(k - 1) / 2.0));
}

} // namespace Render
