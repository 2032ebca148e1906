// The pieces of the frame that name what is shown: keys, legends, the
// right-hand fraction scale, plot title, plot type code and solve cursor.
#pragma once

#include <QString>

class Surface;

namespace Render {

void drawPlotTypeCode(Surface &g);
// The form key and fraction scale in the widened right margin of the
// titration distributions.
void drawRightHandKey(Surface &g, const QString &label);
void drawRightFractionScale(Surface &g);
// Species names beside a log-concentration plot of the master-ion and redox families.
void drawLogSpeciesLegend(Surface &g);
// Species names beside a distribution plot of the master-ion and redox families.
void drawDistributionLegend(Surface &g);
// The acid-base and metal-ligand form key that stands in for the y title.
void drawStackedFormKey(Surface &g, const QString &ytitle);
// Label, species key and scale at the right of the value-scale plots.
void drawValueScaleBlock(Surface &g, const QString &label);
void drawPlotTitle(Surface &g);
void drawSolveCursor(Surface &g);

} // namespace Render
