// Type 10's left half: the log-concentration diagram turned upright, its pH
// axis beside the titration's pH axis, log C running across.
#include "acid_base.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "numerics/activity.h"

namespace Render::AcidBase {

using namespace Module1;

void drawTurnedLogConcentration(Surface &g, int steps)
{
    const int W = w0, Hh = h0;
    const double b = bord;
    // With these offsets and sizes yh gives across positions and xw upward
    // positions of exactly the left half's plot area.
    x0 = static_cast<float>(-0.75 * b);
    Module1::y0 = static_cast<float>(0.75 * b);
    canvaswidth = Hh;
    canvasheight = W / 2;
    g.setPenSize(linethickness * pf + 0.5);
    maxx = 14;
    maxy = iscale == 1 ? 5 : 9;
    for (int k = 1; k <= no; ++k) {
        davies(k);
        drawLogCurves(g, k, steps, maxy, true);
    }
    g.setPenSize(linethickness * pf);
    // Over the curves, each series' water lines at its own Kw and ionic
    // strength, as the log-concentration plot draws them.
    for (int k = 1; k <= no && iKw == 1; ++k) {
        davies(k);
        drawWaterLines(g, k, true);
    }
    g.setColor(ink());
    canvaswidth = W / 2;
    canvasheight = Hh;
    x0 = 0;
    Module1::y0 = 0;
    axes(g, QStringLiteral("Log C"), QStringLiteral("pH"), 0, maxy, 0, maxx, QString());
    canvaswidth = W;
    canvasheight = Hh;
}

} // namespace Render::AcidBase
