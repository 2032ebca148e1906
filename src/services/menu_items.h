// The menu items that windows mark or clear without knowing the menu bar,
// each named once by its design name; a test checks that the menu bar has
// every one, so that a misspelt name fails there instead of doing nothing.
#pragma once

#include <array>

struct MenuItem {
    const char *name;
};

namespace MenuItems {

// The option windows clear the mark of their item when they close.
inline constexpr MenuItem optionTitle{"OptionTitle"};
inline constexpr MenuItem optionIndicatorRange{"OptionIndicatorRange"};
inline constexpr MenuItem optionDavies{"OptionDavies"};
inline constexpr MenuItem optionBaseSaturation{"OptionBaseSaturation"};
inline constexpr MenuItem optionPreferences{"OptionPreferences"};

inline constexpr std::array all{optionTitle, optionIndicatorRange, optionDavies, optionBaseSaturation,
                                optionPreferences};

} // namespace MenuItems
