// The named groups of plot-type codes, checked code by code over the whole
// range of codes, so that a code wrongly added to or left out of a group shows.
#include "state/plot_types.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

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
        {"indicator offered", offersIndicator, {3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40}},
        {"one solution", sharesOneSolution, {5, 6, 15, 16, 25, 26}},
        {"metal-ligand diagram", isMetalLigandDiagram, {11, 12}},
        {"definition page", isDefinitionPage,
         {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}},
        {"hint", showsHint, {0, 29, 30}},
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

// What each renderer draws, as its family's drawing picks it by code.
TEST(PlotTypes, EachTypeDrawsItsChart)
{
    struct Drawn { Chart chart; std::set<int> types; };
    const Drawn drawn[] = {
        {Chart::Distribution, {1, 5, 7, 11, 15, 17, 21, 25, 27, 31, 37}},
        {Chart::LogConc, {2, 6, 8, 12, 16, 18, 22, 26, 28, 32, 38}},
        {Chart::Titration, {3, 9, 13, 19, 23, 24, 33, 40}},
        {Chart::TitrationDistribution, {4, 14, 34}},
        {Chart::TitrationLogConc, {10}},
        {Chart::Frost, {35}},
        {Chart::Cyclic, {36}},
        {Chart::Pourbaix, {39}},
    };
    for (int t = 0; t <= 60; ++t) {
        Chart expected = Chart::None;
        for (const Drawn &d : drawn) {
            if (d.types.count(t) == 1)
                expected = d.chart;
        }
        EXPECT_EQ(chart(t), expected) << "type " << t;
    }
}

// The two views of a solve are one solve: they differ in what is drawn
// and in nothing that names the solve's window, note, title or help.
TEST(PlotTypes, BothViewsOfASolveAgree)
{
    const std::pair<int, int> views[] = {{5, 6}, {7, 8}, {15, 16}, {17, 18}, {25, 26}, {27, 28}, {37, 38}};
    for (const auto &[distribution, logConc] : views) {
        SCOPED_TRACE(distribution);
        EXPECT_EQ(chart(distribution), Chart::Distribution);
        EXPECT_EQ(chart(logConc), Chart::LogConc);
        EXPECT_EQ(family(distribution), family(logConc));
        EXPECT_EQ(titleSlot(distribution), titleSlot(logConc));
        EXPECT_EQ(dataNoteSlot(distribution), dataNoteSlot(logConc));
        EXPECT_EQ(helpPage(distribution), helpPage(logConc));
        EXPECT_EQ(sharesOneSolution(distribution), sharesOneSolution(logConc));
    }
}

// A stacked titration sets its own series, so it offers no overlay, but it
// is still a titration with an indicator range.
TEST(PlotTypes, StackedTypesAreTitrationsWithoutOverlay)
{
    for (int t = 0; t <= 60; ++t) {
        if (!isStacked(t))
            continue;
        EXPECT_FALSE(offersOverlay(t)) << t;
        EXPECT_TRUE(offersIndicator(t)) << t;
        EXPECT_EQ(chart(t), Chart::Titration) << t;
    }
}

TEST(PlotTypes, HelpPageOfEachFamily)
{
    struct Row { int t; HelpPage page; };
    const Row rows[] = {
        {0, HelpPage::None},       {1, HelpPage::AcidBase},     {10, HelpPage::AcidBase},
        {11, HelpPage::MetalLigand}, {19, HelpPage::MetalLigand}, {20, HelpPage::None},
        {21, HelpPage::Closes},    {23, HelpPage::Precipitation}, {24, HelpPage::Precipitation},
        {28, HelpPage::Closes},    {29, HelpPage::Closes},      {30, HelpPage::None},
        {31, HelpPage::Redox},     {40, HelpPage::Redox},       {41, HelpPage::None},
        {60, HelpPage::None},
    };
    for (const Row &row : rows)
        EXPECT_EQ(helpPage(row.t), row.page) << "type " << row.t;
}

// What a keep record's heading names: the solve, in either of its views, or
// the chart drawn, where a titration with a second panel beside or below it
// is headed as the titration.
std::pair<Table::Solve, Chart> headedAs(const Table::Row &row)
{
    if (row.solve != Table::Solve::None)
        return {row.solve, Chart::None};
    const bool titration = row.chart == Chart::TitrationDistribution || row.chart == Chart::TitrationLogConc;
    return {Table::Solve::None, titration ? Chart::Titration : row.chart};
}

// Within one keep record, the types of one chart write one heading and the
// types of different charts different ones, so that the record names what
// was drawn.
TEST(PlotTypes, TheTypesOfOneRecordShareAHeadingExactlyWhereTheyShareAChart)
{
    for (const Table::Row &row : Table::rows) {
        for (const Table::Row &other : Table::rows) {
            if (row.kept != other.kept || row.kept == Table::Kept::Nothing)
                continue;
            EXPECT_EQ(std::string(row.heading) == other.heading, headedAs(row) == headedAs(other))
                << "types " << row.code << " (" << row.heading << ") and " << other.code << " (" << other.heading
                << ")";
        }
    }
}

// Each solve's radio pair turns its code into the other view of the same
// solve, distribution first; any other type stays as it is.
TEST(PlotTypes, EachSolveHasItsTwoViews)
{
    struct Row { int t; int distribution; int logConc; };
    const Row rows[] = {
        {5, 5, 6},   {6, 5, 6},   {7, 7, 8},   {8, 7, 8},   {15, 15, 16}, {16, 15, 16},
        {17, 17, 18}, {18, 17, 18}, {25, 25, 26}, {26, 25, 26}, {27, 27, 28}, {28, 27, 28},
        {37, 37, 38}, {38, 37, 38}, {1, 1, 1},   {2, 2, 2},   {3, 3, 3},   {31, 31, 31},
        {0, 0, 0},   {45, 45, 45},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(solveView(row.t, true), row.distribution) << "type " << row.t;
        EXPECT_EQ(solveView(row.t, false), row.logConc) << "type " << row.t;
    }
    EXPECT_TRUE(solvesAlike(7, 8));
    EXPECT_TRUE(solvesAlike(28, 27));
    EXPECT_FALSE(solvesAlike(5, 7));
    EXPECT_FALSE(solvesAlike(1, 2));
    EXPECT_FALSE(solvesAlike(0, 0));
}

} // namespace
