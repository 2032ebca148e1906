/*
 * Works out the names, rows and caption of the species table from the shared state.
 * speciesTableRows first has usableChosenValue check the cursor's value, then fills the rows for a
 * species solve or a redox-fraction solve; other plot types get empty rows. Names and master-ion
 * rows both follow speciesInUse, which keeps them aligned.
 */
#include "concentration_table.h"

#include "chosen_value.h"
#include "redox.h"
#include "table_rows.h"
#include "text.h"

#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Module1 {

namespace {

// A concentration or fraction into row `row`; a value that is not a finite
// number of 0 or more shows none.
void setRow(SpeciesTableRows &rows, int row, double value)
{
    if (row >= 0 && row < int(rows.size()) && std::isfinite(value) && value >= 0)
        rows[row] = str(value);
}


// [S] = K [C]^m [X]^n with [X] = 10^-pX, the level K [C]^m in the single
// precision of the constants: a product of 0 gives 0, a negative one no
// concentration.
void fillMasterIonRows(SpeciesTableRows &rows, int s, double pX)
{
    int row = 0;
    // The row advances even when setRow rejects the value, so later rows stay beside their names.
    // A level of 1e-3 with exponent 2 at pX 3 gives 1e-3 * 10^-6 = 1e-9.
    for (int j : speciesInUse(s))
        setRow(rows, row++, static_cast<float>(speciesLevel(j, s)) * std::pow(10.0, -pX * double(Ks[2][j][s])));
    setRow(rows, row++, std::pow(10.0, -pX));
    if (holdsConstantSpecies(s))
        setRow(rows, row, constantspeciesvalue[s]);
}

bool lowestIsSolid(int s)
{
    // The search starts at index 1, so some text must stand before the mark: "Cu(s)" matches at 2,
    // a bare "(s)" does not.
    return speciesname[0][s].indexOf(QStringLiteral("(s)"), 1, Qt::CaseInsensitive) >= 1;
}

void fillRedoxRows(SpeciesTableRows &rows, int s, float E)
{
    // p is shared state; clearing it keeps fractions of an earlier call out of entries that rhoE
    // leaves unset.
    std::fill(p.begin(), p.end(), 0.0);
    rhoE(E, s);
    if (lowestIsSolid(s))
        rows[0] = QStringLiteral("solid");
    // Shifts the dissolved species down one row past a solid. With iMs 1 and nK 3, p[0] to p[2] go
    // to rows 1 to 3.
    const int solid = std::clamp(iMs[s], 0, 1);
    const int dissolved = std::clamp(nK[s] - solid, 0, int(p.size()) - 1);
    for (int l = 0; l <= dissolved; ++l)
        setRow(rows, solid + l, p[l]);
}

} // namespace

QList<int> speciesInUse(int s)
{
    QList<int> inUse;
    for (int j = 0; j <= lastSpeciesRow(s); ++j) {
        if (rowInUse(j, s))
            inUse << j;
    }
    return inUse;
}

int lastSpeciesRow(int s)
{
    return std::clamp(nK[s], 0, speciesRows - 1);
}

QStringList speciesTableNames(int s)
{
    QStringList names;
    for (int j : speciesInUse(s))
        names << Ktext[KText::Species][j][s];
    names << masterion[s];
    if (holdsConstantSpecies(s))
        names << constantspeciesname[s];
    return names;
}

SpeciesTableRows speciesTableRows(int plotType, int s)
{
    SpeciesTableRows rows;
    const std::optional<double> usable = usableChosenValue(cursor_pos, plotType, s);
    if (!usable)
        return rows;
    const double chosen = *usable;
    if (PlotTypes::isSpeciesSolve(plotType))
        fillMasterIonRows(rows, s, chosen);
    else if (PlotTypes::isRedoxFractionSolve(plotType))
        fillRedoxRows(rows, s, static_cast<float>(chosen));
    return rows;
}

QString speciesTableName()
{
    // The caption reads the series from no2, while the rows take theirs as an argument; the two
    // agree only when the caller passes no2.
    const QString &ion = masterion[no2];
    return ion.isEmpty() ? QStringLiteral("X") : beforeCharge(ion);
}

QString speciesTableCaptionNaming(const QString &name)
{
    return iDavies[no2] == 1 ? QStringLiteral("Chosen -log[") + name + QLatin1Char(']')
                             : QStringLiteral("Chosen p") + name;
}

QString speciesTableCaption()
{
    return speciesTableCaptionNaming(speciesTableName());
}

} // namespace Module1
