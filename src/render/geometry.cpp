/*
 * Derives a border unit, a twentieth of the canvas's shorter side, and maps plot fractions to
 * pixels with margins measured in that unit. The border must be derived before anything is mapped,
 * so startState calls screen once the main window is placed.
 */
#include "geometry.h"

#include "formula.h"

#include "state/module1.h"
#include "services/defaults.h"
#include "services/shell.h"
#include "services/whole_file.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

void deriveBorderAndFont()
{
    bord = std::min(canvaswidth, canvasheight) / 20;
    textfontsize = static_cast<int>(std::lround(bord * 0.5) + pf * ifont);
}

void screen()
{
    const QSize size = Shell::mainWindowSize();
    canvaswidth = size.width();
    canvasheight = size.height();
    deriveBorderAndFont();
}

int smallestPlotPixels()
{
    const QSize onScreen = Shell::mainWindowSize();
    const int screenBorder = std::min(onScreen.width(), onScreen.height()) / 20;
    // A border of 80 against 40 on the screen doubles the smallest size from 7 to 14.
    const double scale = screenBorder > 0 ? double(bord) / screenBorder : 1.0;
    return std::max(1, static_cast<int>(std::lround(smallestFittedPixels * scale)));
}

void startState(const std::function<void()> &placeMainWindow)
{
    WholeFile::failPastSizeLimit();
    resetToInitial();
    setFirstDefaults();
    placeMainWindow();
    screen();
    setRemainingDefaults();
}

float xw(float fraction)
{
    return static_cast<float>(x0 + 2.0 * bord + fraction * (double(canvaswidth) - ibord * bord));
}

float yh(float fraction)
{
    // Leaving y0 aside, the margins are 1.25 borders above and 1.75 below.
    return static_cast<float>(1.25 * bord + y0 + fraction * (double(canvasheight) - 3.0 * bord));
}

} // namespace Module1
