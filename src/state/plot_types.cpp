#include "plot_types.h"

namespace PlotTypes {

namespace {

bool between(int t, int low, int high)
{
    return t >= low && t <= high;
}

} // namespace

Family family(int t)
{
    if (between(t, 1, 10))
        return Family::AcidBase;
    if (between(t, 11, 19))
        return Family::MetalLigand;
    if (t == 23 || t == 24)
        return Family::Precipitation;
    if (between(t, 21, 28))
        return Family::MasterIon;
    if (between(t, 31, 40))
        return Family::Redox;
    if (between(t, 41, 54))
        return Family::Definition;
    return Family::None;
}

bool isAcidTitration(int t)
{
    return t == 3 || t == 4 || t == 9 || t == 10;
}

bool isHydrogenIonSolve(int t)
{
    return t == 5 || t == 6;
}

bool isAlphaSolve(int t)
{
    return t == 7 || t == 8;
}

bool isLigandAcidRole(int t)
{
    return between(t, 13, 19);
}

bool isMetalTitration(int t)
{
    return t == 13 || t == 14 || t == 19;
}

bool isLigandSolve(int t)
{
    return t == 15 || t == 16;
}

bool isDeltaSolve(int t)
{
    return t == 17 || t == 18;
}

bool isMetalLigandSolve(int t)
{
    return isLigandSolve(t) || isDeltaSolve(t);
}

bool isMasterIonSolve(int t)
{
    return t == 25 || t == 26;
}

bool isSpeciesSolve(int t)
{
    return t == 27 || t == 28;
}

bool isMasterIonDistribution(int t)
{
    return t == 21 || t == 25 || t == 27;
}

bool isRedoxFractionSolve(int t)
{
    return t == 37 || t == 38;
}

bool isRedoxTitration(int t)
{
    return t == 33 || t == 34 || t == 40;
}

bool isStacked(int t)
{
    return t == 9 || t == 19 || t == 24 || t == 40;
}

bool offersOverlay(int t)
{
    return between(t, 1, 4) || t == 6 || between(t, 11, 14) || between(t, 21, 23) || t == 26 ||
           between(t, 31, 36);
}

int titleSlot(int t)
{
    switch (t) {
    case 21: case 22: case 25: case 26: case 27: case 28: return 2;
    case 31: case 32: case 35: case 37: case 38: return 3;
    case 23: case 24: return 4;
    case 33: case 34: case 40: return 5;
    case 36: return 6;
    case 39: return 7;
    default: break;
    }
    if (between(t, 1, 10))
        return 0;
    if (between(t, 11, 19))
        return 1;
    return -1;
}

int dataNoteSlot(int t)
{
    if (t == 10)
        return 0;
    // The stacked redox titration is typed in the redox titration window,
    // the precipitation titrations in the solubility window.
    if (t == 40)
        return 3;
    if (family(t) == Family::Precipitation)
        return 4;
    return t / 10;
}

} // namespace PlotTypes
