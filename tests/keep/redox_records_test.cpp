// The redox records: plots and the Frost diagram, the redox-fraction solve
// against Nernst fractions worked out by hand, and the redox titrations.
#include "keep_fixture.h"

#include "state/module1.h"

#include <cmath>

using namespace Module1;

namespace {

// Each test fills the Module1 arrays by hand, has keep write a record, and compares the text with
// lines or fractions worked out in the test. SetUp types one iron couple into column 1, and a test
// overwrites just the entries it needs to differ. Typed text (EEtext, ERtext) and the numbers held
// (EE, ER) are filled separately, so they must be set to agree unless a test is about their
// disagreeing. Text is compared exactly where it is fixed; computed fractions are read back
// through valueOf and compared within a tolerance.
class RedoxRecords : public KeepFixture {
protected:
    void SetUp() override
    {
        KeepFixture::SetUp();
        mytitle[3] = "Iron";
        name[3] = "iron";
        EEtext[0][0][1] = "iron";
        species(1, "Fe+2");
        species(2, "Fe+3");
        halfReaction(1, "1", "0", "0.77", "0");
        nK[1] = 1;
        EE[0][1][1] = 0.77f;
        EE[1][1][1] = 1;
        pH[1] = 0;
        C[1] = 0.01f;
    }

    // The same formula goes to two places with different bases: row j of the text table counts
    // from 1, speciesname from 0. Species 1 is the lowest oxidation state.
    static void species(int j, const QString &formula)
    {
        EEtext[1][j][1] = formula;
        speciesname[j - 1][1] = formula;
    }

    // Fills the typed text alone. The numbers in EE stay as they were, so a caller adding a
    // half-reaction must set those too.
    static void halfReaction(int k, const QString &electrons, const QString &protons, const QString &E,
                             const QString &water)
    {
        EEtext[2][k][1] = electrons;
        EEtext[3][k][1] = protons;
        EEtext[4][k][1] = E;
        EEtext[5][k][1] = water;
    }

    // The number after "name = " in a record.
    static double valueOf(const QString &record, const QString &name)
    {
        // The leading newline ties the name to the start of a line. An equation also contains "=
        // Fe+2", and without the anchor other text in the record could be taken for the value.
        const qsizetype at = record.indexOf(QLatin1Char('\n') + name + QStringLiteral(" = "));
        // NAN fails every EXPECT_NEAR, so a missing line cannot pass as a fraction of zero.
        if (at < 0)
            return NAN;
        // Skips the newline and the three characters of " = ". For "\nFe+2 = 0.5" found at 0, the
        // number starts at 0 + 4 + 4 = 8.
        const qsizetype from = at + name.size() + 4;
        return record.mid(from, record.indexOf(QLatin1Char('\n'), from) - from).toDouble();
    }
};

const QString ironSeries = "iron\nLowest to highest oxidation state\nFe+2\nFe+3\n"
                           "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77\n";

} // namespace

TEST_F(RedoxRecords, PlotsListSpeciesAndHalfReactions)
{
    struct Row { int kind; QString expected; };
    // The series block is the same for all three kinds and the tail differs: 31 gives the pH, 32
    // adds the concentration, and 35 has no blank line before the pH and names the element's
    // species instead.
    const Row rows[] = {
        {31, "Iron\nRedox distribution\n" + ironSeries + " \npH  = 0\n \n"},
        {32, "Iron\nRedox Logarithmic Concentration Diagram\n" + ironSeries + " \npH  = 0\nConcentration  = 0.01\n \n"},
        {35, "Iron\nFrost Oxidation State Diagram\n" + ironSeries + "pH  = 0\nElement is species 1\n \n"},
    };
    for (const Row &row : rows)
        expectRecord(row.kind, row.expected);
}

// A count or E° the window refused is written as the series holds it, as
// the plot draws it; one that reads as the number held keeps its typed form.
TEST_F(RedoxRecords, CountsAreWrittenAsTheSeriesHoldsThem)
{
    struct Row {
        const char *electrons, *protons, *E, *written;
    };
    // An empty proton field stays empty, since it agrees with the 0 held, while an empty electron
    // field is replaced by the 1 held. "1.0" and "0.770" equal the held numbers and keep their
    // typed digits; 25, -25 and 1e999 fall back to 0.77.
    const Row rows[] = {
        {"-2147483648", "0", "0.77", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"-2", "", "0.77", "Fe+3 + 1 e- +  H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"-1e-30", "1e30", "0.77", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"", "-51", "0.77", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"1.0", "0.", "0.770", "Fe+3 + 1.0 e- + 0. H+ = Fe+2 + 0 H2O, Eo = 0.770"},
        {"1", "0", "25", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"1", "0", "-25", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
        {"1", "0", "1e999", "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77"},
    };
    for (const int kind : {31, 32, 35}) {
        for (const Row &row : rows) {
            // Only the text changes from row to row. EE keeps the 1 electron and 0.77 V of SetUp,
            // which is the state after an entry has been refused.
            halfReaction(1, row.electrons, row.protons, row.E, "0");
            const std::optional<QString> written = keep(kind);
            ASSERT_TRUE(written);
            EXPECT_TRUE(written->contains("\n" + QString(row.written) + "\n"))
                << kind << ": " << row.electrons << " " << row.protons << " " << row.E << ": "
                << written->toStdString();
        }
    }
}

TEST_F(RedoxRecords, AllNineSpeciesAndEightHalfReactionsAreWritten)
{
    const char *nitrogen[] = {"NH4+", "N2H5+", "NH3OH+", "N2(g)", "N2O", "NO", "HNO2", "N2O4", "HNO3"};
    for (int j = 1; j <= 9; ++j)
        species(j, nitrogen[j - 1]);
    for (int k = 1; k <= 8; ++k) {
        halfReaction(k, "1", "1", "0.5", "0");
        EE[0][k][1] = 0.5f;
        EE[1][k][1] = 1;
        EE[2][k][1] = 1;
    }
    // The count is 7 although eight half-reactions are filled in, and the checks below still
    // expect all eight to be written.
    nK[1] = 7;
    const std::optional<QString> written = keep(31);
    ASSERT_TRUE(written);
    // Running from the last species into the first equation shows that the list ends at the ninth
    // species and that the equations start with the lowest couple.
    EXPECT_TRUE(written->contains("\nN2O4\nHNO3\nN2H5+ + 1 e- + 1 H+ = NH4+ + 0 H2O, Eo = 0.5\n"))
        << written->toStdString();
    EXPECT_TRUE(written->contains("\nHNO3 + 1 e- + 1 H+ = N2O4 + 0 H2O, Eo = 0.5\n \n"));
    EXPECT_EQ(written->count(" e- + "), 8);
}

TEST_F(RedoxRecords, RedoxFractionsAtTheStandardPotentialAreEven)
{
    itype = 37;
    cursor_pos = "0.77";
    // At E = E° the exponent is 0, so [Fe+3]/[Fe+2] = 10^0 = 1 and each fraction is 1/(1 + 1) =
    // 0.5, exact enough to compare as text.
    expectRecord(37, "Iron\nSolve redox fractions\niron\nE = 0.77\npH = 0\nFe+2 = 0.5\nFe+3 = 0.5\n");
}

TEST_F(RedoxRecords, RedoxFractionsAtAChosenEThatIsNoNumberListNothing)
{
    // As in the alpha and delta records: a chosen value that is no number,
    // or one beyond the range of numbers, is neither marked nor listed, so
    // it has no line, nor any species.
    itype = 37;
    for (const char *chosen : {"", "abc", "1e999"}) {
        SCOPED_TRACE(chosen);
        cursor_pos = chosen;
        expectRecord(37, "Iron\nSolve redox fractions\niron\npH = 0\n");
    }
}

TEST_F(RedoxRecords, RedoxFractionsFollowTheNernstEquation)
{
    // One 0.05916 V step above E°: [Fe+3]/[Fe+2] = 10, fractions 1/11 and 10/11.
    itype = 38;
    cursor_pos = "0.82916";
    const std::optional<QString> written = keep(38);
    ASSERT_TRUE(written);
    EXPECT_NEAR(valueOf(*written, "Fe+2"), 1.0 / 11, 1e-6) << written->toStdString();
    EXPECT_NEAR(valueOf(*written, "Fe+3"), 10.0 / 11, 1e-6);
}

TEST_F(RedoxRecords, ASolidLowestSpeciesIsWrittenAsSolid)
{
    itype = 37;
    cursor_pos = "0.5";
    species(1, "Fe(s)");
    species(2, "Fe+2");
    species(3, "Fe+3");
    // Half-reaction 1, left from SetUp, now joins Fe(s) and Fe+2, so the Fe+3/Fe+2 couple has to
    // be entered again as number 2, in text here and in EE below.
    halfReaction(2, "1", "0", "0.77", "0");
    nK[1] = 2;
    iMs[1] = 1;
    EE[0][2][1] = 0.77f;
    EE[1][2][1] = 1;
    // E 0.27 V below E° of Fe+3/Fe+2: practically all Fe+2.
    const std::optional<QString> written = keep(37);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("\nFe(s) = solid\n")) << written->toStdString();
    // The ratio [Fe+3]/[Fe+2] is 10^(-0.27/0.05916), about 2.7e-5, so Fe+2 comes to about 0.99997.
    // The solid takes no share in the sum.
    EXPECT_NEAR(valueOf(*written, "Fe+2"), 1 / (1 + std::pow(10.0, -0.27 / 0.05916)), 1e-6);
}

TEST_F(RedoxRecords, TitrationsWriteBothChainsTheSameForEveryKind)
{
    mytitle[5] = "Iron by cerium";
    ERtext[0][0][1] = "iron by cerium";
    ERtext[1][1][1] = "Fe+2";
    ERtext[1][2][1] = "Fe+3";
    // The oxidant's species start at row 5 with the highest state first, whereas the reductant's
    // start at row 1 with the lowest first.
    ERtext[1][5][1] = "Ce+4";
    ERtext[1][6][1] = "Ce+3";
    const QString row1[] = {"1", "0", "0.77", "0"};
    const QString row4[] = {"1", "0", "1.7", "0"};
    // Fields 2 to 5 are electrons, protons, E° and water, as in halfReaction; row 1 is the
    // reductant's couple and row 4 the oxidant's.
    for (int field = 2; field <= 5; ++field) {
        ERtext[field][1][1] = row1[field - 2];
        ERtext[field][4][1] = row4[field - 2];
    }
    ER[0][1][1] = 0.77f;
    ER[0][4][1] = 1.7f;
    ER[1][1][1] = 1;
    ER[1][4][1] = 1;
    nK[1] = 1;
    nK2[1] = 1;
    C[1] = 0.1f;
    B[1] = 0.1f;
    ref[1] = 0.241f;
    const QString expected = "Iron by cerium\nRedox titration\niron by cerium\nReductant (gets oxidized)\nFe+2\nFe+3\n"
                             "Concentration  = 0.1\nFe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.77\n \n"
                             "Oxidant (gets reduced)\nCe+4\nCe+3\nConcentration  = 0.1\n"
                             "Ce+4 + 1 e- + 0 H+ = Ce+3 + 0 H2O, Eo = 1.7\n \npH  = 0\n"
                             "reference voltage  = 0.241\n \n \n";
    // The stacked titration (40) draws its own pH; see the stacked records.
    for (int kind : {33, 34})
        expectRecord(kind, expected);
}

TEST_F(RedoxRecords, AnOxidantOfFourSpeciesClimbsItsChainFromTheLowestCouple)
{
    const char *oxidant[] = {"MnO4-", "MnO4-2", "MnO2(s)", "Mn+2"};
    for (int i = 0; i < 4; ++i)
        ERtext[1][5 + i][1] = oxidant[i];
    // Each E° equals its row number, so the record shows which row an equation came from. Row r
    // has species row 11 - r on its left and 12 - r on its right: row 4 joins MnO2(s), row 7, to
    // Mn+2, row 8.
    for (int row = 4; row <= 6; ++row) {
        ERtext[4][row][1] = QString::number(row);
        ER[0][row][1] = float(row);
    }
    nK2[1] = 3;
    const std::optional<QString> written = keep(33);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("\nMnO2(s) +  e- +  H+ = Mn+2 +  H2O, Eo = 4\n"
                                  "MnO4-2 +  e- +  H+ = MnO2(s) +  H2O, Eo = 5\n"
                                  "MnO4- +  e- +  H+ = MnO4-2 +  H2O, Eo = 6\n \n"))
        << written->toStdString();
}
