// Acid and metal-ligand fractions against chemistry worked out by hand.
//
// Davies at I = 0.1: u = 0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I = 0.1075291, and
// log10 f(z) = -z^2 u, so f(1) = 0.78068. With thermodynamic constants the
// concentration ratio of two forms shifts by the log10 of the activity
// coefficients: log10 [products]/[reactants] = log10(uncorrected ratio)
// + u (sum of z^2 of the products - sum of z^2 of the reactants), a released
// hydrogen ion counting as a product of charge 1.
#include "state/messages.h"
#include "state/module1.h"
#include "numerics/activity.h"
#include "numerics/fractions.h"

#include <QStringList>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace Module1;

namespace {

constexpr int k = 3;
constexpr double u = 0.1075291;
constexpr double pKaAcetic = 4.744727; // -log10(1.8e-5) = 5 - log10(1.8)
const QString chargesTooLarge = QStringLiteral("Ion charges are too large for activity corrections!");

float hydrogen(double pH)
{
    return static_cast<float>(std::pow(10.0, -pH));
}

class Fractions : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetToInitial();
        Messages::flush();
        Messages::setPresenter([this](const QString &text) { shown << text; });
        withoutCorrections();
    }
    void TearDown() override
    {
        Messages::flush();
        Messages::setPresenter({});
    }

    void withoutCorrections()
    {
        iDavies[k] = 0;
        davies(k);
    }
    void withCorrectionsAt(float I)
    {
        iDavies[k] = 1;
        ionicstrength[k] = I;
        davies(k);
    }
    void acid(int charge, int spectator, const std::vector<float> &constants)
    {
        chargeH[k] = charge;
        counter[k] = spectator;
        nK[k] = static_cast<int>(constants.size());
        for (std::size_t j = 0; j < constants.size(); ++j)
            Ka[j + 1][k] = constants[j];
    }
    void metal(int zM, int zL, const std::vector<double> &constants, double sideReactions = 1.0)
    {
        chargeM[k] = zM;
        chargeL[k] = zL;
        F0prime[k] = sideReactions;
        nK[k] = static_cast<int>(constants.size());
        for (std::size_t j = 0; j < constants.size(); ++j)
            Kf[j + 1][k] = constants[j];
    }
    QStringList messages()
    {
        Messages::flush();
        return shown;
    }

    QStringList shown;
};

// --- alpha ---

using AcidFractions = Fractions;

TEST_F(AcidFractions, AceticAcidAroundItsPKa)
{
    // a1/a0 = Ka/[H+] = 10^(pH - pKa); nH = a1 for a neutral acid; D0 = 1 + a1/a0.
    struct Case { double pH; double a0; double a1; double D0; };
    const Case cases[] = {
        {pKaAcetic, 0.5, 0.5, 2.0},
        {pKaAcetic + 1, 1.0 / 11, 10.0 / 11, 11.0},
        {pKaAcetic - 1, 10.0 / 11, 1.0 / 11, 1.1},
        {pKaAcetic + 2, 1.0 / 101, 100.0 / 101, 101.0},
    };
    acid(0, 0, {1.8e-5f});
    for (const Case &c : cases) {
        alpha(hydrogen(c.pH), k);
        EXPECT_NEAR(a[0], c.a0, 2e-6) << "pH " << c.pH;
        EXPECT_NEAR(a[1], c.a1, 2e-6) << "pH " << c.pH;
        EXPECT_NEAR(D0, c.D0, 2e-5 * c.D0) << "pH " << c.pH;
        EXPECT_NEAR(nH[k], c.a1, 2e-6) << "pH " << c.pH;
    }
}

TEST_F(AcidFractions, DiproticAcids)
{
    struct Case { const char *name; float Ka1; float Ka2; double pH; double a0, a1, a2, D0, nH; };
    const Case cases[] = {
        // Carbonic acid at pH 8.34, [H+] = 4.5709e-9: Ka1/H = 97.793,
        // Ka1 Ka2/H^2 = 97.793 x 0.010239 = 1.00128, D0 = 99.794; the pH is
        // the mean of the pKa (6.3497, 10.3298), so a0 ~ a2 and nH ~ 1.
        {"carbonic", 4.47e-7f, 4.68e-11f, 8.34, 0.0100206, 0.979946, 0.0100334, 99.7942, 1.0000128},
        // Ka1 1e-3, Ka2 1e-7 at [H+] 1e-5: terms 1, 100, 100 x 0.01 = 1; D0 = 102;
        // nH = (100 + 2)/102 = 1.
        {"terms 1:100:1", 1e-3f, 1e-7f, 5.0, 1.0 / 102, 100.0 / 102, 1.0 / 102, 102.0, 1.0},
        // Ka2 far below Ka1, at [H+] = Ka1: terms 1, 1, 1e-6.
        {"at the first pKa", 1e-3f, 1e-9f, 3.0, 1 / 2.000001, 1 / 2.000001, 1e-6 / 2.000001, 2.000001,
         1.000002 / 2.000001},
    };
    for (const Case &c : cases) {
        acid(0, 0, {c.Ka1, c.Ka2});
        alpha(hydrogen(c.pH), k);
        EXPECT_NEAR(a[0], c.a0, 1e-5 * c.a0) << c.name;
        EXPECT_NEAR(a[1], c.a1, 1e-5 * c.a1) << c.name;
        EXPECT_NEAR(a[2], c.a2, 1e-5 * c.a2) << c.name;
        EXPECT_NEAR(D0, c.D0, 1e-5 * c.D0) << c.name;
        EXPECT_NEAR(nH[k], c.nH, 1e-5) << c.name;
    }
}

TEST_F(AcidFractions, NetChargeCountsTheFormChargesAndTheSpectatorIon)
{
    // Ammonium chloride: zH = +1, chloride -1; nH = -(mean charge) - counter.
    struct Case { const char *name; int zH; int spectator; std::vector<float> Ka; float H; double nH; };
    const Case cases[] = {
        {"NH4Cl at pKa", 1, -1, {5.7e-10f}, 5.7e-10f, 0.5},
        {"NH4Cl four units below pKa", 1, -1, {5.7e-10f}, 5.7e-6f, 1.0 / 10001},
        {"no constants, charged acid", 1, 0, {}, 1e-7f, -1.0},
        {"no constants, spectator only", 0, 1, {}, 1e-7f, -1.0},
        {"phosphate from H2PO4- at pKa2", -1, 1, {6.32e-8f}, 6.32e-8f, 0.5},
    };
    for (const Case &c : cases) {
        acid(c.zH, c.spectator, c.Ka);
        alpha(c.H, k);
        EXPECT_NEAR(nH[k], c.nH, 1e-6) << c.name;
    }
}

TEST_F(AcidFractions, ActivityCorrectionsShiftTheCrossingPH)
{
    // a1 = a0 where the corrected ratio is 1: pH = pKa + shift.
    // HA -> H+ + A-: shift = -u(1 + 1 - 0) = -0.2150582 (pKa + 2 log10 f1).
    // BH+ -> H+ + B: shift = -u(1 + 0 - 1) = 0.
    // HA- -> H+ + A2-: shift = -u(1 + 4 - 1) = -0.4301164 (pKa + log10 f2).
    struct Case { int zH; double shift; };
    const Case cases[] = {{0, -2 * u}, {1, 0.0}, {-1, -4 * u}};
    for (const Case &c : cases) {
        withCorrectionsAt(0.1f);
        acid(c.zH, 0, {1.8e-5f});
        alpha(hydrogen(pKaAcetic + c.shift), k);
        EXPECT_NEAR(a[0], 0.5, 5e-6) << "zH " << c.zH;
        EXPECT_NEAR(a[1], 0.5, 5e-6) << "zH " << c.zH;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AcidFractions, ChargeTenIsStillCorrected)
{
    // zH = 10 -> 9: log10(a1/a0) = log10(Ka/H) + u(1 + 81 - 100) = -18u at H = Ka.
    withCorrectionsAt(0.1f);
    acid(10, 0, {1e-5f});
    alpha(1e-5f, k);
    EXPECT_NEAR(std::log10(a[1] / a[0]), -18 * u, 1e-5);
    EXPECT_EQ(iDavies[k], 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AcidFractions, ChargeElevenSwitchesCorrectionsOffWithOneMessage)
{
    withCorrectionsAt(0.1f);
    acid(11, 0, {1e-5f, 1e-5f});
    alpha(1e-5f, k);
    // Uncorrected: every term Ka/H = 1.
    for (int j = 0; j <= 2; ++j)
        EXPECT_NEAR(a[j], 1.0 / 3, 1e-7) << "form " << j;
    EXPECT_EQ(iDavies[k], 0);
    EXPECT_EQ(messages(), QStringList{chargesTooLarge});
    alpha(1e-5f, k);
    EXPECT_EQ(messages(), QStringList{chargesTooLarge});
}

TEST_F(AcidFractions, ChargesAtTheEndsOfIntAreRefusedAndCountedWithoutOverflow)
{
    // One constant at H = Ka: half the acid has lost its proton, so
    // nH = -counter + (0.5 - zH), worked out in exact integers.
    struct Case { int zH; int spectator; double nH; };
    const Case cases[] = {
        {INT_MIN, 0, 0.5 + 2147483648.0},
        {INT_MAX, 0, 0.5 - 2147483647.0},
        {0, INT_MIN, 0.5 + 2147483648.0},
        {0, INT_MAX, 0.5 - 2147483647.0},
    };
    for (const Case &c : cases) {
        shown.clear();
        withCorrectionsAt(0.1f);
        acid(c.zH, c.spectator, {1e-5f});
        alpha(1e-5f, k);
        EXPECT_FLOAT_EQ(nH[k], static_cast<float>(c.nH)) << c.zH << " " << c.spectator;
        EXPECT_TRUE(std::isfinite(a[1])) << c.zH << " " << c.spectator;
    }
    // Only the charge on the acid's forms indexes the coefficients.
    acid(INT_MIN, 0, {1e-5f});
    withCorrectionsAt(0.1f);
    alpha(1e-5f, k);
    EXPECT_EQ(iDavies[k], 0);
    EXPECT_NEAR(a[1], 0.5, 1e-7);
}

TEST_F(AcidFractions, StepsBeforeTheOversizeChargeKeepTheirCorrections)
{
    // zH = -9: the step -9 -> -10 is corrected by u(1 + 100 - 81) = 20u; the
    // step -10 -> -11 fails and stays uncorrected, so form 2 carries only
    // the first step's shift: a1 = a2 = 10^(20u) a0 at H = Ka1 = Ka2.
    withCorrectionsAt(0.1f);
    acid(-9, 0, {1e-5f, 1e-5f});
    alpha(1e-5f, k);
    EXPECT_NEAR(std::log10(a[1] / a[0]), 20 * u, 1e-5);
    EXPECT_NEAR(a[2], a[1], 1e-12);
    EXPECT_EQ(messages(), QStringList{chargesTooLarge});
}

TEST_F(AcidFractions, ConstantCountOutsideZeroToSix)
{
    // Six equal constants at H = Ka give seven equal forms: a(j) = 1/7, D0 = 7.
    acid(0, 0, {1e-5f, 1e-5f, 1e-5f, 1e-5f, 1e-5f, 1e-5f});
    nK[k] = 9;
    alpha(1e-5f, k);
    for (int j = 0; j <= 6; ++j)
        EXPECT_NEAR(a[j], 1.0 / 7, 1e-7) << "form " << j;
    EXPECT_NEAR(D0, 7.0, 1e-6);

    nK[k] = -2;
    alpha(1e-5f, k);
    EXPECT_DOUBLE_EQ(a[0], 1.0);
    EXPECT_DOUBLE_EQ(D0, 1.0);
}

TEST_F(AcidFractions, FewerConstantsLeaveHigherEntriesAlone)
{
    a[3] = 0.25;
    acid(0, 0, {1e-5f, 1e-7f});
    alpha(1e-6f, k);
    EXPECT_DOUBLE_EQ(a[3], 0.25);
}

// --- delta ---

using MetalFractions = Fractions;

TEST_F(MetalFractions, TwoStepComplexation)
{
    // Kf1 1e4, Kf2 1e3: terms 1, Kf1 L, Kf1 Kf2 L^2; F0 = F0prime + the complex terms.
    // L 1e-4: 1, 1, 0.1; L 1e-3: 1, 10, 10.
    struct Case { double F0prime; float L; double d0, d1, d2, F0, nL; };
    const Case cases[] = {
        {1.0, 1e-4f, 1 / 2.1, 1 / 2.1, 0.1 / 2.1, 2.1, 1.2 / 2.1},
        {1.0, 1e-3f, 1 / 21.0, 10 / 21.0, 10 / 21.0, 21.0, 30 / 21.0},
        {1.0, 0.0f, 1.0, 0.0, 0.0, 1.0, 0.0},
        // A side reaction with F0prime 2 binds 1/F0 of the metal elsewhere.
        {2.0, 1e-4f, 1 / 3.1, 1 / 3.1, 0.1 / 3.1, 3.1, 1.2 / 3.1},
        {2.5, 0.0f, 0.4, 0.0, 0.0, 2.5, 0.0},
    };
    for (const Case &c : cases) {
        metal(2, 0, {1e4, 1e3}, c.F0prime);
        delta(c.L, k);
        EXPECT_NEAR(d[0], c.d0, 1e-6) << "F0prime " << c.F0prime << " L " << c.L;
        EXPECT_NEAR(d[1], c.d1, 1e-6) << "F0prime " << c.F0prime << " L " << c.L;
        EXPECT_NEAR(d[2], c.d2, 1e-6) << "F0prime " << c.F0prime << " L " << c.L;
        EXPECT_NEAR(F0, c.F0, 1e-6 * c.F0) << "F0prime " << c.F0prime << " L " << c.L;
        EXPECT_NEAR(nL[k], c.nL, 1e-6) << "F0prime " << c.F0prime << " L " << c.L;
    }
}

TEST_F(MetalFractions, FractionsSumToTheShareNotBoundElsewhere)
{
    // Sum d = (F0 - F0prime + 1)/F0 = (3.1 - 2 + 1)/3.1.
    metal(2, 0, {1e4, 1e3}, 2.0);
    delta(1e-4f, k);
    EXPECT_NEAR(d[0] + d[1] + d[2], 2.1 / 3.1, 1e-7);
}

TEST_F(MetalFractions, ActivityCorrectionsByComplexCharge)
{
    // Kf L = 1 per step, so log10(d_i/d0) is the correction alone:
    // u(c^2 - zM^2 - i zL^2) for the complex charge c = zM + i zL.
    struct Case { int zM; int zL; int i; double shift; };
    const Case cases[] = {
        {2, 0, 1, 0.0},      // neutral ligand: 4 - 4 - 0
        {2, -1, 1, -4 * u},  // 1 - 4 - 1
        {2, -1, 2, -6 * u},  // 0 - 4 - 2
        {3, -2, 1, -12 * u}, // 1 - 9 - 4
        {-1, 1, 1, -2 * u},  // 0 - 1 - 1
    };
    for (const Case &c : cases) {
        withCorrectionsAt(0.1f);
        metal(c.zM, c.zL, {10.0, 10.0});
        delta(0.1f, k);
        EXPECT_NEAR(std::log10(d[c.i] / d[0]), c.shift, 1e-5) << "zM " << c.zM << " zL " << c.zL << " i " << c.i;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MetalFractions, OversizeComplexChargeStopsCorrectionsFromThatComplexOn)
{
    // zM 2, zL -4: complexes of charge -2, -6, -10 are corrected by
    // u(c^2 - 4 - 16 i) = -16u, 0, +48u; the complex of charge -14 is not.
    withCorrectionsAt(0.1f);
    metal(2, -4, {10.0, 10.0, 10.0, 10.0});
    delta(0.1f, k);
    const double shifts[] = {-16 * u, 0.0, 48 * u, 0.0};
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(std::log10(d[i] / d[0]), shifts[i - 1], 1e-5) << "complex " << i;
    EXPECT_EQ(iDavies[k], 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ML4 complex charge of -14  is too large for activity corrections!")});

    // Off from now on: five equal terms and no second message.
    delta(0.1f, k);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(d[i], 0.2, 1e-7) << "complex " << i;
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(MetalFractions, OversizeMetalOrLigandChargeLeavesTheSeriesUncorrected)
{
    struct Case { int zM; int zL; bool refused; };
    const Case cases[] = {
        {11, -1, true}, {-11, 1, true}, {2, -12, true}, {2, 11, true},
        {10, 0, false}, {0, -10, false},
    };
    for (const Case &c : cases) {
        shown.clear();
        withCorrectionsAt(0.1f);
        metal(c.zM, c.zL, {10.0});
        delta(0.1f, k);
        const QString label = QStringLiteral("zM %1 zL %2").arg(c.zM).arg(c.zL);
        EXPECT_EQ(iDavies[k], c.refused ? 0 : 1) << label.toStdString();
        EXPECT_EQ(messages(), c.refused ? QStringList{chargesTooLarge} : QStringList{}) << label.toStdString();
        if (c.refused) {
            EXPECT_NEAR(d[1], 0.5, 1e-7) << label.toStdString();
        }
    }
}

TEST_F(MetalFractions, ConstantCountOutsideZeroToSix)
{
    struct Case { int count; double F0prime; double d0; double F0; };
    // Six constants with Kf L = 1: seven equal terms (F0prime 1).
    const Case cases[] = {{0, 2.0, 0.5, 2.0}, {-1, 4.0, 0.25, 4.0}, {9, 1.0, 1.0 / 7, 7.0}};
    for (const Case &c : cases) {
        metal(2, 0, {10.0, 10.0, 10.0, 10.0, 10.0, 10.0}, c.F0prime);
        nK[k] = c.count;
        delta(0.1f, k);
        EXPECT_NEAR(d[0], c.d0, 1e-7) << "count " << c.count;
        EXPECT_NEAR(F0, c.F0, 1e-6) << "count " << c.count;
        EXPECT_NEAR(nL[k], c.count > 0 ? 3.0 : 0.0, 1e-6) << "count " << c.count;
    }
}

TEST_F(MetalFractions, FewerConstantsLeaveHigherEntriesAlone)
{
    d[2] = 0.25;
    metal(2, 0, {1e4});
    delta(1e-4f, k);
    EXPECT_NEAR(d[1], 0.5, 1e-7);
    EXPECT_DOUBLE_EQ(d[2], 0.25);
}

} // namespace
