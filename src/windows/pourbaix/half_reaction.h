// A row of the Pourbaix window, element + a other + b master + c e- =
// species, rewritten as a reduction half-reaction with positive
// coefficients only, in the words the formula drawing takes: "\+" for a
// plain plus sign, numbers as plain words, names as formulas.
#pragma once

#include <QString>

struct BalancedRow {
    QString element;
    QString species;
    QString other;  // the other species, such as H2O
    QString master; // the master ion, such as H+
    // The coefficients as typed; empty reads as 0.
    QString otherCoefficient;
    QString masterCoefficient;
    QString electrons;
};

// With electrons taken away (c < 0) the species is written first, so that
// the electrons always stand left of the "=": a reduction.
QString halfReaction(const BalancedRow &row);
