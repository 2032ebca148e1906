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

// Below this many pixels a text on the screen is no longer read: fitting
// stops there (a saved picture or page scales it, smallestPlotPixels).
constexpr int smallestFittedPixels = 7;

// The largest size, up to `size` pixels and not below `smallest`, at which
// the text is at most `width` wide; the surface is left at it.
int fittingSize(Surface &g, const QString &text, double width, int size, int smallest = smallestFittedPixels);

// `text` at the size fittingSize gives it, cut short where even `smallest`
// is too wide (CutShort::terms: a chain of formulas keeps every term); the
// surface is left at that size. While a saved or printed plot is drawn, a
// text shows as the screen showed it (ScreenCuts), sized to its room.
QString fittedFormula(Surface &g, const QString &text, double width, int size, int smallest);
// The same for a line of words, a title, cut at its end (CutShort::formula).
QString fittedLine(Surface &g, const QString &text, double width, int size, int smallest);

// Formula text at `size` pixels or, where it would be wider than `width`,
// at the largest smaller size that fits, not below `smallest`, cut short
// where even that is too wide; the surface is left at `size`.
void subscriptWithin(Surface &g, const QString &text, float x, float y, double width, int size, int smallest);

} // namespace Module1
