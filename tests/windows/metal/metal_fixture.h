// The metal-ligand window driven as a user drives it, with the real acid
// window as its ligand acid partner (see InputWindowFixture).
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/metal/window_kf.h"

class MetalWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Chooses a Plot or Solve item, also one already checked, and returns
    // the metal window it opened.
    WindowKf *openFromMenu(const char *item);};
