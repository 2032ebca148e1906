// The activity block of every record that writes one: the ionic strength
// of the series written and its own Davies coefficients, whichever series
// was worked out last. The coefficients are worked out by hand,
// log fz = -z² (0.51 √I / (1 + √I) - 0.15 I).
#include "keep_fixture.h"

#include "state/module1.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <map>
#include <vector>

using namespace Module1;

namespace {

// f1 to f5 at I 0.01 and 0.5, as the record writes them: to seven digits.
const std::map<QString, std::array<double, 5>> daviesByHand = {
    {"0.01", {0.9018543, 0.6615238, 0.3946638, 0.1915057, 0.07558038}},
    {"0.5", {0.7307201, 0.2851047, 0.05939635, 0.006607198, 0.0003924434}},
};

class ActivityBlock : public KeepFixture {
protected:
    void SetUp() override
    {
        KeepFixture::SetUp();
        no = 2;
        no2 = 1;
        for (int k = 1; k <= 2; ++k) {
            // Acetic acid, and copper with two ammines, both corrected.
            Katext[0][k] = "acetic acid";
            nK[k] = 1;
            Ka[1][k] = 1.8e-5f;
            Kf[1][k] = 1e4;
            Kw[k] = 1e-14;
            C[k] = 0.1f;
            B[k] = 0.1f;
            CM[k] = 0.01f;
            CL[k] = 0.02f;
            chargeM[k] = 2;
            F0prime[k] = 1;
            aN[k] = 1;
            iDavies[k] = 1;
        }
        ionicstrength[1] = 0.01f;
        ionicstrength[2] = 0.5f;
        cursor_pos = "3";
        // Series 2 was worked out last.
        f = {1, 0.7307201f, 0.2851047f, 0.05939635f, 0.006607198f, 0.0003924434f};
    }
};

} // namespace

TEST_F(ActivityBlock, EachBlockGivesTheCoefficientsOfTheStrengthItNames)
{
    struct Row {
        const char *what;
        int kind;
        QStringList strengths; // the blocks written, in order
    };
    const QStringList both{"0.01", "0.5"};
    const Row rows[] = {
        {"acid distribution", 1, both},
        {"acid log concentrations", 2, both},
        {"pH titration", 3, both},
        {"pH titration with distribution", 4, both},
        // The stack draws copies of series 1 alone.
        {"stacked pH titrations", 9, {"0.01"}},
        {"pH titration with log concentrations", 10, both},
        // One solution: the block of the last series.
        {"hydrogen-ion solve", 5, {"0.5"}},
        {"alpha solve", 7, {"0.01"}},
        {"metal distribution", 11, both},
        {"metal log concentrations", 12, both},
        {"pMetal titration", 13, both},
        {"stacked pMetal titrations", 19, {"0.01"}},
        {"free-ligand solve", 15, both},
        {"delta solve", 17, {"0.01"}},
        {"activity corrections", 29, {"0.01"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<QString> written = keep(row.kind);
        ASSERT_TRUE(written);
        const QStringList lines = written->split('\n');
        QStringList strengths;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith("Chosen ionic strength = "))
                continue;
            const QString strength = lines[i].section(" = ", 1);
            strengths << strength;
            ASSERT_TRUE(daviesByHand.count(strength)) << strength.toStdString();
            ASSERT_LT(i + 5, lines.size());
            for (int z = 1; z <= 5; ++z) {
                const QString line = lines[i + z];
                ASSERT_TRUE(line.startsWith(QStringLiteral("f%1 = ").arg(z))) << line.toStdString();
                const double expected = daviesByHand.at(strength)[z - 1];
                EXPECT_NEAR(line.section(" = ", 1).toDouble(), expected, 1e-6 * expected)
                    << "f" << z << " at I " << strength.toStdString();
            }
        }
        EXPECT_EQ(strengths, row.strengths);
    }
}

TEST_F(ActivityBlock, EachRecordNamesItsPValuesAsTheSeriesCorrectionsStand)
{
    // Under corrections a p-value is -log of a concentration, and the lines
    // that give one say so: the found free master ion and the delta solve's
    // chosen free ligand, each beside the other lines of its record.
    masterion[1] = "Cl-";
    masterion[2] = "Cl-";
    struct Row {
        const char *what;
        int kind;
        bool corrected;
        QStringList lines;
    };
    const QString minusLog = symbol_minus + "log";
    const Row rows[] = {
        {"master-ion solve", 25, false, {"Found pCl = 3.000"}},
        {"master-ion solve, corrected", 25, true, {"Found -log[Cl] = 3.000"}},
        {"delta solve", 17, false, {"pL = 3", "Chosen pL = 3"}},
        {"delta solve, corrected", 17, true, {minusLog + "[L] = 3", "Chosen " + minusLog + "[L] = 3"}},
        {"hydrogen-ion solve, corrected", 5, true, {"Found -log[H+] = 3.000"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        iDavies[1] = row.corrected ? 1 : 0;
        iDavies[2] = iDavies[1];
        itype = row.kind;
        const std::optional<QString> written = keep(row.kind);
        ASSERT_TRUE(written);
        const QStringList lines = written->split('\n');
        for (const QString &line : row.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in\n" << written->toStdString();
    }
}
