// What the rest of the program reaches of the main window without knowing
// its class: its drawing area, its place on the screen and its repaint.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace Shell {

// The main window registers itself, how big its drawing area is and how it
// asks for a repaint.
void setMainWindow(QWidget *window, std::function<QSize()> drawingSize,
                   std::function<void()> repaint);

QWidget *mainWindow();

// Size of the drawing area: the main window's width and height as the
// plots see them (the menu bar excluded).
QSize mainWindowSize();

// Left, top, width and height of the main window's content on the screen
// (window frames excluded).
QRect mainWindowRect();

// Deferred repaint of the main window.
void requestMainRepaint();

// Clears the check mark of an item of the main window's menu bar, as an
// option window does when it closes.
void clearMenuMark(const QString &item);

// Writes "Tracking on: " and the handler's name to the debug log while the
// trace switch is on.
void trace(const QString &handler);

// Whether the desktop uses a dark appearance, read from its palette.
bool isDarkAppearance();

} // namespace Shell
