// What the windows that take reduction half reactions draw between the
// fields of a row, so that it reads as a chemical equation: the words
// "e-", "H+" and "H2O" and the equilibrium arrow after "H+".
#pragma once

class Surface;

namespace HalfReaction {

// The left edges, in window pixels, of the words of a row.
struct WordColumns {
    int electrons;
    int protons;
    int water;
};

// "e-", "H+" and "H2O" of one row, on baseline y.
void drawWords(Surface &g, const WordColumns &columns, double y);

// How wide the equilibrium arrow is.
constexpr int arrowWidth = 12;

// What stands before the arrow: the "H+" of the row and a blank.
QString beforeArrow();

// The arrow's left edge: one blank's width after the "H+" of the row.
int arrowLeft(Surface &g, const WordColumns &columns);

// The left edge of an arrow that ends at `next`: what stands before the
// arrow keeps clear of it as a drawn text keeps clear of what follows it.
double arrowLeftEndingAt(double next);

// The equilibrium arrow: two 12-pixel harpoons 2 pixels apart, centred on
// y, the upper pointing right with its barb above, the lower pointing left
// with its barb below.
void drawEquilibriumArrow(Surface &g, int left, int y);

} // namespace HalfReaction
