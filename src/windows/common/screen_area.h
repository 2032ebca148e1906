// The part of the screen that a tool window's frame is kept in: placement
// and growth both keep to it, so no window's frame reaches past the
// desktop's available area.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenArea {

// The part of the window's screen that windows are kept in, the desktop's
// own panels left out; none: no limit.
QRect available(const QWidget *window);

// Moves the window left or up as far as its frame reaches past the
// available area, and right or down where it starts outside.
void keepInside(QWidget *window);

// The largest size of the window's content whose frame the available area
// holds.
QSize largestContent(const QWidget *window);

} // namespace ScreenArea
