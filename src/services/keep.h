// The keep record of the inputs, written by the keep buttons. The record
// subsystem registers its writer at start-up; until it does, a keep button
// applies its window and writes nothing.
#pragma once

#include <functional>

namespace Keep {

void setWriter(std::function<void(int kind)> writer);

// Asks for a file and writes the record of plot type `kind`.
void textfile(int kind);

} // namespace Keep
