// The p-values of the program (-log10 of a concentration): the text of a
// found pH, pL or pX and of a buffer pH, and the concentration that a chosen
// or found p-value stands for.
#pragma once

#include <QString>
#include <optional>

namespace Module1 {

// A found p-value as every window, plot and record shows it: three
// decimals and a whole-number part, "0.100" rather than ".100".
QString pValueText(double p);

// How a p-value of a species is named: "p" and the species before its
// charge ("pH" for "H+"), or, under activity corrections, where the value is
// -log of a concentration rather than of an activity, the minus sign and
// "log[H+]". Windows and plots name every such value by this rule.
QString pNaming(const QString &species, bool corrected);

// Whether a series of the plot is corrected, so that the p-values on its
// axes, and the indicator's on them, are named as -log of a concentration.
bool anySeriesCorrected();

// The pH of a hydrogen-ion concentration, as pValueText shows it.
QString pHTextOf(double hydrogen);

// Whether a text begins with a number. A solve that found nothing leaves
// its message where its answer would stand.
bool readsAsNumber(const QString &text);

// The number a chosen or found text begins with, where that lies within the
// range of numbers; nothing for any other text. Whether the solve can use
// it is usableChosenValue's to say (chosen_value.h).
std::optional<double> markedValue(const QString &text);

// The concentration 10^-p of a typed p-value, 1 when none is typed; nothing
// when the p-value gives a concentration of 0 or one beyond the numbers in
// the single precision that the fractions take.
std::optional<double> concentrationOfP(const QString &p);

// The concentration of a solve's answer: as concentrationOfP, but nothing
// when the solve left a message instead of a number, or nothing at all.
std::optional<double> concentrationOfFoundP(const QString &found);

} // namespace Module1
