/*
 * Chooses and serves the ready-made constant sets of the metal-ligand window. metalExampleSet maps
 * a plot type to a kind of set, metalExample picks one entry by button number from the two fixed
 * tables, and metalExampleNoteLeft works out where that entry's name is drawn.
 */
#include "metal_examples.h"

#include "state/plot_types.h"

#include <array>

MetalExampleSet metalExampleSet(int itype)
{
    using namespace PlotTypes;
    // Tested before the family, so that a titration type that also belongs to the metal-ligand
    // family still gets the titration set.
    if (isMetalTitration(itype))
        return MetalExampleSet::Titration;
    if (family(itype) == Family::MetalLigand)
        return MetalExampleSet::Ligand;
    return MetalExampleSet::None;
}

namespace {

const std::array<MetalExample, 5> &titrationSets()
{
    static const std::array<MetalExample, 5> sets{{
        {"Co+2 with {CH2N(CH2COO)2}2-4", {"16.45"}, {"2.8e16"}, "-4"},
        {"Co+2 with N(CH2COO)3-3", {"10.38", "4.01"}, {"2.4e10", "1.0e4"}, "-3"},
        {"Co+2 with H2NCH2CH2NH2", {"5.89", "4.83", "3.10"}, {"7.8e5", "6.8e4", "1.3e3"}, "0"},
        {"Pb+2 with {CH2N(CH2COO)2}2-4", {"18.0"}, {"1.0e18"}, "-4", 148},
        {"Pb+2 with C2O4-2", {"4.9", "1.9"}, {"7.9e4", "7.9e1"}, "-2", 78},
    }};
    return sets;
}

const std::array<MetalExample, 5> &ligandSets()
{
    static const std::array<MetalExample, 5> sets{{
        {"Cu+2 with NH3", {"3.99", "3.34", "2.73", "1.97"}, {"9.8e3", "2.2e3", "5.4e2", "93"}, "0"},
        {"Cu+2 with H2NCH2CH2NH2", {"10.66", "9.33"}, {"4.6e10", "2.1e9"}, "0"},
        {"Cu+2 with CH3COO-", {"2.23", "1.40"}, {"1.7e2", "2.5e1"}, "-1"},
        {"Pb+2 with Cl-", {"1.55", "0.65", "-0.40", "-0.34"}, {"35.5", "4.47", "0.398", "0.457"}, "-1"},
        {"Pb+2 with OH-", {"6.4", "4.5", "3.0", "2.4"}, {"2.5e6", "3.2e4", "1.0e3", "2.5e2"}, "-1"},
    }};
    return sets;
}

} // namespace

const MetalExample &metalExample(MetalExampleSet set, int button)
{
    // Every value but Titration selects the ligand sets, None included, so callers rule out None
    // first.
    const auto &sets = set == MetalExampleSet::Titration ? titrationSets() : ligandSets();
    return sets.at(button - 1);
}

int metalExampleNoteLeft(const MetalExample &example, int buttonLeft)
{
    if (example.rightEnd == 0)
        return buttonLeft + 2;
    // Example: a 16-character name with rightEnd 78 starts at buttonLeft + 78 - 96, which is 18
    // pixels left of the button.
    return buttonLeft + example.rightEnd - 6 * static_cast<int>(example.name.size());
}
