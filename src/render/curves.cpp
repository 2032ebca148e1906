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

bool clipToBottom(double &xp, double &vp, double &xq, double &vq)
{
    if (vp <= 1 && vq <= 1)
        return true;
    if ((vp > 1 && vq > 1) || xp == xq)
        return false;
    const double m = (vp - vq) / (xp - xq);
    const double b = vq - m * xq;
    const double xc = (1 - b) / m;
    if (vq > 1) {
        xq = xc;
        vq = 1;
    } else {
        xp = xc;
        vp = 1;
    }
    return std::isfinite(xc);
}

} // namespace Render
