// The records of cyclic voltammetry and of the E vs pH diagram.
#include "families.h"
#include "record.h"

#include "numerics/redox.h"
#include "render/cyclic_data.h"
#include "render/cyclic_voltammetry.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QList>
#include <algorithm>

namespace KeepRecord {

using namespace Module1;

namespace {

constexpr int cyclicTitle = PlotTypes::TitleSlot::Cyclic;
constexpr int pourbaixTitle = PlotTypes::TitleSlot::Pourbaix;
constexpr int pourbaixSeries = 1;

// Pairs a label with the first index of cyclic that holds its value. The order of the list is
// independent of the slot numbers: the concentration is written first but comes from slot 5.
struct Parameter {
    const char *label;
    int slot;
};

// The voltammetry parameters in the order the record lists them.
constexpr Parameter cyclicParameters[] = {
    {"Concentration, mol/L", 5},
    {"Eo1, volts", 1},
    {"n1", 2},
    {"Eo2, volts", 3},
    {"n2", 4},
    {"Scan rate, V/s", 12},
    {"Initial volts", 13},
    {"Upper volts", 14},
    {"Lower volts", 15},
    {"Scan direction", 16},
    {"Electrode area, cm+2", 6},
    {"Diffusion coefficient, cm+2/s", 7},
    {"ke1 electron transfer rate, cm/s", 8},
    {"kc1 chemical decomposition rate, s-1", 9},
    {"ke2 electron transfer rate, cm/s", 10},
    {"kc2 chemical decomposition rate, s-1", 11},
};

// The current-potential and potential-time views have a data table.
bool viewHasTable()
{
    // Views 0 and 1 pass; from 2 upward the record holds the parameters alone.
    return icyclic <= 1;
}

// Species j is the reduced side. The element (species 0) stands on the left with species 9,
// species 8 and the electrons, whose coefficients are EH[3], EH[2] and EH[1]. No term is dropped,
// so a coefficient of 0 is still written with its species.
QString pourbaixEquation(int j)
{
    constexpr int s = pourbaixSeries;
    return speciesname[0][s] + QStringLiteral(" + ") + single(EH[3][j][s]) + QLatin1Char(' ') + speciesname[9][s] +
           QStringLiteral(" + ") + single(EH[2][j][s]) + QLatin1Char(' ') + speciesname[8][s] +
           QStringLiteral(" + ") + single(EH[1][j][s]) + QStringLiteral(" e- = ") + speciesname[j][s] +
           QStringLiteral(", Reduction half reaction Eo = ") + single(EH[0][j][s]);
}

// The rows the diagram draws: those in use that hold a half reaction it takes.
QList<int> pourbaixRows()
{
    QList<int> rows;
    // The clamp keeps j within PourbaixText::halfReactions whatever nK holds. A count of 0 or less
    // gives an empty list, and the record then has neither species nor equations.
    for (int j = 1; j <= std::clamp(nK[pourbaixSeries], 0, PourbaixText::halfReactions); ++j) {
        if (diagramRowTaken(j, pourbaixSeries))
            rows.append(j);
    }
    return rows;
}

} // namespace

void cyclicVoltammetry(Record &out, int)
{
    const QString heading = QStringLiteral("Cyclic voltammetry");
    out.title(cyclicTitle);
    eachSeries(out, heading, heading + QStringLiteral(", series "), [&](int s) {
        // Slot 0 goes out without a label, which is why cyclicParameters has no entry for it.
        out.line(cyclic[0][s]);
        for (const Parameter &parameter : cyclicParameters)
            out.line(labelled(QLatin1String(parameter.label), cyclic[parameter.slot][s]));
        out.separator();
    });
    if (viewHasTable()) {
        showTable(Tool::EData);
        // The fill comes first so that the text taken next is that of the current table. text()
        // adds no line end, so the separator below continues the last row unless the table's text
        // ends with a line end itself.
        Render::Cyclic::fillTable();
        out.text(Render::CyclicData::text());
    }
    out.separator();
}

void pourbaix(Record &out, int)
{
    constexpr int s = pourbaixSeries;
    out.title(pourbaixTitle);
    out.line(QStringLiteral("EH vs pH (Pourbaix diagrams)"));
    out.line(EHtext[PourbaixText::Series][NoteName][s]);
    out.line(labelled(QStringLiteral("Element"), speciesname[0][s]));
    out.line(QStringLiteral("Other species containing that element"));
    for (int j : pourbaixRows())
        out.line(speciesname[j][s]);
    out.line(labelled(QStringLiteral("Master ion"), speciesname[8][s]));
    out.line(labelled(QStringLiteral("Other"), speciesname[9][s]));
    out.line(QStringLiteral("Balanced redox equations "));
    // Runs over the same rows as the species names above, so the equations follow in the same
    // order as those names.
    for (int j : pourbaixRows())
        out.line(pourbaixEquation(j));
    out.line(labelled(QStringLiteral("Emax, V"), single(maxy)));
    out.line(labelled(QStringLiteral("Emin, V"), single(miny)));
}

} // namespace KeepRecord
