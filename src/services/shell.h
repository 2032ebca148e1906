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

// The main window's recomputation of which menu items it offers, from the
// plot type and the open flags. A tool window runs it when it opens or closes.
void setMenuRefresh(std::function<void()> refresh);
void refreshMenus();

// The main window registers how its drawing area is resized and how a menu
// item's check mark is set; windows use these without knowing the shell.
void setMainWindowHooks(std::function<void(QSize)> resizeDrawing,
                        std::function<void(const QString &item, bool checked)> markItem);
// Gives the drawing area this width and height.
void resizeMainWindow(QSize drawingSize);
// Sets or clears the check mark of the menu item of that name.
void setMenuMark(const QString &item, bool checked);

// Writes "Tracking on: " and the handler's name to the debug log while the
// trace switch is on.
void trace(const QString &handler);

// Whether the desktop uses a dark appearance, read from its palette.
bool isDarkAppearance();

} // namespace Shell
