// The records of cyclic voltammetry, the E vs pH diagram, the activity
// corrections and the base saturation.
#include "keep_fixture.h"

#include "numerics/activity.h"
#include "state/module1.h"

#include <cmath>

using namespace Module1;

namespace {

// Adds nothing to KeepFixture: each test fills the Module1 fields it needs itself.
class DiagramRecords : public KeepFixture {};

// The first vanadium voltammetry example, as the parameter window stores it.
void storeVanadium(int s)
{
    // In the order of the window's fields, 1 to 15, which is not the order of the record: the
    // electrode area 0.0314 is field 6 but is written after the scan direction, and the scan rate
    // 0.1 is field 12.
    const char *fields[] = {".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1",
                            "0",    "1", "0",     "0.1", "-0.7", "1",    "-1"};
    for (int j = 1; j <= 15; ++j)
        cyclic[j][s] = fields[j - 1];
    // Places 0 and 16, the title and the scan direction, hold words and stand outside the numbered
    // fields.
    cyclic[0][s] = "V+2 as bulk solution, rising";
    cyclic[16][s] = "rising";
}

// The values stand exactly as typed: ".337" gains no leading zero and "0.00001" does not become
// 1e-5. A change to storeVanadium must be made here too.
const QString vanadiumLines = "V+2 as bulk solution, rising\nConcentration, mol/L = 0.01\nEo1, volts = .337\n"
                              "n1 = 1\nEo2, volts = -.255\nn2 = 1\nScan rate, V/s = 0.1\nInitial volts = -0.7\n"
                              "Upper volts = 1\nLower volts = -1\nScan direction = rising\n"
                              "Electrode area, cm+2 = 0.0314\nDiffusion coefficient, cm+2/s = 0.00001\n"
                              "ke1 electron transfer rate, cm/s = 1\nkc1 chemical decomposition rate, s-1 = 0\n"
                              "ke2 electron transfer rate, cm/s = 1\nkc2 chemical decomposition rate, s-1 = 0\n \n";

} // namespace

TEST_F(DiagramRecords, CyclicVoltammetryWithoutTableEndsWithTwoSeparators)
{
    itype = 36;
    mytitle[6] = "Vanadium";
    icyclic = 2;
    storeVanadium(1);
    // vanadiumLines already ends with one " " line, which closes the series; the second one closes
    // the record.
    expectRecord(36, "Vanadium\nCyclic voltammetry\n" + vanadiumLines + " \n");
}

TEST_F(DiagramRecords, CyclicVoltammetryFillsItsDataTableBeforeWritingIt)
{
    itype = 36;
    icyclic = 0;
    ires = 1;
    no = 2;
    storeVanadium(1);
    storeVanadium(2);
    // Nothing is painted after the fields are stored, so the rows of the tables have to come from
    // the keep itself.
    const std::optional<QString> written = keep(36);
    ASSERT_TRUE(written);
    // Index1 follows directly on the lines of series 2: the fields of both series come first, then
    // the tables.
    const QString tableStart = "Cyclic voltammetry, series 2\n" + vanadiumLines + "Index1\tSeconds\tApplied volts\t";
    EXPECT_TRUE(written->contains(tableStart)) << written->left(2000).toStdString();
    EXPECT_TRUE(written->contains("\nIndex2\tSeconds\tApplied volts\t"));
    // The scan starts at the initial potential.
    EXPECT_TRUE(written->contains("\n0\t0\t-0.7\t\n"));
    // The fields and headings alone stay far below 100 lines, so this holds only if the tables
    // have rows.
    EXPECT_GT(written->count('\n'), 100);
    EXPECT_TRUE(written->endsWith("\n \n"));
}

// Two couples typed in either order, each with its own rates (0.2 V: n 1,
// ke 1e-5, kc 10; -0.4 V: n 2, ke 0.001, kc 1): series 1 the 0.2 V couple
// first, series 2 the -0.4 V couple first. Each record lists the fields as
// typed, and both data tables hold the same voltammogram.
TEST_F(DiagramRecords, CyclicVoltammetryOfCouplesTypedInEitherOrder)
{
    itype = 36;
    icyclic = 0;
    ires = 1;
    no = 2;
    const char *upper[] = {"0.2", "1", "1e-5", "10"}, *lower[] = {"-0.4", "2", "0.001", "1"};
    const auto type = [](int s, const char *const *one, const char *const *two) {
        storeVanadium(s);
        // Where a couple's potential, n, ke and kc go: 1, 2, 8, 9 for the one typed first and 3,
        // 4, 10, 11 for the second. The other fields keep their vanadium values unless set below.
        const int places[] = {1, 2, 8, 9, 3, 4, 10, 11};
        for (int j = 0; j < 8; ++j)
            cyclic[places[j]][s] = j < 4 ? one[j] : two[j - 4];
        // The scan starts at its upper limit and falls to -0.9 V, so it passes both 0.2 V and -0.4
        // V.
        cyclic[13][s] = "0.6";
        cyclic[14][s] = "0.6";
        cyclic[15][s] = "-0.9";
        cyclic[16][s] = "falling";
    };
    type(1, upper, lower);
    type(2, lower, upper);
    const std::optional<QString> written = keep(36);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->contains("Eo1, volts = 0.2\nn1 = 1\nEo2, volts = -0.4\n"));
    EXPECT_TRUE(written->contains("Eo1, volts = -0.4\nn1 = 2\nEo2, volts = 0.2\n"));
    // Only series 2 has 0.001 as its first rate, so this line shows that the rates are listed as
    // typed too.
    EXPECT_TRUE(written->contains("ke1 electron transfer rate, cm/s = 0.001\n"));
    const qsizetype first = written->indexOf("Index1\t"), second = written->indexOf("Index2\t");
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    // Drops the heading line, where Index1 and Index2 would differ.
    const auto rows = [](const QString &block) { return block.mid(block.indexOf('\n')); };
    const QString series1 = rows(written->mid(first, second - first));
    const QString series2 = rows(written->mid(second));
    // An empty first block would make the startsWith below pass without comparing anything.
    EXPECT_GT(series1.count('\n'), 100);
    // A prefix and not equality, because the second block runs on to the end of the file and takes
    // in the closing lines of the record.
    EXPECT_TRUE(series2.startsWith(series1)) << series1.left(400).toStdString() << "\n---\n"
                                             << series2.left(400).toStdString();
}

TEST_F(DiagramRecords, PourbaixWritesEveryRowInOneShape)
{
    mytitle[7] = "Sulfur";
    EHtext[0][0][1] = "sulfur";
    speciesname[0][1] = "S(s)";
    speciesname[1][1] = "HSO4-";
    speciesname[8][1] = "H+";
    speciesname[9][1] = "H2O";
    nK[1] = 1;
    // The four numbers of the equation: Eo, then the counts of e-, H+ and H2O. Negative counts
    // keep their sign behind the plus, as in "+ -7 H+".
    EH[0][1][1] = 0.333f;
    EH[1][1][1] = -6;
    EH[2][1][1] = -7;
    EH[3][1][1] = 4;
    maxy = 1.5f;
    miny = -1;
    // Three series, yet the record has a single block and no series number in its heading.
    no = 3;
    expectRecord(39, "Sulfur\nEH vs pH (Pourbaix diagrams)\nsulfur\nElement = S(s)\n"
                     "Other species containing that element\nHSO4-\nMaster ion = H+\nOther = H2O\n"
                     "Balanced redox equations \n"
                     "S(s) + 4 H2O + -7 H+ + -6 e- = HSO4-, Reduction half reaction Eo = 0.333\n"
                     "Emax, V = 1.5\nEmin, V = -1\n");
}

TEST_F(DiagramRecords, ActivityCorrectionsOfTheShownSeries)
{
    mytitle[2] = "Master title";
    // At ionic strength 0 the Davies equation gives log fz = 0, so each f is 1 and Kw stays 1e-14.
    f.fill(1);
    expectRecord(29, "Master title\nDavies Activity Corrections\nChosen ionic strength = 0\nf1 = 1\nf2 = 1\n"
                     "f3 = 1\nf4 = 1\nf5 = 1\nKw = 1e-14\n");
}

TEST_F(DiagramRecords, ActivityCorrectedKwFollowsTheDaviesEquation)
{
    // I = 0.1: log f1 = -(0.51 x 0.316228 / 1.316228 - 0.015) = -0.107529,
    // f1 = 0.780678, Kw = 1e-14 / f1^2 = 1.64081e-14.
    no = 2;
    // Series 2 is the one shown, and the only one this test gives an ionic strength, so 0.1 in the
    // record must come from it.
    no2 = 2;
    ionicstrength[2] = 0.1f;
    davies(2, Corrections::Forced);
    const std::optional<QString> written = keep(29);
    ASSERT_TRUE(written);
    const QStringList lines = written->split('\n');
    // Title, heading, strength, f1 to f5 and Kw make nine lines, of which the last is read below
    // as lines[8].
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[2].toStdString(), "Chosen ionic strength = 0.1");
    // mid(5) cuts "f1 = ", and further down "Kw = ", which is just as long.
    EXPECT_NEAR(lines[3].mid(5).toDouble(), 0.780678, 2e-6);
    EXPECT_NEAR(lines[8].mid(5).toDouble(), 1.64081e-14, 2e-19);
}

TEST_F(DiagramRecords, BaseSaturationWritesSevenLines)
{
    CaX = {0.5f, 0.123f, 0.0456f, 2.5f};
    // Places 1 to 3 are written as logarithms to three decimals: log 9.6 = 0.982 and log 4.2e4 =
    // 4.623. Place 0 appears nowhere in the record.
    KBS = {0, 1e6f, 9.6f, 4.2e4f};
    expectRecord(30, "Base saturation = 0.5\nlog KAl  = 6.000\nlog KAl/Ca = 0.982\nlog KH/Ca = 4.623\n"
                     "HX = 0.123\nAlX3 = 0.046\n[Ca+2] = 10^+2.500 [H+]2\n");
}
