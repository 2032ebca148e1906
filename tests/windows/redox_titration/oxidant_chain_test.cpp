// Titrations typed as the window shows them, with chains of two or three
// couples: the oxidant's species from its highest state down, its row 4 the
// couple of its two lowest species and each next row the pair above; the
// reductant's rows from its lowest couple up. The potentials were worked out
// by hand: the Nernst fractions of every couple (0.05916 V per decade,
// activities as concentrations, the protons at the series' pH) and the
// electron balance between flask and buret, C·V(reductant)·(electrons
// given) = B·V(oxidant)·(electrons taken), solved for E by bisection at each
// volume. x counts equivalents: those of the reductant's first couple against
// those of the oxidant's first couple to be reduced (its last row), or the
// millilitres of titrant. Both concentrations 0.1 mol/L, 50 mL in the flask.
// - Sn+2 by VO2+ (typed VO2+, VO+2, V+3; rows VO+2/V+3 at 0.337 and
//   VO2+/VO+2 at 1.001, 2 H+ each, pH 0): at x 0.75 the tin is gone and the
//   vanadium has taken 4/3 electrons each, V+3 1/3 and VO+2 2/3:
//   E = 0.337 + 0.05916 log 2 = 0.3548 V; at x 1.5, VO+2 2/3 and VO2+ 1/3:
//   E = 1.001 − 0.05916 log 2 = 0.9832 V.
// - Cr+2 by the vanadium chain down to V+2 (three couples; E° −0.255 with
//   no proton, then 0.337 and 1.001 with 2 H+) at pH 1, where the two upper
//   couples stand 0.1183 V lower.
// - V+2 by Ce+4 and the reverse: the reductant's three couples.
// - UO2+2 (UO2+2/U+4 2 e-, 4 H+, 0.334; U+4/U+3 1 e-, −0.607) with Cr+2:
//   the oxidant's couples take different electrons, so its equivalent (two
//   electrons, its first couple's) sets the fraction-titrated axis and the
//   millilitre axis's reach, 2.5 equivalents of 100 mL.
// - Sn+2 by Fe+3, the window's first example, as it always was.
#include "redox_titration_fixture.h"

#include "state/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <vector>

using namespace Module1;

namespace {

// A half-reaction row as typed: electrons, protons, waters, E°.
using Couple = std::array<const char *, 4>;
constexpr Couple none{"", "", "", ""};

struct Titration {
    std::array<const char *, 8> species;
    std::array<Couple, 6> rows;
};

const Titration tinByVanadium{{"Sn+2", "Sn+4", "", "", "VO2+", "VO+2", "V+3", ""},
                              {Couple{"2", "0", "0", "0.139"}, none, none, Couple{"1", "2", "1", "0.337"},
                               Couple{"1", "2", "1", "1.001"}, none}};
const Titration chromiumByVanadium{{"Cr+2", "Cr+3", "", "", "VO2+", "VO+2", "V+3", "V+2"},
                                   {Couple{"1", "0", "0", "-0.424"}, none, none, Couple{"1", "0", "0", "-0.255"},
                                    Couple{"1", "2", "1", "0.337"}, Couple{"1", "2", "1", "1.001"}}};
const Titration vanadiumByCerium{{"V+2", "V+3", "VO+2", "VO2+", "Ce+4", "Ce+3", "", ""},
                                 {Couple{"1", "0", "0", "-0.255"}, Couple{"1", "2", "1", "0.337"},
                                  Couple{"1", "2", "1", "1.001"}, Couple{"1", "0", "0", "1.44"}, none, none}};
const Titration chromiumByUranium{{"Cr+2", "Cr+3", "", "", "UO2+2", "U+4", "U+3", ""},
                                  {Couple{"1", "0", "0", "-0.424"}, none, none, Couple{"1", "0", "0", "-0.607"},
                                   Couple{"2", "4", "2", "0.334"}, none}};
const Titration tinByIron{{"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""},
                          {Couple{"2", "0", "0", "0.139"}, none, none, Couple{"1", "0", "0", ".732"}, none, none}};

struct Volts {
    double x;
    double volts;
};

// A species' share, read off the distribution plot in its palette colour.
struct Share {
    double x;
    int colour;
    double fraction;
};

// The potentials (and shares) of the curve drawn in the plot's ink, or in
// the colour of the stacked copy at pH `copyPH`.
struct Case {
    const char *what;
    const char *item;
    const Titration &titration;
    const char *pH;
    bool oxidantInFlask;
    bool millilitres;
    double reach; // the x axis's end
    std::vector<Volts> points;
    int copyPH = -1;
    std::vector<Share> shares = {};
    const char *picture = nullptr; // saved for a person to look at
};

class OxidantChain : public RedoxTitrationWindowTest {
protected:
    // Types a titration's species and rows, at pH `pH`, 0.1 mol/L each and
    // 50 mL in the flask.
    static void typeTitration(WindowR *w, const Titration &t, const char *pH)
    {
        for (int s = 1; s <= 8; ++s)
            type(w->EditField1[s], t.species[s - 1]);
        for (int r = 1; r <= 6; ++r) {
            const Couple &row = t.rows[r - 1];
            type(w->EditField2[r], row[0]);
            type(w->EditField3[r], row[1]);
            type(w->EditField10[r], row[2]);
            type(w->EditField4[r], row[3]);
        }
        type(w->EditField5, pH);
        type(w->EditField6, "0");
        type(w->EditField7, "0.1");
        type(w->EditField8, "0.1");
        type(w->EditField9, "50");
    }
};

TEST_F(OxidantChain, CurvesFollowTheRowsAsTheWindowShowsThem)
{
    const Case cases[] = {
        {"Sn+2 by VO2+", "TitrateE", tinByVanadium, "0", false, false, 2,
         {{0.25, 0.1390}, {0.375, 0.1531}, {0.75, 0.3548}, {1.5, 0.9832}}},
        {"VO2+ by Sn+2", "TitrateE", tinByVanadium, "0", true, false, 3,
         {{0.5, 1.0010}, {1.5, 0.3370}, {2.5, 0.1568}}},
        {"Sn+2 by VO2+, mL", "TitrateE", tinByVanadium, "0", false, true, 200,
         {{37.5, 0.1531}, {75, 0.3548}, {150, 0.9832}}},
        {"VO2+ by Sn+2, mL", "TitrateE", tinByVanadium, "0", true, true, 75,
         {{12.5, 1.0010}, {37.5, 0.3370}, {62.5, 0.1568}}},
        {"Sn+2 by VO2+, shares", "TitrateDistributionVolts", tinByVanadium, "0", false, false, 2,
         {{0.75, 0.3548}, {1.5, 0.9832}}, -1,
         {{0.75, 1, 1}, {0.75, 2, 1.0 / 3}, {0.75, 3, 2.0 / 3}, {0.75, 4, 0},
          {1.5, 2, 0}, {1.5, 3, 2.0 / 3}, {1.5, 4, 1.0 / 3}},
         "window_type34_tin_vanadium"},
        {"Cr+2 by VO2+, three couples, pH 1", "TitrateE", chromiumByVanadium, "1", false, false, 2,
         {{0.25, -0.3959}, {0.4, -0.2546}, {0.8333333, 0.2543}, {1.5, 0.8649}}},
        {"VO2+, three couples, by Cr+2, pH 1", "TitrateE", chromiumByVanadium, "1", true, false, 4,
         {{0.5, 0.8827}, {1.5, 0.2187}, {2.5, -0.2546}, {3.5, -0.3784}}},
        {"Cr+2 by VO2+, shares at pH 1", "TitrateDistributionVolts", chromiumByVanadium, "1", false, false, 2,
         {{0.8333333, 0.2543}}, -1,
         {{0.8333333, 2, 0}, {0.8333333, 3, 0.2}, {0.8333333, 4, 0.8}, {0.8333333, 5, 0}}},
        {"Cr+2 by VO2+, stacked at pH 0", "StackedTitrateE", chromiumByVanadium, "", false, false, 2,
         {{0.25, -0.3959}, {0.4, -0.2546}, {0.8333333, 0.3726}, {1.5, 0.9832}}, 0},
        {"Cr+2 by VO2+, stacked at pH 1", "StackedTitrateE", chromiumByVanadium, "", false, false, 2,
         {{0.25, -0.3959}, {0.4, -0.2546}, {0.8333333, 0.2543}, {1.5, 0.8649}}, 1},
        {"V+2 by Ce+4", "TitrateE", vanadiumByCerium, "0", false, false, 4,
         {{0.5, -0.2550}, {1.5, 0.3370}, {2.5, 1.0010}, {3.5, 1.3940}}},
        {"Ce+4 by V+2", "TitrateE", vanadiumByCerium, "0", true, false, 2,
         {{0.25, 1.4118}, {0.4, 1.0010}, {0.75, 0.3192}, {1.5, -0.2372}}},
        {"Cr+2 by UO2+2", "TitrateE", chromiumByUranium, "0", false, false, 2,
         {{0.25, -0.4522}, {1.5, 0.3251}}},
        {"UO2+2 by Cr+2, mL", "TitrateE", chromiumByUranium, "0", true, true, 250,
         {{50, 0.3340}, {150, -0.4062}, {200, -0.4240}}},
        {"Sn+2 by Fe+3", "TitrateE", tinByIron, "0", false, false, 2, {{0.5, 0.1390}, {1.5, 0.7142}}},
        {"Fe+3 by Sn+2", "TitrateE", tinByIron, "0", true, false, 2, {{0.5, 0.7320}, {1.5, 0.1479}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WindowR *w = openFromMenu(c.item);
        w->CheckboxmL->setChecked(c.millilitres);
        typeTitration(w, c.titration, c.pH);
        w->PopupMenu1->setCurrentIndex(c.oxidantInFlask ? 1 : 0);
        apply(w);
        paint();
        EXPECT_FLOAT_EQ(maxx, c.reach);
        // The distribution plot gives up a wider right margin for its scale.
        margin = c.shares.empty() ? 3 : 5;
        const QColor curve = c.copyPH < 0 ? QColor(1, 1, 1) : kolor[c.copyPH];
        for (const Volts &point : c.points)
            EXPECT_NEAR(voltsAt(point.x, curve), point.volts, 0.003) << "x = " << point.x;
        for (const Share &share : c.shares) {
            const std::optional<double> y = yAt(linesIn(kolor[share.colour]), xAcross(share.x / maxx));
            ASSERT_TRUE(y.has_value()) << "colour " << share.colour;
            EXPECT_NEAR(1 - fractionDown(*y), share.fraction, 0.02) << "x = " << share.x << ", colour " << share.colour;
        }
        if (c.picture != nullptr) {
            EXPECT_TRUE(savePicture(c.picture));
        }
    }
}

} // namespace
