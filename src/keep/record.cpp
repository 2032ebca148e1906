/*
 * Builds a record in memory by appending to one string, and gives the family writers their shared
 * series loop, headings and number forms. Nothing written is changed later, so calls must come in
 * the order the lines are to appear. The plot type held by the Record decides whether a titration
 * is stacked, which limits both the loop and the heading to series 1.
 */
#include "record.h"

#include "numerics/p_values.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>

namespace KeepRecord {

void Record::line(const QString &text)
{
    written += text;
    written += QLatin1Char('\n');
}

void Record::text(const QString &text)
{
    written += text;
}

void Record::separator()
{
    line(QStringLiteral(" "));
}

void Record::empty()
{
    line(QString());
}

void Record::title(int slot)
{
    line(Module1::mytitle[slot]);
}

void Record::seriesHeading(const QString &shortHeading, const QString &longHeading, int s)
{
    line(drawnSeries() >= 2 ? longHeading + QString::number(s) : shortHeading);
}

int Record::drawnSeries() const
{
    // With 4 series in use a stacked titration gives 1 and other types 4; with none in use both
    // give 0, and eachSeries writes nothing.
    return PlotTypes::isStacked(kind) ? std::min(seriesCount(), 1) : seriesCount();
}

QString heading(int kind)
{
    return QLatin1String(PlotTypes::recordHeading(kind));
}

QString labelled(const QString &label, const QString &value)
{
    return label + QStringLiteral(" = ") + value;
}

int seriesCount()
{
    return std::clamp(Module1::no, 0, Module1::maxSeries);
}

int shownSeries()
{
    // At least 1, unlike seriesCount(), because callers use the result directly as a series index.
    return std::clamp(Module1::no2, 1, Module1::maxSeries);
}

void eachSeries(Record &out, const QString &shortHeading, const QString &longHeading,
                const std::function<void(int s)> &body)
{
    for (int s = 1; s <= out.drawnSeries(); ++s) {
        out.seriesHeading(shortHeading, longHeading, s);
        body(s);
    }
}

void showTable(Tool table)
{
    Tools::instance(table);
}

QString single(float value)
{
    return number(value);
}

QString number(double value)
{
    return std::isfinite(value) ? Module1::str(value) : notDefined;
}

void writeTypedOrDrawn(Record &out, int kind, const DrawnRange &drawn, std::initializer_list<TypedValue> typed)
{
    if (PlotTypes::isStacked(kind)) {
        // With 5 copies this joins valueOf(1) and valueOf(5); the return then keeps the typed
        // values out.
        out.line(labelled(drawn.label, single(drawn.valueOf(1)) + QStringLiteral(" to ") +
                                           single(drawn.valueOf(drawn.copies))));
        return;
    }
    for (const TypedValue &value : typed)
        out.line(labelled(value.label, single(value.value)));
}

QString pValue(double p)
{
    return std::isfinite(p) ? Module1::pValueText(p) : notDefined;
}

QString solveResult(const QString &text)
{
    // The test must precede val, which reads text such as "abc" as 0 and would turn a message into
    // an answer.
    return Module1::readsAsNumber(text) ? pValue(Module1::val(text)) : noAnswer;
}

} // namespace KeepRecord
