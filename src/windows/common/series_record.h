// The series record of an input window: the texts of its fields kept per
// equilibrium series in a text table of the shared state (Katext[row][k]
// and its like), the constants read from their fields as K or log K, the
// typed charges and ionic strength, and the check that a series can be
// activity-corrected.
#pragma once

#include "numerics/redox.h"
#include "numerics/text.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>

class QCheckBox;

namespace SeriesRecord {

// Row `row` of the text table holds the text of `field`.
struct Row {
    int row;
    QLineEdit *field;
};

// Rows first, first + 1, ... keeping the fields of a control set in turn.
template <std::size_t N>
QList<Row> rowsFrom(int first, const std::array<QLineEdit *, N> &fields)
{
    QList<Row> rows;
    for (int i = 0; i < int(N); ++i)
        rows.append({first + i, fields[i]});
    return rows;
}

// The fields' texts into series k of the table.
template <typename Table>
void storeTexts(Table &table, int k, const QList<Row> &rows)
{
    for (const Row &each : rows)
        table[each.row][k] = each.field->text();
}

// Series k of the table back into the fields.
template <typename Table>
void retrieveTexts(const Table &table, int k, const QList<Row> &rows)
{
    for (const Row &each : rows)
        each.field->setText(table[each.row][k]);
}

using Module1::fits;

// The value of a field's text as a table of `Value` stores it, as
// Module1::storedText does for a text: the field is emptied when refused.
template <typename Value>
Value storedValue(QLineEdit *field, double value)
{
    if (fits<Value>(field->text(), value))
        return static_cast<Value>(value);
    field->clear();
    return Value(0);
}

// A typed number, stored as storedValue does.
template <typename Value = float>
Value numberOf(QLineEdit *field)
{
    return storedValue<Value>(field, Module1::val(field->text()));
}

// A value typed into a field for a quantity whose meaning bounds it (a
// fraction, a formation function, the water constant): where it fits a
// `Value` and `meaningful` holds for it as stored, that value; otherwise
// the field is emptied and `held` kept, so that nothing outside the
// quantity's meaning is stored.
template <typename Value, typename Meaning>
Value meaningfulValue(QLineEdit *field, double value, Value held, Meaning meaningful)
{
    if (fits<Value>(field->text(), value) && meaningful(static_cast<Value>(value)))
        return static_cast<Value>(value);
    field->clear();
    return held;
}

// A typed number, stored as meaningfulValue does.
template <typename Value, typename Meaning>
Value meaningfulNumberOf(QLineEdit *field, Value held, Meaning meaningful)
{
    return meaningfulValue(field, Module1::val(field->text()), held, meaningful);
}

// A constant field as K, stored as storedValue does (a K of 10^log K beyond
// the range, or too small for it, is refused too); 0 when empty.
template <typename Value>
Value constantOf(QLineEdit *field, bool typedAsLog)
{
    if (field->text().isEmpty())
        return Value(0);
    return storedValue<Value>(field, Module1::constantOf(field->text(), typedAsLog));
}

// Constants 1..n of series k from the fields (field j-1 gives constant j),
// in the number type of the table, and the number of the highest constant
// that is greater than 0 (nK), 0 when none is.
template <typename Table>
int storeConstants(Table &table, int k, const QList<QLineEdit *> &fields, bool typedAsLog)
{
    using Value = std::remove_reference_t<decltype(table[1][k])>;
    int highest = 0;
    for (int j = 1; j <= fields.size(); ++j) {
        table[j][k] = constantOf<Value>(fields[j - 1], typedAsLog);
        if (table[j][k] > 0)
            highest = j;
    }
    return highest;
}

// A typed charge as the series keeps it (Module1::typedCharge).
int chargeOf(const QString &text);

// A field of a number the series keeps shows `value`, the number in use,
// unless it already reads as that number, so that a user typing "0." keeps
// the point; nothing computes on the change.
void showNumberIn(QLineEdit *field, float value);

// After a store, each charge field shows the charge its series keeps
// (chargeOf) where its text reads as another number or as none ("2.7",
// "abc", "1e39"); an empty field reads as 0 and stays empty.
void showChargesInUse(std::initializer_list<QLineEdit *> fields);

// A typed number in single precision; a text a float does not hold (see
// Module1::fits) keeps `kept`, so that no series holds a value that is not
// finite, nor 0 for a number that is not.
float finiteSingleOf(const QString &text, float kept);

// Whether a typed ionic strength can be used for activity corrections
// (see Module1::usableIonicStrength).
bool usableIonicStrength(const QString &text);
// Whether series k can be worked out at a typed ionic strength: it is not
// corrected, or the strength can be used.
bool workableAt(int k, const QString &ionicStrength);

// Whether a typed concentration is one a series can hold: a number (an
// empty text reads as 0, a word as none), not below 0, and held by a float
// as typed (Module1::fits).
bool usableConcentration(const QString &text);

// A typed number in single precision when a float holds it and it lies
// within +-largest; otherwise `kept`, so that no series holds a value its
// plots cannot reach.
float boundedSingleOf(const QString &text, double largest, float kept);
// The same, where a field's text is refused, none.
std::optional<float> boundedSingle(const QString &text, double largest);
// The same for a field: a refused text shows the number kept, "1e-46" too.
float boundedSingleShown(QLineEdit *field, double largest, float kept);

// The warning of a redox window whose typed potentials (E°, reference
// electrode) or pH lie beyond what a series takes (see numerics/redox.h),
// "Volts too large" or "pH too small" and the like, else an empty text.
QString redoxRangeWarning(const QList<QLineEdit *> &potentials, const QString &pH);

// How a row that holds a half reaction counts its electrons (see
// Module1::takesElectrons).
using ElectronCount = Module1::ElectronCount;

// Whether a typed electron count is one a half reaction can have: within
// ±largestElectronCount, and in a row that holds a half reaction (`inUse`)
// one that `kind` takes (never 0 nor empty).
bool usableElectronCount(const QString &text, bool inUse, ElectronCount kind);

// The warning of a reduction window whose typed electron counts (rows 1, 2,
// ... of `counts`, rows 1..rowsInUse holding half reactions) include one
// that is not usable as electrons taken up: "Electrons too large" above the
// range, "Electrons required" for none in a row in use, "Electrons too
// small" for any other; else an empty text.
QString electronCountWarning(const QList<QLineEdit *> &counts, int rowsInUse);

// The warning of a redox window whose typed proton counts include one
// beyond ±largestProtonCount, "Protons too large" or "Protons too small";
// else an empty text.
QString protonCountWarning(const QList<QLineEdit *> &counts);

// One charge of a series and the message shown when it is too large.
struct ChargeCheck {
    int charge;
    QString message;
};

// Turns the corrections of series k on when every charge can be corrected.
// Otherwise the first charge too large has its message shown, the
// corrections stay off and the "f" box is unchecked (its handler runs as a
// user's click would).
void checkCorrections(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks);

// The message of an ionic strength that cannot be used: it names the range
// the Davies equation holds for.
QString unusableIonicStrength(const QString &ionicStrength);

} // namespace SeriesRecord
