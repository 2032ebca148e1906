/*
 * Drives the Pourbaix window through its menu item and buttons, and reads the painted diagram back
 * from the recorded drawing items.
 */
#include "pourbaix_fixture.h"

#include "render/geometry.h"
#include "state/module1.h"

#include <QApplication>
#include <QPushButton>

void PourbaixWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowP::registerWindow();
    // The diagram gives up five border units across for its frame.
    margin = 5;
}

WindowP *PourbaixWindowTest::openFromMenu()
{
    chooseAnew("Pourbaix");
    return qobject_cast<WindowP *>(Tools::existing(Tool::P));
}

void PourbaixWindowTest::press(QPushButton *button)
{
    button->click();
    QApplication::processEvents();
}

int PourbaixWindowTest::speciesAt(double pH, double E)
{
    paint();
    using namespace Module1;
    // Both coordinates start as fractions of the plot: with limits of 2 and -2 V, E = 1 gives yh
    // 0.25.
    const QPointF point(xAcross(pH / 14), yh((maxy - E) / (double(maxy) - miny)));
    QColor covering;
    // Later rectangles paint over earlier ones, so the last one containing the point gives the
    // colour seen there.
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Rect && item.rect.contains(point))
            covering = item.color;
    }
    for (int i = 0; i <= WindowP::rows; ++i) {
        if (covering.isValid() && covering == kolor[i])
            return i;
    }
    return -1;
}
