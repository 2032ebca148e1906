// The numbers of a master-ion series, derived from the texts the master-ion
// window keeps for it (Module1::Ktext), row by row (table_rows.h).
#pragma once

#include "table_rows.h"

namespace Module1 {

// The rows of series k from its texts: a row in use gets its species name
// ("Eqn \" and its number when it has none; empty for a species left out of
// a distribution), number in the distribution (1 when none is typed), K
// (read as log K while Kslog(k) is 1) and exponents; a row not in use is
// cleared, so that nothing another window left in its storage takes part.
// A text whose number is beyond single precision is emptied and stores 0.
// nK(k) becomes the last row in use, 0 when there is none.
void storeRows(int k);

// Corrects each constant of series k once for the activities at its ionic
// strength: K_j f(|zX|)^n_j / f(|z_j|). Run on constants just stored, with
// corrections on and every charge within the activity table.
void correctConstants(int k);

// The constants of series k worked out again from its texts, as the
// master-ion window's Apply leaves them: stored, then corrected once where
// the series asks for corrections and its charges have coefficients.
void workOutConstants(int k);

} // namespace Module1
