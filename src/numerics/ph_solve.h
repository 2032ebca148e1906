// The hydrogen-ion solve of the acid-base series: the series 1..no are acids of
// one solution, and the pH sought is the one at which its charge balance is
// closest to zero.
#pragma once

#include <optional>

namespace Module1 {

// Charge balance at hydrogen-ion concentration H: hydroxide less hydrogen
// ion, with the water constant and activity coefficients of series `shown`,
// plus the net negative charge of every series' acid forms and spectator
// ions. Zero for an electrically neutral solution.
float chargeBalance(float H, int shown);

// The first of series 1..no whose total acid is below 0, which no solution
// holds; 0 when there is none.
int firstRefusedTotal();

// Whether series 1..no make a solution: no total acid is refused. The solve
// is not run for any other, and finds nothing.
bool solvableTotals();

// Scans pH 0 to maxx (set to 14) in steps of 0.001 and returns the pH of the
// smallest balance, or nothing when that lies at the top of the range, lies
// at the bottom while the balance keeps one sign over the whole scan, or no
// point gives a finite balance. Reads activity coefficients of series no.
std::optional<float> solvepH(int shown);

} // namespace Module1
