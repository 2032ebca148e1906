// The explicit simulation of cyclic voltammetry against the textbook
// results for a reversible couple at a planar electrode:
// Randles-Sevcik, i_p = 2.69e5 n^3/2 A D^1/2 C v^1/2 (A; A cm2, D cm2/s,
// C mol/cm3, v V/s, 25 °C), and the peak separation 2.218 RT/nF (57 mV at
// 25 °C, 56 mV at the simulation's 20 °C).
#include "state/module1.h"
#include "numerics/cyclic_voltammetry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace Module1;
namespace CV = CyclicVoltammetry;

namespace {

constexpr int series = 3;

// Texts of fields 1 to 15 and the direction.
struct Texts {
    std::array<const char *, 15> fields;
    const char *direction;
};

void put(const Texts &t)
{
    for (int j = 1; j <= 15; ++j)
        cyclic[j][series] = QString::fromLatin1(t.fields[j - 1]);
    cyclic[16][series] = QString::fromLatin1(t.direction);
}

// One fast reversible one-electron couple at 0 V, bulk O, swept from
// +0.5 V down to -0.5 V and back at 0.1 V/s.
Texts reversible()
{
    return {{"0", "1", "", "", "0.01", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "0.5", "0.5",
             "-0.5"},
            "falling"};
}

Texts vanadium(const char *initial, const char *direction)
{
    return {{".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", initial,
             "1", "-1"},
            direction};
}

class CyclicSimulation : public ::testing::Test {
protected:
    void SetUp() override { resetToInitial(); }
};

// Randles-Sevcik for the reversible couple above, in microamperes.
double randlesSevcik()
{
    const double n = 1, A = 0.0314, D = 1e-5, C = 0.01 / 1000, v = 0.1;
    return 2.69e5 * std::pow(n, 1.5) * A * std::sqrt(D) * C * std::sqrt(v) * 1e6;
}

struct Peaks {
    double cathodic, anodic;     // current at the peaks, µA (reduction positive)
    double eCathodic, eAnodic;   // potentials, V
};

Peaks peaksOf(const CV::Run &run)
{
    const auto first = vi.begin() + 1, last = vi.begin() + run.b + 1;
    const auto red = std::max_element(first, last), ox = std::min_element(first, last);
    return {*red, *ox, vv[red - vi.begin()], vv[ox - vi.begin()]};
}

} // namespace

TEST_F(CyclicSimulation, GridFollowsTheResolution)
{
    for (int ires : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(CV::timeSteps(ires), 200 * ires + 200);
        EXPECT_EQ(CV::gridPoints(ires), 20 * (ires + 1));
    }
    // No setting stretches the loops past the finest grid.
    for (const auto &[ires, steps] : {std::pair{-1, 200}, {5, 1000}, {INT_MAX, 1000}, {INT_MIN, 200}})
        EXPECT_EQ(CV::timeSteps(ires), steps) << ires;
}

// Measured (20 °C): resolution 1 gives a peak of 64.3 µA (76 % of the 84.5 µA
// of Randles-Sevcik at 25 °C) and a separation of 90 mV; resolution 4 gives
// 76.1 µA (90 %) and 70 mV. The grid spans six diffusion lengths of the
// whole cycle, so the diffusion layer at the peak is only a few grid steps
// thick and the one-step surface gradient lags; both figures close in on
// the textbook values as the grid gets finer.
TEST_F(CyclicSimulation, ReversibleCoupleApproachesRandlesSevcik)
{
    put(reversible());
    struct Case {
        int ires;
        double leastShare;    // of the Randles-Sevcik peak
        double widestSeparation;
        double potentialStep; // of the sweep, V
    };
    double lastShare = 0, lastSeparation = 1;
    for (const Case c : {Case{1, 0.74, 0.095, 0.005}, Case{4, 0.88, 0.075, 0.002}}) {
        const CV::Run run = CV::simulate(series, c.ires);
        ASSERT_TRUE(run.simulated) << c.ires;
        const Peaks p = peaksOf(run);
        const double share = p.cathodic / randlesSevcik(), separation = p.eAnodic - p.eCathodic;
        RecordProperty("peak_share_" + std::to_string(c.ires), std::to_string(share));
        RecordProperty("separation_" + std::to_string(c.ires), std::to_string(separation));
        EXPECT_GT(share, c.leastShare) << c.ires;
        EXPECT_LT(share, 1.02) << c.ires;
        EXPECT_GT(share, lastShare) << c.ires;
        // Reversible peaks lie symmetrically about E° = 0, at least 56 mV apart.
        EXPECT_NEAR((p.eAnodic + p.eCathodic) / 2, 0, c.potentialStep) << c.ires;
        EXPECT_GT(separation, 0.056 - c.potentialStep) << c.ires;
        EXPECT_LT(separation, c.widestSeparation) << c.ires;
        EXPECT_LT(separation, lastSeparation) << c.ires;
        // A stable product returns a peak smaller than the forward one (it
        // stands on the decaying forward current) but of the same order.
        EXPECT_GT(-p.anodic / p.cathodic, 0.5) << c.ires;
        EXPECT_LT(-p.anodic / p.cathodic, 1.0) << c.ires;
        lastShare = share;
        lastSeparation = separation;
    }
}

TEST_F(CyclicSimulation, NoCurrentBeforeTheFirstStep)
{
    put(reversible());
    CV::simulate(series, 1);
    EXPECT_EQ(vi[0], 0.0f);
}

// The starting species follows from where the initial potential lies
// against E°1 = 0.337 V and E°2 = -0.255 V, and from the direction.
TEST_F(CyclicSimulation, StartingCaseFromTheInitialPotential)
{
    struct Case {
        const char *initial, *direction;
        int startingCase;
    };
    for (const Case c : {Case{"-0.7", "rising", 3}, Case{"0.7", "falling", 0}, Case{"0", "falling", 1},
                         Case{"0", "rising", 2}}) {
        put(vanadium(c.initial, c.direction));
        EXPECT_EQ(CV::simulate(series, 1).startingCase, c.startingCase) << c.initial << c.direction;
    }
}

// Two couples, each with rates of its own: 0.2 V (n 1, ke 1e-5 cm/s, kc
// 10/s) and -0.4 V (n 2, ke 0.001, kc 1), swept between 0.6 and -0.9 V at
// 0.1 V/s. Typed in either order they are one system: the couple at 0.2 V
// acts first, with its own rates, and the voltammogram is the same. Handing
// each couple the other's rates is another system with another voltammogram.
// Starting from the oxidised form, the 0.2 V couple is totally irreversible:
// its peak lies at E° - (RT/αnF)(0.780 + ln(D^1/2/ke) + ln((αnFv/RT)^1/2))
// = 0.2 - 0.0505 (0.780 + 5.756 + 0.342) = -0.147 V at the simulation's
// 20 °C; with the other couple's ke of 0.001 it would lie near E° instead.
TEST_F(CyclicSimulation, EachCoupleKeepsItsRatesInEitherTypingOrder)
{
    struct Couple {
        const char *e, *n, *ke, *kc;
    };
    const Couple upper{"0.2", "1", "1e-5", "10"}, lower{"-0.4", "2", "0.001", "1"};
    const Couple upperWithLowerRates{upper.e, upper.n, lower.ke, lower.kc};
    const Couple lowerWithUpperRates{lower.e, lower.n, upper.ke, upper.kc};
    struct Scan {
        const char *initial, *direction;
    };
    const auto voltammogram = [](const Couple &one, const Couple &two, const Scan &scan) {
        put(reversible());
        const std::pair<int, const char *> fields[] = {
            {1, one.e}, {2, one.n}, {8, one.ke},  {9, one.kc},          {3, two.e},  {4, two.n},
            {10, two.ke}, {11, two.kc}, {13, scan.initial}, {14, "0.6"}, {15, "-0.9"}, {16, scan.direction}};
        for (const auto &[field, text] : fields)
            cyclic[field][series] = QString::fromLatin1(text);
        const CV::Run run = CV::simulate(series, 4);
        EXPECT_TRUE(run.simulated) << one.e << " first";
        return std::vector<float>(vi.begin(), vi.begin() + run.b + 1);
    };
    for (const Scan &scan : {Scan{"0.6", "falling"}, Scan{"-0.9", "rising"}, Scan{"-0.1", "falling"}}) {
        SCOPED_TRACE(std::string("from ") + scan.initial);
        const std::vector<float> upperFirst = voltammogram(upper, lower, scan);
        EXPECT_EQ(voltammogram(lower, upper, scan), upperFirst);
        EXPECT_NE(voltammogram(upperWithLowerRates, lowerWithUpperRates, scan), upperFirst);
    }
    for (const bool upperFirst : {true, false}) {
        const std::vector<float> current =
            upperFirst ? voltammogram(upper, lower, {"0.6", "falling"}) : voltammogram(lower, upper, {"0.6", "falling"});
        // The first reduction peak, on the way down to -0.3 V.
        std::size_t peak = 1;
        for (std::size_t a = 1; a < current.size() && vv[a] >= -0.3f && vv[a] <= vv[a - 1]; ++a) {
            if (current[a] > current[peak])
                peak = a;
        }
        EXPECT_NEAR(vv[peak], -0.147, 0.02) << (upperFirst ? "0.2 V typed first" : "-0.4 V typed first");
    }
}

// A couple is absent when its own potential or electron text is empty,
// wherever the ordering puts it, and then lies far beyond every scan on
// its own side: +12 V in the first place, -12 V in the second.
TEST_F(CyclicSimulation, CoupleAbsenceTravelsWithTheCouple)
{
    struct Case {
        const char *e1, *n1, *e2, *n2;
        bool firstPresent, secondPresent;
        float firstE, secondE;
    };
    const Case cases[] = {
        {".337", "1", "-.255", "1", true, true, 0.337f, -0.255f},
        {".337", "1", "", "", true, false, 0.337f, -12},
        {".337", "1", "-.255", "", true, false, 0.337f, -12},
        {"", "", "-.255", "1", false, true, 12, -0.255f},
        {"-0.5", "", "0.2", "1", false, true, 12, 0.2f},
        {"-0.5", "1", "0.2", "", true, false, -0.5f, -12},
        {"", "1", "0.2", "1", false, true, 12, 0.2f},
        {"", "1", "15", "1", true, false, 15, -12},
    };
    for (const Case &c : cases) {
        put(reversible());
        cyclic[1][series] = QString::fromLatin1(c.e1);
        cyclic[2][series] = QString::fromLatin1(c.n1);
        cyclic[3][series] = QString::fromLatin1(c.e2);
        cyclic[4][series] = QString::fromLatin1(c.n2);
        const CV::Parameters p = CV::readParameters(series);
        const std::string what = std::string(c.e1) + "/" + c.n1 + "/" + c.e2 + "/" + c.n2;
        EXPECT_EQ(p.first.present, c.firstPresent) << what;
        EXPECT_EQ(p.second.present, c.secondPresent) << what;
        EXPECT_FLOAT_EQ(p.first.e, c.firstE) << what;
        EXPECT_FLOAT_EQ(p.second.e, c.secondE) << what;
    }
}

// A lone couple whose texts sit in the second place still carries its
// current.
TEST_F(CyclicSimulation, PresentCoupleInTheSecondPlaceCarriesCurrent)
{
    put(reversible());
    cyclic[1][series] = QStringLiteral("-0.5");
    cyclic[2][series] = QString();
    cyclic[3][series] = QStringLiteral("0");
    cyclic[4][series] = QStringLiteral("1");
    const CV::Run run = CV::simulate(series, 1);
    ASSERT_TRUE(run.simulated);
    EXPECT_GT(peaksOf(run).cathodic, 0.74 * randlesSevcik());
}

// One couple left without its electron count: the other couple alone
// carries the current, as it does when the absent couple's potential is
// emptied instead. The bulk holds the form of the present couple that is stable at
// the initial potential, so the first sweep gives a Randles-Sevcik peak of
// the sign of that reaction and the return sweep a peak of the other sign.
// Over a 2 V cycle at resolution 1 the grid is coarse: the forward peak
// comes to about 0.68 of Randles-Sevcik (84.5 µA) and lies about 50 mV
// past E° (28 mV on a fine grid).
TEST_F(CyclicSimulation, AbsentCoupleLeavesTheOtherToCarryTheCurrent)
{
    struct Case {
        const char *what, *e1, *n1, *e2, *n2, *initial, *direction;
        double formal;
        int reduction; // +1: the bulk species is reduced first, -1 oxidised
    };
    const Case cases[] = {
        {"example 1, n2 empty", ".337", "1", "-.255", "", "-0.7", "rising", 0.337, -1},
        {"example 2, n1 empty", ".337", "", "-.255", "1", "0.7", "falling", -0.255, 1},
        {"E2 above E1, n2 empty", "0.2", "1", "0.5", "", "0.7", "falling", 0.2, 1},
    };
    for (const Case &c : cases) {
        put(vanadium(c.initial, c.direction));
        cyclic[1][series] = QString::fromLatin1(c.e1);
        cyclic[2][series] = QString::fromLatin1(c.n1);
        cyclic[3][series] = QString::fromLatin1(c.e2);
        cyclic[4][series] = QString::fromLatin1(c.n2);
        const CV::Run run = CV::simulate(series, 1);
        ASSERT_TRUE(run.simulated) << c.what;
        const Peaks p = peaksOf(run);
        const double forward = c.reduction > 0 ? p.cathodic : -p.anodic;
        const double back = c.reduction > 0 ? -p.anodic : p.cathodic;
        const double ePeak = c.reduction > 0 ? p.eCathodic : p.eAnodic;
        EXPECT_GT(forward, 0.6 * randlesSevcik()) << c.what;
        EXPECT_LT(forward, 1.02 * randlesSevcik()) << c.what;
        EXPECT_GT(back, 0.3 * randlesSevcik()) << c.what;
        // Past E° in the direction of the sweep.
        EXPECT_GT(-c.reduction * (ePeak - c.formal), 0.01) << c.what;
        EXPECT_LT(-c.reduction * (ePeak - c.formal), 0.08) << c.what;
    }
}

// Fast follow-up reactions (k dt = 100 and 10000, far past the explicit
// limit of 1) decay the product exactly and never below zero.
TEST_F(CyclicSimulation, FastFollowUpReactionStaysFiniteAndPositive)
{
    for (const char *kc : {"1000", "100000"}) {
        put(reversible());
        cyclic[9][series] = QString::fromLatin1(kc);
        const CV::Run run = CV::simulate(series, 1);
        ASSERT_TRUE(run.simulated);
        for (int a = 0; a <= run.b; ++a) {
            ASSERT_TRUE(std::isfinite(vi[a])) << kc << " step " << a;
            for (int j = 0; j < run.c; ++j) {
                for (const Grid *g : {&dco, &dcr, &dco2, &dcr2})
                    ASSERT_GE((*g)[a][j], 0.0f) << kc << " step " << a << " point " << j;
            }
        }
        // The product is gone within one step: no return peak.
        EXPECT_GT(peaksOf(run).anodic, -0.01 * randlesSevcik()) << kc;
    }
}

// Many electrons and potentials far from E°: no exponential overflows into
// the current.
TEST_F(CyclicSimulation, LargeOverpotentialGivesAFiniteCurrent)
{
    put(reversible());
    cyclic[2][series] = QStringLiteral("40");
    cyclic[14][series] = QStringLiteral("3");
    cyclic[15][series] = QStringLiteral("-3");
    cyclic[13][series] = QStringLiteral("3");
    const CV::Run run = CV::simulate(series, 4);
    ASSERT_TRUE(run.simulated);
    for (int a = 0; a <= run.b; ++a)
        ASSERT_TRUE(std::isfinite(vi[a])) << a;
}

TEST_F(CyclicSimulation, InvalidInputIsNotSimulatedAndSaysWhy)
{
    struct Case {
        std::vector<std::pair<int, const char *>> typed; // field, text
        const char *warning;
    };
    const char *noCouple = "Type E\u00b0 and n for at least one couple.";
    const Case cases[] = {
        {{{14, "-0.5"}}, "Upper must be more positive than lower volts."},
        {{{14, "-0.5000"}}, "Upper must be more positive than lower volts."},
        {{{7, "0"}}, "The diffusion coefficient must be more than 0."},
        {{{7, "-1e-5"}}, "The diffusion coefficient must be more than 0."},
        {{{14, "1e39"}}, "The time or distance step is out of range."},
        {{{7, "1e39"}}, "The time or distance step is out of range."},
        {{{13, "0.6"}}, "Initial cannot be outside upper and lower range."},
        {{{2, "1e39"}}, "A number is too large."},
        {{{9, "-1e39"}}, "A number is too large."},
        {{{9, "-1000"}}, "Rate constants cannot be negative."},
        {{{8, "-1"}}, "Rate constants cannot be negative."},
        {{{12, "-0.1"}}, "Scan rate must be more than 0."},
        // A cycle too long for its times to be shown.
        {{{12, "1e-30"}}, "Scan rate is too small."},
        {{{12, "1e-38"}}, "Scan rate is too small."},
        {{{2, "-1"}}, "n1 and n2 cannot be negative."},
        {{{4, "-2"}}, "n1 and n2 cannot be negative."},
        {{{5, "-0.01"}}, "Concentration cannot be negative."},
        // Inputs that can be read but whose results leave the range a plot can scale.
        {{{2, "1e38"}}, "A number is too large."},
        {{{5, "1e38"}}, "A number is too large."},
        {{{6, "1e38"}}, "A number is too large."},
        {{{14, "1e38"}}, "A number is too large."},
        // No scan, or no couple that transfers electrons: nothing to simulate.
        {{{12, "0"}}, "Scan rate is required."},
        {{{12, ""}}, "Scan rate is required."},
        {{{12, "abc"}}, "Scan rate is required."},
        {{{1, ""}}, noCouple},
        {{{2, ""}}, noCouple},
        {{{2, "0"}}, noCouple},
        {{{2, "0"}, {3, "-0.2"}, {4, "0"}}, noCouple},
        {{{1, ""}, {3, "-0.2"}, {4, "0"}}, noCouple},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        put(reversible());
        for (const auto &[field, text] : c.typed)
            cyclic[field][series] = QString::fromLatin1(text);
        const QString warning = QString::fromUtf8(c.warning);
        const CV::Run run = CV::simulate(series, 1);
        EXPECT_FALSE(run.simulated);
        EXPECT_EQ(run.warning, warning);
        EXPECT_EQ(CV::warning(series), warning);
    }
    put(reversible());
    EXPECT_TRUE(CV::warning(series).isEmpty());
}
