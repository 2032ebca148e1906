// The acid window driven as a user drives it (see InputWindowFixture).
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/acid/window_ka.h"

class AcidWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Chooses a Plot or Solve item, also one already checked, and returns
    // the acid window it opened.
    WindowKa *openFromMenu(const char *item);
    // Opens the acid window for a plot type set directly.
    WindowKa *openForType(int type);
};
