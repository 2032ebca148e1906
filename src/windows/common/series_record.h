// The series record of an input window: the texts of its fields kept per
// equilibrium series in a text table of the shared state (Katext[row][k]
// and its like), the constants read from their fields as K or log K, the
// typed charges and ionic strength, and the check that a series can be
// activity-corrected.
#pragma once


#include <QLineEdit>
#include <QList>
#include <QString>
#include <initializer_list>
#include <type_traits>

class QCheckBox;

namespace SeriesRecord {

// Row `row` of the text table holds the text of `field`.
struct Row {
    int row;
    QLineEdit *field;
};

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

// A constant field as K: 0 when empty.
double constantOrZero(const QString &text, bool typedAsLog);

// Constants 1..n of series k from the fields (field j-1 gives constant j),
// in the number type of the table, and the number of the highest constant
// that is greater than 0 (nK), 0 when none is.
template <typename Table>
int storeConstants(Table &table, int k, const QList<QLineEdit *> &fields, bool typedAsLog)
{
    using Value = std::remove_reference_t<decltype(table[1][k])>;
    int highest = 0;
    for (int j = 1; j <= fields.size(); ++j) {
        table[j][k] = static_cast<Value>(constantOrZero(fields[j - 1]->text(), typedAsLog));
        if (table[j][k] > 0)
            highest = j;
    }
    return highest;
}

// The largest charge magnitude a typed charge keeps: far past any ion, yet
// small enough that no sum or product of charges overflows an int.
inline constexpr int largestTypedCharge = 1000;

// A typed charge: its whole part, bounded to +-largestTypedCharge.
int chargeOf(const QString &text);

// A typed number in single precision; a text beyond the range of a float
// keeps `kept`, so that no series holds a value that is not finite.
float finiteSingleOf(const QString &text, float kept);

// A typed number in single precision when it lies within +-largest;
// otherwise `kept`, so that no series holds a value its plots cannot reach.
float boundedSingleOf(const QString &text, double largest, float kept);

// The warning of a redox window whose typed potentials (E°, reference
// electrode) or pH lie beyond what a series takes (see numerics/redox.h),
// "Volts too large" or "pH too small" and the like, else an empty text.
QString redoxRangeWarning(const QList<QLineEdit *> &potentials, const QString &pH);

// A typed ionic strength in single precision; a text beyond the range of a
// float keeps `kept`, so that no series holds a strength that is not finite.
float ionicStrengthOf(const QString &text, float kept);

// One charge of a series and the message shown when it is too large.
struct ChargeCheck {
    int charge;
    QString message;
};

// Turns the corrections of series k on when every charge can be corrected
// and the typed ionic strength is a finite number, 0 or more. Otherwise the
// first charge too large, or else the ionic strength, has its message
// shown, the corrections stay off and the "f" box is unchecked (its handler
// runs as a user's click would).
void checkCorrections(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks,
                      const QString &ionicStrength);

} // namespace SeriesRecord
