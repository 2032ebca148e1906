// The answer of the solve on show, worked out for the series shown and put
// on the plot's cursor. The input windows solve so on Apply; a value typed in
// a companion window solves so again while the input window is closed.
#pragma once

namespace SolveCursor {

// The hydrogen-ion solve: the pH of the series' one solution, kept as the
// series' chosen pH and [H+]; a refused total names its series instead.
void hydrogenIon();
// The free-ligand solve: the pL of the series, kept in the form the chosen
// value is typed in (pL or [L]).
void freeLigand();
// The master-ion solve: the pX of the series.
void masterIon();

// Whichever of the three the plot type is; a type that solves for nothing
// (or marks a chosen value) leaves the cursor.
void solveShown();

} // namespace SolveCursor
