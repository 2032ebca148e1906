#include "screen_area.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace ScreenArea {

QRect available(const QWidget *window)
{
    const QScreen *screen = window->screen();
    constexpr int unlimited = std::numeric_limits<int>::max() / 4;
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, unlimited, unlimited);
}

void keepInside(QWidget *window)
{
    const QRect area = available(window);
    const QRect frame = window->frameGeometry();
    const QPoint inside(std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left()),
                        std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top()));
    if (inside != frame.topLeft())
        window->move(inside);
}

QSize largestContent(const QWidget *window)
{
    return available(window).size() - (window->frameGeometry().size() - window->size());
}

} // namespace ScreenArea
