#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/metal/window_kf.h"
#include "windows/pourbaix/window_p.h"
#include "windows/help/window_message.h"
#include "windows/cv/window_edata.h"
#include "windows/settings/window_color.h"
#include "windows/settings/window_download.h"
#include "windows/settings/window_preferences.h"
#include "windows/options/window_base_saturation.h"
#include "windows/options/window_davies.h"
#include "windows/options/window_indicator.h"
#include "windows/options/window_title.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
    WindowKf::registerWindow();
    WindowMessage::registerWindow();
    WindowEData::registerWindow();
    WindowPreferences::registerWindow();
    WindowColor::registerWindow();
    WindowDownload::registerWindow();
    WindowTitle::registerWindow();
    WindowIndicator::registerWindow();
    WindowDavies::registerWindow();
    WindowBaseSaturation::registerWindow();
    WindowP::registerWindow();
}

} // namespace Windows
