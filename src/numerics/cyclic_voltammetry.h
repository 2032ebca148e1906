// Cyclic voltammetry: a substance reduced in up to two electron-transfer
// steps at a planar electrode in still solution, with first-order follow-up
// reactions of the products, simulated by explicit finite differences from
// the parameter texts of one series (Module1::cyclic). The results go into
// the shared work arrays (Module1::vt, vv, vi, dco, dcr, dco2, dcr2 ...),
// which hold the series simulated last.
#pragma once

#include <QString>

namespace CyclicVoltammetry {

// Time steps between two drawn concentration profiles.
constexpr int profileStride = 10;

// No time, potential, current or concentration of a series shown lies
// beyond this, so that scaling one for the plot (mmol/L, axis limits
// rounded outwards, ranges) stays within the numbers a float holds.
constexpr double largestResult = 1e30;

// Time steps b of one cycle and grid points c at a drawing resolution
// (taken within 0..4, so that no setting can stretch the loops).
int timeSteps(int ires);
int gridPoints(int ires);

// One electron transfer: formal potential (V) and electrons. A couple is
// absent when its own potential or electron text is empty; it then carries
// no current and its potential lies beyond every scan on its own side.
struct Couple {
    float e = 0;
    float n = 0;
    bool present = false;
};

// The numbers of one series. `first` is the couple with the more positive
// formal potential, whichever field it was typed in, and ke1, kc1 are its
// rate constants; `second`, ke2 and kc2 the other couple's.
struct Parameters {
    Couple first, second;
    float C = 0;       // bulk concentration, mol/L
    float A = 0;       // electrode area, cm2
    float D = 0;       // diffusion coefficient of every species, cm2/s
    float ke1 = 0, kc1 = 0, ke2 = 0, kc2 = 0;
    float v = 0;       // scan rate, V/s
    float initial = 0, upper = 0, lower = 0;
    int direction = 1; // first sweep: +1 rising, -1 falling
};

Parameters readParameters(int series);

// Which species fills the solution at the start: 0 the oxidised form O
// (initial potential at or above both formal potentials), 1 and 2 the
// intermediate I (between them, falling or rising), 3 the reduced form R.
int startingCase(const Parameters &p);

// Duration of the cycle in seconds (1 when the scan rate is not positive).
double cycleTime(const Parameters &p);

// What keeps a series from being simulated, as the parameter window shows
// it; empty when it can be simulated at that resolution.
QString problem(const Parameters &p, int ires);
// The same for the texts of a series and, when they can be simulated, what
// keeps the results from being shown: the series is simulated into the
// work arrays for it.
QString warning(int series);

// One simulated series, as its plots and profiles need it.
struct Run {
    int series = 0;
    int b = 0, c = 0;
    double dx = 0, tmax = 0;
    float C = 0;
    int startingCase = 0;
    bool simulated = false;       // false: only the starting values are set
    bool numbersTooLarge = false; // to show anything of the series, even its start
    QString warning;              // why it was not simulated
};

// Sizes the work arrays for a resolution (kept when already that size).
void resizeWorkArrays(int ires);

// Simulates one series into the work arrays (sized for `ires` first) and
// sets Module1::maxx and minx to its upper and lower potential.
Run simulate(int series, int ires);

} // namespace CyclicVoltammetry
