// Registration and the shared instance of a window class, written once:
// a window class W reached as `Tool T` derives from SharedWindow<W, T> and
// gets W::registerWindow() and W::instance().
#pragma once

#include "services/tools.h"

template <typename Window, Tool tool>
class SharedWindow {
public:
    // Lets the menus and the other windows reach the shared instance.
    static void registerWindow()
    {
        Tools::registerWindow(tool, [] { return new Window; });
    }

    // The shared instance: created and shown when none is open.
    static Window *instance()
    {
        return qobject_cast<Window *>(Tools::instance(tool));
    }
};
