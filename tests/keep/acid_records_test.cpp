// The acid-base records: plots, titrations, the hydrogen-ion solve and the
// alpha-fraction solve, whose fractions are worked out by hand.
#include "keep_fixture.h"

#include "state/module1.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

using namespace Module1;

namespace {

class AcidRecords : public KeepFixture {
protected:
    void SetUp() override
    {
        KeepFixture::SetUp();
        mytitle[0] = "Weak acids";
        // Acetic acid, typed as log K.
        Katext[0][1] = "acetic acid";
        Kalog[1] = 1;
        nK[1] = 1;
        Ka[1][1] = 1e-5f;
        Kw[1] = 1e-14;
        C[1] = 0.1f;
        B[1] = 0.1f;
        // Oxalic acid, typed as K, with activity corrections.
        Katext[0][2] = "oxalic acid";
        Kalog[2] = 0;
        nK[2] = 2;
        Ka[1][2] = 0.056f;
        Ka[2][2] = 1.5e-4f;
        Kw[2] = 1e-14;
        C[2] = 0.05f;
        B[2] = 0.2f;
        chargeH[2] = 0;
        counter[2] = 1;
        ab[2] = -1;
        iDavies[2] = 1;
        ionicstrength[2] = 0.1f;
        // Coefficients some other series left: the records work out their own.
        f = {1, 0.78f, 0.37f, 0.11f, 0.02f, 0.003f};
    }
};

const QString acetic = "acetic acid\nLog Ka1 = -5\nLog Kw = -14\n";
const QString oxalic = "oxalic acid\nKa1 = 0.056\nKa2 = 0.00015\nKw = 1e-14\n";

} // namespace

TEST_F(AcidRecords, PlotsListEachSeriesUnderItsHeading)
{
    struct Row { int kind; QString expected; };
    const Row rows[] = {
        {1, "Weak acids\nAcid Base Distribution, series 1\n" + acetic + " \n" +
                "Acid Base Distribution, series 2\n" + oxalic + correctionsAtTenthMolar + " \n"},
        {2, "Weak acids\nAcid Base Logarithmic Concentration Diagram, series 1\n" + acetic +
                "Total acid, mol/L = 0.1\n \nAcid Base Logarithmic Concentration Diagram, series 2\n" + oxalic +
                "Total acid, mol/L = 0.05\n" + correctionsAtTenthMolar + " \n"},
    };
    no = 2;
    for (const Row &row : rows) {
        itype = row.kind;
        expectRecord(row.kind, row.expected);
    }
}

TEST_F(AcidRecords, TitrationsNameTheTitrantAndTheVolume)
{
    no = 2;
    imL = 1;
    mL[1] = 25;
    mL[2] = 10.5f;
    const QString expected = "Weak acids\nAcid Base Titration, series 1\nacetic acid\n"
                             "Initial analyte, mol/L = 0.1\nTitrant, mol/L = 0.1\nTitrate with strong base\n"
                             "Log Ka1 = -5\nLog Kw = -14\nFully protonated charge = 0\nSpectator ion charge = 0\n"
                             "Initial volume, mL = 25\n \n"
                             "Acid Base Titration, series 2\noxalic acid\n"
                             "Initial analyte, mol/L = 0.05\nTitrant, mol/L = 0.2\nTitrate with strong acid\n"
                             "Ka1 = 0.056\nKa2 = 0.00015\nKw = 1e-14\nFully protonated charge = 0\n"
                             "Spectator ion charge = 1\nInitial volume, mL = 10.5\n" +
                             correctionsAtTenthMolar + " \n";
    // The stacked titration (9) draws its own concentrations; see the stacked records.
    for (int kind : {3, 4, 10})
        expectRecord(kind, expected);
}

TEST_F(AcidRecords, HydrogenIonSolveEndsWithTheFoundPH)
{
    // 0.1 M acid of Ka 1e-5: x^2 / (0.1 - x) = 1e-5 gives [H+] = 9.95e-4, pH 3.002.
    itype = 5;
    cursor_pos = "3.00217";
    expectRecord(5, "Weak acids\nSolve pH\nAcid \n" + acetic +
                        "CA = 0.1\nFully protonated charge = 0\nSpectator ion charge = 0\n \nFound pH = 3.002\n");
}

TEST_F(AcidRecords, AHydrogenIonSolveThatFoundNothingSaysSo)
{
    struct Row { const char *what; int corrected; QString expectedEnd; };
    const Row rows[] = {
        {"plain", 0, "Acid, series  2\n" + oxalic +
                          "CA = 0.05\nFully protonated charge = 0\nSpectator ion charge = 1\n \n"
                          "Found pH = No answer found.\n"},
        {"corrected", 1,
         "Spectator ion charge = 1\n \n" + correctionsAtTenthMolar + "Found -log[H+] = No answer found.\n"},
    };
    itype = 6;
    no = 2;
    cursor_pos = " No answer found.";
    for (const Row &row : rows) {
        iDavies[2] = row.corrected;
        const std::optional<QString> written = keep(6);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->endsWith(row.expectedEnd)) << row.what << ":\n" << written->toStdString();
    }
}

TEST_F(AcidRecords, AHydrogenIonSolveOfATotalBelowZeroFindsNoPH)
{
    // The window refuses such a total and marks nothing; a pH left from
    // before is no answer for it.
    itype = 6;
    no = 2;
    iDavies[2] = 0;
    C[2] = -0.05f;
    cursor_pos = "5.273";
    const std::optional<QString> written = keep(6);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->endsWith("CA = -0.05\nFully protonated charge = 0\nSpectator ion charge = 1\n \n"))
        << written->toStdString();
}

TEST_F(AcidRecords, AlphaSolveWorksTheFractionsOutAtTheChosenPH)
{
    // Glycine-like H2A+ with Ka1 = 1e-2 and Ka2 = 1e-10 at pH 2: [H2A+] and
    // [HA] are equal, [A-] = Ka1 Ka2 / [H+]^2 = 1e-8 of them, so the fractions
    // are 0.5, 0.5 and 5e-9, the charge per acid +0.5 (-0.5 protons lost).
    itype = 7;
    name[0] = "glycine";
    nK[1] = 2;
    Ka[1][1] = 1e-2f;
    Ka[2][1] = 1e-10f;
    chargeH[1] = 1;
    H[1] = 1e-7; // no fraction table has taken the chosen pH yet
    cursor_pos = "2";
    no = 2; // only series 1 is described
    expectRecord(7, "Weak acids\nSolve alpha\nglycine\nLog Ka1 = -2\nLog Ka2 = -10\nLog Kw = -14\nCA = 0.1\n"
                    "Fully protonated charge = 1\nChosen pH = 2.000\n \n"
                    "a0 = 0.5    [H2A+] = 0.05\n"
                    "a1 = 0.5    [HA] = 0.05\n"
                    "a2 = 5e-9    [A-] = 5e-10\n"
                    "Dissociation function = 2\nProtons lost = -0.5\n \n");
}

TEST_F(AcidRecords, AlphaSolveListsNothingAtAChosenPHThatIsNoNumber)
{
    // The plot marks no pH and the fraction table lists no row for such a
    // text, nor for a number beyond the range of numbers, nor for a pH whose
    // [H+] is 0 or beyond the numbers (10^-1e308, 10^1e308), so the record
    // ends with the acid's inputs: no chosen pH, no fraction.
    struct Row { const char *chosen; int corrected; const char *expectedEnd; };
    const char *plain = "\nCA = 0\\.1\nFully protonated charge = 1\n \n$";
    const char *corrected = "\nCA = 0\\.1\nFully protonated charge = 1\nChosen ionic strength = 0\\.1\n"
                            "(f\\d = [^\n]*\n){5} \n$";
    const Row rows[] = {{"", 0, plain},     {"abc", 0, plain}, {"1e999", 0, plain},      {"1e308", 0, plain},
                        {"", 1, corrected}, {"-", 1, corrected}, {"-1e999", 1, corrected}, {"-1e308", 1, corrected}};
    itype = 7;
    nK[1] = 1;
    Ka[1][1] = 1e-2f;
    chargeH[1] = 1;
    ionicstrength[1] = 0.1f;
    no = 1;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.chosen);
        iDavies[1] = row.corrected;
        cursor_pos = row.chosen;
        const std::optional<QString> record = keep(7);
        ASSERT_TRUE(record);
        EXPECT_TRUE(QRegularExpression(row.expectedEnd).match(*record).hasMatch()) << record->toStdString();
    }
}

TEST_F(AcidRecords, NumbersThatAreNotFiniteAreWrittenAsNotDefined)
{
    // No store holds such a number any more; the record still never echoes one.
    C[1] = std::numeric_limits<float>::infinity();
    Ka[1][1] = std::numeric_limits<float>::quiet_NaN();
    Kalog[1] = 0;
    no = 1;
    const std::optional<QString> record = keep(2);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->contains("Ka1 = not defined\n")) << record->toStdString();
    EXPECT_TRUE(record->contains("Total acid, mol/L = not defined\n")) << record->toStdString();
}
