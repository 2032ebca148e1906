#include "fractions.h"

#include "activity.h"

#include "state/messages.h"
#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Module1 {

namespace {

// The last entry of the constant and result arrays.
constexpr int mostConstants = 6;

// Corrections stay off for the series until an input window turns them on
// again, so the message comes once.
void refuseCorrections(int k, const QString &message)
{
    Messages::report(message);
    iDavies[k] = 0;
}

void refuseChargesTooLarge(int k)
{
    refuseCorrections(k, QStringLiteral("Ion charges are too large for activity corrections!"));
}

int constantsInUse(int k)
{
    return std::clamp(nK[k], 0, mostConstants);
}

// Form i relative to the fully protonated form, built afresh step by step.
double acidTerm(double H, int i, int k)
{
    // Wide, so that a series holding any int charge steps without overflow.
    const long long zH = chargeH[k];
    double term = 1.0;
    for (int j = 1; j <= i; ++j) {
        term = term * Ka[j][k] / H;
        if (iDavies[k] != 1)
            continue;
        if (!correctableCharge(zH - j) || !correctableCharge(zH - j + 1)) {
            refuseChargesTooLarge(k);
            continue;
        }
        term = term / f[1] / f[std::abs(zH - j)] * f[std::abs(zH - j + 1)];
    }
    return term;
}

// Complex ML_i relative to the free metal, corrected once after its
// product of constants.
double complexTerm(double L, int i, int k)
{
    double term = 1.0;
    for (int j = 1; j <= i; ++j)
        term = Kf[j][k] * term * L;
    if (iDavies[k] != 1)
        return term;
    const int zM = chargeM[k];
    const int zL = chargeL[k];
    const int charge = zM + i * zL;
    if (!correctableCharge(charge)) {
        refuseCorrections(k, QStringLiteral("ML") + QString::number(i) + QStringLiteral(" complex charge of ")
                                 + QString::number(charge)
                                 + QStringLiteral("  is too large for activity corrections!"));
        return term;
    }
    return std::pow(static_cast<double>(f[std::abs(zL)]), i) * (term * f[std::abs(zM)]) / f[std::abs(charge)];
}

} // namespace

void alpha(float H, int k)
{
    const int n = constantsInUse(k);
    a[0] = 1.0;
    D0 = 1.0;
    for (int i = 1; i <= n; ++i) {
        a[i] = acidTerm(H, i, k);
        D0 = D0 + a[i];
    }
    const double zH = chargeH[k];
    nH[k] = static_cast<float>(-static_cast<double>(counter[k]));
    for (int j = 0; j <= n; ++j) {
        a[j] = a[j] / D0;
        nH[k] = static_cast<float>(nH[k] + (j - zH) * a[j]);
    }
}

void delta(float L, int k)
{
    // The metal and ligand charges index f themselves, before any complex.
    if (iDavies[k] == 1 && (!correctableCharge(chargeM[k]) || !correctableCharge(chargeL[k])))
        refuseChargesTooLarge(k);
    const int n = constantsInUse(k);
    d[0] = 1.0;
    F0 = F0prime[k];
    for (int i = 1; i <= n; ++i) {
        d[i] = complexTerm(L, i, k);
        F0 = F0 + d[i];
    }
    nL[k] = 0.0f;
    for (int i = 0; i <= n; ++i) {
        d[i] = d[i] / F0;
        nL[k] = static_cast<float>(nL[k] + i * d[i]);
    }
}

LigandTotals deltaWithTotals(float L, int k)
{
    delta(L, k);
    if (aN[k] == 0)
        return {};
    const double uncomplexed = double(L) / double(aN[k]);
    // The bound ligand in single precision, as the arrays hold it.
    return {double(nL[k] * CM[k]) + uncomplexed, uncomplexed};
}

long long largestAcidCharge(int k)
{
    const long long zH = chargeH[k];
    return std::max({1LL, std::llabs(zH), std::llabs(zH - constantsInUse(k))});
}

long long largestComplexCharge(int k)
{
    // The complex charge zM + i zL runs straight from i = 0 to nK.
    const long long zM = chargeM[k];
    const long long zL = chargeL[k];
    return std::max({std::llabs(zM), std::llabs(zL), std::llabs(zM + constantsInUse(k) * zL)});
}

} // namespace Module1
