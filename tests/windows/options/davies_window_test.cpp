// The activity-correction window: the Davies coefficients of the charges 0
// to 5 and the corrected water ion product for a typed ionic strength, which
// becomes that of the shown series; refused strengths; keep; its menu mark.
#include "option_fixture.h"

#include "windows/options/window_davies.h"

#include "numerics/text.h"
#include "services/keep.h"
#include "state/module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

// log f = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), worked by hand for
// the charges 0 to 5, with Kw = 1e-14 / f1^2.
struct Expected {
    const char *strength;
    double f[6];
    double kw;
};

const Expected expectedValues[] = {
    {"0", {1, 1, 1, 1, 1, 1}, 1e-14},
    {"0.1", {1, 0.780676, 0.371436, 0.107706, 0.0190342, 0.00205009}, 1.64081e-14},
    {"0.5", {1, 0.730720, 0.285105, 0.0593963, 0.00660720, 0.000392443}, 1.87283e-14},
};

class DaviesWindowTest : public OptionWindowTest {
protected:
    WindowDavies *open()
    {
        run("OptionDavies");
        settle();
        return qobject_cast<WindowDavies *>(Tools::existing(Tool::Davies));
    }

    static double shown(QLineEdit *field) { return val(field->text()); }

    static void expectValues(WindowDavies *w, const Expected &row)
    {
        for (int z = 0; z <= 5; ++z) {
            SCOPED_TRACE(z);
            EXPECT_NEAR(shown(w->EditField1[z]), row.f[z], row.f[z] * 1e-5);
        }
        EXPECT_NEAR(shown(w->EditField4), row.kw, row.kw * 1e-5);
    }
};

TEST_F(DaviesWindowTest, TypedStrengthsShowTheDaviesCoefficients)
{
    WindowDavies *w = open();
    ASSERT_NE(w, nullptr);
    for (const Expected &row : expectedValues) {
        SCOPED_TRACE(row.strength);
        type(w->EditField3, row.strength);
        EXPECT_FLOAT_EQ(ionicstrength[no2], static_cast<float>(val(row.strength)));
        expectValues(w, row);
    }
}

TEST_F(DaviesWindowTest, ExampleAndClearFillTheStrength)
{
    WindowDavies *w = open();
    w->BevelButtonExample->click();
    EXPECT_EQ(w->EditField3->text(), "0.1");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
    expectValues(w, expectedValues[1]);
    EXPECT_TRUE(namesADefinitionsItem(w->LabelExample->text()));
    w->BevelButtonClear->click();
    EXPECT_EQ(w->EditField3->text(), "0");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.0f);
    expectValues(w, expectedValues[0]);
}

TEST_F(DaviesWindowTest, CorrectionsAreShownWhileTheSeriesSwitchIsOff)
{
    itype = 2;
    iDavies[1] = 0;
    WindowDavies *w = open();
    type(w->EditField3, "0.1");
    EXPECT_NEAR(shown(w->EditField1[1]), 0.780676, 1e-5);
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_EQ(itype, 2);
}

TEST_F(DaviesWindowTest, OpensOnTheShownSeriesAndEditsOnlyIt)
{
    no = 3;
    no2 = 1;
    ionicstrength = {};
    ionicstrength[1] = 0.1f;
    ionicstrength[2] = 0.2f;
    ionicstrength[3] = 0.3f;
    WindowDavies *w = open();
    EXPECT_EQ(w->EditField3->text(), "0.1");
    expectValues(w, expectedValues[1]);
    type(w->EditField3, "0.5");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.5f);
    EXPECT_FLOAT_EQ(ionicstrength[2], 0.2f);
    EXPECT_FLOAT_EQ(ionicstrength[3], 0.3f);
}

TEST_F(DaviesWindowTest, NegativeOrNonFiniteStrengthsAreRefused)
{
    WindowDavies *w = open();
    // At 1e20 even f1 overflows; at 20 f5 = 10^(25 x 2.583) does.
    for (const char *text : {"-0.1", "-5", "1e999", "-1e999", "1e20", "99999999999", "20"}) {
        SCOPED_TRACE(text);
        type(w->EditField3, "0.1");
        type(w->EditField3, text);
        EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
        for (QLineEdit *field : w->EditField1)
            EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(w->EditField4->text().isEmpty());
        for (float coefficient : f)
            EXPECT_TRUE(std::isfinite(coefficient));
    }
}

TEST_F(DaviesWindowTest, KeepWritesTheCoefficientsOfTheChosenStrength)
{
    WindowDavies *w = open();
    type(w->EditField3, "0.1");
    // A repaint of the plot leaves other coefficients in the shared table.
    f.fill(1.0f);
    float keptStrength = -1;
    float keptF1 = -1;
    int keptKind = 0;
    Keep::setWriter([&](int kind) {
        keptKind = kind;
        keptStrength = ionicstrength[no2];
        keptF1 = f[1];
    });
    w->BevelButtonKeep->click();
    Keep::setWriter(nullptr);
    EXPECT_EQ(keptKind, 29);
    EXPECT_FLOAT_EQ(keptStrength, 0.1f);
    EXPECT_NEAR(keptF1, 0.780676, 1e-5);
}

TEST_F(DaviesWindowTest, KeepAfterARefusedStrengthSaysSoAndWritesNothing)
{
    WindowDavies *w = open();
    type(w->EditField3, "0.1");
    type(w->EditField3, "1e30");
    int kept = 0;
    Keep::setWriter([&kept](int) { ++kept; });
    w->BevelButtonKeep->click();
    Keep::setWriter(nullptr);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(messages, QStringList{"An ionic strength of 1e30 cannot be used for activity corrections: "
                                    "the Davies equation holds from 0 to 1 mol/L."});
}

TEST_F(DaviesWindowTest, ClosingClearsTheMenuMark)
{
    WindowDavies *w = open();
    EXPECT_TRUE(checked("OptionDavies"));
    EXPECT_TRUE(windowDaviesisopen);
    w->PushButton1->click();
    settle();
    EXPECT_FALSE(checked("OptionDavies"));
    EXPECT_FALSE(windowDaviesisopen);
}

} // namespace
