// The plot frame: frame, ticks, axis numbers and titles, legends, plot
// title and solve cursor, in one call after (or before) the curves.
#pragma once

#include <QString>

class Surface;

namespace Module1 {

// The y axis follows from the first character of the y title ("p": p scale,
// "L": decades) and otherwise from the plot type.
void axes(Surface &g, QString xtitle, QString ytitle, float xmin, float xmax, float ymin,
          float ymax, const QString &right);
void axes2(Surface &g, const QString &xtitle, QString ytitle, float xmin, float xmax, float ymin,
           float ymax, const QString &right);
void axes3(Surface &g, const QString &xtitle, const QString &ytitle, float xmin, float xmax,
           float ymin, float ymax, const QString &right);

// A second quantity's scale at the frame's right edge: its name written
// downwards, 0.00 at the bottom and topText at the top; side +1 outside the
// frame, -1 inside.
void axes4(Surface &g, const QString &title, const QString &topText, float side);

} // namespace Module1

namespace Render {

// The master ion's formula cut before its charge (or its first blank), which
// names the pX axis: Cl for Cl-; X when that leaves nothing.
QString masterIonName();

// Tick length in pixels at the current drawing scale.
int tickLength();

// Ticks from the left and right frame edges at plot fraction f down the height.
void leftTick(Surface &g, double f);
void rightTick(Surface &g, double f);

// A number right-aligned one blank left of the frame, centred on fraction f.
void leftNumber(Surface &g, const QString &number, double f);

} // namespace Render
