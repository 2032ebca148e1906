// What the files of the metal-ligand renderer share with one another.
#pragma once

class Surface;

namespace Render::MetalLigand {

// Points per pL unit at the chosen resolution.
int stepsPerUnit();

// The highest complex index of series k that the fraction arrays hold.
int lastComplex(int k);

// Share of series k's metal bound by the other ligand or buffer, from the
// last delta call.
double otherLigandShare(int k);

// Distribution (types 11, 15, 17) and log-concentration (types 12, 16, 18)
// plots against pL.
void drawDistribution(Surface &g, int steps);
void drawLogConcentration(Surface &g, int steps);

// pMetal titrations (types 13, 14 and 19).
void drawTitration(Surface &g, int steps);

} // namespace Render::MetalLigand
