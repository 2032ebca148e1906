/*
 * A row takes part while its text 3 is non-empty, blanks included.
 */
#include "species_rows.h"

#include "state/module1.h"

namespace Module1 {

bool rowInUse(int j, int k)
{
    constexpr int kText = 3;
    return !Ktext[kText][j][k].isEmpty();
}

} // namespace Module1
