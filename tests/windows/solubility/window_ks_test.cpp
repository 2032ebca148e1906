// The solubility constant window opened from the menus as a user opens it:
// its controls for the two precipitation titrations, the examples and the
// titration curves they draw, the series record, overlay, the boxes, clear,
// keep and help. The expected titration points are worked out by hand from
// Ksp: at equivalence [Ag+] = [X-] = sqrt(Ksp).
#include "windows/common/window_fixture.h"

#include "windows/solubility/window_ks.h"

#include "keep/writer.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "services/shell.h"
#include "render/geometry.h"
#include "state/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

using namespace Module1;

namespace {

// These tests drive one window through the shared Module1 state. A menu choice opens it, clicks
// and typing change its controls, applying stores their values in Ks, C, B, mL and Kstext, and
// painting draws the curves from those arrays. The drawn lines are then picked out by colour and
// turned back into chemistry with maxx and maxy. Both belong to the last plot painted, so a test
// must paint before it reads a curve.
class SolubilityWindow : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        WindowKs::registerWindow();
        margin = 3;
    }

    // The window is looked up again after the menu choice instead of being kept by the fixture.
    // The cast gives null if no such window is open, which only some callers check before using
    // the result.
    WindowKs *openFromMenu(const char *item)
    {
        chooseAnew(item);
        return qobject_cast<WindowKs *>(Tools::existing(Tool::Ks));
    }

    // The silver chloride example with Ksp typed as K.
    WindowKs *silverChloride()
    {
        WindowKs *w = openFromMenu("TitrateKs");
        // A click toggles the box, so this relies on the window opening with Log K on. It comes
        // before the example, which fills in the constant in the form the box then calls for:
        // "1.8e-10" here, but a logarithm such as "-16.08" when the box is left on.
        w->CheckboxLogK->click();
        w->BevelButtonExample->click();
        QApplication::processEvents();
        return w;
    }

    // The p value of a curve at x (fraction titrated or mL) in the plot last painted.
    std::optional<double> pAt(const std::vector<QLineF> &curve, double x) const
    {
        // Dividing by maxx turns the axis value into a fraction of the plot's width, so the same
        // helper serves both axes: 1.0 of 2 and 50 mL of 100 are both half-way across.
        const auto y = yAt(curve, xAcross(x / maxx));
        // The p axis rises while picture coordinates run downwards, hence the 1 minus. With maxy
        // 10, a point 0.5128 of the way down reads as p 4.872. No value is returned where the
        // curve has no point at x.
        return y ? std::optional<double>(maxy * (1 - fractionDown(*y))) : std::nullopt;
    }

    // The fraction titrated (or mL) where a curve passes a p value.
    std::optional<double> titratedWhereP(const std::vector<QLineF> &curve, double p) const
    {
        // The inverse of pAt: p 4.872 with maxy 10 is looked for 0.5128 of the way down the plot.
        const auto x = xAt(curve, yh(1 - p / maxy));
        return x ? std::optional<double>(maxx * fractionAcross(*x)) : std::nullopt;
    }

    // A colour does not belong to one ion. With both curves on, the titrant is drawn in ink and
    // the analyte in blue; a curve drawn alone is in ink, whichever it is.
    const QColor ink{1, 1, 1};
    const QColor blue{0, 0, 255};
};

// -log10 sqrt(1.8e-10) = 9.7447 / 2.
constexpr double pEquivalenceAgCl = 4.872;

TEST_F(SolubilityWindow, EachTitrationShowsItsControls)
{
    struct Row {
        const char *item;
        int type;
        QStringList shownControls;
        QStringList hiddenControls;
        const char *analyteCaption;
    };
    // The overlay controls are hidden because there is only one series, and EditField12 because
    // the axis starts as the fraction titrated. The stacked titration also hides both
    // concentration fields, since titrant and analyte share each series' concentration.
    const Row rows[] = {
        {"TitrateKs", 23,
         {"EditField2", "EditField1", "StaticText9", "EditField8", "CheckboxAnalyte", "CheckboxTitrant",
          "CheckboxLogK", "CheckboxmL", "Label9", "BevelButtonExample", "BevelButtonKeep"},
         {"EditField12", "StaticText15", "GroupBox2", "PushButton2", "PushButton3", "LabelOverlay",
          "LabelExample"},
         "Total analyte, mol/L"},
        {"StackedTitrateKs", 24, {"EditField2", "StaticText1", "CheckboxAnalyte", "CheckboxLogK", "CheckboxmL"},
         {"EditField1", "StaticText9", "EditField8", "EditField12"},
         "Titrant and analyte\nwill have same mol/L\n(see key on plot)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        WindowKs *w = openFromMenu(row.item);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(itype, row.type);
        EXPECT_TRUE(windowKsisopen);
        EXPECT_EQ(w->windowTitle(), "Solubility Constant");
        EXPECT_EQ(w->StaticText1->text(), row.analyteCaption);
        for (const QString &name : row.shownControls)
            EXPECT_TRUE(shown(w, name.toLatin1().constData())) << name.toStdString();
        for (const QString &name : row.hiddenControls)
            EXPECT_FALSE(shown(w, name.toLatin1().constData())) << name.toStdString();
        // Constants start as log K.
        EXPECT_TRUE(w->CheckboxLogK->isChecked());
        EXPECT_EQ(w->StaticText2->text(), "Log K");
        EXPECT_EQ(w->StaticText8->text(), "Log K values");
        EXPECT_TRUE(w->CheckboxAnalyte->isChecked());
        EXPECT_FALSE(w->CheckboxTitrant->isChecked());
        for (QPushButton *button : {w->PushButton1, w->PushButton2, w->PushButton3, w->PushButton4})
            EXPECT_EQ(button->height(), 30) << button->objectName().toStdString();
        EXPECT_EQ(w->BevelButtonExample->height(), 20);
    }
}

TEST_F(SolubilityWindow, TheAgClExampleMeetsAtHalfPKspAtEquivalence)
{
    WindowKs *w = silverChloride();
    EXPECT_EQ(w->EditField2->text(), "1.8e-10");
    EXPECT_EQ(w->EditField1->text(), "0.1");
    EXPECT_EQ(w->EditField8->text(), "0.1");
    EXPECT_EQ(w->EditField12->text(), "50");
    EXPECT_EQ(name[4], "0.1 M Ag+ titrated with 0.1 M Cl-");
    EXPECT_EQ(mytitle[4], name[4]);
    // The last index is the series, counted from 1. C holds the analyte concentration from
    // EditField1 and B the titrant's from EditField8.
    EXPECT_FLOAT_EQ(Ks[1][1][1], 1.8e-10f);
    EXPECT_FLOAT_EQ(C[1], 0.1f);
    EXPECT_FLOAT_EQ(B[1], 0.1f);

    // Only the analyte curve is on at the start, so the titrant has to be switched on before
    // painting for both curves to be found.
    w->CheckboxTitrant->click();
    EXPECT_EQ(ititrant, 1);
    paint();
    EXPECT_FLOAT_EQ(maxx, 2);
    EXPECT_FLOAT_EQ(maxy, 10) << "pKsp 9.74 raised to a whole number";
    const auto chloride = linesIn(ink);
    const auto silver = linesIn(blue);
    // Equivalence: pAg = pCl.
    EXPECT_NEAR(*pAt(chloride, 1.0), pEquivalenceAgCl, 0.03);
    EXPECT_NEAR(*pAt(silver, 1.0), pEquivalenceAgCl, 0.03);
    // The curve is nearly upright here, so a small shift sideways moves p a long way. Reading x at
    // a known p therefore fixes the equivalence point more tightly than reading p at x = 1.
    EXPECT_NEAR(*titratedWhereP(chloride, pEquivalenceAgCl), 1.0, 0.005);
    EXPECT_NEAR(*titratedWhereP(silver, pEquivalenceAgCl), 1.0, 0.005);
    // Half-way: 0.05 mol/L of silver left in 1.5 volumes, [Ag+] = 0.0333,
    // pAg = 1.477 and pCl = 9.745 - 1.477 = 8.268.
    EXPECT_NEAR(*pAt(silver, 0.5), 1.477, 0.02);
    EXPECT_NEAR(*pAt(chloride, 0.5), 8.268, 0.02);
    EXPECT_TRUE(savePicture("window_ks_silver_chloride"));
}

TEST_F(SolubilityWindow, TheMillilitreAxisRunsToTwiceTheEquivalenceVolume)
{
    WindowKs *w = silverChloride();
    w->CheckboxmL->click();
    EXPECT_EQ(imL, 1);
    EXPECT_TRUE(shown(w, "EditField12"));
    EXPECT_TRUE(shown(w, "StaticText15"));
    // The volume field must appear directly from the click, whereas the axis label is checked only
    // once pending events have run.
    QApplication::processEvents();
    EXPECT_FALSE(shown(w, "Label9"));
    EXPECT_FLOAT_EQ(mL[1], 50);
    paint();
    // 50 mL of 0.1 mol/L Ag+ needs 50 mL of 0.1 mol/L Cl-: the axis ends at 100 mL.
    EXPECT_FLOAT_EQ(maxx, 100);
    EXPECT_NEAR(*pAt(linesIn(ink), 50), pEquivalenceAgCl, 0.03);
    // The analyte is drawn alone, so ink is silver here. 25 mL of titrant leaves 2.5 mmol of
    // silver in 75 mL, or 0.0333 mol/L, the same pAg as at half the equivalence fraction.
    EXPECT_NEAR(*pAt(linesIn(ink), 25), 1.477, 0.02);
    EXPECT_TRUE(drew("mL"));

    w->CheckboxmL->click();
    QApplication::processEvents();
    EXPECT_EQ(imL, 0);
    EXPECT_TRUE(shown(w, "Label9"));
    EXPECT_FALSE(shown(w, "EditField12"));
}

TEST_F(SolubilityWindow, TheStackedExampleDrawsFifteenSilverIodideSeries)
{
    WindowKs *w = openFromMenu("StackedTitrateKs");
    w->BevelButtonExample->click();
    EXPECT_EQ(w->EditField2->text(), "-16.08");
    EXPECT_EQ(w->EditField1->text(), "") << "the stacked titration keeps its hidden concentrations";
    EXPECT_EQ(name[4], "Ag+ with I-");
    EXPECT_NEAR(Ks[1][1][1], 8.318e-17, 1e-19);
    paint();
    EXPECT_EQ(no, 1) << "the stack is drawn from copies";
    // Analyte only: at equivalence pAg = 16.08 / 2 = 8.04 while silver is
    // concentrated; half-way the silver left is C/3 in each series.
    for (int k : {1, 3, 5}) {
        // Each series is half a decade more dilute than the one before: k = 1, 3 and 5 give 1, 0.1
        // and 0.01 mol/L.
        const double concentration = std::pow(10.0, -(k - 1) / 2.0);
        const auto curve = linesIn(kolor[k - 1]);
        ASSERT_FALSE(curve.empty()) << k;
        // The jump is steep: where it passes pAg 8.04 is well defined.
        EXPECT_NEAR(*titratedWhereP(curve, 8.04), 1.0, 0.005) << k;
        // Half the silver is left in 1.5 volumes, so C/2 becomes C/3. For k = 3 that is 0.1/3 =
        // 0.0333 mol/L, or pAg 1.477.
        EXPECT_NEAR(*pAt(curve, 0.5), -std::log10(concentration / 3), 0.03) << k;
    }
    EXPECT_TRUE(drew("1.00e+0 M"));
}

TEST_F(SolubilityWindow, TheStackedTitrationLeavesTheUsersSeriesAndOverlayAlone)
{
    // A titration with an overlay series begun, then the stacked titration:
    // the stack is drawn from copies, so the window offers no other series
    // and the record describes the one salt.
    silverChloride();
    run("FileOverlay");
    QApplication::processEvents();
    WindowKs *w = openFromMenu("StackedTitrateKs");
    w->BevelButtonExample->click();
    paint();
    QApplication::processEvents();
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(shown(w, "LabelOverlay"));
    EXPECT_FALSE(shown(w, "PushButton3"));

    QTemporaryDir folder;
    const QString path = folder.filePath("record.txt");
    Dialogs::Answers replies;
    replies.saveFile = [path](const QString &, const QString &) { return path; };
    // The prepared answer stands in for the save dialog only while this object lives, so it must
    // still be in scope when Keep is clicked.
    const Dialogs::ScopedAnswers answering(replies);
    KeepRecord::registerWriter();
    w->BevelButtonKeep->click();
    QFile record(path);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(record.readAll());
    EXPECT_EQ(text.count("Ks ="), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("\nAg+ with I-\nKs =  8.3e-17\n")) << text.toStdString();
    EXPECT_FALSE(text.contains(", series")) << text.toStdString();
}

TEST_F(SolubilityWindow, TheConstantIsStoredAsTypedAndAsK)
{
    WindowKs *w = openFromMenu("TitrateKs");
    struct Row {
        const char *typed;
        bool logK;
        float K;
    };
    // An empty log K is stored as 0, not as 10^0 = 1, which is what tells it apart from a typed
    // "0". For the other logarithm, 10^-9.7 = 1.995e-10.
    const Row rows[] = {
        {"-9.7", true, 1.9952623e-10f},
        {"1.8e-10", false, 1.8e-10f},
        {"", true, 0},
        {"", false, 0},
        {"0", true, 1}, // a log K of 0 is K = 1
    };
    // Set to a non-zero value beforehand so that the first apply has to put it back to 0.
    ionicstrength[1] = 0.5f;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        if (w->CheckboxLogK->isChecked() != row.logK)
            w->CheckboxLogK->click();
        type(w->EditField2, row.typed);
        apply(w);
        EXPECT_EQ(Kstext[4][1], row.typed);
        // The tolerance scales with K, so the rows expecting 0 must match exactly.
        EXPECT_NEAR(Ks[1][1][1], row.K, std::abs(row.K) * 1e-6);
        EXPECT_EQ(ionicstrength[1], 0);
    }
    // Turning Log K off converts nothing: "-9.7" is then K = -9.7.
    ASSERT_TRUE(w->CheckboxLogK->isChecked());
    type(w->EditField2, "-9.7");
    apply(w);
    w->CheckboxLogK->click();
    EXPECT_EQ(w->EditField2->text(), "-9.7");
    // Nothing is applied after the click, so the box itself must have stored the text again under
    // its new meaning, even though a negative K results.
    EXPECT_FLOAT_EQ(Ks[1][1][1], -9.7f);
    EXPECT_EQ(w->StaticText2->text(), "K");
    EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation)");
    EXPECT_EQ(Kslog[1], 0);
}

TEST_F(SolubilityWindow, HiddenFieldsAreStoredAndANewSeriesRetrievesEmpty)
{
    WindowKs *w = openFromMenu("TitrateKs");
    type(w->EditField12, "25");
    type(w->EditField1, ".05");
    // Text that is not a number is stored as a concentration of 0.
    type(w->EditField8, "abc");
    apply(w);
    EXPECT_EQ(Kstext[3][1], "25");
    EXPECT_FLOAT_EQ(mL[1], 25);
    EXPECT_FLOAT_EQ(C[1], 0.05f);
    EXPECT_EQ(B[1], 0);
    // A series never stored empties every field and the data note.
    name[4] = QStringLiteral("kept note");
    w->retrieve(7);
    for (QLineEdit *field : {w->EditField1, w->EditField2, w->EditField8, w->EditField12})
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    EXPECT_EQ(name[4], "");
}

TEST_F(SolubilityWindow, OverlaySeriesAndTheirButtons)
{
    WindowKs *w = silverChloride();
    const QStringList constants = {"1.8e-10", "8.3e-17", "5e-13"};
    for (int series = 2; series <= 3; ++series) {
        run("FileOverlay");
        QApplication::processEvents();
        // The list counts from 0 and the series from 1. Log K is off, so these are read as plain K
        // values.
        type(w->EditField2, constants[series - 1]);
        apply(w);
    }
    EXPECT_EQ(no, 3);
    EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 3 of 3");
    EXPECT_TRUE(shown(w, "PushButton2"));
    EXPECT_FALSE(shown(w, "PushButton3"));
    w->PushButton2->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(w->EditField2->text(), "8.3e-17");
    EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 3");
    EXPECT_TRUE(shown(w, "PushButton2"));
    EXPECT_TRUE(shown(w, "PushButton3"));
    w->PushButton2->click();
    // Qt's click() also works on a hidden button, so the handler runs even with no earlier series
    // and must stay at series 1 rather than step to 0.
    w->PushButton2->click(); // at series 1: stores and refills the same series
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w->EditField2->text(), "1.8e-10");
    EXPECT_FALSE(shown(w, "PushButton2"));
    // Series added by Overlay read their constants as the box shows them: K.
    EXPECT_FLOAT_EQ(Ks[1][1][3], 5e-13f);
    EXPECT_EQ(Kslog[3], 0);
    run("FileRun");
    QApplication::processEvents();
    EXPECT_FALSE(shown(w, "LabelOverlay"));
    EXPECT_FALSE(shown(w, "GroupBox2"));
}

TEST_F(SolubilityWindow, ClearEmptiesTheFieldsNoteAndTitleThenApplies)
{
    WindowKs *w = silverChloride();
    w->CheckboxTitrant->click();
    w->BevelButtonClear->click();
    for (QLineEdit *field : {w->EditField1, w->EditField2, w->EditField8, w->EditField12})
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    EXPECT_EQ(name[4], "");
    EXPECT_EQ(mytitle[4], "");
    // No separate apply is made: Clear must itself carry the emptied fields into the stored
    // values.
    EXPECT_EQ(Ks[1][1][1], 0);
    EXPECT_EQ(C[1], 0);
    EXPECT_TRUE(w->CheckboxTitrant->isChecked()) << "the boxes stay";
    EXPECT_FALSE(w->CheckboxLogK->isChecked());
}

TEST_F(SolubilityWindow, ThePlotBoxesChooseTheCurves)
{
    WindowKs *w = silverChloride();
    w->CheckboxAnalyte->click();
    EXPECT_EQ(ianalyte, 0);
    w->CheckboxTitrant->click();
    EXPECT_EQ(ititrant, 1);
    paint();
    // The titrant is now alone, so it takes ink and nothing may be left in blue.
    EXPECT_TRUE(linesIn(blue).empty());
    EXPECT_FALSE(linesIn(ink).empty());
    // The example turns the analyte curve back on, leaving the titrant's.
    w->BevelButtonExample->click();
    EXPECT_EQ(ianalyte, 1);
    EXPECT_EQ(ititrant, 1);
}

TEST_F(SolubilityWindow, KeepAppliesThenWritesTheRecordAndHelpOpens)
{
    QList<int> written;
    QList<float> storedWhenWritten;
    Keep::setWriter([&](int kind) {
        written << kind;
        // Taking the constant at the moment of writing shows the order: it can be 2e-12 only if
        // Keep applied the typed text first.
        storedWhenWritten << Ks[1][1][1];
    });
    registerFakeWindows({Tool::Message});
    WindowKs *w = openFromMenu("TitrateKs");
    w->CheckboxLogK->click();
    type(w->EditField2, "2e-12");
    w->BevelButtonKeep->click();
    EXPECT_EQ(written, QList<int>{23});
    EXPECT_EQ(storedWhenWritten, QList<float>{2e-12f});
    w->BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);
    // The writer refers to this test's local lists, so it has to be removed before they go out of
    // scope.
    Keep::setWriter(nullptr);
}

TEST_F(SolubilityWindow, OpensBesideTheMainWindowAndRemembersTheSeries)
{
    WindowKs *w = silverChloride();
    const QRect main = Shell::mainWindowRect();
    EXPECT_EQ(w->geometry().top(), main.top());
    w->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowKsisopen);
    run("FileRun");
    QApplication::processEvents();
    // The earlier pointer belonged to the window just closed, so the reopened one is fetched
    // afresh. Its fields must come from the shared state, as nothing is typed again.
    w = qobject_cast<WindowKs *>(Tools::existing(Tool::Ks));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->EditField2->text(), "1.8e-10");
    EXPECT_FALSE(w->CheckboxLogK->isChecked());
    EXPECT_EQ(w->StaticText2->text(), "K");
    EXPECT_EQ(mytitle[4], "0.1 M Ag+ titrated with 0.1 M Cl-");
}

TEST_F(SolubilityWindow, AwkwardConstantsDrawOnlyFiniteLines)
{
    WindowKs *w = silverChloride();
    w->CheckboxTitrant->click();
    w->CheckboxLogK->click();
    // As log K, 50 and -50 fall outside single precision (1e50 overflows, 1e-50 becomes 0), and
    // 400 and -400 outside double precision too. "x" is not a number, and "0" means K = 1.
    for (const char *typed : {"50", "-50", "400", "-400", "x", "0"}) {
        SCOPED_TRACE(typed);
        type(w->EditField2, typed);
        apply(w);
        paint();
        expectFiniteGeometry(typed);
    }
}

TEST_F(SolubilityWindow, TypingStoresNothingUntilEnterPressesApply)
{
    WindowKs *w = openFromMenu("TitrateKs");
    EXPECT_EQ(w->LabelEnter->y(), w->PushButton4->y() + 30);
    type(w->EditField1, "0.2");
    EXPECT_EQ(C[1], 0);
    // Enter in a field has to do the work of the Apply button, since no other step here could
    // store the 0.2.
    pressEnter(w->EditField1);
    EXPECT_FLOAT_EQ(C[1], 0.2f);
    EXPECT_EQ(Kstext[1][1], "0.2");
}

} // namespace
