/*
 * Calls the static registerWindow of one window class after another, so a single call to
 * registerAll covers them all. The includes are here because each call needs the full class
 * declaration. A further window needs both its include and its own line in registerAll; with the
 * include alone the build still succeeds, but the window is not registered here.
 */
#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/metal/window_kf.h"
#include "windows/master/window_k.h"
#include "windows/alpha/window_alpha.h"
#include "windows/buffer/window_buffer_kf.h"
#include "windows/reduction/window_e.h"
#include "windows/pourbaix/window_p.h"
#include "windows/help/window_message.h"
#include "windows/cv/window_cyclic.h"
#include "windows/cv/window_edata.h"
#include "windows/settings/window_color.h"
#include "windows/settings/window_download.h"
#include "windows/settings/window_preferences.h"
#include "windows/options/window_base_saturation.h"
#include "windows/options/window_davies.h"
#include "windows/options/window_indicator.h"
#include "windows/options/window_title.h"
#include "windows/solve_table/window_fraction.h"
#include "windows/solubility/window_ks.h"
#include "windows/redox_titration/window_r.h"

namespace Windows {

void registerAll()
{
    // WindowKa declares no registerWindow itself: it inherits the function, and names its own
    // class and Tool::Ka as the arguments of its SharedWindow base.
    WindowKa::registerWindow();
    WindowKf::registerWindow();
    WindowK::registerWindow();
    WindowAlpha::registerWindow();
    WindowBufferKf::registerWindow();
    WindowE::registerWindow();
    WindowMessage::registerWindow();
    WindowCyclic::registerWindow();
    WindowEData::registerWindow();
    WindowPreferences::registerWindow();
    WindowColor::registerWindow();
    WindowDownload::registerWindow();
    WindowTitle::registerWindow();
    WindowIndicator::registerWindow();
    WindowDavies::registerWindow();
    WindowBaseSaturation::registerWindow();
    WindowFraction::registerWindow();
    WindowKs::registerWindow();
    WindowR::registerWindow();
    WindowP::registerWindow();
}

} // namespace Windows
