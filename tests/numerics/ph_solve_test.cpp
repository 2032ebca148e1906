// The hydrogen-ion solve against pH values worked out by hand from the
// charge balance [H+] + cations = [OH-] + anions.
#include "numerics/ph_solve.h"

#include "numerics/activity.h"
#include "state/module1.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace Module1;

namespace {

struct Acid {
    std::vector<double> logKa;
    float total;
    int chargeH;
    int spectator;
};

class HydrogenIonSolve : public ::testing::Test {
protected:
    void SetUp() override { resetToInitial(); }

    // The acids as series 1..n of one solution, uncorrected unless an ionic
    // strength is given for the last.
    static void solution(const std::vector<Acid> &acids, float ionicStrength = -1)
    {
        no = int(acids.size());
        for (int k = 1; k <= no; ++k) {
            const Acid &acid = acids[k - 1];
            nK[k] = int(acid.logKa.size());
            for (int j = 1; j <= nK[k]; ++j)
                Ka[j][k] = std::pow(10.0, acid.logKa[j - 1]);
            C[k] = acid.total;
            chargeH[k] = acid.chargeH;
            counter[k] = acid.spectator;
            Kw[k] = 1e-14;
            iDavies[k] = ionicStrength < 0 ? 0 : 1;
            ionicstrength[k] = ionicStrength < 0 ? 0 : ionicStrength;
        }
    }
};

} // namespace

TEST_F(HydrogenIonSolve, FindsThePHWhereTheChargesBalance)
{
    const struct {
        const char *what;
        std::vector<Acid> acids;
        float ionicStrength;
        double pH;
    } cases[] = {
        // [H+]^2 / (0.1 - [H+]) = 10^-4.76: [H+] = 1.3096e-3
        {"0.1 M acetic acid", {{{-4.76}, 0.1f, 0, 0}}, -1, 2.883},
        // [H+] = (10^-9.244 x 0.1)^1/2
        {"0.1 M NH4Cl", {{{-9.244}, 0.1f, 1, -1}}, -1, 5.122},
        // [H+] + 0.05 = [OH-] + 0.1 Ka / (Ka + [H+]): [H+] = Ka 0.04998 / 0.05002
        {"acetic acid half neutralised", {{{-4.76}, 0.1f, 0, 0}, {{}, 0.05f, 0, 1}}, -1, 4.760},
        // Davies at I = 0.1 gives f1 = 0.78068: Ka / f1^2 = 2.8514e-5 as a
        // concentration quotient, [H+] = 1.6744e-3
        {"0.1 M acetic acid at I = 0.1", {{{-4.76}, 0.1f, 0, 0}}, 0.1f, 2.776},
        // [OH-] = 0.1
        {"0.1 M NaOH", {{{}, 0.1f, 0, 1}}, -1, 13.000},
        // [H+] = 1: the balance is exactly 0 at the first point of the scan
        {"1 M HCl", {{{}, 1.0f, 0, -1}}, -1, 0.000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        solution(c.acids, c.ionicStrength);
        const std::optional<float> pH = solvepH(1);
        ASSERT_TRUE(pH.has_value());
        EXPECT_NEAR(*pH, c.pH, 0.0011);
        EXPECT_FLOAT_EQ(maxx, 14);
    }
}

TEST_F(HydrogenIonSolve, GivesNoAnswerBeyondTheScan)
{
    const struct {
        const char *what;
        Acid acid;
    } cases[] = {
        // pH 15: the smallest balance is at the top of the range
        {"10 M NaOH", {{}, 10.0f, 0, 1}},
        // pH -1: 10 - [H+] stays positive, smallest at pH 0
        {"10 M HCl", {{}, 10.0f, 0, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        solution({c.acid});
        EXPECT_FALSE(solvepH(1).has_value());
    }
}

TEST_F(HydrogenIonSolve, TheBalanceIsHydroxideLessHydrogenPlusTheAcidsCharge)
{
    // 0.1 M acetic acid at pH 4.76: half the acid is acetate, so
    // 1e-14 / 10^-4.76 - 10^-4.76 + 0.05.
    solution({{{-4.76}, 0.1f, 0, 0}});
    davies(1);
    const double H = std::pow(10.0, -4.76);
    EXPECT_NEAR(chargeBalance(static_cast<float>(H), 1), 1e-14 / H - H + 0.05, 1e-7);
}
