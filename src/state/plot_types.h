// The plot-type codes that behave alike, by name, so that code reads
// `if (isStacked(itype))` rather than a list of numbers.
#pragma once

namespace PlotTypes {

// Which equilibria a plot type shows, by its code range; 23 and 24 are
// the precipitation titrations, the other codes of 21..28 the master ion.
enum class Family { None, AcidBase, MetalLigand, MasterIon, Precipitation, Redox, Definition };
Family family(int t);

// The acid-base titrations (3, 4, 9, 10).
bool isAcidTitration(int t);
// The hydrogen-ion solve, both views (5, 6).
bool isHydrogenIonSolve(int t);
// The alpha-fraction solve, both views (7, 8).
bool isAlphaSolve(int t);
// The metal-ligand types in which the acid window gives the ligand's acid (13..19).
bool isLigandAcidRole(int t);
// The pMetal titrations (13, 14, 19).
bool isMetalTitration(int t);
// The free-ligand solve, both views (15, 16).
bool isLigandSolve(int t);
// The delta-fraction solve, both views (17, 18).
bool isDeltaSolve(int t);
// The metal-ligand solves, free ligand and delta fraction (15..18), whose
// fraction table lists the delta fractions.
bool isMetalLigandSolve(int t);
// The master-ion solve for the free master ion, both views (25, 26).
bool isMasterIonSolve(int t);
// The species-concentration solve at a chosen pX, both views (27, 28).
bool isSpeciesSolve(int t);
// The master-ion types drawn as a distribution, which leave out a species
// whose number in the distribution is 0 (21, 25, 27).
bool isMasterIonDistribution(int t);
// The redox-fraction solve, both views (37, 38).
bool isRedoxFractionSolve(int t);
// The redox titrations (33, 34, 40).
bool isRedoxTitration(int t);
// The stacked titrations, which set the series count themselves (9, 19, 24, 40).
bool isStacked(int t);
// The types for which File > "Overlay same type" is offered.
bool offersOverlay(int t);
// The slot of the plot title Module1::mytitle, or -1 for a type with no title.
int titleSlot(int t);
// The slot of the data note Module1::name that names the default file of a
// saved plot or keep record: the plot family (code / 10), with type 10, an
// acid-base plot, taking the acid window's note, type 40, a redox
// titration, the redox windows' note, and the precipitation titrations
// (23, 24) the solubility window's note.
int dataNoteSlot(int t);

} // namespace PlotTypes
