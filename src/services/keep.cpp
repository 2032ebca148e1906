/*
 * Forwards a keep request to one program-wide callback; a request made while that callback is
 * empty is dropped.
 */
#include "keep.h"

namespace Keep {

namespace {
std::function<void(int)> &writer()
{
    static std::function<void(int)> registered;
    return registered;
}
} // namespace

void setWriter(std::function<void(int kind)> write)
{
    writer() = std::move(write);
}

void textfile(int kind)
{
    if (writer())
        writer()(kind);
}

} // namespace Keep
