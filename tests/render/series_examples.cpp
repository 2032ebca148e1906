/*
 * Loads worked example series into slot k of the global plotting arrays; entries not assigned here
 * keep their earlier values.
 */
#include "series_examples.h"

#include "state/module1.h"

using namespace Module1;

namespace Examples {

void aceticAcid(int k)
{
    nK[k] = 1;
    Ka[1][k] = 1.8e-5f;
    // Equal concentrations put equivalence at 25 mL of base.
    C[k] = 0.1f;
    B[k] = 0.1f;
    ab[k] = 1;
    Kw[k] = 1e-14;
    mL[k] = 25;
    chargeH[k] = 0;
    counter[k] = 0;
}

void twoStepComplexes(int k)
{
    nK[k] = 2;
    Kf[1][k] = 1e4;
    // Stepwise, so both steps together give 1e4 × 1e3 = 1e7.
    Kf[2][k] = 1e3;
    CM[k] = 0.01f;
    CL[k] = 0.01f;
    aN[k] = 1;
    F0prime[k] = 1;
    mL[k] = 25;
}

void masterIonSpecies(int j, int k, const QString &name, double K, float n, float m)
{
    speciesname[j][k] = name;
    Ks[0][j][k] = 1;
    Ks[1][j][k] = static_cast<float>(K);
    Ks[2][j][k] = n;
    Ks[3][j][k] = m;
}

void silverOverChloride(int k)
{
    masterion[k] = "Cl-";
    // The last species' index, not the count: rows 0 to 2 are filled.
    nK[k] = 2;
    masterIonSpecies(0, k, "Ag+", Ksp, -1);
    masterIonSpecies(1, k, "AgCl", Ksp * std::pow(10.0, logBeta1), 0);
    masterIonSpecies(2, k, "AgCl2-", Ksp * std::pow(10.0, logBeta2), 1);
}

} // namespace Examples
