// Equilibrium fractions of the acid-base and metal-ligand series. Both
// routines write their results into the shared result arrays, which the
// caller reads before the next call; run davies(k) first when the series
// uses activity corrections.
#pragma once

#include <optional>

namespace Module1 {

// Fractions a(0..nK) of the forms of series k's acid that have lost 0..nK
// protons at hydrogen-ion concentration H (> 0, a concentration, not an
// activity), the dissociation function D0 and the net negative charge per
// formula unit nH(k), the spectator ion included.
void alpha(float H, int k);

// Fractions d(0..nK) of series k's metal bound to 0..nK ligands at free
// ligand concentration L, the formation function F0 (side reactions through
// F0prime(k) included) and the mean number of ligands bound nL(k).
void delta(float L, int k);

// The ligand of series k at free ligand L, as the fraction table and the
// solve records list it: the total, bound plus uncomplexed, and the
// uncomplexed ligand in all its acid forms, L / aN(k). Neither has a value
// when no free ligand is fully deprotonated (aN(k) = 0).
struct LigandTotals {
    std::optional<double> total;
    std::optional<double> uncomplexed;
};
// Runs delta(L, k), so d, F0 and nL(k) hold the same point.
LigandTotals deltaWithTotals(float L, int k);

// The largest charge magnitude whose activity coefficient the acid fractions
// of series k use: its forms and the hydrogen ion.
long long largestAcidCharge(int k);
// The same for the metal-ligand fractions: the metal, the ligand and the
// complexes.
long long largestComplexCharge(int k);

} // namespace Module1
