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
#include <initializer_list>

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
    static void series(const char *X, float constant, std::initializer_list<Row> rows)
    {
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
