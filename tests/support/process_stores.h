// One reset of every process-wide store, for tests.
#pragma once

// Puts back, as at process start: the shared state, the tool-window
// registry (its windows closed and deleted), the main window registered with
// the shell (deleted) and its hooks, the keep writer, the message queue and
// its presenter, the renderer hooks, the voltammetry data table and its
// listener, the resource caches, and the stores of the floors above that
// added their reset.
void resetProcessStores();

// A floor of the test support above the renderers adds, once, the reset of
// the stores of its own libraries (the window base: the missing-port report).
void addProcessStoreReset(void (*reset)());
