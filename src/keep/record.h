// The text of one keep record, built line by line before it is written, so
// that a record is either written whole or not at all. The line elements
// every record shares live here: the title line, the series heading, the
// separator line, the empty line and the number forms.
#pragma once

#include "services/tools.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace KeepRecord {

class Record {
public:
    // The record of plot type `plotType`.
    explicit Record(int plotType)
        : kind(plotType)
    {
    }

    // One line and its line end.
    void line(const QString &text);
    // Text without a line end (the voltammetry data table).
    void text(const QString &text);
    // A line holding a single space.
    void separator();
    // A line with no characters.
    void empty();
    // The plot title of a title slot, unchanged (an empty title, an empty line).
    void title(int slot);
    // The short heading alone for one series; the long heading and the series
    // number when there are several.
    void seriesHeading(const QString &shortHeading, const QString &longHeading, int s);
    // The series drawn, 1 .. this, which eachSeries runs over: series 1
    // alone on a stacked titration, which draws only copies of it.
    int drawnSeries() const;

    const QString &contents() const { return written; }

private:
    int kind;
    QString written;
};

// The heading the row of plot type `kind` gives a record that several types
// share, so that each type's record names its own chart.
QString heading(int kind);

// "label = value".
QString labelled(const QString &label, const QString &value);

// The series a record runs over, 1 .. this.
int seriesCount();
// The series the input window shows, which a solve's record describes as
// its table and cursor do.
int shownSeries();

// Each series drawn, s = 1 .. out.drawnSeries(): its heading, then its lines.
void eachSeries(Record &out, const QString &shortHeading, const QString &longHeading,
                const std::function<void(int s)> &body);

// Opens the table window whose rows a record lists (a window not built is
// skipped), so that the user sees the table the record holds.
void showTable(Tool table);

// What a record writes for a value that cannot be worked out.
inline const QString notDefined = QStringLiteral("not defined");

// The default conversion of a single-precision and a double-precision
// number; notDefined for one that is not finite.
QString single(float value);
QString number(double value);

// What a stacked titration sets in each of its copies of series 1, in place
// of what was typed for the series: `valueOf` copy 1 .. copies.
struct DrawnRange {
    QString label;
    float (*valueOf)(int copy);
    int copies;
};
// A value typed for a series: "label = value".
struct TypedValue {
    QString label;
    float value;
};
// The typed values' lines; on a stacked titration, whose plot leaves them
// unused, the one line "label = first to last" of the range it draws.
void writeTypedOrDrawn(Record &out, int kind, const DrawnRange &drawn, std::initializer_list<TypedValue> typed);
// A p-value as every window shows it, or notDefined.
QString pValue(double p);

// What a record writes for a solve that found nothing.
inline const QString noAnswer = QStringLiteral("No answer found.");

// A solve's answer as a p-value, or noAnswer when the solve left its
// message in the text instead.
QString solveResult(const QString &text);

} // namespace KeepRecord
