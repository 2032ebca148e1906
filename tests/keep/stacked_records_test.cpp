// The records of the stacked titrations: each draws copies of series 1 over
// a range of its own in place of what was typed for the series, so its
// record gives that range and not the typed value the plot leaves unused.
#include "keep_fixture.h"

#include "state/module1.h"
#include "state/plot_types.h"

#include <functional>
#include <set>
#include <vector>

using namespace Module1;

namespace {

class StackedRecords : public KeepFixture {};

// What the window left in series 1 before the stacked type was chosen: the
// pH titration's fields, the pMetal titration's, the precipitation
// titration's and the redox titration's.
void typeAcetate()
{
    Katext[0][1] = "acetic acid";
    nK[1] = 1;
    Ka[1][1] = 1e-5f;
    Kw[1] = 1e-14;
    ab[1] = 1;
    C[1] = 0.0123f;
    B[1] = 0.0456f;
}

void typeCopperEDTA()
{
    Kftext[0][1] = "copper EDTA";
    nK[1] = 1;
    Kf[1][1] = 6.3e18;
    F0prime[1] = 1;
    aN[1] = 1;
    CM[1] = 0.0123f;
    CL[1] = 0.0456f;
}

void typeSilverChloride()
{
    Kstext[0][1] = "silver chloride";
    Kstext[4][1] = "-9.74";
    Ks[1][1][1] = 1.8e-10f;
    C[1] = 0.0123f;
    B[1] = 0.0456f;
}

void typeIronByCerium()
{
    ERtext[1][1][1] = "Fe+2";
    ERtext[1][2][1] = "Fe+3";
    ERtext[1][5][1] = "Ce+4";
    ERtext[1][6][1] = "Ce+3";
    nK[1] = 1;
    nK2[1] = 1;
    ER[0][1][1] = 0.77f;
    ER[1][1][1] = 1;
    ER[0][4][1] = 1.7f;
    ER[1][4][1] = 1;
    C[1] = 0.0123f;
    B[1] = 0.0456f;
    pH[1] = 4.5f;
}

} // namespace

TEST_F(StackedRecords, EachGivesTheRangeItDrawsAndNotTheTypedValueItLeavesUnused)
{
    struct Row {
        int type;
        std::function<void()> typeSeries;
        // Copies at 10^((2 - k)/2) for the pH titration, 10^(-(k - 1)/2) for
        // the pMetal and precipitation ones, k = 1 .. 15; pH k - 1 for the
        // redox one, k = 1 .. 9.
        QString range;
        std::vector<QString> unused;
        // Lines of what the copies share with series 1, which stay.
        std::vector<QString> kept;
    };
    const Row rows[] = {
        {PlotTypes::AcidStackedTitration, typeAcetate,
         "Initial analyte and titrant, mol/L = 3.162278 to 3.162278e-7",
         {"Initial analyte, mol/L", "Titrant, mol/L"},
         {"Titrate with strong base", "Log Ka1 = -5"}},
        {PlotTypes::MetalStackedTitration, typeCopperEDTA, "initial metal and ligand titrant, mol/L = 1 to 1e-7",
         {"initial metal, mol/L", "ligand titrant, mol/L"},
         {"Titrant", "Fraction full deprotonated = 1"}},
        {PlotTypes::PrecipitationStackedTitration, typeSilverChloride, "Analyte and titrant, mol/L = 1 to 1e-7",
         {"Analyte, mol/L", "Titrant, mol/L"},
         {"Log Ks =  -9.74"}},
        {PlotTypes::RedoxStackedTitration, typeIronByCerium, "pH  = 0 to 8",
         {"pH  = 4.5"},
         {"Concentration  = 0.0123", "Concentration  = 0.0456"}},
    };
    std::set<int> covered;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        covered.insert(row.type);
        itype = row.type;
        row.typeSeries();
        // The record is kept from the window beside the plot already drawn.
        paint();
        const std::optional<QString> written = keep(row.type, QStringLiteral("type %1.txt").arg(row.type));
        ASSERT_TRUE(written);
        const QStringList lines = written->split(QLatin1Char('\n'));
        EXPECT_EQ(lines.count(row.range), 1) << written->toStdString();
        for (const QString &unused : row.unused) {
            for (const QString &line : lines) {
                EXPECT_FALSE(line.startsWith(unused + QStringLiteral(" = "))) << line.toStdString();
            }
        }
        for (const QString &kept : row.kept)
            EXPECT_TRUE(lines.contains(kept)) << kept.toStdString() << " in\n" << written->toStdString();
    }
    for (const PlotTypes::Table::Row &row : PlotTypes::Table::rows) {
        if (PlotTypes::isStacked(row.code)) {
            EXPECT_TRUE(covered.count(row.code)) << "stacked type " << row.code << " has no row";
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}
