#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/settings/window_color.h"
#include "windows/settings/window_download.h"
#include "windows/settings/window_preferences.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
    WindowPreferences::registerWindow();
    WindowColor::registerWindow();
    WindowDownload::registerWindow();
}

} // namespace Windows
