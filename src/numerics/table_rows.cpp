/*
 * Answers questions about a series' species rows from the shared tables; rowInUse gates the charge
 * and constant-species loops, while speciesLevel leaves that check to its caller.
 */
#include "table_rows.h"

#include "text.h"

#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Module1 {

bool rowInUse(int j, int k)
{
    return !Ktext[KText::K][j][k].isEmpty();
}

double speciesLevel(int j, int k)
{
    // With an exponent of 0 the power is 1, even at level 0, which leaves K alone.
    return Ks[1][j][k] * std::pow(double(constantspeciesvalue[k]), double(Ks[3][j][k]));
}

long long largestSpeciesCharge(int k)
{
    long long largest = std::llabs(formulacharge(masterion[k]));
    for (int j = 0; j < speciesRows; ++j) {
        if (rowInUse(j, k))
            largest = std::max(largest, std::llabs(formulacharge(Ktext[KText::Species][j][k])));
    }
    return largest;
}

bool holdsConstantSpecies(int k)
{
    const QString &constant = constantspeciesname[k];
    // Written as a negation so that a NaN level is turned away too.
    if (constant.isEmpty() || !(constantspeciesvalue[k] > 0))
        return false;
    for (int j = 0; j < speciesRows; ++j) {
        if (rowInUse(j, k) && Ktext[KText::Species][j][k] == constant)
            return false;
    }
    return true;
}

} // namespace Module1
