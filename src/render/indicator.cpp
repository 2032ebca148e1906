#include "indicator.h"

#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "services/shell.h"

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
    if (!(maxy > miny))
        return;
    const float value = ndicator[itype / 10];
    const float halfWidth = itype < 31 ? 1.0f : 0.05916f;
    auto below = [](float u) { return (u - miny) / (maxy - miny); };
    const double upper = yh(1 - below(value + halfWidth));
    const double lower = yh(1 - below(value - halfWidth));
    g.setPenSize(1);
    g.setColor(QColor(255, 255, 150));
    g.fillRect(xw(0) + 1, upper, xw(1) - xw(0) - 1,
               yh(below(value + halfWidth)) - yh(below(value - halfWidth)) + 1);
    g.setColor(Render::ink());
    Render::line(g, xw(0), upper, xw(1), upper);
    Render::line(g, xw(0), lower, xw(1), lower);
    g.setPenSize(linethickness * pf);
}

} // namespace Module1
