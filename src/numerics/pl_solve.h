// The free-ligand solve of the metal-ligand series: the free ligand
// concentration [L] at which the ligand mass balance of a series holds,
//   total ligand = nL × total metal + [L] / aN,
// found by a scan over pL in steps of a thousandth.
#pragma once

#include <optional>

namespace Module1 {

// The upper end of the scan for the series drawn: 10, or more for very
// stable first complexes, in steps of 5 pL units. Writes it to maxx.
float freeLigandScanLimit();

// Scans series k from pL 0 to freeLigandScanLimit() and returns the pL of
// the smallest mass-balance residual, or nothing when that lies at either
// end of the scan, or when the fraction of the free ligand fully
// deprotonated (aN) is not a positive number.
std::optional<float> solvepL(int k);

} // namespace Module1
