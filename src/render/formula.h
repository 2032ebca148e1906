// Chemical formula text: digits and signs before a formula's charge drawn
// lowered, the charge raised, by a quarter of a line.
#pragma once

#include <QString>

class Surface;

namespace Module1 {

// Draws text with its baseline starting at (x, y). A text beginning with ":"
// is drawn plainly without the colon; in any other text each blank-separated
// word is a formula unless it holds a decimal point and no sign (a number),
// or a backslash (drawn plainly without its first character).
void subscript(Surface &g, const QString &text, float x, float y);

} // namespace Module1
