// The value a solve's cursor stands at, chosen or found, where the fractions
// can be worked out at it: one rule for the cursor, the tables and the keep
// records, so that what one lists the others list too.
#pragma once

#include <QString>
#include <optional>

namespace Module1 {

// The number `text` stands for in plot type `plotType`'s solve, where the
// fractions of series s at it are numbers in the single precision they
// take: in the redox-fraction solve a potential E of single precision at
// which every fraction is a number; in every other solve a p-value whose
// concentration 10^-p is a single-precision number above 0. Nothing for any
// other text (none, a solve's message, a value beyond these): the plot says
// it cannot be used, and no table or record lists it.
std::optional<double> usableChosenValue(const QString &text, int plotType, int s);

} // namespace Module1
