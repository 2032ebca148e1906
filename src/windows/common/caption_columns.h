// Captions that read as one column show at one size. A column is the shown
// labels of a window in one font of their own (before any fitting), aligned
// alike on one edge: their left edges level, their right edges for
// right-aligned ones, their centres for centred ones. The shown check boxes
// in one font of their own with their left edges level make a column too.
// Labels and check boxes of different sizes or weights, or that line up on
// no edge, read apart; so do a label and a check box on one edge.
#pragma once

#include <QList>

class QWidget;

namespace CaptionColumns {

// Every label and check box of the window with a caption, in its column: a
// column of two or more shown ones, or a list of one for one that stands
// alone or is hidden.
QList<QList<QWidget *>> of(const QWidget *window);

} // namespace CaptionColumns
