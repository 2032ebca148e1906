// One reset of every process-wide store, for tests.
#pragma once

// Puts back, as at process start: the shared state, the tool-window
// registry (its windows closed and deleted), the main window registered with
// the shell (deleted), the keep writer, the message queue and its presenter,
// the renderer hooks and the resource caches.
void resetProcessStores();
