/*
 * Maps each tool id to a factory and a guarded pointer to its current window. Windows are made on
 * demand by instance, which repaint also goes through, while existing and close act only on a
 * window that is already there. Registration must come first, since an id without a factory yields
 * nullptr. Open flags live in Module1 and are only read here.
 */
#include "tools.h"

#include "state/module1.h"

#include <QPointer>
#include <map>

namespace Tools {

namespace {

struct Entry {
    Factory factory;
    // Becomes null by itself when Qt deletes the window, so no entry keeps a dangling pointer.
    QPointer<QWidget> window;
};

std::map<Tool, Entry> &entries()
{
    static std::map<Tool, Entry> table;
    return table;
}

} // namespace

bool *openFlag(Tool tool)
{
    using namespace Module1;
    switch (tool) {
    case Tool::Ka: return &windowKaisopen;
    case Tool::Kf: return &windowKfisopen;
    case Tool::Alpha: return &windowAlphaisopen;
    case Tool::BufferKf: return &windowBufferKfisopen;
    case Tool::BaseSaturation: return &windowBaseSaturationisopen;
    case Tool::K: return &windowKisopen;
    case Tool::Title: return &windowTitleisopen;
    case Tool::Indicator: return &windowIndicatorisopen;
    case Tool::Davies: return &windowDaviesisopen;
    case Tool::Fraction: return &windowFractionisopen;
    case Tool::Ks: return &windowKsisopen;
    case Tool::E: return &windowEisopen;
    case Tool::R: return &windowRisopen;
    case Tool::Cyclic: return &windowCyclicisopen;
    case Tool::EData: return &WindowEDataisopen;
    case Tool::P: return &windowPisopen;
    case Tool::Preferences: return &windowPreferencesisopen;
    case Tool::Color: return &windowColorisopen;
    case Tool::Message: return &windowMessageisopen;
    // With no flag to read, isOpen falls back to asking whether a live window exists.
    case Tool::Download: return nullptr;
    }
    return nullptr;
}

namespace {

// A closed window is deleted later by the event loop; until then it only
// counts as gone, so that a command can close a window and open a fresh one
// in the same handler.
QWidget *liveWindow(const Entry &entry)
{
    QWidget *window = entry.window.data();
    return window != nullptr && !window->isHidden() ? window : nullptr;
}

} // namespace

void registerWindow(Tool tool, Factory factory)
{
    // Replaces only the factory; a window already made by an earlier one stays tracked.
    entries()[tool].factory = std::move(factory);
}

bool isRegistered(Tool tool)
{
    auto it = entries().find(tool);
    return it != entries().end() && it->second.factory;
}

QWidget *existing(Tool tool)
{
    auto it = entries().find(tool);
    return it == entries().end() ? nullptr : liveWindow(it->second);
}

QWidget *instance(Tool tool)
{
    auto it = entries().find(tool);
    if (it == entries().end() || !it->second.factory)
        return nullptr;
    Entry &entry = it->second;
    // A closed window still awaiting deletion counts as absent here; its pointer is overwritten by
    // the new window, and Qt still deletes the old one.
    if (liveWindow(entry) == nullptr) {
        entry.window = entry.factory();
        if (entry.window) {
            // Closing must lead to deletion, because a hidden window is never shown again but
            // replaced.
            entry.window->setAttribute(Qt::WA_DeleteOnClose);
            entry.window->show();
        }
    }
    return entry.window.data();
}

bool isOpen(Tool tool)
{
    const bool *flag = openFlag(tool);
    return flag != nullptr ? *flag : existing(tool) != nullptr;
}

void repaint(Tool tool)
{
    if (QWidget *window = instance(tool))
        window->update();
}

void close(Tool tool)
{
    if (QWidget *window = existing(tool))
        window->close();
}

void reset()
{
    for (auto &[tool, entry] : entries()) {
        // Tests the raw pointer, not liveWindow, so hidden windows awaiting deletion are removed
        // too.
        if (entry.window) {
            entry.window->close();
            // Deletes at once instead of waiting for the event loop; if close already destroyed
            // the window, the pointer is null and this does nothing.
            delete entry.window.data();
        }
    }
    entries().clear();
}

} // namespace Tools
