// The three example buttons: what they load for each group of plot types.
#include "acid_fixture.h"

#include "state/module1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

using AcidExamples = AcidWindowTest;

namespace {

// Buttons are numbered from 1, as in the test tables; other numbers would read outside the array.
QPushButton *exampleButton(WindowKa *w, int button)
{
    QPushButton *buttons[] = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3};
    return buttons[button - 1];
}

// Only trailing blanks are dropped, so a gap between two constants stays in the list as an empty
// text and fails a comparison.
QStringList constants(WindowKa *w)
{
    QStringList texts;
    for (QLineEdit *field : w->EditField2)
        texts << field->text();
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

} // namespace

// Runs each example from a window filled with other values, then checks three places: the fields,
// the shared names and title, and the constants that the button's own Apply stored.
TEST_F(AcidExamples, AcidBaseExamplesFillTheFieldsAndApply)
{
    struct Row {
        const char *item;
        int button;
        bool typedAsLog;
        const char *name;
        QStringList K;
        const char *Kw;
        const char *concentration;
        const char *chargeH;
        int selectedRadio;
        double K1; // stored by the Apply that the button pressed
    };
    // K1 is the stored constant, not the typed text: -4.76 as a logarithm is 10^-4.76 = 1.738e-5,
    // while the same acid with the Log K box off loads 1.75e-5 as it stands.
    const Row rows[] = {
        {"LogConcKa", 1, true, "CH3COOH", {"-4.76"}, "-14", "0.1", "0", 0, 1.738e-5},
        {"LogConcKa", 1, false, "CH3COOH", {"1.75e-5"}, "1e-14", "0.1", "0", 0, 1.75e-5},
        {"TitrateAcid", 2, true, "C6H3(COOH)3", {"-2.88", "-4.75", "-7.13"}, "-14", "0.1", "0", 1,
         1.318e-3},
        {"TitrateAcid", 3, true, "H2NCH2CH2NH2", {"-6.848", "-9.928"}, "-14", "0.1", "+2", 0, 1.419e-7},
        {"StackedTitrationpH", 1, true, "CH3COOH", {"-4.76"}, "-14", "3.16", "0", 1, 1.738e-5},
        // The distribution plot has no titrant: the radio buttons keep their state.
        {"DistributionKa", 1, true, "CH3COOH", {"-4.76"}, "-14", "0.1", "0", 0, 1.738e-5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + row.name);
        WindowKa *w = openFromMenu(row.item);
        w->CheckboxLogK->setChecked(row.typedAsLog);
        // Six constants are typed first, so that an example with fewer has to empty the fields it
        // does not use.
        typeConstants(w, {"-1", "-2", "-3", "-4", "-5", "-6"});
        exampleButton(w, row.button)->click();
        EXPECT_EQ(constants(w), row.K);
        EXPECT_EQ(w->CheckboxLogK->isChecked(), row.typedAsLog);
        EXPECT_EQ(w->EditFieldKw->text(), row.Kw);
        EXPECT_EQ(w->EditField1->text(), row.concentration);
        EXPECT_EQ(w->EditField8->text(), row.concentration);
        EXPECT_EQ(w->EditField9->text(), row.chargeH);
        EXPECT_EQ(w->EditField10->text(), "0");
        EXPECT_EQ(w->EditField11->text(), "6");
        EXPECT_EQ(w->EditField12->text(), "50");
        EXPECT_EQ(w->EditField13->text(), "0.1");
        EXPECT_TRUE(w->RadioButton1[row.selectedRadio]->isChecked());
        EXPECT_EQ(name[0], row.name);
        EXPECT_EQ(mytitle[0], row.name);
        // The name's left position follows the pressed button, two pixels in from its edge.
        EXPECT_EQ(nameleft[0], exampleButton(w, row.button)->x() + 2);
        // The tolerance is a thousandth of the value, as the table gives K1 to four figures.
        EXPECT_NEAR(Ka[1][1], row.K1, 1e-3 * row.K1);
        EXPECT_EQ(nK[1], row.K.size());
    }
}

// In plot type 13 an example replaces the constants and the charge but leaves the typed
// concentration and Kw, and the metal plot's title is put together from the names in the shared
// state.
TEST_F(AcidExamples, LigandAcidExamplesKeepTheConcentrationsAndTitleTheMetalPlot)
{
    WindowKa *w = openForType(13);
    type(w->EditField1, "0.02");
    type(w->EditFieldKw, "-13.8");
    name[1] = "Cu+2";
    w->BevelButtonExample2->click();
    // Texts are compared, not numbers, so the trailing zeros of "-1.650" and "-2.490" count.
    EXPECT_EQ(constants(w), (QStringList{"-1.1", "-1.650", "-2.490", "-10.334"}));
    EXPECT_EQ(w->EditField9->text(), "+1");
    EXPECT_EQ(w->EditField13->text(), "0.1");
    EXPECT_EQ(w->EditField1->text(), "0.02");
    EXPECT_EQ(w->EditFieldKw->text(), "-13.8");
    EXPECT_EQ(name[0], "HN(CH2COOH)3+");
    EXPECT_EQ(mytitle[1], "Cu+2, HN(CH2COOH)3+ titrant protonation");
    EXPECT_EQ(nK[1], 4);

    // With F0prime[1] set, the title also names the buffer ligand, taken from name[5].
    F0prime[1] = 2;
    name[5] = "NH3";
    w->BevelButtonExample3->click();
    EXPECT_EQ(mytitle[1], "Cu+2, H3NCH2CH2NH3+2 titrant protonation, NH3 buffer complexation");
}

TEST_F(AcidExamples, TheLigandAndDeltaSolvesLoadAmmoniaFromEveryButton)
{
    for (int code = 15; code <= 18; ++code) {
        WindowKa *w = openForType(code);
        for (int button = 1; button <= 3; ++button) {
            // The trace holds type and button in one number: 172 is plot type 17, button 2.
            SCOPED_TRACE(code * 10 + button);
            exampleButton(w, button)->click();
            EXPECT_EQ(constants(w), QStringList{"-9.244"});
            EXPECT_EQ(w->EditField9->text(), "+1");
            EXPECT_EQ(name[0], "NH3");
        }
        w->close();
    }
}

// In plot type 11 the button must neither load nor apply anything.
TEST_F(AcidExamples, WhereNoExampleAppliesAButtonChangesNothing)
{
    WindowKa *w = openForType(11);
    typeConstants(w, {"-3"});
    // Marker values: a loaded example would move nameleft[0] to the button's place.
    nameleft[0] = 7;
    iscale = 1;
    w->BevelButtonExample1->click();
    EXPECT_EQ(constants(w), QStringList{"-3"});
    EXPECT_EQ(nameleft[0], 7);
    EXPECT_EQ(iscale, 1);
}
