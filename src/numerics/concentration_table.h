// The species table of the solves as its window shows it, worked out afresh
// from the shared state, so that a record holds the current solve whether
// or not the table window has been filled: the species table's caption and
// rows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace Module1 {

// The last master-ion species row of series s in use, 0 to 9.
int lastSpeciesRow(int s);

// The species rows of series s that take part (a K typed), in order.
QList<int> speciesInUse(int s);

// The names of the species table's rows in the species solve, for series s:
// each species row that takes part, the master ion, then the constant
// species where no row names it (holdsConstantSpecies).
QStringList speciesTableNames(int s);

// The species table's rows 0..11 at the chosen value of the current solve
// (Module1::cursor_pos) for series s: the species solve (types 27, 28) the
// concentration of each species row that takes part, of the free master
// ion and of the constant species, beside speciesTableNames; the redox-fraction solve (37, 38)
// the fraction of every species, "solid" in row 0 for a solid lowest
// species. Empty rows when the chosen value gives no usable fractions
// (usableChosenValue), and a row empty for a value that is not a finite
// number of 0 or more.
using SpeciesTableRows = std::array<QString, 12>;
SpeciesTableRows speciesTableRows(int plotType, int s);

// The species table's caption of the chosen pX: "Chosen pCl", or
// "Chosen -log[Cl]" with activity corrections on for the shown series.
QString speciesTableCaption();
// The same naming `name` in place of the master ion ("Cl"), which
// speciesTableName gives.
QString speciesTableCaptionNaming(const QString &name);
QString speciesTableName();

} // namespace Module1
