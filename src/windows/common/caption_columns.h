// Captions that read as one column show at one size. A column is the shown
// labels of a window in one font of their own (before any fitting), aligned
// alike on one edge: their left edges level, their right edges for
// right-aligned ones, their centres for centred ones. Labels of different
// sizes or weights, or that line up on no edge, read apart.
#pragma once

#include <QList>

class QWidget;

namespace CaptionColumns {

// Every label of the window with a caption, in its column: a column of two
// or more shown labels, or a list of one for a label that stands alone or
// is hidden.
QList<QList<QWidget *>> of(const QWidget *window);

} // namespace CaptionColumns
