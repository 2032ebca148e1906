/*
 * Paints a pale band around the indicator's value across the plot's width, cut to the range miny
 * to maxy, with a line along each edge that lies on the axis. When ind is not 1 it whitens the
 * whole canvas and draws no band.
 */
#include "indicator.h"

#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "services/shell.h"
#include "numerics/redox.h"

#include <algorithm>

namespace Module1 {

void indicator(Surface &g)
{
    Shell::trace(QStringLiteral("Module1.indicator ") + QString::number(ind));
    if (ind != 1) {
        g.setColor(QColor(255, 255, 255));
        g.fillRect(0, 0, canvaswidth, canvasheight);
        g.setColor(Render::ink());
        return;
    }
    // Keeps an empty range from reaching the division in down.
    if (!(maxy > miny))
        return;
    const double value = ndicator[PlotTypes::indicatorSlot(itype)];
    const double halfWidth = PlotTypes::isRedoxTitration(itype) ? nernstSlope : 1.0;
    const double top = value + halfWidth;
    const double bottom = value - halfWidth;
    // Only the part of the band on the axis is drawn; a band beside it, or
    // at no number, leaves nothing.
    if (!(bottom < maxy && top > miny))
        return;
    auto down = [](double u) { return yh(static_cast<float>(1 - (u - miny) / (double(maxy) - miny))); };
    const double upper = down(std::min<double>(top, maxy));
    const double lower = down(std::max<double>(bottom, miny));
    g.setPenSize(1);
    g.setColor(QColor(255, 255, 150));
    g.fillRect(xw(0) + 1, upper, xw(1) - xw(0) - 1, lower - upper + 1);
    g.setColor(Render::ink());
    // On an axis from 0 to 14, a value of 13.5 with half width 1 gives 12.5 to 14.5: the fill
    // stops at 14 and the upper line is left out.
    if (top <= maxy)
        Render::line(g, xw(0), upper, xw(1), upper);
    if (bottom >= miny)
        Render::line(g, xw(0), lower, xw(1), lower);
    g.setPenSize(linethickness * pf);
}

} // namespace Module1
