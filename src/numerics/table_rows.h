// The species rows of a master-ion series: row j reads
// [S_j] = K_j [X]^n_j [C]^m_j, X the master ion and C a species held at a
// constant level. A row takes part only while its K text is filled in.
#pragma once

namespace Module1 {

// The species rows of the master-ion window.
inline constexpr int speciesRows = 10;

// Whether row j of series k has a K text, and so takes part.
bool rowInUse(int j, int k);

// K_j [C]^m_j of row j of series k: the concentration of the species where
// [X] is 1 mol/L. In double precision; the solves take it in the single
// precision of the constants.
double speciesLevel(int j, int k);

// The largest charge magnitude of series k's master ion and species in use.
long long largestSpeciesCharge(int k);

// Whether series k holds a constant species apart from its rows: one named,
// at a level above 0, that no row in use names (such a row counts it
// already, in the balance and in the species table).
bool holdsConstantSpecies(int k);

} // namespace Module1
