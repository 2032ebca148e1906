// The master ion window driven as a user drives it (see InputWindowFixture),
// with the silver chloride system worked out by hand beside it.
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/master/window_k.h"

#include <QStringList>
#include <functional>

class MasterIonWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Chooses a Plot or Solve item, also one already checked, and returns
    // the master ion window it opened.
    WindowK *openFromMenu(const char *item);

    // Types one equation row: number, name, K (or log K) and n.
    static void typeRow(WindowK *w, int row, const QStringList &texts);
    // Presses the example button and lets the repaints run.
    static void pressExample(WindowK *w);

    // The texts a paint of the window draws on row i's baseline, left to
    // right, joined without blanks.
    static QString paintedRow(WindowK *w, int row);
};

namespace SilverChloride {

// The example's species at free chloride x (mol/L), worked out from its
// log K values and with activity coefficients f1, f2, f3 for the charges
// 1 to 3 (all 1 without corrections): a species' activity is K times
// (f1 x)^n, its concentration that divided by its own coefficient.
struct Coefficients {
    double f1 = 1, f2 = 1, f3 = 1;
};

// Charge balance of the example at x: [Ag+] + [K+] - [Cl-] - [AgCl2-]
// - 2 [AgCl3-2] - 3 [AgCl4-3].
double chargeBalance(double x, const Coefficients &f);

// The pCl where a balance that falls with x passes zero, by bisection.
double neutralpX(const std::function<double(double)> &balance);

// The Davies coefficient of charge z at ionic strength I.
double davies(int z, double I);

} // namespace SilverChloride
