// Helpers shared by the metal-ligand and precipitation titrations, which both
// step a p value and work out backwards how much titrant gives it.
#pragma once

#include "state/module1.h"

#include <array>
#include <functional>
#include <vector>

class Surface;

namespace Render {

// A point of a titration: the amount of titrant across, and up to two
// values plotted against it (pM; or pTitrant and -pAnalyte).
struct TitrationPoint {
    double x = 0;
    std::array<double, 2> y{};
};

// Cuts the segment from p to q at x = 0 and x = right, each value following
// its own slope; false when no part of it lies strictly inside the range
// or either end is not a finite number.
bool clipToXRange(TitrationPoint &p, TitrationPoint &q, double right);

// The titrant volume at the last equivalents shown, the largest of
// equivalents(k) × mL(k) × analyte(k) / titrant(k) over the series with a
// positive titrant; 0 when there is none.
float millilitreRange(const std::function<double(int)> &equivalents,
                      const Module1::Arr<float, Module1::maxSeries> &analyte,
                      const Module1::Arr<float, Module1::maxSeries> &titrant);

// The levels 10^(-i / steps) for i = 0, 1, ... while i <= last, in single
// precision as the fraction routines take them, and 1 at i = 0: the free
// H+, ligand or titrant a titration steps through. Every series steps
// through the same levels, so a plot works them out once.
std::vector<float> decadeLevels(double last, int steps);

// A stacked titration's concentration label, flush with the plot's right edge.
void drawConcentrationLabel(Surface &g, double concentration, double y);

// The fifteen copies of a stacked titration; the concentrations of the
// pMetal and precipitation ones: 1 mol/L for series 1, down by half a decade
// per series.
constexpr int stackedSeries = 15;
float stackedConcentration(int k);

} // namespace Render
