// The menu commands of the main window, and the two window helpers that
// keep the check marks and the open tool windows in step with the plot type.
#pragma once

#include "services/tools.h"

#include <QString>
#include <functional>

class QAction;
class Window1;

namespace Commands {

using Command = std::function<void(Window1 &window, QAction *item)>;

// The command bound to a menu item's name; empty for titles, separators and
// the Edit items.
Command forItem(const QString &name);

// The input window that Run and Overlay reach for a plot type code;
// false when they reach none.
bool runWindow(int itype, Tool &tool);
bool overlayWindow(int itype, Tool &tool);

} // namespace Commands

namespace Module1 {

// Resets the scale toggle, clears the marks of every Plot, Solve and
// Definitions item, four Options items and "Toggle canvas", then gives the
// command's own item the opposite of its former mark.
void clearmenucheck(QAction *item, bool formerMark);

// Closes every open input, table, option, settings and colour window (not
// the help window) with processing suspended, clearing the marks of the
// option items whose windows it closed.
void closewindows();

// The three-button question of the program (see Dialogs::choice).
int choice(const QString &message, const QString &explanation, const QString &action,
           const QString &alternate, const QString &cancel);

} // namespace Module1
