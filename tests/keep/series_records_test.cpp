// The records of several series: a solve's record writes the series shown,
// whose table and cursor the user sees, and a plot's record the series it
// draws, each as it is drawn. Two series that differ, each shown in turn.
#include "keep_fixture.h"

#include "keep/writer.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "support/process_stores.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace Module1;

namespace {

class SeriesRecords : public KeepFixture {
protected:
    // The program as started, for the next row of a table.
    void startAgain()
    {
        resetProcessStores();
        startProgram();
        KeepRecord::registerWriter();
    }
};

// A master-ion species row, log K typed.
void masterRow(int j, int s, const char *species, const char *logK, const char *n)
{
    Ktext[KText::Number][j][s] = "1";
    Ktext[KText::Species][j][s] = species;
    Ktext[KText::K][j][s] = logK;
    Ktext[KText::N][j][s] = n;
    Ks[1][j][s] = static_cast<float>(std::pow(10.0, QString(logK).toDouble()));
    Ks[2][j][s] = QString(n).toFloat();
    nK[s] = j;
}

// Series 1 silver chloride, [AgCl] = 10^-3 [Cl-] and [AgCl2-] = 10^2
// [Cl-]^2; series 2 sodium alone, [Na+] = 10^-2.3.
void silverChlorideAndSodium()
{
    for (int s = 1; s <= 2; ++s) {
        masterion[s] = "Cl-";
        Kslog[s] = 1;
    }
    masterRow(0, 1, "AgCl", "-3", "1");
    masterRow(1, 1, "AgCl2-", "2", "2");
    masterRow(0, 2, "Na+", "-2.3", "0");
}

// Fe+3 + e- = Fe+2 at E° 0.771 V in series 1 and 0.9 V in series 2.
void twoIronCouples()
{
    for (int s = 1; s <= 2; ++s) {
        EEtext[RedoxText::Species][1][s] = "Fe+2";
        EEtext[RedoxText::Species][2][s] = "Fe+3";
        speciesname[0][s] = "Fe+2";
        speciesname[1][s] = "Fe+3";
        EE[1][1][s] = 1;
        nK[s] = 1;
    }
    EE[0][1][1] = 0.771f;
    EE[0][1][2] = 0.9f;
}

// Fe(s), Fe+2 and Fe+3 with Fe+3 ticked as the element in both series;
// series 1 then lost Fe+3, so that its chain ends at Fe+2.
void ironWithTheElementCleared()
{
    const char *names[] = {"Fe(s)", "Fe+2", "Fe+3"};
    for (int s = 1; s <= 2; ++s) {
        for (int i = 0; i < 3; ++i) {
            EEtext[RedoxText::Species][i + 1][s] = names[i];
            speciesname[i][s] = names[i];
        }
        EE[0][1][s] = -0.44f;
        EE[1][1][s] = 2;
        EE[0][2][s] = 0.771f;
        EE[1][2][s] = 1;
        nK[s] = 2;
        iel[s] = 2;
    }
    EEtext[RedoxText::Species][3][1].clear();
    speciesname[2][1].clear();
    nK[1] = 1;
}

// The names of both series of each stacked titration's window.
void twoNamedSeries()
{
    const char *names[] = {"", "first series", "second series"};
    for (int s = 1; s <= 2; ++s) {
        Katext[KaText::Name][s] = names[s];
        Kftext[KfText::Name][s] = names[s];
        Kstext[0][s] = names[s];
        ERtext[RedoxText::Series][NoteName][s] = names[s];
    }
}

// Fraction of Fe+3 at E by the Nernst equation.
double ferric(double E, double E0)
{
    return 1 / (1 + std::pow(10.0, (E0 - E) / 0.05916));
}

// The number of the last line "name = ..." of a record, below the
// equations; not a number where there is none.
double valueOf(const QStringList &lines, const QString &name)
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->startsWith(name + QStringLiteral(" = ")))
            return line->mid(name.size() + 3).toDouble();
    }
    return NAN;
}

} // namespace

TEST_F(SeriesRecords, EachRecordWritesTheSeriesItDescribesAndNoOther)
{
    // What the record holds and leaves out with series 1 shown, then series 2.
    struct Value {
        QString name;
        double expected;
    };
    struct Shown {
        const char *cursor;
        QStringList has;
        QStringList hasNot;
        std::vector<Value> values = {};
    };
    struct Row {
        int kind;
        std::function<void()> typeSeries;
        std::array<Shown, 2> shown;
    };
    const QStringList firstOnly{"first series"};
    const QStringList notSecond{"second series", ", series 2"};
    const Shown stacked{"", firstOnly, notSecond};
    // At pCl 2: [AgCl] = 1e-3 x 1e-2, [AgCl2-] = 1e2 x 1e-4; [Na+] = 10^-2.3.
    const Row rows[] = {
        {PlotTypes::MasterIonSolveLogConc, silverChlorideAndSodium,
         {{{"2.000", {"[AgCl] = 10^-3 x [Cl-]^1", "[AgCl2-] = 10^2 x [Cl-]^2", "Found pCl = 2.000"}, {"[Na+]"}},
           {"2.301", {"[Na+] = 10^-2.3 x [Cl-]^0", "Found pCl = 2.301"}, {"[AgCl]", "[AgCl2-]"}}}}},
        {PlotTypes::SpeciesSolveDistribution, silverChlorideAndSodium,
         {{{"2", {"[AgCl] = 1e-5", "[AgCl2-] = 0.01", "[Cl-] = 0.01"}, {"[Na+]"}},
           {"2", {"[Na+] = 10^-2.3 x [Cl-]^0", "[Cl-] = 0.01"}, {"[AgCl]", "[AgCl2-]"},
            {{"[Na+]", std::pow(10.0, -2.3)}}}}}},
        // E 0.7 V: 0.05933 of the iron ferric at E° 0.771 V, 0.000416 at 0.9 V.
        {PlotTypes::RedoxFractionSolveDistribution, twoIronCouples,
         {{{"0.7", {"pH = 0"}, {}, {{"Fe+3", ferric(0.7, 0.771)}, {"Fe+2", 1 - ferric(0.7, 0.771)}}},
           {"0.7", {"pH = 0"}, {}, {{"Fe+3", ferric(0.7, 0.9)}, {"Fe+2", 1 - ferric(0.7, 0.9)}}}}}},
        // The plot puts 0 at the last species left where the ticked one went.
        {PlotTypes::Frost, ironWithTheElementCleared,
         {{{"", {"Frost Oxidation State Diagram, series 1", "Element is species 2",
                 "Frost Oxidation State Diagram, series 2", "Element is species 3"}, {}},
           {"", {"Element is species 2", "Element is species 3"}, {}}}}},
        // A stacked titration draws copies of series 1 alone, whichever is shown.
        {PlotTypes::AcidStackedTitration, twoNamedSeries, {stacked, stacked}},
        {PlotTypes::MetalStackedTitration, twoNamedSeries, {stacked, stacked}},
        {PlotTypes::PrecipitationStackedTitration, twoNamedSeries, {stacked, stacked}},
        {PlotTypes::RedoxStackedTitration, twoNamedSeries, {stacked, stacked}},
    };
    for (const Row &row : rows) {
        startAgain();
        itype = row.kind;
        row.typeSeries();
        no = 2;
        for (int s = 1; s <= 2; ++s) {
            SCOPED_TRACE(QString("type %1, series %2 shown").arg(row.kind).arg(s).toStdString());
            no2 = s;
            const Shown &shown = row.shown[s - 1];
            cursor_pos = shown.cursor;
            const std::optional<QString> written = keep(row.kind);
            ASSERT_TRUE(written);
            const QStringList lines = written->split(QLatin1Char('\n'));
            for (const QString &line : shown.has)
                EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in\n" << written->toStdString();
            for (const QString &part : shown.hasNot)
                EXPECT_FALSE(written->contains(part)) << part.toStdString() << " in\n" << written->toStdString();
            for (const Value &value : shown.values)
                EXPECT_NEAR(valueOf(lines, value.name), value.expected, value.expected * 1e-4)
                    << value.name.toStdString() << " in\n" << written->toStdString();
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}
