// The plot-type codes and what each one is, kept as one table at the end of
// this file, so that code reads `if (isStacked(itype))` rather than a list
// of numbers. A new plot type is its name in Code and one row in the table.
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

// The code of the same solve in the distribution or the log-concentration
// view; t itself for a type that is no solve.
int solveView(int t, bool distribution);
// Whether both codes are views of one solve.
bool solvesAlike(int a, int b);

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

// The table of every type, read through the functions above.
namespace Table {

// The solve a type shows, in either of its two views.
enum class Solve { None, HydrogenIon, Alpha, Ligand, Delta, MasterIon, Species, RedoxFraction };

// What a type has and what File and Options offer for it.
enum Trait : unsigned {
    Overlay = 1u << 0,   // File > "Overlay same type"
    Indicator = 1u << 1, // Options > "Show indicator range"
    Stacked = 1u << 2,   // sets the series count itself
    OneSolution = 1u << 3,
    Run = 1u << 4,       // File > "Run same type" and Options > "Title"
    Save = 1u << 5,      // File > "Save plot as png" and "as pdf"
    Print = 1u << 6,
    Hint = 1u << 7,      // nothing to draw: the canvas shows how to choose a type
};

// The keep record a type writes, Nothing where its window offers no keep.
// A type shares a record only with the types whose record reads alike.
enum class Kept {
    Nothing,
    AcidBasePlot,
    HydrogenIonSolve,
    AlphaSolve,
    MetalLigandPlot,
    MetalTitration,
    LigandSolve,
    DeltaSolve,
    MasterDistribution, // with each species' number in the distribution
    MasterLogConc,
    PrecipitationTitration,
    MasterIonSolve,
    SpeciesSolve,
    ActivityCorrections,
    BaseSaturation,
    RedoxPlot,
    RedoxTitration,
    CyclicVoltammetry,
    RedoxFractions,
    Pourbaix,
};

// A note slot of none of its own: the file is named by the code's decade.
inline constexpr int byDecade = -1;

struct Row {
    int code;
    Family family;
    Chart chart;
    Solve solve;
    int title;
    int note;
    HelpPage help;
    Kept kept;
    // The heading the type's keep record writes (its series' heading, or a
    // solve's first line), which the record may follow with what the chart
    // is drawn against and the series: it names the chart drawn, so that
    // the types sharing a record write their own. Every type of a shared
    // record gives one; empty where the record is the type's own and needs
    // none.
    const char *heading;
    unsigned traits;
};

using F = Family;
using C = Chart;
using S = Solve;
using H = HelpPage;
using K = Kept;
namespace T = TitleSlot;
namespace N = NoteSlot;

inline constexpr unsigned plot = Run | Save | Print;

// A definition page: printed, not saved.
constexpr Row page(int code, unsigned traits = Print)
{
    return {code, F::Definition, C::None, S::None, T::None, byDecade, H::None, K::Nothing, "", traits};
}

// Code 20 is kept free.
inline constexpr Row rows[] = {
    {NoType, F::None, C::None, S::None, T::None, N::Acid, H::None, K::Nothing, "", Hint},
    {AcidDistribution, F::AcidBase, C::Distribution, S::None, T::Acid, N::Acid, H::AcidBase, K::AcidBasePlot,
     "Acid Base Distribution", Overlay | plot},
    {AcidLogConc, F::AcidBase, C::LogConc, S::None, T::Acid, N::Acid, H::AcidBase, K::AcidBasePlot,
     "Acid Base Logarithmic Concentration Diagram", Overlay | plot},
    {AcidTitration, F::AcidBase, C::Titration, S::None, T::Acid, N::Acid, H::AcidBase, K::AcidBasePlot,
     "Acid Base Titration", Overlay | Indicator | plot},
    {AcidTitrationDistribution, F::AcidBase, C::TitrationDistribution, S::None, T::Acid, N::Acid, H::AcidBase,
     K::AcidBasePlot, "Acid Base Titration", Overlay | Indicator | plot},
    {HydrogenIonSolveDistribution, F::AcidBase, C::Distribution, S::HydrogenIon, T::Acid, N::Acid, H::AcidBase,
     K::HydrogenIonSolve, "Solve pH", OneSolution | plot},
    {HydrogenIonSolveLogConc, F::AcidBase, C::LogConc, S::HydrogenIon, T::Acid, N::Acid, H::AcidBase,
     K::HydrogenIonSolve, "Solve pH", Overlay | OneSolution | plot},
    {AlphaSolveDistribution, F::AcidBase, C::Distribution, S::Alpha, T::Acid, N::Acid, H::AcidBase, K::AlphaSolve,
     "Solve alpha", plot},
    {AlphaSolveLogConc, F::AcidBase, C::LogConc, S::Alpha, T::Acid, N::Acid, H::AcidBase, K::AlphaSolve, "Solve alpha",
     plot},
    {AcidStackedTitration, F::AcidBase, C::Titration, S::None, T::Acid, N::Acid, H::AcidBase, K::AcidBasePlot,
     "Acid Base Titration", Indicator | Stacked | plot},
    {AcidTitrationLogConc, F::AcidBase, C::TitrationLogConc, S::None, T::Acid, N::Acid, H::AcidBase, K::AcidBasePlot,
     "Acid Base Titration", Indicator | plot},

    {MetalDistribution, F::MetalLigand, C::Distribution, S::None, T::Metal, N::Metal, H::MetalLigand,
     K::MetalLigandPlot, "Metal Ligand Distribution", Overlay | plot},
    {MetalLogConc, F::MetalLigand, C::LogConc, S::None, T::Metal, N::Metal, H::MetalLigand, K::MetalLigandPlot,
     "Metal Ligand Logarithmic Concentration Diagram", Overlay | plot},
    {MetalTitration, F::MetalLigand, C::Titration, S::None, T::Metal, N::Metal, H::MetalLigand, K::MetalTitration,
     "Metal Ligand Titration", Overlay | Indicator | plot},
    {MetalTitrationDistribution, F::MetalLigand, C::TitrationDistribution, S::None, T::Metal, N::Metal, H::MetalLigand,
     K::MetalTitration, "Metal Ligand Titration", Overlay | Indicator | plot},
    {LigandSolveDistribution, F::MetalLigand, C::Distribution, S::Ligand, T::Metal, N::Metal, H::MetalLigand,
     K::LigandSolve, "Solve ligand", OneSolution | plot},
    {LigandSolveLogConc, F::MetalLigand, C::LogConc, S::Ligand, T::Metal, N::Metal, H::MetalLigand, K::LigandSolve,
     "Solve ligand", OneSolution | plot},
    {DeltaSolveDistribution, F::MetalLigand, C::Distribution, S::Delta, T::Metal, N::Metal, H::MetalLigand,
     K::DeltaSolve, "Solve delta", plot},
    {DeltaSolveLogConc, F::MetalLigand, C::LogConc, S::Delta, T::Metal, N::Metal, H::MetalLigand, K::DeltaSolve,
     "Solve delta", plot},
    {MetalStackedTitration, F::MetalLigand, C::Titration, S::None, T::Metal, N::Metal, H::MetalLigand,
     K::MetalTitration, "Metal Ligand Titration", Indicator | Stacked | plot},

    {20, F::None, C::None, S::None, T::None, byDecade, H::None, K::Nothing, "", plot},
    {MasterDistribution, F::MasterIon, C::Distribution, S::None, T::Master, N::Master, H::Closes, K::MasterDistribution,
     "Distribution diagram vs", Overlay | plot},
    {MasterLogConc, F::MasterIon, C::LogConc, S::None, T::Master, N::Master, H::Closes, K::MasterLogConc,
     "Logarithmic concentration vs", Overlay | plot},
    {PrecipitationTitration, F::Precipitation, C::Titration, S::None, T::Precipitation, N::Solubility, H::Precipitation,
     K::PrecipitationTitration, "Precipitation Titration", Overlay | Indicator | plot},
    {PrecipitationStackedTitration, F::Precipitation, C::Titration, S::None, T::Precipitation, N::Solubility,
     H::Precipitation, K::PrecipitationTitration, "Precipitation Titration", Indicator | Stacked | plot},
    {MasterIonSolveDistribution, F::MasterIon, C::Distribution, S::MasterIon, T::Master, N::Master, H::Closes,
     K::MasterIonSolve, "Solve master ion", OneSolution | plot},
    {MasterIonSolveLogConc, F::MasterIon, C::LogConc, S::MasterIon, T::Master, N::Master, H::Closes, K::MasterIonSolve,
     "Solve master ion", Overlay | OneSolution | plot},
    {SpeciesSolveDistribution, F::MasterIon, C::Distribution, S::Species, T::Master, N::Master, H::Closes,
     K::SpeciesSolve, "Solve species concentrations", plot},
    {SpeciesSolveLogConc, F::MasterIon, C::LogConc, S::Species, T::Master, N::Master, H::Closes, K::SpeciesSolve,
     "Solve species concentrations", plot},
    {ActivityCorrectionsRecord, F::None, C::None, S::None, T::None, byDecade, H::Closes, K::ActivityCorrections, "",
     Hint | Save | Print},
    {BaseSaturationRecord, F::None, C::None, S::None, T::None, byDecade, H::None, K::BaseSaturation, "",
     Hint | Save | Print},

    {RedoxDistribution, F::Redox, C::Distribution, S::None, T::Redox, N::Redox, H::Redox, K::RedoxPlot,
     "Redox distribution", Overlay | plot},
    {RedoxLogConc, F::Redox, C::LogConc, S::None, T::Redox, N::Redox, H::Redox, K::RedoxPlot,
     "Redox Logarithmic Concentration Diagram", Overlay | plot},
    {RedoxTitration, F::Redox, C::Titration, S::None, T::RedoxTitration, N::Redox, H::Redox, K::RedoxTitration,
     "Redox titration", Overlay | Indicator | plot},
    {RedoxTitrationDistribution, F::Redox, C::TitrationDistribution, S::None, T::RedoxTitration, N::Redox, H::Redox,
     K::RedoxTitration, "Redox titration", Overlay | Indicator | plot},
    {Frost, F::Redox, C::Frost, S::None, T::Redox, N::Redox, H::Redox, K::RedoxPlot, "Frost Oxidation State Diagram",
     Overlay | plot},
    {CyclicVoltammetry, F::Redox, C::Cyclic, S::None, T::Cyclic, N::Redox, H::Redox, K::CyclicVoltammetry, "",
     Overlay | plot},
    {RedoxFractionSolveDistribution, F::Redox, C::Distribution, S::RedoxFraction, T::Redox, N::Redox, H::Redox,
     K::RedoxFractions, "Solve redox fractions", plot},
    {RedoxFractionSolveLogConc, F::Redox, C::LogConc, S::RedoxFraction, T::Redox, N::Redox, H::Redox, K::RedoxFractions,
     "Solve redox fractions", plot},
    {Pourbaix, F::Redox, C::Pourbaix, S::None, T::Pourbaix, N::Redox, H::Redox, K::Pourbaix, "", plot},
    {RedoxStackedTitration, F::Redox, C::Titration, S::None, T::RedoxTitration, N::Redox, H::Redox, K::RedoxTitration,
     "Redox titration", Indicator | Stacked | plot},

    page(DefinitionLogC), page(DefinitionAlpha), page(DefinitionSolvepH), page(DefinitionTitration),
    page(DefinitionBuffer), page(DefinitionDelta), page(DefinitionRedox), page(DefinitionEHpH),
    page(DefinitionCyclic), page(DefinitionBaseSaturation), page(DefinitionIonicStrength),
    page(DefinitionFrost), page(DefinitionChemDraw),
    // Run same type stays offered on the last page.
    page(DefinitionKfTable, Run | Print),

    {BlankCanvas, F::None, C::None, S::None, T::None, byDecade, H::None, K::Nothing, "", Run | Print},
};

} // namespace Table

// The keep record a type writes.
Table::Kept kept(int t);
// The heading that record writes for the type; empty for a type whose
// record needs none.
const char *recordHeading(int t);

} // namespace PlotTypes
