/*
 * Every answer about a plot code is read from one table row. At compile time the rows are spread
 * into an array indexed by code, and `row` is the bounds-checked way into it. The predicates and
 * field readers test or return columns of that row, so they keep no state and may be called in any
 * order. Only `solveView` scans the table itself, because it searches by solve and chart rather
 * than by code.
 */
#include "plot_types.h"

#include <array>

namespace PlotTypes {

using namespace Table;

namespace {

// The row of a code without one.
constexpr Row unknown{-1, F::None, C::None, S::None, T::None, byDecade, H::None, K::Nothing, "", 0};

// This must stay the largest code in the table: a row above it would index past the array and stop
// the compilation.
constexpr int highestCode = BlankCanvas;

// The rows indexed by code, so that a look-up in a renderer's loop is one read.
constexpr std::array<Row, highestCode + 1> byCode = [] {
    std::array<Row, highestCode + 1> index{};
    // Codes in a gap, such as 55 to 59, keep this filler, so they answer like a code out of range.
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
Kept kept(int t) { return row(t).kept; }
const char *recordHeading(int t) { return row(t).heading; }

bool isAcidTitration(int t) { return isTitrationOf(t, F::AcidBase); }
bool isHydrogenIonSolve(int t) { return solves(t, S::HydrogenIon); }
bool isAlphaSolve(int t) { return solves(t, S::Alpha); }
// Defined by exclusion: a new metal-ligand type that is neither titration nor solve counts as a
// diagram.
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
    // Tests the chart and not the solve, so the solve views 25 and 27 count along with 21.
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

int solveView(int t, bool distribution)
{
    const Solve solve = row(t).solve;
    // Without this exit, type 3 asked for its distribution would match the first row with no solve
    // and become 1.
    if (solve == S::None)
        return t;
    const Chart view = distribution ? C::Distribution : C::LogConc;
    for (const Row &each : rows) {
        // For example, 5 with `distribution` false gives 6, and 6 gives itself.
        if (each.solve == solve && each.chart == view)
            return each.code;
    }
    return t;
}

bool solvesAlike(int a, int b)
{
    // Types 1 and 2 both hold `S::None`, which must not make them alike.
    return row(a).solve != S::None && row(a).solve == row(b).solve;
}

int titleSlot(int t) { return row(t).title; }

int indicatorSlot(int t)
{
    return t / 10;
}

int dataNoteSlot(int t)
{
    const int note = row(t).note;
    // Type 10 names its slot and gives 0, not its decade 1; type 29 has `byDecade` and gives 2.
    return note == byDecade ? t / 10 : note;
}

} // namespace PlotTypes
