// The Pourbaix window driven as a user drives it, opened from the Plot menu
// (see InputWindowFixture), and the diagram it asks the main window for.
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/pourbaix/window_p.h"

class PourbaixWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Plot > "E vs pH (Pourbaix)", also when already checked; the window it opened.
    WindowP *openFromMenu();
    // Presses a button and lets the repaints run.
    static void press(QPushButton *button);

    // Paints the diagram and returns the species (0 the element, -1 none)
    // whose colour covers the point at pH (the master ion's p-value) and
    // potential E, volts.
    int speciesAt(double pH, double E);
};
