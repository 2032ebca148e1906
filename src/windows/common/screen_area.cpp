#include "screen_area.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace ScreenArea {

QRect available(const QWidget *window)
{
    const QScreen *screen = window->screen();
    constexpr int unlimited = std::numeric_limits<int>::max() / 4;
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, unlimited, unlimited);
}

QMargins frameMargins(const QWidget *window)
{
    // The native window asks the window manager; the widget's own frame
    // geometry may still hold what it was told before it was framed.
    if (const QWindow *native = window->windowHandle())
        return native->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect own = window->geometry();
    return {own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
            frame.bottom() - own.bottom()};
}

QPoint placedInside(const QRect &window, const QMargins &frame, const QRect &available)
{
    const QRect framed = window.marginsAdded(frame);
    const int left = std::max(std::min(framed.left(), available.right() + 1 - framed.width()), available.left());
    const int top = std::max(std::min(framed.top(), available.bottom() + 1 - framed.height()), available.top());
    return QPoint(left + frame.left(), top + frame.top());
}

void keepInside(QWidget *window)
{
    const QRect own = window->geometry();
    const QPoint inside = placedInside(own, frameMargins(window), available(window));
    // A window's move places its frame, wherever its own area lies in it.
    if (inside != own.topLeft())
        window->move(window->pos() + (inside - own.topLeft()));
}

QSize largestContent(const QWidget *window)
{
    const QMargins frame = frameMargins(window);
    return available(window).size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

FrameKeeper::FrameKeeper(QWidget *kept, Size sized) : QObject(kept), window(kept), size(sized)
{
    window->installEventFilter(this);
}

void FrameKeeper::keepInside()
{
    kept = frameMargins(window);
    if (size == Size::FittedInside) {
        const QSize fitting = window->size().boundedTo(largestContent(window));
        if (fitting != window->size())
            window->resize(fitting);
    }
    ScreenArea::keepInside(window);
    placed = window->geometry().topLeft();
}

void FrameKeeper::keepGrownInside()
{
    if (standsWherePlaced())
        keepInside();
}

bool FrameKeeper::standsWherePlaced() const
{
    return kept.isNull() || window->geometry().topLeft() == placed;
}

bool FrameKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The native window exists once the window shows, and tells when it is
    // exposed, by when the window manager has framed it. A maximised or
    // full-screen window is the window manager's to place, and comes back
    // to its own place and frame.
    constexpr Qt::WindowStates managersPlace = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (watched == window && event->type() == QEvent::Show && window->windowHandle() != nullptr) {
        window->windowHandle()->installEventFilter(this);
    } else if (watched == window->windowHandle() && event->type() == QEvent::Expose &&
               (window->windowState() & managersPlace) == 0 && frameMargins(window) != kept) {
        if (standsWherePlaced())
            keepInside();
        else
            kept = frameMargins(window);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ScreenArea
