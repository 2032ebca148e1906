// A fresh program for each test: every store at its start, then the
// program's own start-up (the plot helpers read what its renderers draw) with the main window's drawing area at 1024 x 768,
// no menu marks, no tool window open, and every modal dialog answered by the
// test.
#pragma once

#include "tool_fixture.h"

#include <QString>
#include <vector>

class Window1;
class QAction;

class ShellFixture : public ToolFixture {
protected:
    void startProgram() override;
    void TearDown() override;

    // Chooses a menu item as the user does (nothing happens while it is disabled).
    void choose(const char *item);
    // Runs an item's command whatever its enabled state.
    void run(const char *item);
    bool checked(const char *item) const;
    // Whether a note "... See menu Definitions/ITEM for details." names an
    // item that the Definitions menu has.
    static bool namesADefinitionsItem(const QString &note);
    std::vector<QString> checkedItems() const;

    Window1 *window = nullptr;
};
