// The master-ion solve: the free master-ion concentration [X] at which the
// charge of a master-ion series' solution balances, sought over pX 0 to 14.
// The balance at [X] = x is zX x + the sum over the species in use of
// z_j K_j [C]^m_j x^n_j, plus zC [C] for the constant species C held at
// [C] when no row names it (a row that names it counts it already); zero
// for an electrically neutral solution.
#pragma once

#include <optional>

namespace Module1 {

// Scans pX 0 to maxx (set to 14) in steps of 0.001 for the smallest balance
// and returns its pX: only where the balance changes sign beside that point
// or comes within rounding of zero, and never at an end of the scan.
std::optional<float> solvepX(int s);

} // namespace Module1
