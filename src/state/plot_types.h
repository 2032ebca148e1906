// The plot-type codes and what each one is, kept as one table in
// plot_types.cpp, so that code reads `if (isStacked(itype))` rather than a
// list of numbers. A new plot type is one row there.
#pragma once

namespace PlotTypes {

// The code of every plot, solve and definition page (Module1::itype).
enum Code : int {
    NoType = 0,
    AcidDistribution = 1,
    AcidLogConc = 2,
    AcidTitration = 3,
    AcidTitrationDistribution = 4,
    HydrogenIonSolveDistribution = 5,
    HydrogenIonSolveLogConc = 6,
    AlphaSolveDistribution = 7,
    AlphaSolveLogConc = 8,
    AcidStackedTitration = 9,
    AcidTitrationLogConc = 10,
    MetalDistribution = 11,
    MetalLogConc = 12,
    MetalTitration = 13,
    MetalTitrationDistribution = 14,
    LigandSolveDistribution = 15,
    LigandSolveLogConc = 16,
    DeltaSolveDistribution = 17,
    DeltaSolveLogConc = 18,
    MetalStackedTitration = 19,
    MasterDistribution = 21,
    MasterLogConc = 22,
    PrecipitationTitration = 23,
    PrecipitationStackedTitration = 24,
    MasterIonSolveDistribution = 25,
    MasterIonSolveLogConc = 26,
    SpeciesSolveDistribution = 27,
    SpeciesSolveLogConc = 28,
    // No plots: the keep kinds of the activity corrections and the base saturation.
    ActivityCorrectionsRecord = 29,
    BaseSaturationRecord = 30,
    RedoxDistribution = 31,
    RedoxLogConc = 32,
    RedoxTitration = 33,
    RedoxTitrationDistribution = 34,
    Frost = 35,
    CyclicVoltammetry = 36,
    RedoxFractionSolveDistribution = 37,
    RedoxFractionSolveLogConc = 38,
    Pourbaix = 39,
    RedoxStackedTitration = 40,
    DefinitionLogC = 41,
    DefinitionAlpha = 42,
    DefinitionSolvepH = 43,
    DefinitionTitration = 44,
    DefinitionBuffer = 45,
    DefinitionDelta = 46,
    DefinitionRedox = 47,
    DefinitionEHpH = 48,
    DefinitionCyclic = 49,
    DefinitionBaseSaturation = 50,
    DefinitionIonicStrength = 51,
    DefinitionFrost = 52,
    DefinitionChemDraw = 53,
    DefinitionKfTable = 54,
    // Set only while File > "Toggle canvas" paints the canvas white.
    BlankCanvas = 60,
};

// The slots of the plot titles Module1::mytitle, one per input window, in
// slot order from 0; None for a type without a title.
namespace TitleSlot {
enum : int { None = -1, Acid, Metal, Master, Redox, Precipitation, RedoxTitration, Cyclic, Pourbaix };
}

// The slots of the data notes Module1::name (the example's name), one per
// input window that keeps one, in slot order from 0; the redox windows
// share theirs.
namespace NoteSlot {
enum : int { Acid, Metal, Master, Redox, Solubility, Buffer };
}

// Which equilibria a plot type shows; the precipitation titrations sit among
// the master-ion codes.
enum class Family { None, AcidBase, MetalLigand, MasterIon, Precipitation, Redox, Definition };
Family family(int t);

// What the renderer of the family draws for a type.
enum class Chart {
    None,
    Distribution,
    LogConc,
    Titration,              // the plain and the stacked titrations
    TitrationDistribution,  // a titration with the distribution below it
    TitrationLogConc,       // a titration beside the turned log concentrations
    Frost,
    Cyclic,
    Pourbaix,
};
Chart chart(int t);

// Which help page the help window shows for a type; the master-ion types
// close it.
enum class HelpPage { None, AcidBase, MetalLigand, Precipitation, Redox, Closes };
HelpPage helpPage(int t);

// The acid-base titrations (3, 4, 9, 10).
bool isAcidTitration(int t);
// The hydrogen-ion solve, both views (5, 6).
bool isHydrogenIonSolve(int t);
// The alpha-fraction solve, both views (7, 8).
bool isAlphaSolve(int t);
// The metal-ligand diagrams against pL (11, 12).
bool isMetalLigandDiagram(int t);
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
// The solves whose series are one solution: an overlay takes the ionic
// strength of the series before it (5, 6, 15, 16, 25, 26).
bool sharesOneSolution(int t);
// The definition pages (41..54).
bool isDefinitionPage(int t);
// The codes with nothing to draw, for which the canvas shows how to choose
// a type (0, 29, 30).
bool showsHint(int t);

// What File and Options offer for a type.
bool offersOverlay(int t);
bool offersIndicator(int t);
bool offersRun(int t); // also the Title window
bool offersSave(int t);
bool offersPrint(int t);

// The slot of the plot title Module1::mytitle, or TitleSlot::None for a
// type with no title.
int titleSlot(int t);
// The slot of the indicator's transition value Module1::ndicator: the
// code's decade, so that type 10 shares the metal titrations' slot.
int indicatorSlot(int t);
// The slot of the data note Module1::name that names the default file of a
// saved plot or keep record: the note of the window the type is typed in.
int dataNoteSlot(int t);

} // namespace PlotTypes
