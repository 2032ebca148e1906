/*
 * Sorts plot type codes into example groups and looks up the built-in acid for a group and a
 * button. The window asks exampleGroup first and passes the answer on to acidExample. The tables
 * are function-local statics, so the references handed out stay valid after the call.
 */
#include "acid_examples.h"

#include "state/plot_types.h"

#include <array>

ExampleGroup exampleGroup(int itype)
{
    using namespace PlotTypes;
    if (family(itype) == Family::AcidBase)
        return isStacked(itype) ? ExampleGroup::Stacked : ExampleGroup::AcidBase;
    if (isMetalTitration(itype))
        return ExampleGroup::LigandAcid;
    if (isMetalLigandSolve(itype))
        return ExampleGroup::Ammonia;
    return ExampleGroup::None;
}

namespace {

const std::array<AcidExample, 3> &acidBaseSets()
{
    // The last number is an index into the window's titrant buttons: 1 loads a strong base for
    // acetic acid, 0 a strong acid for the diamine.
    static const std::array<AcidExample, 3> sets{{
        {"CH3COOH", {"-4.76"}, {"1.75e-5"}, "0", 1},
        {"C6H3(COOH)3", {"-2.88", "-4.75", "-7.13"}, {"1.32e-3", "1.78e-5", "7.4e-8"}, "0", 1},
        {"H2NCH2CH2NH2", {"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, "+2", 0},
    }};
    return sets;
}

const std::array<AcidExample, 3> &ligandAcidSets()
{
    static const std::array<AcidExample, 3> sets{{
        {"{CH2NH(CH2COOH)2}2+2",
         {"0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37"},
         {"1.0", "3.2e-2", "1.0e-2", "2.0e-3", "7.4e-7", "4.3e-11"},
         "+2"},
        {"HN(CH2COOH)3+",
         {"-1.1", "-1.650", "-2.490", "-10.334"},
         {"8e-2", "2.24e-2", "3.24e-3", "4.63e-11"},
         "+1"},
        {"H3NCH2CH2NH3+2", {"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, "+2"},
    }};
    return sets;
}

const AcidExample &ammonia()
{
    static const AcidExample set{"NH3", {"-9.244"}, {"5.702e-10"}, "+1"};
    return set;
}

} // namespace

// Buttons count from 1. A number outside 1 to 3 makes at() throw, except for Ammonia, which
// ignores the button.
const AcidExample &acidExample(ExampleGroup group, int button)
{
    switch (group) {
    case ExampleGroup::LigandAcid: return ligandAcidSets().at(button - 1);
    case ExampleGroup::Ammonia: return ammonia();
    default: return acidBaseSets().at(button - 1);
    }
}
