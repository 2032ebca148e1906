// How far a text's colour stands out from the ground it is drawn on, as the
// ratio of their relative luminances (1:1 for one colour, 21:1 for black on
// white); 4.5:1 is what a text needs to be read comfortably. The one rule
// every ink of the windows follows is here: labels, drawn texts, the help
// text, warnings and the intro's ground all ask it.
#pragma once

#include <QColor>

namespace Contrast {

// A colour's relative luminance, from 0 for black to 1 for white.
double luminance(const QColor &colour);

// The contrast ratio of two colours, in either order.
double ratio(const QColor &a, const QColor &b);

// Whether black stands out from `ground` at least as much as `text`, the
// appearance's text colour, does.
bool blackReadsBest(const QColor &ground, const QColor &text);

// The ink of a text on `ground`: black where it reads best, else `text`.
QColor ink(const QColor &ground, const QColor &text);

// A warning's colour on `ground`: red where black is the ink and red stands
// out more than yellow, yellow where `text` is the ink and yellow stands out
// more than red. Where the two disagree (a mid-grey ground, on which neither
// reads), the ink itself.
QColor warning(const QColor &ground, const QColor &text);

} // namespace Contrast
