#include "table_rows.h"

#include "text.h"

#include "state/module1.h"

#include <algorithm>
#include <cstdlib>

namespace Module1 {

namespace {

// The rows of Ktext(row, j, k) that hold a species' formula and its K.
constexpr int nameText = 2;
constexpr int kText = 3;

} // namespace

bool rowInUse(int j, int k)
{
    return !Ktext[kText][j][k].isEmpty();
}

long long largestSpeciesCharge(int k)
{
    long long largest = std::llabs(formulacharge(masterion[k]));
    for (int j = 0; j < speciesRows; ++j) {
        if (rowInUse(j, k))
            largest = std::max(largest, std::llabs(formulacharge(Ktext[nameText][j][k])));
    }
    return largest;
}

} // namespace Module1
