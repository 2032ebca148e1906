/*
 * Places option windows beside the main window, holding them back at the right and bottom edges of
 * the primary screen, and hands each paint event to the overridable Event_Paint through a Surface.
 */
#include "option_window.h"

#include "render/surface.h"
#include "services/shell.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace {

QSize screenSize()
{
    // With no screen the size is huge, so the min() limits below leave positions unchanged.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(INT_MAX / 2, INT_MAX / 2);
}

} // namespace

OptionWindow::OptionWindow(Tool tool, const QString &title, int width, int height)
    : InputWindow(tool, title, width, height)
{
}

int OptionWindow::leftBesideMain() const
{
    const QRect main = Shell::mainWindowRect();
    // Main window ending at 1800, screen 1920 wide, window 370 wide: min(1800, 1550) gives 1550.
    return std::min(main.left() + main.width(), screenSize().width() - width());
}

int OptionWindow::onScreenTop(int top) const
{
    return std::min(top, screenSize().height() - height());
}

void OptionWindow::placeAtMainBottom()
{
    const QRect main = Shell::mainWindowRect();
    moveContentTo(leftBesideMain(), onScreenTop(main.top() + main.height() - height()));
}

void OptionWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PainterSurface g(painter);
    Event_Paint(g);
}
