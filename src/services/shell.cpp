/*
 * Keeps one set of main-window callbacks and forwards each request to its callback when the window
 * still exists and the callback is set. Otherwise requests do nothing, and size queries return an
 * empty value.
 */
#include "shell.h"

#include "state/module1.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QtDebug>

namespace Shell {

namespace {

// The hooks as set, and the window watched so that one deleted without
// clearing them reads as none.
MainWindowHooks hooks;
QPointer<QWidget> registeredWindow;

} // namespace

void setMainWindow(MainWindowHooks mainHooks)
{
    hooks = std::move(mainHooks);
    // Read from hooks because mainHooks has just been moved from.
    registeredWindow = hooks.window;
}

void clearMainWindow()
{
    setMainWindow({});
}

QWidget *mainWindow()
{
    return registeredWindow.data();
}

QSize mainWindowSize()
{
    // The default QSize is invalid, -1 by -1, so callers can tell it from a real size.
    return registeredWindow && hooks.drawingSize ? hooks.drawingSize() : QSize();
}

QRect mainWindowRect()
{
    if (!registeredWindow)
        return QRect();
    return registeredWindow->geometry();
}

void requestMainRepaint()
{
    if (registeredWindow && hooks.repaint)
        hooks.repaint();
}

void refreshMenus()
{
    if (registeredWindow && hooks.refreshMenus)
        hooks.refreshMenus();
}

void resizeMainWindow(QSize drawingSize)
{
    if (registeredWindow && hooks.resizeDrawing)
        hooks.resizeDrawing(drawingSize);
}

void setMenuMark(MenuItem item, bool checked)
{
    if (registeredWindow && hooks.markItem)
        hooks.markItem(QString::fromLatin1(item.name), checked);
}

void trace(const QString &handler)
{
    if (Module1::track)
        qDebug().noquote() << QStringLiteral("Tracking on: ") + handler;
}

bool isDarkAppearance()
{
    const QPalette palette = QApplication::palette();
    // Window lightness 40 under text lightness 220 counts as dark; equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace Shell
