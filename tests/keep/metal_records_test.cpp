// The metal-ligand records: plots, pMetal titrations, and the ligand and
// delta solves, whose fractions are worked out by hand.
#include "keep_fixture.h"

#include "state/module1.h"

#include <cmath>

using namespace Module1;

namespace {

class MetalRecords : public KeepFixture {
protected:
    void SetUp() override
    {
        KeepFixture::SetUp();
        mytitle[1] = "Copper ammine";
        Kftext[0][1] = "copper ammonia";
        nK[1] = 2;
        Kflog[1] = 1;
        Kf[1][1] = 1e4;
        Kf[2][1] = 1e3;
        CM[1] = 0.01f;
        CL[1] = 0.02f;
        chargeM[1] = 2;
        chargeL[1] = 0;
        F0prime[1] = 1;
        aN[1] = 1;
        Kfbtext[0][1] = "second ligand";
        Kfbtext[1][1] = "0.5";
        Kfbtext[4][1] = "2";
        Kfbtext[6][1] = "1.5";
        Kfbtext[11][1] = "-1";
        ionicstrength[1] = 0.1f;
        // Coefficients some other series left: the records work out their own.
        f = {1, 0.78f, 0.37f, 0.11f, 0.02f, 0.003f};
    }
};


} // namespace

TEST_F(MetalRecords, PlotsListConstantsChargesAndTheSecondLigand)
{
    struct Row { int kind; int corrected; QString expected; };
    const QString constants = "Log Kf1 = 4\nLog Kf2 = 3\n";
    const QString other = "second ligand\nOther formation function = 1\nOther ligand, mol/L = 0.5\n"
                          "Other Log Kf1 = 2\nOther Log Kf3 = 1.5\n";
    const Row rows[] = {
        {11, 0, "Copper ammine\nMetal Ligand Distribution\ncopper ammonia\n" + constants + other + " \n"},
        {12, 1, "Copper ammine\nMetal Ligand Logarithmic Concentration Diagram\ncopper ammonia\n"
                "Total metal, mol/L = 0.01\n" + constants + "metal charge = 2\nligand charge = 0\n" +
                correctionsAtTenthMolar + other + "other ligand charge = -1\n \n"},
    };
    for (const Row &row : rows) {
        iDavies[1] = row.corrected;
        expectRecord(row.kind, row.expected);
    }
}

TEST_F(MetalRecords, TitrationsListTheBufferAndTheTitrantAcid)
{
    // EDTA into an ammonia buffer at pH 9.
    Kftext[0][1] = "EDTA";
    Kflog[1] = 0;
    nK[1] = 1;
    Kf[1][1] = 1e8;
    no = 2;
    Kfbtext[0][1] = "ammonia buffer";
    Kfbtext[1][1] = "0.1";
    Kfbtext[2][1] = "0.05";
    Kfbtext[3][1] = "9.25";
    Kfbtext[4][1] = "2.2";
    Kfbtext[6][1] = "";
    H[1] = 1e-9;
    F0prime[1] = 5.5;
    Katext[0][1] = "EDTA acid";
    Ka[1][1] = 1e-2f;
    Ka[3][1] = 1e-6f;
    aN[1] = 0.35f;
    const QString first = "Copper ammine\nMetal Ligand Titration, series 1\nEDTA\ninitial metal, mol/L = 0.01\n"
                          "ligand titrant, mol/L = 0.02\nTitrant\nKf1 = 1e+8\n \nBuffer pH\nammonia buffer\n"
                          "Buffer Log Ka = 9.25\nBuffer base form, mol/L = 0.1\nBuffer acid form, mol/L = 0.05\n"
                          "Buffer -log[H+] = 9\n \nBuffer complexation\nammonia buffer\nBuffer Log Kf1 = 2.2\n"
                          "Buffer formation function = 5.5\n \nTitrant acid dissociation\nEDTA acid\n"
                          "Titrant Log Ka1 = -2\nTitrant Log Ka3 = -6\nFraction full deprotonated = 0.35\n\n";
    const std::optional<QString> written = keep(13);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->startsWith(first)) << written->toStdString();
    EXPECT_TRUE(written->contains("\nMetal Ligand Titration, series 2\n"));
    EXPECT_TRUE(written->endsWith("Buffer -log[H+] = 0\n \nBuffer complexation\n\nBuffer formation function = 1\n \n"
                                   "Titrant acid dissociation\n\nFraction full deprotonated = 1\n\n"));
}

TEST_F(MetalRecords, DeltaSolveWorksTheFractionsOutAtTheFreeLigand)
{
    // Kf1 = 1e3 at [L] = 1e-3: [ML] = [M], so both fractions are 0.5, one
    // ligand per two metals; 0.01 M metal gives 0.005 M of each, and the
    // ligand totals 0.005 bound plus 0.001 free.
    itype = 17;
    name[1] = "one complex";
    nK[1] = 1;
    Kf[1][1] = 1e3;
    L[1] = 1e-3f;
    cursor_pos = "3";
    iDavies[1] = 0;
    expectRecord(17, "Copper ammine\nSolve delta\none complex\nLog Kf1 = 3\nCM = 0.01\npL = 3\naN = 1\n"
                     "F0prime = 1\n\nChosen pL = 3\n"
                     "d0 0.5    ML0 0.005\n"
                     "d1 0.5    ML1 0.005\n"
                     "Formation function = 2\nLigands gained = 0.5\nTotal L = 0.006\nUncomplexed L = 0.001\n"
                     "[L] = 0.001\n \n");
}

TEST_F(MetalRecords, DeltaSolveListsNothingWhereTheTableListsNothing)
{
    // A chosen pL that is no number, or one beyond the range of numbers, is
    // neither marked nor listed; pL 400 gives [L] = 1e-400, 0 in the
    // fractions' single precision: the table lists nothing at it, and the
    // record no chosen pL. The series' own [L] (pL 3) is not the chosen one
    // then, and no fraction is written at it.
    struct Case { const char *chosen; const char *results; };
    const Case cases[] = {{"", "\nF0prime = 1\n\n \n"},
                          {"abc", "\nF0prime = 1\n\n \n"},
                          {"1e999", "\nF0prime = 1\n\n \n"},
                          {"400", "\nF0prime = 1\n\n \n"}};
    itype = 17;
    nK[1] = 1;
    Kf[1][1] = 1e3;
    L[1] = 1e-3f;
    iDavies[1] = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        cursor_pos = c.chosen;
        const std::optional<QString> written = keep(17);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->endsWith(c.results)) << written->toStdString();
    }
}

TEST_F(MetalRecords, LigandSolveListsTheTotalLigandItSolvedFor)
{
    // Copper and ammonia, 0.1 mol/L of each: the solve found pL 3.709 from
    // the total ligand. The series' own [L] (pL 3) took no part in it.
    nK[1] = 4;
    const double logK[] = {3.99, 3.34, 2.73, 1.97};
    for (int i = 1; i <= 4; ++i)
        Kf[i][1] = std::pow(10.0, logK[i - 1]);
    CM[1] = 0.1f;
    CL[1] = 0.1f;
    L[1] = 1e-3f;
    iDavies[1] = 0;
    cursor_pos = "3.709";
    for (const int kind : {15, 16}) {
        SCOPED_TRACE(kind);
        itype = kind;
        const std::optional<QString> written = keep(kind);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->contains("\nLog Kf4 = 1.97\nCM = 0.1\nCL = 0.1\naN = 1\nF0prime = 1\n\n"
                                      "Chosen pL = 3.709\n"))
            << written->toStdString();
        EXPECT_FALSE(written->contains("\npL = ")) << written->toStdString();
    }
}

TEST_F(MetalRecords, LigandSolveWithNoFullyDeprotonatedLigandSaysSo)
{
    // With no ligand fully deprotonated the solve finds nothing, and the
    // record lists nothing at a made-up point; a pL chosen in the fraction
    // table still has fractions, but no ligand totals.
    itype = 15;
    nK[1] = 1;
    Kf[1][1] = 1e3;
    L[1] = 1e-3f;
    aN[1] = 0;
    struct Case { const char *chosen; QString results; };
    const Case cases[] = {
        {" No answer was found in plot range. Please check entered values.",
         "\nF0prime = 1\n\nChosen pL = No answer found.\n \n"},
        {"3", "\nChosen pL = 3\nd0 0.5    ML0 0.005\nd1 0.5    ML1 0.005\nFormation function = 2\n"
              "Ligands gained = 0.5\n"
              "Total L = not defined, no ligand is fully deprotonated (aN = 0)\n"
              "Uncomplexed L = not defined, no ligand is fully deprotonated (aN = 0)\n[L] = 0.001\n \n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        cursor_pos = c.chosen;
        const std::optional<QString> written = keep(15);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->endsWith(c.results)) << written->toStdString();
        EXPECT_FALSE(written->contains("inf"));
        EXPECT_FALSE(written->contains("nan", Qt::CaseInsensitive));
    }
}
