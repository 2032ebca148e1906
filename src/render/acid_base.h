// The pieces of the acid-base renderer, each in its own file.
#pragma once

class Surface;

namespace Render::AcidBase {

// Points per pH unit at the chosen resolution.
int stepsPerUnit();

// The highest form index of series k that the fraction arrays hold.
int lastForm(int k);

// Distribution (types 1, 5, 7) and log-concentration (types 2, 6, 8) plots.
void drawDistribution(Surface &g, int steps);
void drawLogConcentration(Surface &g, int steps);

// The log-concentration curves of series k, as segments between plot
// fractions (x across, v down) already clipped at the bottom edge;
// `turned` draws them a quarter turn round, pH upwards.
void drawLogCurves(Surface &g, int k, int steps, double decades, bool turned);

// log[H+] = -pH from pH 0 to the bottom edge, and log[OH-] rising to the top
// or right edge, for series k's water product in concentrations (its Kw
// over f1 squared, at the coefficients davies left); `turned` as above.
void drawWaterLines(Surface &g, int k, bool turned);

// Titrations (types 3, 4, 9 and the right half of 10).
void drawTitration(Surface &g, int steps);

// The stacked titration's analyte and titrant concentration of copy k =
// 1 .. Render::stackedSeries: 10^((2 - k)/2) mol/L, 10^0.5 down to 10^-6.5.
float stackedConcentration(int k);

// The left half of type 10: the log-concentration diagram turned upright.
void drawTurnedLogConcentration(Surface &g, int steps);

// Buffer capacity against the pH axis, along one titration segment, and the
// titration's capacity scale.
void drawBufferCapacityAgainstPH(Surface &g, int steps);
void drawBufferCapacitySegment(Surface &g, int k, double xp, double pHp, double xq, double pHq);
void drawTitrationBufferScale(Surface &g);

} // namespace Render::AcidBase
