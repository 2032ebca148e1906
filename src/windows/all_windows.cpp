#include "all_windows.h"

#include "windows/acid/window_ka.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
}

} // namespace Windows
