#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/cv/window_edata.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
    WindowEData::registerWindow();
}

} // namespace Windows
