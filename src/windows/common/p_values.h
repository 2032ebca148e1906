// The p-values the windows show (-log10 of a concentration: a found or
// buffer pH, a found pL) and the concentration a typed p-value stands for.
#pragma once

#include <QString>
#include <optional>

// A p-value as every window shows it: three decimals.
QString pValueText(double p);

// The pH of a hydrogen-ion concentration, as pValueText shows it.
QString pHTextOf(double hydrogen);

// The concentration 10^-p of a typed p-value, 1 when none is typed; nothing
// when the p-value gives a concentration of 0 or one beyond the numbers in
// the single precision that the fractions take.
std::optional<double> concentrationOfP(const QString &p);
