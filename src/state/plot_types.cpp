#include "plot_types.h"

#include <array>

namespace PlotTypes {

namespace {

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

// A note slot of none of its own: the file is named by the code's decade.
constexpr int byDecade = -1;

struct Row {
    int code;
    Family family;
    Chart chart;
    Solve solve;
    int title;
    int note;
    HelpPage help;
    unsigned traits;
};

using F = Family;
using C = Chart;
using S = Solve;
using H = HelpPage;
namespace T = TitleSlot;
namespace N = NoteSlot;

constexpr unsigned plot = Run | Save | Print;

// A definition page: printed, not saved.
constexpr Row page(int code, unsigned traits = Print)
{
    return {code, F::Definition, C::None, S::None, T::None, byDecade, H::None, traits};
}

// Code 20 is kept free.
constexpr Row rows[] = {
    {NoType, F::None, C::None, S::None, T::None, N::Acid, H::None, Hint},
    {AcidDistribution, F::AcidBase, C::Distribution, S::None, T::Acid, N::Acid, H::AcidBase, Overlay | plot},
    {AcidLogConc, F::AcidBase, C::LogConc, S::None, T::Acid, N::Acid, H::AcidBase, Overlay | plot},
    {AcidTitration, F::AcidBase, C::Titration, S::None, T::Acid, N::Acid, H::AcidBase, Overlay | Indicator | plot},
    {AcidTitrationDistribution, F::AcidBase, C::TitrationDistribution, S::None, T::Acid, N::Acid, H::AcidBase,
     Overlay | Indicator | plot},
    {HydrogenIonSolveDistribution, F::AcidBase, C::Distribution, S::HydrogenIon, T::Acid, N::Acid, H::AcidBase,
     OneSolution | plot},
    {HydrogenIonSolveLogConc, F::AcidBase, C::LogConc, S::HydrogenIon, T::Acid, N::Acid, H::AcidBase,
     Overlay | OneSolution | plot},
    {AlphaSolveDistribution, F::AcidBase, C::Distribution, S::Alpha, T::Acid, N::Acid, H::AcidBase, plot},
    {AlphaSolveLogConc, F::AcidBase, C::LogConc, S::Alpha, T::Acid, N::Acid, H::AcidBase, plot},
    {AcidStackedTitration, F::AcidBase, C::Titration, S::None, T::Acid, N::Acid, H::AcidBase,
     Indicator | Stacked | plot},
    {AcidTitrationLogConc, F::AcidBase, C::TitrationLogConc, S::None, T::Acid, N::Acid, H::AcidBase,
     Indicator | plot},

    {MetalDistribution, F::MetalLigand, C::Distribution, S::None, T::Metal, N::Metal, H::MetalLigand, Overlay | plot},
    {MetalLogConc, F::MetalLigand, C::LogConc, S::None, T::Metal, N::Metal, H::MetalLigand, Overlay | plot},
    {MetalTitration, F::MetalLigand, C::Titration, S::None, T::Metal, N::Metal, H::MetalLigand,
     Overlay | Indicator | plot},
    {MetalTitrationDistribution, F::MetalLigand, C::TitrationDistribution, S::None, T::Metal, N::Metal,
     H::MetalLigand, Overlay | Indicator | plot},
    {LigandSolveDistribution, F::MetalLigand, C::Distribution, S::Ligand, T::Metal, N::Metal, H::MetalLigand,
     OneSolution | plot},
    {LigandSolveLogConc, F::MetalLigand, C::LogConc, S::Ligand, T::Metal, N::Metal, H::MetalLigand,
     OneSolution | plot},
    {DeltaSolveDistribution, F::MetalLigand, C::Distribution, S::Delta, T::Metal, N::Metal, H::MetalLigand, plot},
    {DeltaSolveLogConc, F::MetalLigand, C::LogConc, S::Delta, T::Metal, N::Metal, H::MetalLigand, plot},
    {MetalStackedTitration, F::MetalLigand, C::Titration, S::None, T::Metal, N::Metal, H::MetalLigand,
     Indicator | Stacked | plot},

    {20, F::None, C::None, S::None, T::None, byDecade, H::None, plot},
    {MasterDistribution, F::MasterIon, C::Distribution, S::None, T::Master, N::Master, H::Closes, Overlay | plot},
    {MasterLogConc, F::MasterIon, C::LogConc, S::None, T::Master, N::Master, H::Closes, Overlay | plot},
    {PrecipitationTitration, F::Precipitation, C::Titration, S::None, T::Precipitation, N::Solubility,
     H::Precipitation, Overlay | Indicator | plot},
    {PrecipitationStackedTitration, F::Precipitation, C::Titration, S::None, T::Precipitation, N::Solubility,
     H::Precipitation, Indicator | Stacked | plot},
    {MasterIonSolveDistribution, F::MasterIon, C::Distribution, S::MasterIon, T::Master, N::Master, H::Closes,
     OneSolution | plot},
    {MasterIonSolveLogConc, F::MasterIon, C::LogConc, S::MasterIon, T::Master, N::Master, H::Closes,
     Overlay | OneSolution | plot},
    {SpeciesSolveDistribution, F::MasterIon, C::Distribution, S::Species, T::Master, N::Master, H::Closes, plot},
    {SpeciesSolveLogConc, F::MasterIon, C::LogConc, S::Species, T::Master, N::Master, H::Closes, plot},
    {ActivityCorrectionsRecord, F::None, C::None, S::None, T::None, byDecade, H::Closes, Hint | Save | Print},
    {BaseSaturationRecord, F::None, C::None, S::None, T::None, byDecade, H::None, Hint | Save | Print},

    {RedoxDistribution, F::Redox, C::Distribution, S::None, T::Redox, N::Redox, H::Redox, Overlay | plot},
    {RedoxLogConc, F::Redox, C::LogConc, S::None, T::Redox, N::Redox, H::Redox, Overlay | plot},
    {RedoxTitration, F::Redox, C::Titration, S::None, T::RedoxTitration, N::Redox, H::Redox,
     Overlay | Indicator | plot},
    {RedoxTitrationDistribution, F::Redox, C::TitrationDistribution, S::None, T::RedoxTitration, N::Redox,
     H::Redox, Overlay | Indicator | plot},
    {Frost, F::Redox, C::Frost, S::None, T::Redox, N::Redox, H::Redox, Overlay | plot},
    {CyclicVoltammetry, F::Redox, C::Cyclic, S::None, T::Cyclic, N::Redox, H::Redox, Overlay | plot},
    {RedoxFractionSolveDistribution, F::Redox, C::Distribution, S::RedoxFraction, T::Redox, N::Redox, H::Redox,
     plot},
    {RedoxFractionSolveLogConc, F::Redox, C::LogConc, S::RedoxFraction, T::Redox, N::Redox, H::Redox, plot},
    {Pourbaix, F::Redox, C::Pourbaix, S::None, T::Pourbaix, N::Redox, H::Redox, plot},
    {RedoxStackedTitration, F::Redox, C::Titration, S::None, T::RedoxTitration, N::Redox, H::Redox,
     Indicator | Stacked | plot},

    page(DefinitionLogC), page(DefinitionAlpha), page(DefinitionSolvepH), page(DefinitionTitration),
    page(DefinitionBuffer), page(DefinitionDelta), page(DefinitionRedox), page(DefinitionEHpH),
    page(DefinitionCyclic), page(DefinitionBaseSaturation), page(DefinitionIonicStrength),
    page(DefinitionFrost), page(DefinitionChemDraw),
    // Run same type stays offered on the last page.
    page(DefinitionKfTable, Run | Print),

    {BlankCanvas, F::None, C::None, S::None, T::None, byDecade, H::None, Run | Print},
};

// The row of a code without one.
constexpr Row unknown{-1, F::None, C::None, S::None, T::None, byDecade, H::None, 0};

constexpr int highestCode = BlankCanvas;

// The rows indexed by code, so that a look-up in a renderer's loop is one read.
constexpr std::array<Row, highestCode + 1> byCode = [] {
    std::array<Row, highestCode + 1> index{};
    index.fill(unknown);
    for (const Row &row : rows)
        index[row.code] = row;
    return index;
}();

const Row &row(int t)
{
    return t >= 0 && t <= highestCode ? byCode[t] : unknown;
}

bool has(int t, Trait trait)
{
    return (row(t).traits & trait) != 0;
}

bool solves(int t, Solve solve)
{
    return row(t).solve == solve;
}

bool isTitrationChart(Chart c)
{
    return c == C::Titration || c == C::TitrationDistribution || c == C::TitrationLogConc;
}

bool isTitrationOf(int t, Family f)
{
    return family(t) == f && isTitrationChart(chart(t));
}

} // namespace

Family family(int t) { return row(t).family; }
Chart chart(int t) { return row(t).chart; }
HelpPage helpPage(int t) { return row(t).help; }

bool isAcidTitration(int t) { return isTitrationOf(t, F::AcidBase); }
bool isHydrogenIonSolve(int t) { return solves(t, S::HydrogenIon); }
bool isAlphaSolve(int t) { return solves(t, S::Alpha); }
bool isMetalLigandDiagram(int t) { return family(t) == F::MetalLigand && !isLigandAcidRole(t); }
bool isLigandAcidRole(int t) { return isMetalTitration(t) || isMetalLigandSolve(t); }
bool isMetalTitration(int t) { return isTitrationOf(t, F::MetalLigand); }
bool isLigandSolve(int t) { return solves(t, S::Ligand); }
bool isDeltaSolve(int t) { return solves(t, S::Delta); }
bool isMetalLigandSolve(int t) { return isLigandSolve(t) || isDeltaSolve(t); }
bool isMasterIonSolve(int t) { return solves(t, S::MasterIon); }
bool isSpeciesSolve(int t) { return solves(t, S::Species); }

bool isMasterIonDistribution(int t)
{
    return family(t) == F::MasterIon && chart(t) == C::Distribution;
}

bool isRedoxFractionSolve(int t) { return solves(t, S::RedoxFraction); }
bool isRedoxTitration(int t) { return isTitrationOf(t, F::Redox); }
bool isStacked(int t) { return has(t, Stacked); }
bool sharesOneSolution(int t) { return has(t, OneSolution); }
bool isDefinitionPage(int t) { return family(t) == F::Definition; }
bool showsHint(int t) { return has(t, Hint); }

bool offersOverlay(int t) { return has(t, Overlay); }
bool offersIndicator(int t) { return has(t, Indicator); }
bool offersRun(int t) { return has(t, Run); }
bool offersSave(int t) { return has(t, Save); }
bool offersPrint(int t) { return has(t, Print); }

int titleSlot(int t) { return row(t).title; }

int indicatorSlot(int t)
{
    return t / 10;
}

int dataNoteSlot(int t)
{
    const int note = row(t).note;
    return note == byDecade ? t / 10 : note;
}

} // namespace PlotTypes
