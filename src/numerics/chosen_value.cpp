/*
 * Accepts the text of a chosen value only where the fractions can be worked out at it.
 */
#include "chosen_value.h"

#include "p_values.h"
#include "redox.h"

#include "state/plot_types.h"

#include <cmath>

namespace Module1 {

std::optional<double> usableChosenValue(const QString &text, int plotType, int s)
{
    const std::optional<double> value = markedValue(text);
    if (!value)
        return std::nullopt;
    if (PlotTypes::isRedoxFractionSolve(plotType)) {
        // Tested in single precision, as the fractions take it, but the caller gets the unrounded
        // double back.
        const auto E = static_cast<float>(*value);
        if (std::isfinite(E) && redoxFractionsDefined(E, s))
            return value;
        return std::nullopt;
    }
    if (concentrationOfFoundP(text))
        return value;
    return std::nullopt;
}

} // namespace Module1
