// The example series the plot tests draw, one per family, with the
// constants from which their expected values are worked out by hand.
#pragma once

#include <QString>
#include <cmath>

namespace Examples {

// pKa of acetic acid, Ka = 1.8e-5.
const double pKaAcetic = -std::log10(1.8e-5); // 4.7447

// 0.1 mol/L acetic acid titrated with 0.1 mol/L strong base, 25 mL.
void aceticAcid(int k);

// Stepwise constants Kf1 = 1e4 and Kf2 = 1e3, 0.01 mol/L metal and ligand,
// 25 mL, no side reactions, no charges.
void twoStepComplexes(int k);

constexpr double Ksp = 1.8e-10;                    // AgCl(s) = Ag+ + Cl-
const double pKsp = -std::log10(Ksp);              // 9.745
constexpr double logBeta1 = 3.31, logBeta2 = 5.25; // AgCl(aq), AgCl2-

// Row j of master-ion series k: a species, its K, and the exponents n and m.
void masterIonSpecies(int j, int k, const QString &name, double K, float n, float m = 0);

// Silver in equilibrium with AgCl(s) against pCl: [Ag+] = Ksp/[Cl-],
// [AgCl] = Ksp β1, [AgCl2-] = Ksp β2 [Cl-]; one silver each.
void silverOverChloride(int k);

} // namespace Examples
