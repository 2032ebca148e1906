/*
 * Formats and names p-values, and turns their texts back into numbers or concentrations. The
 * conversions return nothing when a text gives no usable value, so a caller has to test the result
 * first.
 */
#include "p_values.h"

#include "text.h"

#include "state/module1.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Module1 {

QString pValueText(double p)
{
    return format(p, QStringLiteral("-0.000"));
}

QString pNaming(const QString &species, bool corrected)
{
    if (corrected)
        return symbol_minus + QStringLiteral("log[") + species + QLatin1Char(']');
    return QLatin1Char('p') + beforeCharge(species);
}

bool anySeriesCorrected()
{
    for (int i = 1; i <= std::clamp(no, 0, maxSeries); ++i) {
        if (iDavies[i] == 1)
            return true;
    }
    return false;
}

QString pHTextOf(double hydrogen)
{
    return pValueText(-log10(hydrogen));
}

bool readsAsNumber(const QString &text)
{
    // Accepts " -.5" and "7 x", but not a lone sign or point.
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return startsWithNumber.match(text).hasMatch();
}

std::optional<double> markedValue(const QString &text)
{
    if (!readsAsNumber(text))
        return std::nullopt;
    const double value = val(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> concentrationOfP(const QString &p)
{
    if (p.isEmpty())
        return 1.0;
    const double concentration = std::pow(10.0, -val(p));
    // A p of 50 gives 1e-50, which is 0 as a float, and -39 gives 1e39, which is infinite; both
    // are refused although a double holds them.
    const auto single = static_cast<float>(concentration);
    if (single > 0 && std::isfinite(single))
        return concentration;
    return std::nullopt;
}

std::optional<double> concentrationOfFoundP(const QString &found)
{
    // An empty answer has to stop here, since concentrationOfP would read it as 1.
    if (!readsAsNumber(found))
        return std::nullopt;
    return concentrationOfP(found);
}

} // namespace Module1
