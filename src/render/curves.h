// Small drawing rules shared by every renderer.
#pragma once

#include <QColor>

class Surface;

namespace Render {

// Palette entry i; indexes beyond the 16 colours wrap around.
QColor paletteColor(int index);

// Colour of titration series k (1-based): near-black when only one series
// is drawn, else palette entry k - 1.
QColor seriesColor(int k);

// The near-black ink of frames, ticks, titles and single curves.
QColor ink();

// A line in canvas pixels; a line with a coordinate that is not a finite
// number is left out.
void line(Surface &g, double x1, double y1, double x2, double y2);

// A concentration as a plot fraction down a log-concentration axis of the
// given number of decades: 0 is 1 mol/L at the top, 1 the bottom edge.
// Zero or negative concentrations lie far below the plot.
double logFraction(double concentration, double decades);

// A segment between plot fractions (x across, v down) clipped at the bottom
// edge v = 1; false when nothing of it lies on the plot or an end is not a
// number.
bool clipToBottom(double &xp, double &vp, double &xq, double &vq);
// The same segment clipped at both the bottom and the top edge (v = 0).
bool clipToFrame(double &xp, double &vp, double &xq, double &vq);

} // namespace Render
