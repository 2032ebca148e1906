// The part of the screen that a tool window's frame is kept in: placement
// and growth both keep to it, so no window's frame reaches past the
// desktop's available area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenArea {

// The part of the window's screen that windows are kept in, the desktop's
// own panels left out; none: no limit.
QRect available(const QWidget *window);

// The title bar and borders that the window manager has put around the
// window's own area so far; none before it frames the window.
QMargins frameMargins(const QWidget *window);

// Where the window's own area starts so that its frame, `frame` around it,
// lies inside `available`: moved left or up as far as the frame reaches
// past it, right or down where the frame starts outside it (a frame larger
// than the available area keeps its left and top edges inside).
QPoint placedInside(const QRect &window, const QMargins &frame, const QRect &available);

// Moves the window so that its whole frame lies inside the available area,
// as placedInside gives.
void keepInside(QWidget *window);

// The largest size of the window's content whose frame the available area
// holds.
QSize largestContent(const QWidget *window);

} // namespace ScreenArea
