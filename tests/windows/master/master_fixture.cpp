/*
 * Drives the master ion window through its menu item, fields and buttons, and works out the silver
 * chloride answer without it. A test opens the window, fills it and reads the result, or reads a
 * row's equation back from a recorded paint. For the expected value it feeds coefficients from
 * davies into chargeBalance and has neutralpX find the zero.
 */
#include "master_fixture.h"

#include "render/surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>

void MasterIonWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowK::registerWindow();
}

WindowK *MasterIonWindowTest::openFromMenu(const char *item)
{
    chooseAnew(item);
    return qobject_cast<WindowK *>(Tools::existing(Tool::K));
}

void MasterIonWindowTest::typeRow(WindowK *w, int row, const QStringList &texts)
{
    // value() gives an empty string past the end of the list, so a short list empties the
    // remaining fields.
    type(w->EditField1[row], texts.value(0));
    type(w->EditField2[row], texts.value(1));
    type(w->EditField3[row], texts.value(2));
    type(w->EditField4[row], texts.value(3));
}

void MasterIonWindowTest::pressExample(WindowK *w)
{
    w->BevelButtonExample->click();
    QApplication::processEvents();
}

QString MasterIonWindowTest::paintedRow(WindowK *w, int row)
{
    RecordingSurface g;
    w->Event_Paint(g);
    // Row baselines stand 35 pixels apart; a formula's characters move a
    // quarter line up or down from theirs.
    const double top = w->EditField2[row]->y();
    // Ordered by left edge, whatever order the paint drew in; a multimap keeps texts that start at
    // the same x.
    std::multimap<double, QString> byX;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind == RecordingSurface::Item::Text && item.rect.top() > top &&
            item.rect.top() < top + 35)
            byX.emplace(item.rect.left(), item.text);
    }
    QString joined;
    for (const auto &[x, text] : byX)
        joined += text;
    joined.remove(QLatin1Char(' '));
    return joined;
}

namespace SilverChloride {

double chargeBalance(double x, const Coefficients &f)
{
    const double chloride = f.f1 * x; // activity of Cl-
    // The first division gives the activity of Ag+, the second its concentration.
    const double silver = std::pow(10.0, -9.7) / chloride / f.f1;
    const double potassium = 0.01 / f.f1;
    const double dichloro = std::pow(10.0, -4.4) * chloride / f.f1;
    const double trichloro = std::pow(10.0, -3.4) * chloride * chloride / f.f2;
    const double tetrachloro = std::pow(10.0, -3.7) * chloride * chloride * chloride / f.f3;
    return silver + potassium - x - dichloro - 2 * trichloro - 3 * tetrachloro;
}

// The balance must fall as x grows, so it rises with pX and a negative value means the zero lies
// higher. For the example the middles 7 and 3.5 are positive and lower the top, then 1.75 is
// negative and raises the bottom, closing in on 2.
double neutralpX(const std::function<double(double)> &balance)
{
    double low = 0, high = 14; // in pX: the balance is negative at pX 0
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (balance(std::pow(10.0, -middle)) < 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

double davies(int z, double I)
{
    const double root = std::sqrt(I);
    // The charge enters squared, so its sign does not matter. At I = 0.1 charge 1 gives about
    // 0.781 and charge 2 about 0.371.
    return std::pow(10.0, -z * z * (0.51 * root / (1 + root) - 0.15 * I));
}

} // namespace SilverChloride
