// The program's tool windows, each with one shared instance. A window
// subsystem registers how its window is made; the shell then reaches every
// window by its id: opening a closed window creates and shows it, and the
// open flags of the shared state tell which windows are open.
#pragma once

#include <QWidget>
#include <functional>

enum class Tool {
    Ka,             // acid dissociation constants input
    Kf,             // metal-ligand formation constants input
    Alpha,          // fraction table
    BufferKf,       // second ligand or buffer
    BaseSaturation, // soil base-saturation calculator
    K,              // master-ion input
    Title,          // plot title and data note
    Indicator,      // indicator transition value
    Davies,         // activity coefficients
    Fraction,       // species table
    Ks,             // solubility input
    E,              // reduction equilibria input
    R,              // redox titration input
    Cyclic,         // cyclic voltammetry input
    EData,          // cyclic voltammetry data table
    P,              // Pourbaix input
    Preferences,    // settings
    Color,          // series palette
    Message,        // help
    Download,       // update check
};

namespace Tools {

using Factory = std::function<QWidget *()>;

// Called once by each window subsystem at start-up.
void registerWindow(Tool tool, Factory factory);
bool isRegistered(Tool tool);

// The shared instance: creates and shows the window when it is not open.
// Returns nullptr while no subsystem has registered that window.
QWidget *instance(Tool tool);

// The shared instance if one exists, without creating it.
QWidget *existing(Tool tool);

// The window-open flag of the shared state (the update window has none).
bool *openFlag(Tool tool);
bool isOpen(Tool tool);

// Deferred repaint of the shared instance (created when closed, as any
// reference to a closed window does).
void repaint(Tool tool);

// Closes the shared instance if one exists; its closing handler runs first.
void close(Tool tool);

// Closes and deletes every window and forgets every registration, as at
// process start (for tests).
void reset();

} // namespace Tools
