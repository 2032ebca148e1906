// The base of the fraction tables: windows that show what the shared state
// gives for the series shown and keep no series of their own. They store
// nothing, offer no overlay series, and work their table out as they open.
#pragma once

#include "input_window.h"

class TableWindow : public InputWindow {
public:
    using InputWindow::InputWindow;

    void overlay() override {}

protected:
    void storeSeries(int) override {}
    void finishOpening() override { process(); }
};
