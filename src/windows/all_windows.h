// Every input and tool window built into the program, registered with the
// tool-window registry so that the menus and the other windows reach them.
#pragma once

namespace Windows {

void registerAll();

} // namespace Windows
