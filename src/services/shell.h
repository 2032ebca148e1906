// What the rest of the program reaches of the main window without knowing
// its class: its drawing area, its place on the screen and its repaint.
#pragma once

#include "menu_items.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace Shell {

// What the main window offers the rest of the program.
struct MainWindowHooks {
    QWidget *window = nullptr;
    // Width and height of its drawing area.
    std::function<QSize()> drawingSize;
    // A deferred repaint.
    std::function<void()> repaint;
    // Which menu items it offers, recomputed from the plot type and the open flags.
    std::function<void()> refreshMenus;
    // Gives the drawing area a width and height.
    std::function<void(QSize)> resizeDrawing;
    // Sets or clears the check mark of the menu item of that name.
    std::function<void(const QString &item, bool checked)> markItem;
};

// The main window sets its hooks once when it is made, and clears them when
// it goes; until then every request below does nothing.
void setMainWindow(MainWindowHooks hooks);
void clearMainWindow();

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
void refreshMenus();

// Gives the drawing area this width and height.
void resizeMainWindow(QSize drawingSize);
// Sets or clears the check mark of a menu item.
void setMenuMark(MenuItem item, bool checked);

// Writes "Tracking on: " and the handler's name to the debug log while the
// trace switch is on.
void trace(const QString &handler);

// Whether the desktop uses a dark appearance, read from its palette.
bool isDarkAppearance();

} // namespace Shell
