// The numbers of a master-ion series, derived from the texts the master-ion
// window keeps for it (Module1::Ktext): each species row j reads
// [S_j] = K_j [X]^n_j [C]^m_j, X the master ion and C a species held at a
// constant level. A row takes part only while its K text is filled in.
#pragma once

namespace Module1 {

// The species rows of the master-ion window.
inline constexpr int speciesRows = 10;

// Whether row j of series k has a K text, and so takes part.
bool rowInUse(int j, int k);

// The rows of series k from its texts: a row in use gets its species name
// ("Eqn \" and its number when it has none; empty for a species left out of
// a distribution), number in the distribution (1 when none is typed), K
// (read as log K while Kslog(k) is 1) and exponents; a row not in use is
// cleared, so that nothing another window left in its storage takes part.
// nK(k) becomes the last row in use, 0 when there is none.
void storeRows(int k);

// The largest charge magnitude of series k's master ion and species in use.
long long largestCharge(int k);

// Corrects each constant of series k once for the activities at its ionic
// strength: K_j f(|zX|)^n_j / f(|z_j|). Run on constants just stored, with
// corrections on and every charge within the activity table.
void correctConstants(int k);

} // namespace Module1
