// The reduction equilibria window driven as a user drives it (see
// InputWindowFixture).
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/reduction/window_e.h"

class ReductionWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Chooses a Plot or Solve item, also one already checked, and returns
    // the reduction window it opened.
    WindowE *openFromMenu(const char *item);

    // Presses an example button and lets the repaints run.
    static void press(QPushButton *button);
};
