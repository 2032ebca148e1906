// The named groups of plot-type codes, checked code by code over the whole
// range of codes, so that a code wrongly added to or left out of a group shows.
#include "state/plot_types.h"

#include <gtest/gtest.h>
#include <set>

using namespace PlotTypes;

namespace {

void expectGroup(bool (*inGroup)(int), const std::set<int> &members, const char *group)
{
    for (int t = 0; t <= 60; ++t)
        EXPECT_EQ(inGroup(t), members.count(t) == 1) << group << " type " << t;
}

TEST(PlotTypes, EachGroupHoldsExactlyItsCodes)
{
    struct Group { const char *name; bool (*inGroup)(int); std::set<int> members; };
    const Group groups[] = {
        {"acid titration", isAcidTitration, {3, 4, 9, 10}},
        {"hydrogen-ion solve", isHydrogenIonSolve, {5, 6}},
        {"alpha solve", isAlphaSolve, {7, 8}},
        {"ligand acid role", isLigandAcidRole, {13, 14, 15, 16, 17, 18, 19}},
        {"metal titration", isMetalTitration, {13, 14, 19}},
        {"ligand solve", isLigandSolve, {15, 16}},
        {"delta solve", isDeltaSolve, {17, 18}},
        {"metal-ligand solve", isMetalLigandSolve, {15, 16, 17, 18}},
        {"master-ion solve", isMasterIonSolve, {25, 26}},
        {"species solve", isSpeciesSolve, {27, 28}},
        {"master-ion distribution", isMasterIonDistribution, {21, 25, 27}},
        {"redox-fraction solve", isRedoxFractionSolve, {37, 38}},
        {"stacked", isStacked, {9, 19, 24, 40}},
        {"redox titration", isRedoxTitration, {33, 34, 40}},
        {"overlay offered", offersOverlay,
         {1, 2, 3, 4, 6, 11, 12, 13, 14, 21, 22, 23, 26, 31, 32, 33, 34, 35, 36}},
    };
    for (const Group &group : groups)
        expectGroup(group.inGroup, group.members, group.name);
}

TEST(PlotTypes, SlotsAndFamilies)
{
    struct Row { int t; int title; int dataNote; Family family; };
    const Row rows[] = {
        {0, -1, 0, Family::None},           {1, 0, 0, Family::AcidBase},
        {10, 0, 0, Family::AcidBase},       {11, 1, 1, Family::MetalLigand},
        {19, 1, 1, Family::MetalLigand},    {20, -1, 2, Family::None},
        {21, 2, 2, Family::MasterIon},      {22, 2, 2, Family::MasterIon},
        {23, 4, 4, Family::Precipitation},  {24, 4, 4, Family::Precipitation},
        {25, 2, 2, Family::MasterIon},      {28, 2, 2, Family::MasterIon},
        {29, -1, 2, Family::None},          {31, 3, 3, Family::Redox},
        {33, 5, 3, Family::Redox},          {34, 5, 3, Family::Redox},
        {35, 3, 3, Family::Redox},          {36, 6, 3, Family::Redox},
        {37, 3, 3, Family::Redox},          {39, 7, 3, Family::Redox},
        {40, 5, 3, Family::Redox},          {41, -1, 4, Family::Definition},
        {54, -1, 5, Family::Definition},    {60, -1, 6, Family::None},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(titleSlot(row.t), row.title) << "type " << row.t;
        EXPECT_EQ(dataNoteSlot(row.t), row.dataNote) << "type " << row.t;
        EXPECT_EQ(family(row.t), row.family) << "type " << row.t;
    }
}

} // namespace
