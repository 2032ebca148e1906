// The acid window's buttons and boxes: overlay series, the plot-style and
// titrant pair, the Log K, f, mL and buffer boxes, clear, keep, help, the
// companions it updates, the processing guard and the input check.
#include "acid_fixture.h"

#include "services/keep.h"
#include "state/module1.h"
#include "numerics/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace Module1;

using AcidWindowHandlers = AcidWindowTest;

// The first series comes from the example and the loop adds 19 more, which reaches the limit of
// 20; one further overlay must be refused with a message and leave the count alone.
TEST_F(AcidWindowHandlers, OverlayAddsSeriesUpToTwentyWithTheirCaption)
{
    WindowKa *w = openFromMenu("LogConcKa");
    w->BevelButtonExample1->click();
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // these checks do not depend on the window being on screen.
    EXPECT_TRUE(w->LabelOverlay->isHidden());
    for (int series = 2; series <= 20; ++series) {
        run("FileOverlay");
        QApplication::processEvents();
        apply(w);
    }
    EXPECT_EQ(no, 20);
    EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 20 of 20");
    // At the last series there is only a way back: the < button shows and the > button does not.
    EXPECT_FALSE(w->PushButton2->isHidden());
    EXPECT_TRUE(w->PushButton3->isHidden());
    // Reaching 20 is allowed in silence; only the attempt at a 21st series brings the message.
    EXPECT_TRUE(messages.isEmpty());

    run("FileOverlay");
    EXPECT_EQ(messages, QStringList{"Sorry.\nThis program has a maximum of 20 overlay series.\n"
                                    "Use Run to start a new series."});
    EXPECT_EQ(no, 20);

    // Run starts again with a single series, so the caption and the group box are hidden.
    run("FileRun");
    QApplication::processEvents();
    EXPECT_TRUE(w->LabelOverlay->isHidden());
    EXPECT_TRUE(w->GroupBox2->isHidden());
}

// Builds three series with different constants, then steps back and forth. `no` counts the series
// and `no2` is the one shown; stepping must store the fields of the series being left before it
// fills in those of the next.
TEST_F(AcidWindowHandlers, TheSeriesButtonsStoreTheShownSeriesAndShowTheNext)
{
    WindowKa *w = openFromMenu("LogConcKa");
    const QStringList pKa = {"-3", "-5", "-7"};
    typeConstants(w, {pKa[0]});
    apply(w);
    for (int series = 2; series <= 3; ++series) {
        run("FileOverlay");
        typeConstants(w, {pKa[series - 1]});
        apply(w);
    }
    typeConstants(w, {"-8"}); // typed, not applied: < stores it all the same
    w->PushButton2->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(w->EditField2[0]->text(), "-5");
    EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 2 of 3");
    EXPECT_FALSE(w->PushButton2->isHidden());
    EXPECT_FALSE(w->PushButton3->isHidden());
    // Ka is indexed by constant, then by series, both from 1: the unapplied -8 has become 10^-8 in
    // series 3.
    EXPECT_NEAR(Ka[1][3], 1e-8, 1e-12);

    // The first click goes from series 2 to 3, and the second must stay there, as 3 is the last.
    w->PushButton3->click();
    w->PushButton3->click();
    EXPECT_EQ(no2, 3);
    EXPECT_EQ(w->EditField2[0]->text(), "-8");
    EXPECT_TRUE(w->PushButton3->isHidden());
}

// Counts runs of the fraction table to tell a change made by the user, which computes once, from
// fields filled by the program, which must not compute at all.
TEST_F(AcidWindowHandlers, FieldsFilledByTheProgramDoNotRecompute)
{
    // Every computation of the window recomputes the open fraction table.
    WindowKa *w = openFromMenu("LogConcKa");
    openCompanion(Tool::Alpha, "Alpha");
    // Reads the log anew at each call, so the expected numbers below are running totals.
    const auto computations = [this] { return companionLog.count("Alpha.process"); };
    w->BevelButtonExample2->click();
    EXPECT_EQ(computations(), 1); // the example's Apply only
    w->Checkboxf->setChecked(true);
    EXPECT_EQ(computations(), 2);
    // The overlay itself adds no computation; the third comes from clearing the f box for series
    // 2.
    run("FileOverlay");
    w->Checkboxf->setChecked(false);
    EXPECT_EQ(computations(), 3);
    w->PushButton2->click(); // fills series 1, its f box checked, without computing
    EXPECT_EQ(computations(), 3);
    EXPECT_TRUE(w->Checkboxf->isChecked());
    // The correction is kept per series: stepping back shows series 1 with its box checked while
    // series 2 stays without.
    EXPECT_EQ(iDavies[1], 1);
    EXPECT_EQ(iDavies[2], 0);
    w->BevelButtonClear->click();
    EXPECT_EQ(computations(), 4);
}

// One pair of radio buttons serves two purposes. In the solve windows it picks between two plot
// types, 5 or 6 and 7 or 8; in the titration the type stays 3 and only the sign in ab[1] changes.
TEST_F(AcidWindowHandlers, ThePlotStyleAndTitrantPair)
{
    struct Row { const char *item; int radio; int code; int sign; bool total; };
    const Row rows[] = {
        {"SolveHydrogen", 0, 5, -1, true},
        {"SolveHydrogen", 1, 6, 1, true},
        {"SolveAlpha", 0, 7, -1, false},
        {"SolveAlpha", 1, 8, 1, true}, // the log concentration view shows the total acid
        {"TitrateAcid", 0, 3, -1, true}, // strong acid titrant
        {"TitrateAcid", 1, 3, 1, true},
    };
    WindowKa *w = nullptr;
    const char *opened = "";
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + std::to_string(row.radio));
        // A window is opened once per menu item, so the second row of a pair switches the radio
        // button in the window that the first row used.
        if (std::string(opened) != row.item) {
            w = openFromMenu(row.item);
            opened = row.item;
        }
        // Set to 1 beforehand, so that the 0 expected below can only come from the change of the
        // radio button.
        iscale = 1;
        w->RadioButton1[row.radio]->setChecked(true);
        EXPECT_EQ(itype, row.code);
        EXPECT_EQ(ab[1], row.sign);
        EXPECT_EQ(iscale, 0);
        EXPECT_EQ(!w->EditField1->isHidden(), row.total);
    }
}

// Toggles the box with texts already in the fields. Kw is converted where the result can be
// written as a number, 1e-14 to -14 and back, while the constant keeps its text and only the
// caption above it changes.
TEST_F(AcidWindowHandlers, TheLogKBoxConvertsKwOnly)
{
    struct Row { const char *kw; bool toLog; const char *after; };
    const Row rows[] = {
        {"1e-14", true, "-14"},
        {"-14", false, "1e-14"},
        {"0", true, "0"},    // no logarithm: the text stays
        {"-1", true, "-1"},
        {"0", false, "1"},
        {"400", false, "400"}, // 10^400 is beyond the numbers: the text stays
        {"-400", false, ""}, // 10^-400 is 0: the text stays, and is refused as a Kw of -400
    };
    WindowKa *w = openFromMenu("LogConcKa");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kw);
        // Put in the opposite state first, because setting a box to the state it already has sends
        // no signal and nothing would be converted.
        w->CheckboxLogK->setChecked(!row.toLog);
        typeConstants(w, {"-4.76"});
        type(w->EditFieldKw, row.kw);
        w->CheckboxLogK->setChecked(row.toLog);
        EXPECT_EQ(w->EditFieldKw->text(), row.after);
        EXPECT_EQ(w->EditField2[0]->text(), "-4.76");
        EXPECT_EQ(w->StaticText8->text(), row.toLog ? "Log K values (leave blank if no value)"
                                                    : "K values (may use E notation, leave blank if no value)");
    }
}

// Clear empties some inputs and puts others back to a starting value: Kw to -14, the ionic
// strength to 0.1 and the fixed pH to 6. It also stores the result, so no constants are left in
// nK[1].
TEST_F(AcidWindowHandlers, ClearEmptiesTheInputsAndSwitchesCorrectionsOff)
{
    WindowKa *w = openFromMenu("TitrateAcid");
    w->BevelButtonExample1->click();
    w->Checkboxf->setChecked(true);
    ASSERT_EQ(iDavies[1], 1);
    // Changed behind the window's back, so that the 1 expected after Clear shows that Clear sets
    // it.
    iKw = 0;
    w->BevelButtonClear->click();
    for (QLineEdit *field : {w->EditField1, w->EditField2[0], w->EditField8, w->EditField9,
                             w->EditField10, w->EditField12})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_EQ(w->EditFieldKw->text(), "-14");
    EXPECT_EQ(w->EditField13->text(), "0.1");
    EXPECT_EQ(w->EditField11->text(), "6");
    EXPECT_TRUE(name[0].isEmpty());
    EXPECT_TRUE(mytitle[0].isEmpty());
    EXPECT_FALSE(w->Checkboxf->isChecked());
    EXPECT_EQ(iDavies[1], 0);
    // The ionic strength keeps its text but is hidden along with the corrections.
    EXPECT_TRUE(w->EditField13->isHidden());
    EXPECT_EQ(iKw, 1);
    EXPECT_EQ(nK[1], 0);
}

// In plot type 13 an empty EditField11 comes back as 14.000 rather than 6, and the title is
// rebuilt without the acid's part, leaving the metal and the buffer ligand.
TEST_F(AcidWindowHandlers, ClearInTheLigandAcidWindow)
{
    WindowKa *w = openForType(13);
    type(w->EditField11, "");
    name[1] = "Ni+2";
    name[5] = "en";
    F0prime[1] = 3;
    w->BevelButtonClear->click();
    EXPECT_EQ(w->EditField11->text(), "14.000");
    EXPECT_EQ(mytitle[1], "Ni+2, en buffer complexation");
}

TEST_F(AcidWindowHandlers, ThePlotSwitches)
{
    WindowKa *w = openFromMenu("LogConcKa");
    // The box has to start checked, or unchecking it would send no signal.
    ASSERT_TRUE(w->CheckboxKw->isChecked());
    w->CheckboxKw->setChecked(false);
    EXPECT_EQ(iKw, 0);
    w->CheckboxKw->setChecked(true);
    EXPECT_EQ(iKw, 1);

    w = openFromMenu("TitrateAcid");
    EXPECT_FALSE(w->Label9->isHidden());
    // The mL box exchanges Label9 for the volume field and adds "(dilution)" to the caption of the
    // buffer box; unchecking it undoes the field and the caption.
    w->CheckboxmL->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(imL, 1);
    EXPECT_FALSE(w->EditField12->isHidden());
    EXPECT_EQ(w->CheckboxBuffer->text(), "Plot buffer capacity (dilution)");
    EXPECT_TRUE(w->Label9->isHidden());
    w->CheckboxmL->setChecked(false);
    EXPECT_TRUE(w->EditField12->isHidden());
    EXPECT_EQ(w->CheckboxBuffer->text(), "Plot buffer capacity");

    w = openFromMenu("DistributionKa");
    // The distribution plot needs no concentration until the buffer capacity is asked for, so the
    // field appears with that box.
    EXPECT_TRUE(w->EditField1->isHidden());
    w->CheckboxBuffer->setChecked(true);
    EXPECT_EQ(ibuffercap, 1);
    EXPECT_FALSE(w->EditField1->isHidden());
}

// Applying with a pH in EditField11 turns the solve cursor on at that pH. The caption in
// StaticText13 shows only while the corrections are off; with them the ionic strength field
// appears.
TEST_F(AcidWindowHandlers, TheChosenPHCaptionFollowsTheCorrections)
{
    WindowKa *w = openFromMenu("SolveAlpha");
    type(w->EditField11, "5.5");
    apply(w);
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "5.5");
    EXPECT_FALSE(w->StaticText13->isHidden());
    w->Checkboxf->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(w->StaticText13->isHidden());
    EXPECT_FALSE(w->EditField13->isHidden());
}

// Keep writes a record from either window, but only the alpha solve opens the fraction table as
// well.
TEST_F(AcidWindowHandlers, KeepAppliesOpensTheTableOfTheAlphaSolveAndWritesTheRecord)
{
    QList<int> written;
    // The writer holds a reference to this local list, which is why it is removed again at the end
    // of the test.
    Keep::setWriter([&written](int kind) { written << kind; });
    registerFakeWindows({Tool::Alpha, Tool::Message});
    WindowKa *w = openFromMenu("LogConcKa");
    w->BevelButtonKeep->click();
    EXPECT_FALSE(windowAlphaisopen);
    w = openFromMenu("SolveAlpha");
    w->BevelButtonKeep->click();
    EXPECT_TRUE(windowAlphaisopen);
    // One number per press of Keep, in the order of the two windows.
    EXPECT_EQ(written, (QList<int>{2, 8}));
    w->BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);
    Keep::setWriter(nullptr);
}

// Typing an ionic strength reaches both companions before any Apply, and Apply then runs them in a
// fixed order: the fraction table fetches and computes before the metal window computes.
TEST_F(AcidWindowHandlers, ApplyRunsTheOpenCompanionsAndMirrorsTheIonicStrength)
{
    FakeCompanion *metal = openCompanion(Tool::Kf, "Kf");
    FakeCompanion *table = openCompanion(Tool::Alpha, "Alpha");
    WindowKa *w = openForType(13);
    // Drops what was logged while the windows opened, so the list below holds just the typing and
    // the Apply.
    companionLog.clear();
    type(w->EditField13, "0.05");
    EXPECT_EQ(metal->text("EditField16"), "0.05");
    EXPECT_EQ(table->text("Editfield10"), "0.05");
    apply(w);
    EXPECT_EQ(companionLog, (QStringList{"Kf.wDavies 1", "Alpha.retrieve 1", "Alpha.process",
                                         "Kf.process"}));
}

TEST_F(AcidWindowHandlers, TheLigandAcidWindowGivesTheMetalWindowTheFreeLigandFraction)
{
    // Ammonia, pKa 9.244: at pH 9.244 half the free ligand is NH3, at
    // pH 10.244 the fraction is 10 / 11. With activity corrections the
    // fixed value is -log[H+] and the caption names it so; NH4+ and NH3
    // differ by the proton's charge alone, so the fraction stays.
    FakeCompanion *metal = openCompanion(Tool::Kf, "Kf");
    WindowKa *w = openForType(15);
    // Marker values that the acid window has to leave alone, checked after the loop.
    chargeL[0] = 3;
    cursor_pos = "2.5";
    w->BevelButtonExample1->click();
    struct Row { const char *pH; double fraction; bool corrected; };
    // The corrected row comes last because click() toggles the box, and the corrections then stay
    // on.
    for (const Row &row : {Row{"9.244", 0.5, false}, Row{"10.244", 10.0 / 11.0, false}, Row{"9.244", 0.5, true}}) {
        SCOPED_TRACE(row.pH);
        if (row.corrected) {
            type(w->EditField13, "0.1");
            w->Checkboxf->click();
            ASSERT_EQ(iDavies[1], 1);
        }
        type(w->EditField11, row.pH);
        apply(w);
        EXPECT_NEAR(val(metal->text("EditField9")), row.fraction, 1e-6);
        const QString named = row.corrected ? symbol_minus + "log[H+]" : QStringLiteral("pH");
        EXPECT_EQ(metal->text("StaticText10"),
                  "Fraction of free ligand fully deprotonated at " + named + " " + row.pH);
        EXPECT_EQ(w->StaticText14->text(),
                  QStringLiteral("Fraction fully deprotonated = ") + metal->text("EditField9"));
    }
    // The second ligand's charge and the metal window's solve cursor are not the acid window's.
    EXPECT_EQ(chargeL[0], 3);
    EXPECT_EQ(cursor_pos, "2.5");
}

// Sets up a good result at pH 9.244, then applies unusable entries one after another; after each,
// the fraction, both captions and the stored [H+] must still be those of the good one.
TEST_F(AcidWindowHandlers, AFixedPHWithoutAHydrogenIonConcentrationLeavesTheFractionAlone)
{
    // Ammonia at pH 9.244: half the free ligand is NH3. A pH of 400 or
    // beyond gives [H+] = 0, -400 an [H+] beyond the numbers; an empty
    // field or a word is no pH at all, not pH 0.
    FakeCompanion *metal = openCompanion(Tool::Kf, "Kf");
    WindowKa *w = openForType(15);
    w->BevelButtonExample1->click();
    type(w->EditField11, "9.244");
    apply(w);
    const QString fraction = metal->text("EditField9");
    const QString caption = metal->text("StaticText10");
    const QString shown = w->StaticText14->text();
    // Asserted, since comparing with the saved texts proves nothing if the starting fraction is
    // wrong.
    ASSERT_NEAR(val(fraction), 0.5, 1e-6);
    for (const char *pH : {"400", "1e999", "-400", "50", "", "abc", "-"}) {
        SCOPED_TRACE(pH);
        type(w->EditField11, pH);
        apply(w);
        EXPECT_EQ(metal->text("EditField9"), fraction);
        EXPECT_EQ(metal->text("StaticText10"), caption);
        EXPECT_EQ(w->StaticText14->text(), shown);
        EXPECT_NEAR(-std::log10(H[1]), 9.244, 1e-9);
    }
}

// Calls CheckInput directly on constants put in the shared state, once for each answer to its
// question. The result says whether to go back to editing.
TEST_F(AcidWindowHandlers, TheInputCheckAsksAboutImplausibleConstants)
{
    struct Row {
        std::array<float, 3> K;
        double kw;
        const char *message; // nullptr: every check passes
    };
    const Row rows[] = {
        {{0.01f, 1e-7f, 0}, 1e-14, nullptr},
        {{1, 0, 0}, 1e-14, nullptr},
        {{1, 1, 0}, 1e-14, "Normally Ka are smaller than 1 or log Ka <= 0."},
        {{0.01f, 0, 1e-7f}, 1e-14, "Each Ka must be larger than the next one.\nIs 0.01 > 0 > 1e-7?"},
        {{-0.01f, 0, 0}, 1e-14, "Each Ka must be larger than the next one.\nIs -0.01?"},
        {{0.01f, 1e-7f, 0}, -1e-14, "Equilibrium constants are always greater than zero"},
    };
    WindowKa *w = openFromMenu("LogConcKa");
    for (const Row &row : rows) {
        // Answer 1 is Edit and must return true; answer 3 is Continue and must return false.
        for (int answer : {1, 3}) {
            SCOPED_TRACE(std::string(row.message ? row.message : "plausible") + std::to_string(answer));
            QStringList asked;
            Dialogs::Answers replies;
            replies.choice = [&](const QString &message, const QString &explanation,
                                 const QString &action, const QString &alternate, const QString &cancel) {
                asked << message;
                EXPECT_EQ(explanation, "Your calculation is likely incorrect.\n"
                                       "Edit values or continue with these values?");
                EXPECT_EQ(action, "Edit");
                EXPECT_TRUE(alternate.isEmpty());
                EXPECT_EQ(cancel, "Continue");
                return answer;
            };
            // Takes the place of the fixture's answers, which would choose 1 each time, until the
            // end of this pass.
            Dialogs::ScopedAnswers answering(replies);
            Ka[1][1] = row.K[0];
            Ka[2][1] = row.K[1];
            Ka[3][1] = row.K[2];
            Kw[1] = row.kw;
            // Counts up to the last constant that is not zero, so {0.01, 0, 1e-7} counts as three
            // and its empty middle reaches the order check.
            nK[1] = row.K[2] != 0 ? 3 : (row.K[1] != 0 ? 2 : 1);
            const bool edit = w->CheckInput();
            if (row.message == nullptr) {
                // Plausible values raise no question, so the result is false whichever answer was
                // prepared.
                EXPECT_TRUE(asked.isEmpty());
                EXPECT_FALSE(edit);
            } else {
                EXPECT_EQ(asked, QStringList{row.message});
                EXPECT_EQ(edit, answer == 1);
            }
        }
    }
}
