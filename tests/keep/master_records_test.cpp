// The master-ion records: plots, precipitation titrations, the master-ion
// solve and the species solve, whose concentrations are worked out by hand.
#include "keep_fixture.h"

#include "state/module1.h"

using namespace Module1;

namespace {

class MasterRecords : public KeepFixture {
protected:
    void SetUp() override
    {
        KeepFixture::SetUp();
        mytitle[2] = "Silver chloride";
        name[2] = "silver";
        for (int s = 1; s <= 2; ++s) {
            masterion[s] = "Cl-";
            Ktext[0][0][s] = "silver chloride";
            nK[s] = 1;
            Kslog[s] = 1;
            row(0, s, "1", "AgCl", "-3", "1", 1e-3f, 1);
            row(1, s, "2", "AgCl2-", "2", "2", 100, 2);
        }
    }

    static void row(int j, int s, const char *number, const char *species, const char *logK, const char *n,
                    float K, float exponent)
    {
        Ktext[1][j][s] = number;
        Ktext[2][j][s] = species;
        Ktext[3][j][s] = logK;
        Ktext[4][j][s] = n;
        Ks[1][j][s] = K;
        Ks[2][j][s] = exponent;
    }
};

} // namespace

TEST_F(MasterRecords, PlotsWriteTheEquationsAsTyped)
{
    constantspeciesname[1] = "Ag+";
    constantspeciesvalue[1] = 1e-8f;
    Ktext[5][0][1] = "1";
    Ktext[5][1][1] = "1";
    expectRecord(21, "Silver chloride\nDistribution diagram vs pCl\nsilver chloride\n[Ag+] = 1e-8\n"
                     "number in distribution: 1\n[AgCl] = 10^-3 x [Cl-]^1 x [Ag+]^1\n"
                     "number in distribution: 2\n[AgCl2-] = 10^2 x [Cl-]^2 x [Ag+]^1\n\n");
}

// A row takes part only with a K typed: a row left blank between two, or
// every row of a cleared series, writes no "[] = 10^ x [Cl-]^" line.
TEST_F(MasterRecords, PlotsWriteOnlyTheRowsInUse)
{
    struct Case {
        const char *what;
        void (*fill)();
        const char *species;
    };
    const Case cases[] = {
        {"a blank row between two", [] {
             nK[1] = 2;
             row(2, 1, "3", "AgCl3-2", "1", "3", 10, 3);
             row(1, 1, "", "", "", "", 0, 0);
         },
         "[AgCl] = 10^-3 x [Cl-]^1\n[AgCl3-2] = 10^1 x [Cl-]^3\n"},
        {"a cleared series", [] {
             nK[1] = 0;
             for (int j = 0; j <= 1; ++j)
                 row(j, 1, "", "", "", "", 0, 0);
         },
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.fill();
        expectRecord(22, QStringLiteral("Silver chloride\nLogarithmic concentration vs pCl\nsilver chloride\n") +
                             c.species + QStringLiteral("\n"));
    }
}

TEST_F(MasterRecords, HeadingsNameTheMasterIonByTheSeriesCorrections)
{
    no = 2;
    iDavies[2] = 1;
    Kslog[2] = 0;
    masterion[1] = "";
    expectRecord(22, "Silver chloride\nLogarithmic concentration vs pX, series 1\nsilver chloride\n"
                     "[AgCl] = 10^-3 x []^1\n[AgCl2-] = 10^2 x []^2\n\n"
                     "Logarithmic concentration vs -log[Cl], series 2\nsilver chloride\n"
                     "[AgCl] = -3 x [Cl-]^1\n[AgCl2-] = 2 x [Cl-]^2\n\n");
}

// The heading follows the type's row, and the numbers in the distribution
// the record that row names, not the code.
TEST_F(MasterRecords, PlotsWriteTheRecordTheirRowNames)
{
    using PlotTypes::Table::Kept;
    Ktext[5][0][1] = "1";
    Ktext[5][1][1] = "2";
    int plots = 0;
    for (const PlotTypes::Table::Row &row : PlotTypes::Table::rows) {
        if (row.kept != Kept::MasterDistribution && row.kept != Kept::MasterLogConc)
            continue;
        ++plots;
        const bool distribution = row.kept == Kept::MasterDistribution;
        const std::optional<QString> written = keep(row.code);
        ASSERT_TRUE(written) << "type " << row.code;
        EXPECT_TRUE(written->contains("\n" + QLatin1String(row.heading) + " pCl\n")) << "type " << row.code;
        EXPECT_EQ(written->contains("number in distribution: 2\n[AgCl2-]"), distribution) << "type " << row.code;
    }
    EXPECT_GE(plots, 2);
}

TEST_F(MasterRecords, PrecipitationTitrationListsEachSeriesAndTheCurves)
{
    Kstext[0][1] = "silver nitrate";
    Kstext[4][1] = "-9.74";
    C[1] = 0.05f;
    B[1] = 0.1f;
    imL = 1;
    mL[1] = 25;
    ititrant = 1;
    expectRecord(23, "\nPrecipitation Titration\nsilver nitrate\nLog Ks =  -9.74\nAnalyte, mol/L = 0.05\n"
                     "Titrant, mol/L = 0.1\nInitital volume, mL = 25\n \nplot analyte\nplot titrant\n \n");
}

TEST_F(MasterRecords, StackedPrecipitationTitrationGivesTheRangeItDraws)
{
    // The stacked plot titrates analyte and titrant alike from 1 mol/L down
    // by half a decade a copy, fifteen copies to 10^-7 mol/L; the fields of
    // the concentrations are hidden and hold nothing.
    itype = 24;
    Kstext[0][1] = "silver iodide";
    Kstext[4][1] = "-16.08";
    Ks[1][1][1] = 8.3e-17f;
    C[1] = 0;
    B[1] = 0;
    paint();
    expectRecord(24, "\nPrecipitation Titration\nsilver iodide\nLog Ks =  -16.08\n"
                     "Analyte and titrant, mol/L = 1 to 1e-7\n \nplot analyte\n \n");
}

TEST_F(MasterRecords, MasterIonSolveGivesTheFoundPXOrSaysItFoundNone)
{
    const QString equations = "Silver chloride\nSolve master ion, Cl-\nsilver\n[AgCl] = 10^-3 x [Cl-]^1\n"
                              "[AgCl2-] = 10^2 x [Cl-]^2\n";
    struct Row { QString cursor; QString result; };
    const Row rows[] = {{"4.8704", "Found pCl = 4.870\n\n"}, {" No answer found.", "Found pCl = No answer found.\n\n"}};
    for (const Row &row : rows) {
        cursor_pos = row.cursor;
        expectRecord(25, equations + row.result);
    }
}

TEST_F(MasterRecords, SpeciesSolveWorksTheTableOutAtTheChosenPX)
{
    // At pCl 2: [AgCl] = 1e-3 x 1e-2 = 1e-5 and [AgCl2-] = 1e2 x (1e-2)^2 = 0.01.
    itype = 27;
    cursor_pos = "2";
    expectRecord(27, "Silver chloride\nSolve species concentrations\nsilver\n[AgCl] = 10^-3 x [Cl-]^1\n"
                     "[AgCl2-] = 10^2 x [Cl-]^2\n\nChosen pCl = 2\n[AgCl] = 1e-5\n[AgCl2-] = 0.01\n"
                     "[Cl-] = 0.01\n");
}

TEST_F(MasterRecords, SpeciesSolveListsTheRowsThatTakePartAtANumberOnly)
{
    // AgCl emptied (its K text and numbers gone, its name kept): at pCl 2
    // only [AgCl2-] = 1e2 x (1e-2)^2 and [Cl-]. A chosen value that is no
    // number (a solve's message among them), or one beyond the range of
    // numbers, is neither marked nor listed, so the record has no chosen
    // line and no species, as the other solves'.
    itype = 27;
    struct Case { const char *chosen; bool emptied; QString results; };
    const Case cases[] = {
        {"2", true, "\nChosen pCl = 2\n[AgCl2-] = 0.01\n[Cl-] = 0.01\n"},
        {" No answer found.", false, "[AgCl2-] = 10^2 x [Cl-]^2\n\n"},
        {"abc", false, "[AgCl2-] = 10^2 x [Cl-]^2\n\n"},
        {"1e999", false, "[AgCl2-] = 10^2 x [Cl-]^2\n\n"},
        {"", false, "[AgCl2-] = 10^2 x [Cl-]^2\n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        cursor_pos = c.chosen;
        if (c.emptied) {
            Ktext[3][0][1].clear();
            for (int r = 0; r < 4; ++r)
                Ks[r][0][1] = 0;
        } else {
            row(0, 1, "1", "AgCl", "-3", "1", 1e-3f, 1);
        }
        const std::optional<QString> written = keep(27);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->endsWith(c.results)) << written->toStdString();
    }
}

TEST_F(MasterRecords, SpeciesSolveWithActivityCorrectionsNamesTheLogCaption)
{
    itype = 28;
    cursor_pos = "2";
    iDavies[1] = 1;
    const std::optional<QString> written = keep(28);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("\nChosen -log[Cl] = 2\n")) << written->toStdString();
}
