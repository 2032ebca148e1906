// The pieces of the redox renderer, each in its own file.
#pragma once

class Surface;

namespace Render::Redox {

// How far a potential axis reaches either side of 0, in volts: past every
// potential a series takes, so that neither an axis nor the count of steps
// along it follows a value without bound.
inline constexpr double farthestPotential = 50;

// Distribution (31, 37) and log-concentration (32, 38) plots against potential.
void drawDistribution(Surface &g);
void drawLogConcentration(Surface &g);
// Frost oxidation-state diagram (35).
void drawFrost(Surface &g);
// E vs pH map (39).
void drawPourbaix(Surface &g);
// Redox titrations (33, 34, 40).
void drawTitration(Surface &g);

// The stacked titration (40) draws copies of series 1 at the pH of copy k =
// 1 .. stackedCopies: pH 0 to 8.
inline constexpr int stackedCopies = 9;
float stackedPH(int k);

} // namespace Render::Redox
