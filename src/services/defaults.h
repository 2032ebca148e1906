// The defaults of the shared plot state, set by the application's opening
// handler in two steps around the fitting of the main window.
#pragma once

namespace Module1 {

// Line end, program name, gaps, trace switch, symbols and drawing scale.
void setFirstDefaults();

// Everything else, after the canvas size has been taken from the main window.
void setRemainingDefaults();

} // namespace Module1
