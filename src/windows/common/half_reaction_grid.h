// The typed grid of the windows that take reduction half reactions: one
// field set per column, with one field for each half-reaction row 1..n
// (member 0 stays empty). Each column keeps its texts in a row of the
// window's text table and its numbers in a column of its number table.
#pragma once

#include "numerics/redox.h"
#include "windows/common/series_record.h"

#include <QLineEdit>
#include <QList>
#include <array>
#include <cstddef>
#include <optional>

namespace HalfReaction {

// How a column's numbers are read: as any number a float holds (a refused
// text empties its field), as a potential that must lie within
// ±largestPotential, as a proton count within ±largestProtonCount, or as an
// electron count a half reaction can have (see
// SeriesRecord::usableElectronCount), taken up by a reduction or signed; a
// potential or count refused leaves the number held before, which its field
// shows after the store (an electron count no half reaction has, none).
enum class Reading { Number, Potential, Protons, Electrons, SignedElectrons };

template <typename Window, std::size_t Members>
struct GridColumn {
    std::array<QLineEdit *, Members> Window::*fields;
    int textRow;
    int numberColumn;
    Reading reading = Reading::Number;
};

// Members 1..n of a field set, each kept in the text-table row of its number.
template <std::size_t Members>
QList<SeriesRecord::Row> rowsOf(const std::array<QLineEdit *, Members> &set)
{
    QList<SeriesRecord::Row> rows;
    for (int i = 1; i < int(Members); ++i)
        rows.append({i, set[i]});
    return rows;
}

// Every field of the grid, column by column.
template <typename Window, typename Columns>
QList<QLineEdit *> gridFields(const Window &window, const Columns &columns)
{
    QList<QLineEdit *> fields;
    for (const auto &column : columns) {
        const auto &set = window.*column.fields;
        fields.append(QList<QLineEdit *>(set.begin() + 1, set.end()));
    }
    return fields;
}

// The grid's texts into series k of the text table Texts[row][j][k].
template <typename Window, typename Columns, typename Texts>
void storeGridTexts(const Window &window, const Columns &columns, Texts &texts, int k)
{
    for (const auto &column : columns)
        SeriesRecord::storeTexts(texts[column.textRow], k, rowsOf(window.*column.fields));
}

// Series k of the text table back into the grid.
template <typename Window, typename Columns, typename Texts>
void retrieveGridTexts(const Window &window, const Columns &columns, const Texts &texts, int k)
{
    for (const auto &column : columns)
        SeriesRecord::retrieveTexts(texts[column.textRow], k, rowsOf(window.*column.fields));
}

// How an electron count is taken by a column that reads one.
inline SeriesRecord::ElectronCount electronKind(Reading reading)
{
    return reading == Reading::Electrons ? SeriesRecord::ElectronCount::TakenUp : SeriesRecord::ElectronCount::Signed;
}

// A grid field's potential or count as its column reads it, none where the
// text is refused; `inUse` whether its row holds a half reaction.
inline std::optional<float> takenNumber(Reading reading, QLineEdit *field, bool inUse)
{
    switch (reading) {
    case Reading::Potential:
        return SeriesRecord::boundedSingle(field->text(), Module1::largestPotential);
    case Reading::Protons:
        return SeriesRecord::boundedSingle(field->text(), Module1::largestProtonCount);
    case Reading::Electrons:
    case Reading::SignedElectrons:
        if (!SeriesRecord::usableElectronCount(field->text(), inUse, electronKind(reading)))
            return std::nullopt;
        return SeriesRecord::boundedSingle(field->text(), Module1::largestElectronCount);
    case Reading::Number:
        break;
    }
    return std::nullopt;
}

// The text of a number held in place of a refused one: an electron count no
// half reaction has shows none.
inline QString heldText(Reading reading, float held)
{
    const bool electrons = reading == Reading::Electrons || reading == Reading::SignedElectrons;
    if (electrons && !Module1::takesElectrons(held, electronKind(reading)))
        return QString();
    return Module1::str(held);
}

// A grid field's number as its column reads it; `held` is the number held
// before, `inUse` whether its row holds a half reaction. A refused
// potential or count keeps `held`, and the field shows it.
inline float gridNumberOf(Reading reading, QLineEdit *field, float held, bool inUse)
{
    if (reading == Reading::Number)
        return SeriesRecord::numberOf(field);
    if (const std::optional<float> taken = takenNumber(reading, field, inUse))
        return *taken;
    field->setText(heldText(reading, held));
    return held;
}

// The grid's numbers into series k of the number table Numbers[column][j][k];
// inUse(j) tells whether row j holds a half reaction. Stored before the
// grid's texts, so that these keep what the fields show.
template <typename Window, typename Columns, typename Numbers, typename InUse>
void storeGridNumbers(const Window &window, const Columns &columns, Numbers &numbers, int k, InUse inUse)
{
    for (const auto &column : columns) {
        const auto &set = window.*column.fields;
        for (int j = 1; j < int(set.size()); ++j) {
            float &cell = numbers[column.numberColumn][j][k];
            cell = gridNumberOf(column.reading, set[j], cell, inUse(j));
        }
    }
}

} // namespace HalfReaction
