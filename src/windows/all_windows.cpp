#include "all_windows.h"

#include "windows/acid/window_ka.h"
#include "windows/help/window_message.h"

namespace Windows {

void registerAll()
{
    WindowKa::registerWindow();
    WindowMessage::registerWindow();
}

} // namespace Windows
