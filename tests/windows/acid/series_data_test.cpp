// What Apply stores of the fields into the series shown, and the check of
// charges too large for activity corrections.
#include "acid_fixture.h"

#include "state/module1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

using namespace Module1;

using AcidSeriesData = AcidWindowTest;

// Each row types constants in one of the two modes, applies them and compares the stored K, the
// count nK and the mode kept in Kalog.
TEST_F(AcidSeriesData, ConstantsAreStoredAsKAndCountedUpToTheHighestPositiveOne)
{
    struct Row {
        bool typedAsLog;
        QStringList typed;
        std::array<float, 3> K;
        // The position of the last positive constant, not the number of constants: an empty first
        // field followed by 1e-5 gives 2. A negative constant is stored as typed but does not
        // count by itself; in the row with -1e-3 the 2 comes from the 1e-5 after it.
        int count;
    };
    const Row rows[] = {
        {true, {"0"}, {1, 0, 0}, 1},               // log K 0 is K = 1
        {false, {"0"}, {0, 0, 0}, 0},              // K 0 is no constant
        {false, {"", "1e-5"}, {0, 1e-5f, 0}, 2},   // a gap below a constant counts
        {true, {"-2", "-7"}, {0.01f, 1e-7f, 0}, 2},
        {false, {"-1e-3", "1e-5"}, {-1e-3f, 1e-5f, 0}, 2},
        {true, {}, {0, 0, 0}, 0},
    };
    WindowKa *w = openFromMenu("LogConcKa");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed.join(' ').toStdString());
        w->CheckboxLogK->setChecked(row.typedAsLog);
        typeConstants(w, row.typed);
        apply(w);
        // Ka counts constants from 1 and the row's array from 0. The tolerance is a thousandth of
        // the expected value, so an expected 0 must be matched exactly.
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(Ka[j][1], row.K[j - 1], 1e-3 * std::abs(row.K[j - 1])) << j;
        EXPECT_EQ(nK[1], row.count);
        EXPECT_EQ(Kalog[1], row.typedAsLog ? 1 : 0);
    }
}

TEST_F(AcidSeriesData, TextsAndNumbersOfTheFieldsGoIntoTheSeriesShown)
{
    WindowKa *w = openFromMenu("TitrateAcid");
    type(w->EditField1, "0.05");
    type(w->EditField8, "0.2");
    // Tells truncation from rounding: toward zero gives -1, while rounding down or to the nearest
    // would give -2.
    type(w->EditField9, "-1.7");
    type(w->EditField10, "2");
    w->CheckboxmL->setChecked(true);
    type(w->EditField12, "25");
    apply(w);
    EXPECT_FLOAT_EQ(C[1], 0.05f);
    EXPECT_FLOAT_EQ(B[1], 0.2f);
    EXPECT_EQ(chargeH[1], -1); // the fraction dropped toward zero
    // The spectator charge typed in EditField10 is stored in counter.
    EXPECT_EQ(counter[1], 2);
    EXPECT_FLOAT_EQ(mL[1], 25);
    // For the texts checked here, the first index of Katext is the number of the edit field (1, 9
    // and 12) and the second is the series.
    EXPECT_EQ(Katext[1][1], "0.05");
    // The series keeps the charge it uses, and the field shows it.
    EXPECT_EQ(Katext[9][1], "-1");
    EXPECT_EQ(w->EditField9->text(), "-1");
    EXPECT_EQ(Katext[12][1], "25");
}

TEST_F(AcidSeriesData, AnEmptyOrRefusedKwFieldKeepsTheSeriesWaterConstant)
{
    // Typed as log Kw, ten to 400 or to 1e999 has no finite value and ten
    // to -400 is 0 in double precision; typed as Kw, 0 and a negative
    // number are no water constant. Each is refused as a constant is: the
    // field is emptied and the series keeps its Kw.
    struct Row {
        bool typedAsLog;
        const char *typed;
    };
    const Row rows[] = {{true, ""}, {true, "400"}, {true, "1e999"}, {true, "-400"}, {false, "0"}, {false, "-1e-14"}};
    WindowKa *w = openFromMenu("LogConcKa");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        w->CheckboxLogK->setChecked(true);
        // Each round first stores 1e-13, which differs from the default of 1e-14. A refused text
        // that reset the series to the default, or to 0, would therefore be noticed.
        type(w->EditFieldKw, "-13");
        apply(w);
        ASSERT_NEAR(Kw[1], 1e-13, 1e-18);
        // The mode is set before the refused text is applied, because the same text means
        // different things in each: -1e-14 is a negative Kw, but as a logarithm it would be a Kw
        // of about 1.
        w->CheckboxLogK->setChecked(row.typedAsLog);
        type(w->EditFieldKw, row.typed);
        apply(w);
        EXPECT_NEAR(Kw[1], 1e-13, 1e-18);
        EXPECT_TRUE(w->EditFieldKw->text().isEmpty()) << w->EditFieldKw->text().toStdString();
    }
}

TEST_F(AcidSeriesData, ASeriesThatNeverStoredKwShowsTheDefaultInsteadOfOne)
{
    WindowKa *w = openFromMenu("LogConcKa");
    // Setting the number of series and the series shown by hand, without the overlay command,
    // leaves series 2 with no Kw stored. The window is then reopened so that it fills its fields
    // from that series.
    no = 2;
    no2 = 2;
    w->close();
    w = WindowKa::instance();
    EXPECT_EQ(w->EditFieldKw->text(), "-14");
    // An unset logarithm read as 0 would give 10^0 = 1. The opening alone must store 10^-14, as no
    // Apply is pressed here.
    EXPECT_NEAR(Kw[2], 1e-14, 1e-20);
}

TEST_F(AcidSeriesData, ChargesTooLargeForActivityCorrectionsSwitchThemOff)
{
    struct Row { const char *chargeH; const char *spectator; const char *message; };
    // Charges from -10 to 10 are accepted, and 11 or -12 is too large. When both charges are too
    // large, only the one on the protonated species is reported. The messages quote the text as
    // typed, so -1e999 appears unchanged. The last row is the lowest 32-bit integer, whose
    // absolute value does not fit in the same type.
    const Row rows[] = {
        {"10", "0", nullptr},
        {"-10", "-10", nullptr},
        {"11", "0", "A charge on the fully protonated species of 11 is too large for activity corrections!"},
        {"0", "-12", "A spectator ion charge of -12 is too large for acitivty corrections!"},
        {"11", "12", "A charge on the fully protonated species of 11 is too large for activity corrections!"},
        {"-1e999", "0", "A charge on the fully protonated species of -1e999 is too large for activity corrections!"},
        {"0", "-3e9", "A spectator ion charge of -3e9 is too large for acitivty corrections!"},
        {"0", "-2147483648", "A spectator ion charge of -2147483648 is too large for acitivty corrections!"},
    };
    WindowKa *w = openFromMenu("TitrateAcid");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.chargeH);
        messages.clear();
        type(w->EditField9, row.chargeH);
        type(w->EditField10, row.spectator);
        // Ticking the box runs the check at once, without Apply, so both charges must be typed
        // before it.
        w->Checkboxf->setChecked(true);
        if (row.message == nullptr) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(iDavies[1], 1);
            EXPECT_TRUE(w->Checkboxf->isChecked());
        } else {
            // Exactly one message is expected, and the box must untick itself so that it agrees
            // with iDavies.
            EXPECT_EQ(messages, QStringList{row.message});
            EXPECT_EQ(iDavies[1], 0);
            EXPECT_FALSE(w->Checkboxf->isChecked());
        }
        // An accepted row leaves the box ticked, and setChecked(true) on a ticked box signals
        // nothing. Without this line the next row's charges would go unchecked.
        w->Checkboxf->setChecked(false);
    }
}

TEST_F(AcidSeriesData, AnIonicStrengthThatCannotBeUsedIsRefusedAndTheSeriesKeepsItsOwn)
{
    WindowKa *w = openFromMenu("TitrateAcid");
    type(w->EditField13, "0.1");
    // Gives the series an accepted strength of 0.1 to fall back on. Each refusal has to restore
    // it, so every strength in the loop starts from the same state.
    w->Checkboxf->setChecked(true);
    ASSERT_EQ(iDavies[1], 1);
    // One strength below 0, one that is not finite and one above the upper limit of 1.
    for (const char *strength : {"-0.1", "1e999", "2"}) {
        SCOPED_TRACE(strength);
        // Ticking must be a change of state to run the check again, and the box is still ticked
        // from the setup or the previous refusal.
        w->Checkboxf->setChecked(false);
        messages.clear();
        type(w->EditField13, strength);
        w->Checkboxf->setChecked(true);
        EXPECT_EQ(messages, QStringList{QStringLiteral("An ionic strength of ") + strength +
                                        QStringLiteral(" cannot be used for activity corrections: the Davies "
                                                       "equation holds from 0 to 1 mol/L.")});
        // Corrected as before, at the strength the field shows again.
        EXPECT_EQ(iDavies[1], 1);
        EXPECT_TRUE(w->Checkboxf->isChecked());
        EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
        EXPECT_EQ(w->EditField13->text(), "0.1");
    }
}

TEST_F(AcidSeriesData, TheAcidsOfTheHydrogenIonSolveShareIonicStrengthAndCorrections)
{
    WindowKa *w = openFromMenu("SolveHydrogen");
    // Each overlay adds a series, so two of them make three.
    run("FileOverlay");
    run("FileOverlay");
    ASSERT_EQ(no, 3);
    w->Checkboxf->setChecked(true);
    // Typed after the box is ticked, with only one series shown, so Apply has to carry 0.05 to all
    // three. They are acids of one solution, which has a single ionic strength.
    type(w->EditField13, "0.05");
    apply(w);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(ionicstrength[k], 0.05f) << k;
        EXPECT_EQ(iDavies[k], 1) << k;
    }
}
