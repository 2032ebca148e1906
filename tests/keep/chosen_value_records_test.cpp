// The four solve records that list fractions at a chosen value, held to the
// one rule the plot's cursor follows: a value at which the fractions cannot
// be worked out in single precision is listed by none of them (no chosen
// line, no fraction), as a text that is no number, and the plot says it
// cannot be used. Fractions worked out by hand.
#include "keep_fixture.h"

#include "state/module1.h"

using namespace Module1;

namespace {

class ChosenValueRecords : public KeepFixture {
protected:
    // HA with Ka 0.01, 0.1 mol/L.
    static void weakAcid()
    {
        mytitle[0] = "Acids";
        name[0] = "weak acid";
        nK[1] = 1;
        Ka[1][1] = 1e-2f;
        Kw[1] = 1e-14;
        C[1] = 0.1f;
    }

    // ML with log Kf 3, 0.01 mol/L of metal, free ligand 1e-3 mol/L.
    static void oneComplex()
    {
        mytitle[1] = "Complexes";
        name[1] = "one complex";
        nK[1] = 1;
        Kflog[1] = 1;
        Kf[1][1] = 1e3;
        CM[1] = 0.01f;
        L[1] = 1e-3f;
        aN[1] = 1;
        F0prime[1] = 1;
    }

    // Fe+3 + e- = Fe+2, E° 0.77 V, at pH 0.
    static void ironCouple()
    {
        mytitle[3] = "Iron";
        name[3] = "iron";
        EEtext[1][1][1] = "Fe+2";
        EEtext[1][2][1] = "Fe+3";
        speciesname[0][1] = "Fe+2";
        speciesname[1][1] = "Fe+3";
        nK[1] = 1;
        EE[0][1][1] = 0.77f;
        EE[1][1][1] = 1;
        pH[1] = 0;
    }

    // AgCl2- = 10^2 [Cl-]^2.
    static void silverChloride()
    {
        mytitle[2] = "Silver";
        name[2] = "silver";
        masterion[1] = "Cl-";
        nK[1] = 0;
        Kslog[1] = 1;
        Ktext[2][0][1] = "AgCl2-";
        Ktext[3][0][1] = "2";
        Ktext[4][0][1] = "2";
        Ks[1][0][1] = 100;
        Ks[2][0][1] = 2;
    }
};

} // namespace

TEST_F(ChosenValueRecords, EveryWriterAndThePlotFollowOneRule)
{
    struct Writer {
        int type;
        void (*series)();
        QString inputs; // the record up to the chosen value
    };
    const Writer alpha{7, weakAcid,
                       "Acids\nSolve alpha\nweak acid\nLog Ka1 = -2\nLog Kw = -14\nCA = 0.1\n"
                       "Fully protonated charge = 0\n"};
    const Writer delta{17, oneComplex, "Complexes\nSolve delta\none complex\nLog Kf1 = 3\nCM = 0.01\n"};
    const Writer redox{37, ironCouple, "Iron\nSolve redox fractions\niron\n"};
    const Writer species{27, silverChloride, "Silver\nSolve species concentrations\nsilver\n[AgCl2-] = 10^2 x [Cl-]^2\n\n"};
    // What each writes where it lists no chosen value.
    const QString alphaNone = " \n", deltaNone = "aN = 1\nF0prime = 1\n\n \n", redoxNone = "pH = 0\n",
                  speciesNone = "";
    struct Case {
        const Writer &writer;
        const char *chosen;
        QString rest; // the record after the inputs
        bool listed;
    };
    // 10^-1e39 and 10^-400 are 0 and 10^400 beyond any number, so no pH, pL
    // or pX of these gives a concentration; a potential of 1e39 V is beyond
    // single precision, while 400 V either side of E° leaves all iron in one
    // state. The first row of each writer, at a usable value, shows that it
    // lists one.
    const Case cases[] = {
        // pH 2 = pKa: HA and A- half each, 0.05 mol/L, half a proton lost.
        {alpha, "2",
         "Chosen pH = 2.000\n \na0 = 0.5    [HA] = 0.05\na1 = 0.5    [A-] = 0.05\n"
         "Dissociation function = 2\nProtons lost = 0.5\n \n",
         true},
        {alpha, "1e39", alphaNone, false},
        {alpha, "400", alphaNone, false},
        {alpha, "-400", alphaNone, false},
        // [L] = 1e-3 = 1/Kf: M and ML half each.
        {delta, "3",
         "pL = 3\naN = 1\nF0prime = 1\n\nChosen pL = 3\nd0 0.5    ML0 0.005\nd1 0.5    ML1 0.005\n"
         "Formation function = 2\nLigands gained = 0.5\nTotal L = 0.006\nUncomplexed L = 0.001\n[L] = 0.001\n \n",
         true},
        {delta, "1e39", deltaNone, false},
        {delta, "400", deltaNone, false},
        {delta, "-400", deltaNone, false},
        {redox, "0.77", "E = 0.77\npH = 0\nFe+2 = 0.5\nFe+3 = 0.5\n", true},
        {redox, "1e39", redoxNone, false},
        {redox, "400", "E = 400\npH = 0\nFe+2 = 0\nFe+3 = 1\n", true},
        {redox, "-400", "E = -400\npH = 0\nFe+2 = 1\nFe+3 = 0\n", true},
        // pCl 2: [AgCl2-] = 100 x 1e-4.
        {species, "2", "Chosen pCl = 2\n[AgCl2-] = 0.01\n[Cl-] = 0.01\n", true},
        {species, "1e39", speciesNone, false},
        {species, "400", speciesNone, false},
        {species, "-400", speciesNone, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.writer.type << " at " << c.chosen);
        SetUp();
        c.writer.series();
        itype = c.writer.type;
        icursor = 1;
        cursor_pos = c.chosen;
        expectRecord(c.writer.type, c.writer.inputs + c.rest);
        paint();
        EXPECT_EQ(drew("The chosen value cannot be used."), !c.listed);
        TearDown();
    }
}
