// Tool windows over the stand-in main window of the plot fixture, with
// stand-ins for windows a test does not build.
#pragma once

#include "plot_fixture.h"

#include "services/tools.h"

class QWidget;

#include <QRect>
#include <initializer_list>
#include <vector>

// A stand-in tool window that keeps its open flag like a real one, so that
// the handling of open windows can be watched.
struct FakeToolLog {
    std::vector<Tool> opened;
    std::vector<Tool> closed;
};

// Every store is reset also of the window base (see addProcessStoreReset).
class ToolFixture : public PlotFixture {
protected:
    ToolFixture();

    // Registers stand-in windows for these tools.
    void registerFakeWindows(std::initializer_list<Tool> tools);
    // Where a window's content may start with its frame on the screen's
    // available area: from the left and top edges to the places where the
    // frame meets the right and bottom edges.
    static QRect placesOnScreen(const QWidget *window);

    FakeToolLog toolLog;
};
