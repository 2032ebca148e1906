#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/help/window_message.h"
#include "windows/cv/window_edata.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
    WindowMessage::registerWindow();
    WindowEData::registerWindow();
}

} // namespace Windows
