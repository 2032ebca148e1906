// What the option windows share: built from a design like the input
// windows, but keeping no equilibrium series, and placed against the main
// window's right edge.
#pragma once

#include "windows/common/input_window.h"

class Surface;

class OptionWindow : public InputWindow {
    Q_OBJECT
public:
    // What the window draws itself besides its controls (nothing here).
    virtual void Event_Paint(Surface &) {}

    // An option window keeps no series, so the series record and the
    // overlay caption of the input windows have nothing to do here.
    void store(int) override {}
    void retrieve(int) override {}
    void overlay() override {}

protected:
    OptionWindow(Tool tool, const QString &title, int width, int height);

    // The left edge on the main window's right edge, kept on the screen.
    int leftBesideMain() const;
    // Beside the main window with the two bottom edges level, kept on the screen.
    void placeAtMainBottom();
    // The top that keeps the whole window on the screen at most.
    int onScreenTop(int top) const;

    void paintEvent(QPaintEvent *event) override;
};
