/*
 * Turns concentrations into p-value text and typed p-values back into concentrations.
 */
#include "p_values.h"

#include "numerics/text.h"

#include <cmath>

QString pValueText(double p)
{
    return Module1::format(p, QStringLiteral("-##.000"));
}

QString pHTextOf(double hydrogen)
{
    return pValueText(-Module1::log10(hydrogen));
}

std::optional<double> concentrationOfP(const QString &p)
{
    if (p.isEmpty())
        return 1.0;
    const double concentration = std::pow(10.0, -Module1::val(p));
    const auto single = static_cast<float>(concentration);
    // A typed 50 gives 1e-50, which a double holds but a float rounds to 0, so it is refused.
    if (single > 0 && std::isfinite(single))
        return concentration;
    return std::nullopt;
}
