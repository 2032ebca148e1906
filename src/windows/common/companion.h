// What one window may ask of another besides show, close and repaint: its
// process, retrieve and wDavies methods and single controls through the
// named ports. Every call reaches only a window that is open, so calls into
// a window that is closed, or not built into the program, are skipped.
#pragma once

#include "ports.h"
#include "services/tools.h"

#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

class Companion {
public:
    virtual ~Companion() = default;
    virtual void process() = 0;
    virtual void retrieve(int k) = 0;
    // A window without activity corrections ignores it.
    virtual void wDavies(int) {}
};

namespace Companions {

// The open window of that kind, or nullptr.
Companion *open(Tool tool);

// Opens the window unless it is open (a closed window is created and shown).
void show(Tool tool);

// Runs process of each of these windows that is open, in this order.
void processOpen(std::initializer_list<Tool> tools);

// Retrieves the shown series into the window while it is open, then processes it.
void refresh(Tool tool);

// The field or label of a window by its design name, or nullptr.
QWidget *control(const QWidget *window, const char *name);

// Sets the text of the port's field or label while its window is open; a
// closed window is skipped. An open window that lacks the control is a
// fault of the program: it is reported and false is returned.
bool setText(const Port &port, const QString &text);

// The same text into several ports; true when every open owner had its control.
bool setTexts(const QString &text, std::initializer_list<Port> ports);
// The same, with the processing guard off so that
// the receiving fields compute nothing; the guard is on afterwards.
bool mirror(const QString &text, std::initializer_list<Port> ports);

// Shows or hides the port's control while its window is open; a closed
// window is skipped, a missing control reported as for setText.
bool setVisible(const Port &port, bool shown);

// Where a missing control is reported: qWarning, unless a test sets its
// own check here (an empty function restores the warning).
void setMissingControlReport(std::function<void(const Port &)> report);

// Asks an open window to bring the controls that follow the shared state up
// to date and to repaint; does nothing while it is closed.
void requestRepaint(Tool tool);

} // namespace Companions
