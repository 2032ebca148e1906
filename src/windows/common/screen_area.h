// The part of the screen that a window's frame is kept in: placement,
// growth and the window manager's framing all keep to it, so no window's
// frame reaches past the desktop's available area.
#pragma once

#include <QMargins>
#include <QObject>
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

// Keeps a window's whole frame inside the available area once the window
// manager has framed it: a window is placed before its title bar and
// borders are known, and they are known by the time it shows, when it is
// placed again. A place the user chose stays: once the user has dragged
// the window from where the keeper last left it, neither a new frame nor
// the window's growth moves it, and a maximised or full-screen window is
// left to the window manager; the program's next placement keeps it inside
// again.
class FrameKeeper : public QObject {
public:
    enum class Size {
        Kept,         // a frame larger than the available area keeps its top left inside
        FittedInside, // the window is made small enough for its frame to fit
    };
    FrameKeeper(QWidget *window, Size size);

    // Keeps the frame inside with the margins known now: the program places
    // the window.
    void keepInside();
    // The same after the window grew, unless the user placed it elsewhere.
    void keepGrownInside();
    // Whether the window stands where the keeper last left it (the user has
    // not dragged it since), or has not been framed yet.
    bool standsWherePlaced() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    QWidget *window;
    Size size;
    // The frame's margins the window was last kept inside with, or last
    // shown with where the user placed it.
    QMargins kept;
    // Where the window's own area started when it was last kept inside.
    QPoint placed;
};

} // namespace ScreenArea
