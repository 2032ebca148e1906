// The master-ion series from its typed rows, its solve and its species
// table, against concentrations worked out by hand from
// [S] = K [X]^n [C]^m, C the species held at a constant level.
#include "numerics/master_series.h"
#include "numerics/px_solve.h"
#include "numerics/concentration_table.h"
#include "numerics/table_rows.h"

#include "state/module1.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace Module1;

namespace {

// The species solve, whose table lists each species at the chosen pX.
constexpr int speciesSolve = 28;

struct Row {
    const char *name;
    const char *logK;
    const char *n;
    const char *m;
};

class MasterIonSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetToInitial();
        itype = speciesSolve;
        no = no2 = 1;
        Kslog[1] = 1;
    }

    // Series 1: master ion X, the constant species at `constant`, and the rows typed.
    static void series(const char *X, float constant, const std::vector<Row> &rows)
    {
        for (int j = 0; j < speciesRows; ++j) {
            for (int text = KText::Number; text <= KText::M; ++text)
                Ktext[text][j][1].clear();
        }
        masterion[1] = X;
        constantspeciesvalue[1] = constant;
        int j = 0;
        for (const Row &row : rows) {
            Ktext[1][j][1] = "1";
            Ktext[2][j][1] = row.name;
            Ktext[3][j][1] = row.logK;
            Ktext[4][j][1] = row.n;
            Ktext[5][j][1] = row.m;
            ++j;
        }
        storeRows(1);
    }

    static double row(const SpeciesTableRows &rows, int i) { return rows[i].toDouble(); }
};

} // namespace

TEST_F(MasterIonSeries, ALevelIsTheConstantTimesTheHeldSpeciesToItsPower)
{
    // Silver held at [Ag+] = 1e-3 beside chloride: AgCl(aq), log beta1 3.28,
    // and AgCl2-, log beta2 5.25, each with one silver (m = 1); Na+ with m = 0.
    series("Cl-", 1e-3f, {{"AgCl", "3.28", "1", "1"}, {"AgCl2-", "5.25", "2", "1"}, {"Na+", "-2", "0", "0"}});
    EXPECT_NEAR(speciesLevel(0, 1), std::pow(10.0, 0.28), 1e-5);
    EXPECT_NEAR(speciesLevel(1, 1), std::pow(10.0, 2.25), 1e-3);
    EXPECT_NEAR(speciesLevel(2, 1), 0.01, 1e-9);

    // Two silvers (m = 2) at [Ag+] = 1e-3: 10^8 x 10^-6.
    series("Cl-", 1e-3f, {{"Ag2Cl+", "8", "1", "2"}});
    EXPECT_NEAR(speciesLevel(0, 1), 100, 1e-4);
}

TEST_F(MasterIonSeries, TheSolveFindsWhereTheChargesBalance)
{
    const struct {
        const char *what;
        const char *X;
        float constant;
        Row row;
        double pX;
    } cases[] = {
        // [Na+] = 0.01 is balanced by as much chloride.
        {"a cation at 0.01", "Cl-", 1, {"Na+", "-2", "0", "0"}, 2.000},
        // [Na+] = 10^2 x (1e-2)^2: the held species carries the level.
        {"a cation held at 1e-2, m = 2", "Cl-", 1e-2f, {"Na+", "2", "0", "2"}, 2.000},
        // [Y+] = 1e-8 / [X-] = [X-]: [X-] = 1e-4.
        {"a cation falling with X", "X-", 1, {"Y+", "-8", "-1", "0"}, 4.000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        series(c.X, c.constant, {c.row});
        const std::optional<float> pX = solvepX(1);
        ASSERT_TRUE(pX.has_value());
        EXPECT_NEAR(*pX, c.pX, 0.0011);
        EXPECT_FLOAT_EQ(maxx, 14);
    }
}

TEST_F(MasterIonSeries, ABalanceThatNeverReachesZeroHasNoAnswer)
{
    // [X+] + 1e-8 / [X+] is smallest at pX 4 and still 2e-4 there.
    series("X+", 1, {{"Y+", "-8", "-1", "0"}});
    EXPECT_FALSE(solvepX(1).has_value());
}

TEST_F(MasterIonSeries, TheTableListsEachSpeciesAtTheChosenpX)
{
    // At pCl 2 with [Ag+] = 1e-3: [AgCl] = 10^3.28 x 1e-3 x 1e-2 = 10^-1.72,
    // [AgCl2-] = 10^5.25 x 1e-3 x 1e-4 = 10^-1.75, then [Cl-] = 0.01.
    series("Cl-", 1e-3f, {{"AgCl", "3.28", "1", "1"}, {"AgCl2-", "5.25", "2", "1"}});
    cursor_pos = "2";
    EXPECT_EQ(speciesTableNames(1), QStringList({"AgCl", "AgCl2-", "Cl-"}));
    const SpeciesTableRows rows = speciesTableRows(speciesSolve, 1);
    EXPECT_NEAR(row(rows, 0), std::pow(10.0, -1.72), 1e-7);
    EXPECT_NEAR(row(rows, 1), std::pow(10.0, -1.75), 1e-7);
    EXPECT_NEAR(row(rows, 2), 0.01, 1e-9);
    EXPECT_TRUE(rows[3].isEmpty());

    // A solve's message is no chosen value: nothing is listed.
    cursor_pos = " No answer found.";
    EXPECT_TRUE(speciesTableRows(speciesSolve, 1)[0].isEmpty());
}

// The constant species counts in the balance by its own charge at its
// level, once: as itself where no row names it, or as the row that does.
// Chloride with Cd+2 held at 1e-3, [CdCl+] = 95.499 [Cl-][Cd+2], neutral
// CdCl2, [NO3-] = 0.002 and [Na+] = 0.01: [Na+] + 2[Cd+2] + [CdCl+] =
// [Cl-] + [NO3-] gives [Cl-] = 0.01 / (1 - 0.095499), pCl 1.956 (2.053
// were Cd+2 left out). The example, silver chloride with 0.01 M K+,
// balances at pCl 2.000 with or without a neutral species held.
TEST_F(MasterIonSeries, AChargedConstantSpeciesCountsOnceAndIsListed)
{
    // K typed plainly, "Log K" unticked.
    const std::vector<Row> cadmium{{"CdCl+", "95.499", "1", "1"}, {"CdCl2", "398.107", "2", "1"},
                                   {"NO3-", "0.002", "0", "0"}, {"Na+", "0.01", "0", "0"}};
    std::vector<Row> cadmiumAsARow = cadmium;
    cadmiumAsARow.push_back({"Cd+2", "1", "0", "1"});
    const std::vector<Row> example{{"Ag+", "1.8e-10", "-1", "0"}, {"AgCl(aq)", "4.0e-7", "0", "0"},
                                   {"AgCl2-", "4.0e-5", "1", "0"},  {"AgCl3-2", "4.0e-4", "2", "0"},
                                   {"AgCl4-3", "2.0e-4", "3", "0"}, {"K+", ".01", "0", "0"}};
    struct Case {
        const char *what;
        const char *constant;
        std::vector<Row> rows;
        double pX;
        QStringList names;
    };
    const Case cases[] = {
        {"Cd+2 held only", "Cd+2", cadmium, 1.956, {"CdCl+", "CdCl2", "NO3-", "Na+", "Cl-", "Cd+2"}},
        {"Cd+2 also a row", "Cd+2", cadmiumAsARow, 1.956, {"CdCl+", "CdCl2", "NO3-", "Na+", "Cd+2", "Cl-"}},
        {"the example", "", example, 2.000, {"Ag+", "AgCl(aq)", "AgCl2-", "AgCl3-2", "AgCl4-3", "K+", "Cl-"}},
        {"the example, CO2(g) held", "CO2(g)", example, 2.000,
         {"Ag+", "AgCl(aq)", "AgCl2-", "AgCl3-2", "AgCl4-3", "K+", "Cl-", "CO2(g)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Kslog[1] = 0;
        constantspeciesname[1] = c.constant;
        series("Cl-", 1e-3f, c.rows);
        const std::optional<float> pX = solvepX(1);
        ASSERT_TRUE(pX.has_value());
        EXPECT_NEAR(*pX, c.pX, 0.0011);
        cursor_pos = "2";
        EXPECT_EQ(speciesTableNames(1), c.names);
        const SpeciesTableRows rows = speciesTableRows(speciesSolve, 1);
        const qsizetype held = c.names.indexOf(QString(c.constant));
        if (held >= 0) {
            EXPECT_NEAR(row(rows, int(held)), 1e-3, 1e-10);
        }
        EXPECT_TRUE(rows[c.names.size()].isEmpty());
    }
}

// Every row in use, the master ion and a constant species of its own: the
// table's last row holds the constant species.
TEST_F(MasterIonSeries, TheConstantSpeciesFollowsTenRows)
{
    constantspeciesname[1] = "Cd+2";
    series("Cl-", 1e-3f, {{"A+", "-3", "0", "0"}, {"B+", "-3", "0", "0"}, {"C+", "-3", "0", "0"},
                          {"D+", "-3", "0", "0"}, {"E+", "-3", "0", "0"}, {"F+", "-3", "0", "0"},
                          {"G+", "-3", "0", "0"}, {"H+", "-3", "0", "0"}, {"I+", "-3", "0", "0"},
                          {"J+", "-3", "0", "0"}});
    cursor_pos = "2";
    const QStringList names = speciesTableNames(1);
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names[10], "Cl-");
    EXPECT_EQ(names[11], "Cd+2");
    const SpeciesTableRows rows = speciesTableRows(speciesSolve, 1);
    EXPECT_NEAR(row(rows, 10), 0.01, 1e-9);
    EXPECT_NEAR(row(rows, 11), 1e-3, 1e-10);
    // Ten cations at 1e-3 and Cd+2 at 1e-3 (charge 2): [Cl-] = 0.012.
    const std::optional<float> pX = solvepX(1);
    ASSERT_TRUE(pX.has_value());
    EXPECT_NEAR(*pX, -std::log10(0.012), 0.0011);
}
