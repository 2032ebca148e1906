#include "curves.h"

#include "surface.h"

#include "state/module1.h"
#include "numerics/text.h"

#include <cmath>
#include <cstdlib>

namespace Render {

namespace {
// A value far enough below the plot that every clipped line leaves it.
constexpr double belowPlot = 1e6;
} // namespace

QColor paletteColor(int index)
{
    return Module1::kolor[std::abs(index) % 16];
}

QColor seriesColor(int k)
{
    return Module1::no == 1 ? ink() : paletteColor(k - 1);
}

QColor ink()
{
    return QColor(1, 1, 1);
}

void line(Surface &g, double x1, double y1, double x2, double y2)
{
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        g.drawLine(x1, y1, x2, y2);
}

double logFraction(double concentration, double decades)
{
    if (!(concentration > 0))
        return belowPlot;
    return -Module1::log10(concentration) / decades;
}

namespace {

// Cuts the segment where v passes `limit`, keeping the part on the side
// `below` names (v <= limit, or v >= limit); false when nothing is left.
bool keepBeside(double &xp, double &vp, double &xq, double &vq, double limit, bool below)
{
    const auto kept = [&](double v) { return below ? v <= limit : v >= limit; };
    if (kept(vp) && kept(vq))
        return true;
    if (!kept(vp) && !kept(vq))
        return false;
    const double xc = xp + (limit - vp) / (vq - vp) * (xq - xp);
    if (kept(vp)) {
        xq = xc;
        vq = limit;
    } else {
        xp = xc;
        vp = limit;
    }
    return std::isfinite(xc);
}

} // namespace

bool clipToBottom(double &xp, double &vp, double &xq, double &vq)
{
    return keepBeside(xp, vp, xq, vq, 1, true);
}

bool clipToFrame(double &xp, double &vp, double &xq, double &vq)
{
    return keepBeside(xp, vp, xq, vq, 1, true) && keepBeside(xp, vp, xq, vq, 0, false);
}

} // namespace Render
