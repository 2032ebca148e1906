#include "plots.h"

#include "surface.h"

namespace Render {

namespace {

// Renderers that live above this library and register themselves.
std::function<void(Surface &)> &definitionPages()
{
    static std::function<void(Surface &)> renderer;
    return renderer;
}

std::function<void(Surface &)> &cyclicVoltammetry()
{
    static std::function<void(Surface &)> renderer;
    return renderer;
}

} // namespace

void setDefinitionPageRenderer(std::function<void(Surface &)> renderer)
{
    definitionPages() = std::move(renderer);
}

void setCyclicVoltammetryRenderer(std::function<void(Surface &)> renderer)
{
    cyclicVoltammetry() = std::move(renderer);
}

void drawCyclicVoltammetry(Surface &g)
{
    if (cyclicVoltammetry())
        cyclicVoltammetry()(g);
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
