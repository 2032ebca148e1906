// What the files of the master-ion and precipitation renderer share with one another.
#pragma once

class Surface;

namespace Render::MasterIon {

// Points per pX unit at the chosen resolution.
int stepsPerUnit();

// Distribution (types 21, 25, 27) and log-concentration (types 22, 26, 28)
// plots against the master ion's pX.
void drawDistribution(Surface &g, int steps);
void drawLogConcentration(Surface &g);

// Precipitation titrations (types 23 and 24).
void drawPrecipitationTitration(Surface &g, int steps);

} // namespace Render::MasterIon
