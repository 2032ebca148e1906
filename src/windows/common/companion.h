// What one window may ask of another besides show, close and repaint: its
// process, retrieve and wDavies methods and single controls by their design
// names. Every call reaches only a window that is open, so calls into a
// window that is closed, or not built into the program, are skipped.
#pragma once

#include "services/tools.h"

#include <QString>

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

// Sets the text of a field or label of an open window; does nothing while
// the window is closed or has no such control.
void setText(Tool tool, const char *control, const QString &text);

// Asks an open window to bring the controls that follow the shared state up
// to date and to repaint; does nothing while it is closed.
void requestRepaint(Tool tool);

} // namespace Companions
