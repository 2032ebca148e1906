// Canvas geometry: the drawing area, the border unit from which margins and
// the font size derive, and the mapping of plot fractions to canvas pixels.
#pragma once

#include <functional>

namespace Module1 {

// The start-up of the shared state, in its order: a write past the
// file-size limit made to fail rather than end the process, every property
// back to its initial value, the first defaults, `placeMainWindow` (which creates,
// sizes and may show the main window), the canvas taken from the main
// window, and the remaining defaults. The program reaches it through the
// application's start-up; tests of the renderers call it with a stand-in
// main window.
void startState(const std::function<void()> &placeMainWindow);

// Takes the canvas size from the main window, then the border unit and the
// font size from the canvas size.
void screen();

// Border unit and font size from the canvas size as it stands.
void deriveBorderAndFont();

// The smallest size a plot's name is fitted down to: smallestFittedPixels
// on the screen, in proportion to the border unit on a saved picture or a
// printed page.
int smallestPlotPixels();

// Canvas x of the plot fraction f across the width (0 left, 1 right).
float xw(float f);
// Canvas y of the plot fraction f down the height (0 top, 1 bottom).
float yh(float f);

} // namespace Module1
