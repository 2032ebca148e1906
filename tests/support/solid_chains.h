// Chains that start with a solid, worked out by hand: each dissolved species
// in equilibrium with the solid at activity 1 follows the Nernst equation
// of the couples below it, log10[S_j] = sum over rows r <= j of
// n_r (E - E°_r)/0.05916 + m_r pH; the solid holds up to the potential at
// which those add up to C (found by bisection on that sum), and above it
// each species is its fraction of C.
#pragma once

#include <array>

namespace SolidChains {

struct Couple {
    float electrons, protons, E0;
};

struct Point {
    double E;
    std::array<double, 2> logC; // the two dissolved species, lowest first
};

struct Chain {
    const char *name;
    std::array<Couple, 2> couples; // the solid's couple first
    float pH, C;
    double limit;
    std::array<Point, 3> points;
};

inline const Chain chains[] = {
    // Fe(s), Fe+2 (-0.44 V), Fe+3 (0.77 V): the solid's own couple is the
    // lowest, so its limit is -0.44 + 0.02958 log 0.1.
    {"iron", {{{2, 0, -0.44f}, {1, 0, 0.77f}}}, 0, 0.1f, -0.46958,
     {{{-0.6, {-5.409, -28.567}}, {-0.5, {-2.028, -23.496}}, {0.0, {-1.000, -14.016}}}}},
    // Cu(s), Cu+ (0.521 V), Cu+2 (0.153 V): Cu+ is unstable, and Cu+2 takes
    // the solid at 0.337 + 0.02958 log 0.1, not Cu+ at 0.462 V.
    {"copper", {{{1, 0, 0.521f}, {1, 0, 0.153f}}}, 0, 0.1f, 0.30739,
     {{{0.20, {-5.426, -4.632}}, {0.25, {-4.581, -2.941}}, {0.40, {-5.175, -1.000}}}}},
    // Se(s), H2SeO3 (0.74 V, 4 e-, 4 H+), SeO4-2 (1.15 V, 2 e-, 4 H+) at
    // pH 2: the protons move the limit by 0.05916 pH.
    {"selenium at pH 2", {{{4, 4, 0.74f}, {2, 4, 1.15f}}}, 2, 0.01f, 0.59210,
     {{{0.55, {-4.847, -17.130}}, {0.58, {-2.818, -14.088}}, {0.80, {-2.000, -5.832}}}}},
};

} // namespace SolidChains
