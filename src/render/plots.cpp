/*
 * Sets up the drawing state that the plot renderers share and hands a plot type code to the
 * renderer of its family. Definition pages are reached through a stored function, which has to be
 * registered before such a page can be drawn.
 */
#include "plots.h"

#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "services/shell.h"
#include "numerics/activity.h"

namespace Render {

namespace {

// The renderer of the definition pages lives above this library and registers itself.
std::function<void(Surface &)> &definitionPages()
{
    // Built on first use, so registering works even during another file's static initialisation.
    static std::function<void(Surface &)> renderer;
    return renderer;
}

} // namespace

RendererScope::RendererScope(Surface &g, const char *renderer)
{
    using namespace Module1;
    Shell::trace(QStringLiteral("Module1.") + QLatin1String(renderer));
    g.setPenSize(linethickness * pf);
    g.setFontSize(textfontsize);
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(no);
}

RendererScope::~RendererScope()
{
    // Back to the fixed 3, not the value found on entry; drawPourbaix, for one, sets 5.
    Module1::ibord = 3;
}

void setDefinitionPageRenderer(std::function<void(Surface &)> renderer)
{
    definitionPages() = std::move(renderer);
}

void drawByType(Surface &g, int itype)
{
    using PlotTypes::Family;
    switch (PlotTypes::family(itype)) {
    case Family::AcidBase:
        Module1::display(g);
        break;
    case Family::MetalLigand:
        Module1::display10(g);
        break;
    case Family::MasterIon:
    case Family::Precipitation:
        Module1::display20(g);
        break;
    case Family::Redox:
        Module1::display30(g);
        break;
    case Family::Definition:
        // Calling an empty std::function would throw, so without a registered renderer nothing is
        // drawn.
        if (definitionPages())
            definitionPages()(g);
        break;
    case Family::None:
        break;
    }
}

} // namespace Render
