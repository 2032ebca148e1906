// Fractions of the oxidation states of an element at an electrode potential,
// by the Nernst equation at nernstSlope volts per decade. No activity
// corrections; the hydrogen ion enters through the series' pH. Results go to
// p, which the caller reads before the next call; entries a call does not
// reach keep their older values.
#pragma once

namespace Module1 {

// RT ln 10 / F at 25 °C: the volts of one decade of a concentration ratio
// per electron, in every Nernst equation of the program.
inline constexpr double nernstSlope = 0.05916;

// The largest potential, in volts either side of 0, that a series takes as
// an E° or a reference electrode: tens of volts past any real couple.
inline constexpr double largestPotential = 20;
// The largest pH, either side of 0, that a redox series takes: far outside
// the pH scale.
inline constexpr double largestRedoxpH = 50;
// The largest electron count, either side of 0, that a half reaction takes:
// tens past any couple of one element's oxidation states.
inline constexpr double largestElectronCount = 50;
// The fewest electrons a reduction half reaction takes up: a fiftieth, the
// share of one atom of a cluster as large as the largest count.
inline constexpr double smallestElectronCount = 1 / largestElectronCount;
// The largest proton count, either side of 0, that a half reaction takes:
// as far past any couple as its electrons.
inline constexpr double largestProtonCount = 50;

// How a half reaction counts its electrons: as those a reduction takes up,
// or as the signed coefficient of the electron in a balanced equation.
enum class ElectronCount { TakenUp, Signed };

// Whether a half reaction can have `count` electrons as `kind` counts them:
// within ±largestElectronCount, and at least smallestElectronCount taken up
// (either side of 0 for a signed count).
bool takesElectrons(float count, ElectronCount kind);

// The couples of a chain that a series takes: of the `named` couples in
// rows first, first + 1, ... of column 1 (the electrons) of a couple table,
// those before the first whose count no reduction takes up. The species
// past such a couple have no potential that joins them to the rest.
template <typename Couples>
int chainedCouples(const Couples &couples, int first, int named, int k)
{
    int taken = 0;
    while (taken < named && takesElectrons(couples[1][first + taken][k], ElectronCount::TakenUp))
        ++taken;
    return taken;
}

// The couples a Frost diagram draws of a series at most: rows 1..this of EE.
inline constexpr int frostCouples = 9;
// The species of series k (0 the lowest) that its Frost diagram puts at 0 as
// the free element: the one ticked (iel), or the last species where the
// chain ends below it.
int frostElement(int k);

// Whether row `row` of series k of the E vs pH diagram (EH) holds a half
// reaction the diagram takes: one whose signed electron count it can have.
bool diagramRowTaken(int row, int k);

// The E vs pH diagram's potential range (maxy, miny) as it is drawn:
// reversed limits put in order; a range its axis cannot tick (narrower
// than half a volt, equal limits among them) or one beyond the range of
// numbers becomes -1.5 to 1.5 V, so that no cell or line is computed from
// a vanishing span.
void settleDiagramRange();

// One chain from the couples EE rows iMs+1..nK of series k: p(i) is the
// fraction of dissolved species i + iMs(k). At most 9 species (p holds 9:
// the nine species of the reduction window) and rows up to 9 are used.
void rhoE(float E, int k);
// Whether rhoE at E gives a number for every fraction of series k (none
// where E times an electron count lies beyond single precision); the
// fractions stay in p as rhoE leaves them.
bool redoxFractionsDefined(float E, int k);

// A chain whose lowest species is a solid (iMs 1), the solid at activity 1:
// log10 of the total concentration of the dissolved species that stand in
// equilibrium with it at E and the series' pH, over the couples rhoE takes;
// minus infinity without a dissolved species.
double logDissolvedBySolid(double E, int k);
// The potential below which series k's solid is stable: the lowest at which
// the dissolved species in equilibrium with it reach the series' C. Every
// couple counts, not the solid's own alone: a higher state whose couple
// lies lower dissolves the solid first (Cu(s), Cu+ at 0.521 V, Cu+2 at
// 0.153 V, 0.1 mol/L: Cu+2 takes it at 0.307 V, not Cu+ at 0.462 V). Not a
// number where a couple or C gives no finite limit.
double solidLimit(int k);

// A titration's two chains from ER: the reductant's (rows iMs+1..nK, at
// most 4 species, p(0..3)) as rhoE does, and, when nK2(k) >= 1, the
// oxidant's (rows 4..3+nK2, nK2 at most 3) into p(4..4+nK2) from its lowest
// species upward. Both chains' rows run upward, as the window shows them:
// row 4 joins the oxidant's two lowest species, row 3+nK2 its highest pair.
// Each chain sums to 1 by itself.
void rhoR(float E, int k);

} // namespace Module1
