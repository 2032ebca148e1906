#include "plots.h"

#include "surface.h"

namespace Module1 {

// The families draw nothing until their renderers are built; the main
// window stays white for them.
void display10(Surface &) {}
void display20(Surface &) {}
void display30(Surface &) {}

} // namespace Module1

namespace Render {

namespace {
std::function<void(Surface &)> &definitionPages()
{
    static std::function<void(Surface &)> renderer;
    return renderer;
}
} // namespace

void setDefinitionPageRenderer(std::function<void(Surface &)> renderer)
{
    definitionPages() = std::move(renderer);
}

void drawByType(Surface &g, int itype)
{
    if (itype <= 10)
        Module1::display(g);
    else if (itype <= 19)
        Module1::display10(g);
    else if (itype <= 29)
        Module1::display20(g);
    else if (itype <= 40)
        Module1::display30(g);
    else if (definitionPages())
        definitionPages()(g);
}

} // namespace Render
