// How far a text's colour stands out from the ground it is drawn on, as the
// ratio of their relative luminances (1:1 for one colour, 21:1 for black on
// white); 4.5:1 is what a text needs to be read comfortably.
#pragma once

#include <QColor>

namespace Contrast {

// A colour's relative luminance, from 0 for black to 1 for white.
double luminance(const QColor &colour);

// The contrast ratio of two colours, in either order.
double ratio(const QColor &a, const QColor &b);

} // namespace Contrast
