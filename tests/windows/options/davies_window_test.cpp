// The activity-correction window: the Davies coefficients of the charges 0
// to 5 and the corrected water ion product for a typed ionic strength, which
// becomes that of the shown series; refused strengths; keep; its menu mark.
#include "option_fixture.h"

#include "windows/options/window_davies.h"

#include "keep/writer.h"
#include "numerics/text.h"
#include "services/keep.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>

using namespace Module1;

namespace {

// log f = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), worked by hand for
// the charges 0 to 5, with Kw = 1e-14 / f1^2.
struct Expected {
    const char *strength;
    // Indexed by the charge, so f[0] is the uncharged species and stays 1 at any strength.
    double f[6];
    double kw;
};

// For 0.1: sqrt(I) = 0.316228, so the bracket is 0.122529 - 0.015 = 0.107529. Then f1 =
// 10^-0.107529 = 0.780676, f2 = 10^(-4 x 0.107529) = 0.371436 and Kw = 1e-14 / 0.609455 =
// 1.64081e-14.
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

    // Reads the number back from the displayed text, so the checks cover the formatting as well as
    // the calculation.
    static double shown(QLineEdit *field) { return val(field->text()); }

    static void expectValues(WindowDavies *w, const Expected &row)
    {
        for (int z = 0; z <= 5; ++z) {
            SCOPED_TRACE(z);
            // The tolerance is relative because the coefficients fall to 0.0004. For Kw near 1e-14
            // an absolute one of 1e-5 would accept any small number, zero included.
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
        // The strength is stored as a float, so the expected value is narrowed the same way before
        // comparing.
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
    // The switch is off before the window opens. The window has to compute the corrections
    // regardless and must leave both the switch and the plot type as they were.
    iDavies[1] = 0;
    WindowDavies *w = open();
    type(w->EditField3, "0.1");
    EXPECT_NEAR(shown(w->EditField1[1]), 0.780676, 1e-5);
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_EQ(itype, 2);
}

TEST_F(DaviesWindowTest, OpensOnTheShownSeriesAndEditsOnlyIt)
{
    // Three series exist and the first is shown. Their strengths differ, so reading from or
    // writing to another slot would be noticed.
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
        // A valid strength goes in first, so that there is a stored value to preserve and there
        // are filled fields that the refused text must empty.
        type(w->EditField3, "0.1");
        type(w->EditField3, text);
        EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
        for (QLineEdit *field : w->EditField1)
            EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(w->EditField4->text().isEmpty());
        // The refused strength must not reach the shared table either: a coefficient such as
        // 10^64.6 does not fit a float and would become infinite.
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
    // Starting values that no strength or coefficient can take, so a writer that is never called
    // cannot pass the checks below.
    float keptStrength = -1;
    float keptF1 = -1;
    int keptKind = 0;
    // The writer reads the shared state at the moment of the call, which shows that Keep has
    // restored the coefficients of 0.1 before handing over.
    Keep::setWriter([&](int kind) {
        keptKind = kind;
        keptStrength = ionicstrength[no2];
        keptF1 = f[1];
    });
    w->BevelButtonKeep->click();
    // The writer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    Keep::setWriter(nullptr);
    EXPECT_EQ(keptKind, 29);
    EXPECT_FLOAT_EQ(keptStrength, 0.1f);
    EXPECT_NEAR(keptF1, 0.780676, 1e-5);
}

TEST_F(DaviesWindowTest, ShowsAndKeepsTheSeriesOwnKwInConcentrations)
{
    // [H+][OH-] = Kw / f1^2 with the Kw typed for the series: at I = 0.1,
    // f1 = 0.780676 and 10^-13.8 / f1^2 = 2.60051e-14; at I = 0.5, f1 =
    // 0.730720 and 1e-14 / f1^2 = 1.87283e-14. A series with no Kw of its
    // own takes that of pure water, 1e-14 / f1^2 = 1.64081e-14 at I = 0.1.
    using namespace PlotTypes;
    struct Row {
        const char *what;
        int type;
        // Sets up the shared state for the row. It runs after the defaults no = 1 and no2 = 1 and
        // before the window opens, so a row may override them.
        std::function<void()> series;
        const char *strength;
        double kw;
    };
    const double typed = std::pow(10.0, -13.8);
    const Row rows[] = {
        {"acid log concentrations, log Kw -13.8", AcidLogConc, [typed] { Kw[1] = typed; }, "0.1", 2.60051e-14},
        {"pH titration, Kw 1e-14", AcidTitration, [] { Kw[1] = 1e-14; }, "0.5", 1.87283e-14},
        {"overlaid acid series 2, log Kw -13.8", AcidDistribution,
         [typed] {
             no = 2;
             no2 = 2;
             // Series 1 gets a different Kw from the shown series 2; taking the wrong slot would
             // give 1.64081e-14 instead of 2.60051e-14.
             Kw[1] = 1e-14;
             Kw[2] = typed;
         },
         "0.1", 2.60051e-14},
        {"acid series never stored", AcidDistribution,
         [] {
             no = 2;
             no2 = 2;
             Kw[2] = 0;
         },
         "0.1", 1.64081e-14},
        {"metal distribution after an acid series' Kw", MetalDistribution, [typed] { Kw[1] = typed; }, "0.1",
         1.64081e-14},
        {"master-ion log concentrations after an acid series' Kw", MasterLogConc, [typed] { Kw[1] = typed; },
         "0.1", 1.64081e-14},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        itype = row.type;
        no = 1;
        no2 = 1;
        row.series();
        WindowDavies *w = open();
        ASSERT_NE(w, nullptr);
        type(w->EditField3, row.strength);
        EXPECT_NEAR(shown(w->EditField4), row.kw, row.kw * 1e-5);
        QString record;
        // Builds the record text inside the callback, while the shared values are those Keep has
        // prepared, and writes no file.
        Keep::setWriter([&record](int kind) { record = KeepRecord::recordText(kind); });
        w->BevelButtonKeep->click();
        Keep::setWriter(nullptr);
        // Empty parts are skipped because a line end after the last line would otherwise make the
        // last part empty.
        const QString kwLine = record.split('\n', Qt::SkipEmptyParts).last();
        // Stops here on another line, since mid(5) below relies on "Kw = " being exactly five
        // characters long.
        ASSERT_TRUE(kwLine.startsWith("Kw = ")) << record.toStdString();
        EXPECT_NEAR(val(kwLine.mid(5)), row.kw, row.kw * 1e-5);
        // Closes the window so that the next row's open() meets the new plot type and series from
        // the start.
        w->PushButton1->click();
        settle();
    }
}

TEST_F(DaviesWindowTest, KeepAfterARefusedStrengthSaysSoAndWritesNothing)
{
    WindowDavies *w = open();
    type(w->EditField3, "0.1");
    // The stored strength is still 0.1 after the refusal, yet Keep may not write that: the field
    // shows something else, and the message quotes the text as typed.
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
    // The mark and the flag are checked only after the pending close has been worked off.
    settle();
    EXPECT_FALSE(checked("OptionDavies"));
    EXPECT_FALSE(windowDaviesisopen);
}

} // namespace
