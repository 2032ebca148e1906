// Names too long for their room even at the smallest size they are read
// at: cut short with an ellipsis, so that a typed name never runs into
// what follows it, and only the part that shows is ever measured or drawn.
#pragma once

#include <QString>
#include <functional>

class Surface;

namespace CutShort {

// `text` as it shows in `width`, cut short where it is wider, as `widthOf`
// measures it.
QString toWidth(const QString &text, double width, const std::function<double(const QString &)> &widthOf);
// The same as the surface measures it at its size now.
QString drawn(Surface &g, const QString &text, double width);
// A formula text as `drawn` cuts it, but where the cut falls in the last
// formula, that formula's charge is kept after the ellipsis: "Fe(C2O4)3-3"
// shows as "Fe(C2…-3", never as the same text as "Fe(C2O4)3-4".
QString formula(Surface &g, const QString &text, double width);

} // namespace CutShort
