// The records of the master-ion plots and solves and of the precipitation
// titrations.
#include "families.h"
#include "record.h"

#include "numerics/chosen_value.h"
#include "numerics/concentration_table.h"
#include "numerics/text.h"
#include "render/titrations.h"
#include "state/module1.h"
#include "state/plot_types.h"

namespace KeepRecord {

using namespace Module1;

namespace {

constexpr int masterIonTitle = PlotTypes::TitleSlot::Master;
constexpr int precipitationTitle = PlotTypes::TitleSlot::Precipitation;
// The p-value of the master ion of series s: "pCl", "-log[Cl]" with
// activity corrections.
QString masterIonNaming(const QString &symbol, int s)
{
    return iDavies[s] == 1 ? QStringLiteral("-log[") + symbol + QLatin1Char(']') : QLatin1Char('p') + symbol;
}

// The row's heading against the master ion: "Distribution diagram vs pCl",
// "... vs -log[Cl]" with activity corrections, X for an unnamed master ion,
// and the series number when there are several.
QString masterIonHeading(int kind, int s)
{
    const QString symbol = masterion[s].isEmpty() ? QStringLiteral("X") : beforeCharge(masterion[s]);
    QString against = heading(kind) + QLatin1Char(' ') + masterIonNaming(symbol, s);
    if (no >= 2)
        against += QStringLiteral(", series ") + QString::number(s);
    return against;
}

// The constant species' line, when there is one, then the formation
// equation of each species row in use, as typed (a row without a K takes no
// part, and a cleared series has none); with its number in distribution
// before it.
void writeSpecies(Record &out, int s, bool withNumbers)
{
    const QString &constant = constantspeciesname[s];
    if (!constant.isEmpty())
        out.line(QLatin1Char('[') + constant + QStringLiteral("] = ") + single(constantspeciesvalue[s]));
    const QString equals = Kslog[s] == 1 ? QStringLiteral("] = 10^") : QStringLiteral("] = ");
    for (int j : speciesInUse(s)) {
        if (withNumbers)
            out.line(QStringLiteral("number in distribution: ") + Ktext[KText::Number][j][s]);
        QString equation = QLatin1Char('[') + Ktext[KText::Species][j][s] + equals + Ktext[KText::K][j][s] +
                           QStringLiteral(" x [") + masterion[s] + QStringLiteral("]^") + Ktext[KText::N][j][s];
        if (!constant.isEmpty())
            equation += QStringLiteral(" x [") + constant + QStringLiteral("]^") + Ktext[KText::M][j][s];
        out.line(equation);
    }
}

// The heading lines of the two solves, which describe series s, the one
// shown, with its data note.
void writeSolveHeading(Record &out, const QString &heading, int s)
{
    out.title(masterIonTitle);
    out.line(heading);
    out.line(name[PlotTypes::NoteSlot::Master]);
    writeSpecies(out, s, false);
}

// Each series' heading, data note and species; the distribution lists
// each species' number in it.
void writeMasterIonPlot(Record &out, int kind, bool withNumbers)
{
    out.title(masterIonTitle);
    for (int s = 1; s <= seriesCount(); ++s) {
        out.line(masterIonHeading(kind, s));
        out.line(Ktext[KText::Series][NoteName][s]);
        writeSpecies(out, s, withNumbers);
        out.empty();
    }
}

} // namespace

void masterDistribution(Record &out, int kind)
{
    writeMasterIonPlot(out, kind, true);
}

void masterLogConc(Record &out, int kind)
{
    writeMasterIonPlot(out, kind, false);
}

void precipitationTitration(Record &out, int kind)
{
    const QString title = heading(kind);
    out.title(precipitationTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        out.line(Kstext[0][s]);
        out.line((Kslog[s] == 1 ? QStringLiteral("Log Ks =  ") : QStringLiteral("Ks =  ")) + Kstext[4][s]);
        // The stacked titration's analyte and titrant are alike in each copy.
        writeTypedOrDrawn(out, kind,
                          {QStringLiteral("Analyte and titrant, mol/L"), Render::stackedConcentration,
                           Render::stackedSeries},
                          {{QStringLiteral("Analyte, mol/L"), C[s]}, {QStringLiteral("Titrant, mol/L"), B[s]}});
        if (imL == 1)
            out.line(labelled(QStringLiteral("Initital volume, mL"), single(mL[s])));
        out.separator();
    });
    if (ianalyte == 1)
        out.line(QStringLiteral("plot analyte"));
    if (ititrant == 1)
        out.line(QStringLiteral("plot titrant"));
    out.separator();
}

void masterIonSolve(Record &out, int kind)
{
    const int s = shownSeries();
    writeSolveHeading(out, heading(kind) + QStringLiteral(", ") + masterion[s], s);
    out.line(labelled(QStringLiteral("Found ") + masterIonNaming(beforeCharge(masterion[s]), s),
                      solveResult(cursor_pos)));
    out.empty();
}

void speciesSolve(Record &out, int kind)
{
    showTable(Tool::Fraction);
    const int n = shownSeries();
    const SpeciesTableRows rows = speciesTableRows(kind, n);
    writeSolveHeading(out, heading(kind), n);
    out.empty();
    // As in the other solves' records: a chosen value whose fractions cannot
    // be worked out is not listed, so it has no line, nor any species.
    if (!usableChosenValue(cursor_pos, kind, n))
        return;
    out.line(labelled(speciesTableCaption(), cursor_pos));
    const QStringList names = speciesTableNames(n);
    for (qsizetype i = 0; i < names.size(); ++i)
        out.line(QLatin1Char('[') + names[i] + QStringLiteral("] = ") + rows[i]);
}

} // namespace KeepRecord
