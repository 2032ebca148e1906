// The definition pages: one picture per page, drawn in the main window
// scaled to its width and scrolled by its scroll bar, or printed fitted to
// the page (the formation-constant table on two pages).
#include "window1.h"

#include "canvas.h"
#include "state/module1.h"
#include "services/resources.h"

#include "render/surface.h"

#include <QScrollBar>

namespace {

// The picture of a definition page code, or nullptr (no page, or not loaded).
const QPixmap *pagePicture(int code)
{
    switch (code) {
    case 41: return LogConcPNG();
    case 42: return AcidAlphaPNG();
    case 43: return SolvepHPNG();
    case 44: return TitrationPNG();
    case 45: return BufferCapacityPNG();
    case 46: return MetalLigandDeltaPNG();
    case 47: return RedoxPNG();
    case 48: return EHpHPNG();
    case 49: return CyclicPNG();
    case 50: return BaseSaturationPNG();
    case 51: return IonicStrengthPNG();
    case 52: return FrostPNG();
    case 53: return ChemdrawPNG();
    case 54:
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
    if (itype == 54)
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
