/*
 * Turns a series' texts in Ktext into numbers in Ks, speciesname and nK, then corrects the
 * constants for activity. Defaults for an empty name or number are written back into the texts.
 * Storing has to come first, because the correction changes Ks in place and a second pass without
 * a fresh store would apply it twice.
 */
#include "master_series.h"

#include "activity.h"
#include "table_rows.h"
#include "text.h"

#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Module1 {

namespace {

// The numbers of a species row in Ks.
enum NumberRow { Number = 0, Constant, ExponentN, ExponentM };

void clearRow(int j, int k)
{
    speciesname[j][k].clear();
    for (int row = Number; row <= ExponentM; ++row)
        Ks[row][j][k] = 0;
}

void storeRow(int j, int k)
{
    QString &name = Ktext[KText::Species][j][k];
    if (name.isEmpty())
        name = QStringLiteral("Eqn \\") + QString::number(j + 1);
    QString &number = Ktext[KText::Number][j][k];
    if (number.isEmpty())
        number = QStringLiteral("1");
    QString &K = Ktext[KText::K][j][k];
    Ks[Constant][j][k] = storedText<float>(K, constantOf(K, Kslog[k] == 1));
    Ks[Number][j][k] = storedText<float>(number, val(number));
    // A number of 0 blanks only the stored name, and only for a distribution; K and the exponents
    // are still stored.
    const bool leftOut = PlotTypes::isMasterIonDistribution(itype) && Ks[Number][j][k] == 0;
    speciesname[j][k] = leftOut ? QString() : name;
    for (const auto &[row, text] : {std::pair{ExponentN, KText::N}, std::pair{ExponentM, KText::M}}) {
        QString &exponent = Ktext[text][j][k];
        Ks[row][j][k] = storedText<float>(exponent, val(exponent));
    }
}

} // namespace

void storeRows(int k)
{
    nK[k] = 0;
    for (int j = 0; j < speciesRows; ++j) {
        if (!rowInUse(j, k)) {
            clearRow(j, k);
            continue;
        }
        storeRow(j, k);
        // The index of the last used row, not a count: with only rows 0 and 3 in use it ends as 3.
        nK[k] = j;
    }
}

void correctConstants(int k)
{
    davies(k);
    const double fX = f[std::abs(formulacharge(masterion[k]))];
    for (int j = 0; j < speciesRows; ++j) {
        if (!rowInUse(j, k))
            continue;
        float &K = Ks[Constant][j][k];
        // With K 100, n 2, fX 0.8 and a species coefficient of 0.5, K becomes 200 here and 0.64 *
        // 200 = 128 below.
        K = static_cast<float>(double(K) / f[std::abs(formulacharge(Ktext[KText::Species][j][k]))]);
        const float n = Ks[ExponentN][j][k];
        if (n != 0)
            K = static_cast<float>(std::pow(fX, double(n)) * K);
    }
}

void workOutConstants(int k)
{
    storeRows(k);
    if (iDavies[k] == 1 && correctableCharge(largestSpeciesCharge(k)))
        correctConstants(k);
}

} // namespace Module1
