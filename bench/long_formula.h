// A long typed name as a user would type it: a formula ("Cl2" repeated,
// then a charge), where every digit starts a run of the formula drawing,
// so that a long name costs what a real one does.
#pragma once

#include <QString>

// "Cl2Cl2…Cl2-" of `length` characters.
inline QString longFormula(qsizetype length)
{
    return QStringLiteral("Cl2").repeated(length / 3 + 1).left(length - 1) + QLatin1Char('-');
}
