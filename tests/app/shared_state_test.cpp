// The shared plot state after start-up: the defaults that every later part
// of the program relies on.
#include "support/shell_fixture.h"

#include "services/defaults.h"
#include "state/module1.h"
#include "numerics/activity.h"

using namespace Module1;

using SharedState = ShellFixture;

// The fixture has already run the start-up code, so the test only reads. Per-series arrays are
// read at index 1, the first series.
TEST_F(SharedState, PlotTypeSeriesAndGuardStartAsTheProgramNeedsThem)
{
    EXPECT_EQ(itype, 0);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(io, 0);
    EXPECT_EQ(icursor, 0);
    EXPECT_EQ(iscale, 0);
    EXPECT_TRUE(cursor_pos.isEmpty());
    EXPECT_FALSE(btype);
    EXPECT_EQ(ab[1], 1);
    EXPECT_EQ(dlc[1], 1);
    EXPECT_EQ(ior[1], 0);
    EXPECT_EQ(iel[1], 0);
    EXPECT_DOUBLE_EQ(Kw[1], 1e-14);
    EXPECT_DOUBLE_EQ(H[1], 1e-14);
}

// Runs only the two default routines, without the rest of start-up. Neither of them raises
// doprocess; closewindows does that.
TEST_F(SharedState, ProcessingGuardAndTypeFlagAreNotSetByTheDefaults)
{
    resetToInitial();
    setRemainingDefaults();
    EXPECT_FALSE(doprocess);
    EXPECT_FALSE(btype);
    EXPECT_FALSE(windowMessageisopen);
}

TEST_F(SharedState, DrawingAndOutputSettings)
{
    EXPECT_FLOAT_EQ(pf, 1.0f);
    EXPECT_EQ(ipf, 4);
    EXPECT_EQ(ires, 1);
    EXPECT_EQ(linethickness, 2);
    EXPECT_EQ(istamp, 1);
    EXPECT_EQ(ifont, 0);
    EXPECT_EQ(ibord, 3);
    EXPECT_FALSE(ibeep);
    EXPECT_EQ(IUPAC, 1);
    EXPECT_EQ(ianalyte, 1);
    EXPECT_EQ(ititrant, 0);
    EXPECT_EQ(iKw, 1);
    EXPECT_EQ(windowgapside, 4);
    EXPECT_EQ(windowgaptop, 20);
    EXPECT_TRUE(plottitle);
    EXPECT_TRUE(plotnote);
    // One value for each of the five indicator families, in the order of ndicator: 5 for the first
    // three and 0.5 for the last two.
    const float indicators[] = {5, 5, 5, 0.5f, 0.5f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(ndicator[i], indicators[i]) << "family " << i;
}

// The index of f is the size of the charge, so this covers charges 0 to 10.
TEST_F(SharedState, ActivityCoefficientsAreOneWithCorrectionsOff)
{
    for (int z = 0; z <= 10; ++z)
        EXPECT_FLOAT_EQ(f[z], 1.0f) << "charge " << z;
}

// For I = 0.1 and z = 1, the square root is 0.3162, the first term 0.1225 and the second 0.015, so
// log f = -0.1075 and f = 0.7807. For z = 2 the exponent is four times as large, which gives
// 0.3714.
TEST_F(SharedState, DaviesCoefficientsMatchTheEquation)
{
    // log f = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), worked by hand.
    struct Case { float I; int z; double expected; };
    const Case cases[] = {{0.1f, 1, 0.78068}, {0.1f, 2, 0.37144}, {0.1f, 3, 0.10771},
                          {0.01f, 1, 0.90185}, {0.01f, 2, 0.66152}, {1.0f, 1, 0.78524}};
    // Turns the correction on for series 2 alone, the series passed to davies below.
    iDavies[2] = 1;
    for (const Case &c : cases) {
        ionicstrength[2] = c.I;
        // The result goes into the shared array f, which holds the coefficients of one series at a
        // time, so it must be read before the next call.
        davies(2);
        EXPECT_NEAR(f[c.z], c.expected, 5e-5) << "I " << c.I << " z " << c.z;
        // A neutral species has z = 0, which makes the exponent zero at every ionic strength.
        EXPECT_FLOAT_EQ(f[0], 1.0f);
    }
    // The square root of a negative number is not a number, so such a strength has to be caught
    // before the equation is used.
    ionicstrength[2] = -0.5f;
    davies(2);
    EXPECT_FLOAT_EQ(f[3], 1.0f) << "a negative ionic strength counts as zero";
}

// Series are numbered from 1 to 20, so index 0 is left out of the loop.
TEST_F(SharedState, PerSeriesDefaultsForEverySeries)
{
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Katext[9][i], "0");
        EXPECT_EQ(Katext[10][i], "0");
        EXPECT_EQ(Kftext[9][i], "1");
        EXPECT_EQ(Kftext[10][i], "1");
        EXPECT_EQ(Kftext[11][i], "14.000");
        EXPECT_EQ(Kflog[i], 1);
        EXPECT_EQ(pLog[i], 1);
        EXPECT_EQ(Kalog[i], 1);
        EXPECT_EQ(Kslog[i], 1);
        EXPECT_FLOAT_EQ(aN[i], 1.0f);
        EXPECT_DOUBLE_EQ(F0prime[i], 1.0);
    }
    // These entries are texts and are compared as spelled: series 1 has "0.1" and the others ".1",
    // equal as numbers but not as strings.
    EXPECT_EQ(cyclic[12][1], "0.1");
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(cyclic[12][i], ".1");
    EXPECT_EQ(cyclic[6][1], "0.0314");
    EXPECT_EQ(cyclic[7][1], "0.00001");
    EXPECT_EQ(speciesname[8][1], "H+");
    EXPECT_EQ(speciesname[9][1], "H2O");
    // Series 2 keeps its initial values until an input window stores it.
    EXPECT_DOUBLE_EQ(Kw[2], 0.0);
    EXPECT_DOUBLE_EQ(H[2], 0.0);
    EXPECT_TRUE(Katext[13][2].isEmpty());
}

// The palette counts from 0, unlike the series arrays. Symbols are compared by code point, so the
// test does not depend on the encoding of the source file.
TEST_F(SharedState, PaletteAndSymbols)
{
    EXPECT_EQ(kolor[0], QColor(128, 128, 128));
    EXPECT_EQ(kolor[3], QColor(255, 0, 0));
    EXPECT_EQ(kolor[15], QColor(219, 195, 163));
    EXPECT_EQ(symbol_alpha, QString(QChar(0x03B1)));
    EXPECT_EQ(symbol_delta, QString(QChar(0x03B4)));
    EXPECT_EQ(symbol_phi, QString("Fraction titrated, ") + QChar(0x03D5));
    EXPECT_EQ(symbol_minus, QString(QChar(0x2212)));
    EXPECT_EQ(symbol_degree, QString(QChar(0x00B0)));
    EXPECT_EQ(CR, "\n");
    EXPECT_EQ(appname, "Tavix(linux)");
}
