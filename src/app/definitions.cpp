// The definition pages: one picture per page, drawn in the main window
// scaled to its width and scrolled by its scroll bar, or printed fitted to
// the page (the formation-constant table on two pages).
#include "window1.h"

#include "canvas.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "services/resources.h"

#include "render/surface.h"

#include <QScrollBar>

namespace {

// The picture of a definition page code, or nullptr (no page, or not loaded).
const QPixmap *pagePicture(int code)
{
    using namespace PlotTypes;
    switch (code) {
    case DefinitionLogC: return LogConcPNG();
    case DefinitionAlpha: return AcidAlphaPNG();
    case DefinitionSolvepH: return SolvepHPNG();
    case DefinitionTitration: return TitrationPNG();
    case DefinitionBuffer: return BufferCapacityPNG();
    case DefinitionDelta: return MetalLigandDeltaPNG();
    case DefinitionRedox: return RedoxPNG();
    case DefinitionEHpH: return EHpHPNG();
    case DefinitionCyclic: return CyclicPNG();
    case DefinitionBaseSaturation: return BaseSaturationPNG();
    case DefinitionIonicStrength: return IonicStrengthPNG();
    case DefinitionFrost: return FrostPNG();
    case DefinitionChemDraw: return ChemdrawPNG();
    case DefinitionKfTable:
        KfTable1PNG();
        KfTable2PNG();
        return KfTablePNG();
    default: return nullptr;
    }
}

QRectF whole(const QPixmap &picture)
{
    return QRectF(0, 0, picture.width(), picture.height());
}

// Fitted to the page's height, 10 pixels in from the top left.
void drawFittedToHeight(Surface &g, const QPixmap &picture, int pageHeight)
{
    const double width = double(picture.width() * pageHeight) / picture.height() - 20;
    g.drawPicture(picture, QRectF(10, 10, width, pageHeight - 20), whole(picture));
}

} // namespace

void Window1::display40(Surface &g)
{
    using namespace Module1;
    const int W = canvaswidth, H = canvasheight;
    if (iprint == 0) {
        const QPixmap *picture = pagePicture(itype);
        if (picture == nullptr)
            return;
        const int pw = picture->width(), ph = picture->height();
        const int h = static_cast<int>(double((W - 35) * ph) / pw);
        canvas->ScrollBar1->show();
        const int v = canvas->ScrollBar1->value();
        const double top = 10 - double((h + 20 - H) * v) / 100;
        g.drawPicture(*picture, QRectF(10, top, W - 35, h), whole(*picture));
        return;
    }

    canvas->ScrollBar1->setValue(0);
    const QPixmap *picture = pagePicture(itype);
    if (picture == nullptr)
        return;
    if (itype == PlotTypes::DefinitionKfTable)
        iprint = 2;
    if (iprint == 1) {
        const int pw = picture->width(), ph = picture->height();
        const double r = double(W) / H, q = double(pw) / ph;
        if (r <= q)
            g.drawPicture(*picture, QRectF(10, 10, W - 20, double(W * ph) / pw - 20), whole(*picture));
        else
            g.drawPicture(*picture, QRectF(10, 10, double(pw * H) / ph - 20, H - 20), whole(*picture));
        return;
    }
    const QPixmap *first = KfTable1PNG();
    const QPixmap *second = KfTable2PNG();
    if (first == nullptr)
        return;
    drawFittedToHeight(g, *first, H);
    if (second == nullptr)
        return;
    g.nextPage();
    drawFittedToHeight(g, *second, H);
}
