// Names too long for their room even at the smallest size they are read
// at: cut short with an ellipsis, so that a typed name never runs into
// what follows it, and only the part that shows is ever measured or drawn.
#pragma once

#include <QString>
#include <functional>

class Surface;

namespace CutShort {

using WidthOf = std::function<double(const QString &)>;

// Every width the cutting and fitting code takes is measured here, through
// `widthOf` or the surface at its size now, so that what a long name costs
// can be counted.
double measured(const QString &text, const WidthOf &widthOf);
double measured(Surface &g, const QString &text);
// Tells `watcher` of each text measured there from now on; an empty one
// stops the telling.
void watchMeasuring(std::function<void(const QString &)> watcher);

// `text` as it shows in `width`, cut short where it is wider, as `widthOf`
// measures it; empty where not even the ellipsis fits.
QString toWidth(const QString &text, double width, const WidthOf &widthOf);
// A formula text as `toWidth` cuts it, but where the cut falls in the last
// formula, that formula's charge is kept after the ellipsis: "Fe(C2O4)3-3"
// shows as "Fe(C2…-3", never as the same text as "Fe(C2O4)3-4". Where the
// room is too narrow for a letter before it, the charge is kept first:
// "…-3", then "-3" alone.
QString formulaToWidth(const QString &text, double width, const WidthOf &widthOf);
// A chain of formulas (a half reaction) cut so that every term still shows:
// the longest formulas are cut, each keeping its charge; where even that
// is too wide, as `formulaToWidth` cuts it.
QString termsToWidth(const QString &text, double width, const WidthOf &widthOf);

// The same as the surface measures them at its size now.
QString drawn(Surface &g, const QString &text, double width);
QString formula(Surface &g, const QString &text, double width);
QString terms(Surface &g, const QString &text, double width);

} // namespace CutShort
