// The plot renderers by family, and the dispatch by plot type code.
#pragma once

#include <functional>

class Surface;

namespace Module1 {

void display(Surface &g);   // acid-base plots, types 1 to 10
void display10(Surface &g); // metal-ligand plots, types 11 to 19
void display20(Surface &g); // master-ion and precipitation plots, types 20 to 29
void display30(Surface &g); // redox plots, Frost, cyclic voltammetry, Pourbaix, types 30 to 40

} // namespace Module1

namespace Render {

// What every renderer does around its plot: the trace line, the curve pen
// and plot font, the canvas size kept in w0 and h0, the activity
// coefficients of the last series; and the right margin given back when it
// ends.
class RendererScope {
public:
    RendererScope(Surface &g, const char *renderer);
    ~RendererScope();
    RendererScope(const RendererScope &) = delete;
    RendererScope &operator=(const RendererScope &) = delete;
};

// The main window's definition-page renderer, for types 41 and above.
void setDefinitionPageRenderer(std::function<void(Surface &)> renderer);

// Draws the plot of the type code with the renderer of its range.
void drawByType(Surface &g, int itype);

} // namespace Render
