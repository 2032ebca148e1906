// The metal-ligand window opened from the menus: the controls of each plot
// type, the examples, overlay series and the pH text of a series.
#include "metal_fixture.h"

#include "support/desktop_font.h"
#include "windows/common/drawn_texts.h"

#include "numerics/text.h"
#include "state/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace Module1;

namespace {

using MetalWindowOpening = MetalWindowTest;

// The menu item alone does not settle the plot type for the two solves: SolveLigand opens as type
// 15 with dlc at -1 and as 16 with 1, SolveDelta as 17 and 18. Each style needs its own row
// because the controls differ, EditField1 being hidden for 17 and shown for 18.
TEST_F(MetalWindowOpening, EachPlotTypeShowsItsControls)
{
    struct Row {
        const char *item;
        int style; // dlc of series 1 before the choice
        int type;
        QStringList shownControls;
        QStringList hiddenControls;
    };
    const Row rows[] = {
        {"DistributionKf", 1, 11, {"PushButton5", "StaticText15", "EditField10"},
         {"EditField1", "EditField8", "EditField9", "PushButton6", "CheckboxmL", "GroupBox1",
          "EditField13", "PushButton7"}},
        {"LogConcKf", 1, 12, {"StaticText1", "EditField1", "PushButton5"},
         {"EditField8", "EditField9", "GroupBox1"}},
        {"TitrateKf", 1, 13,
         {"EditField1", "EditField8", "EditField9", "PushButton6", "StaticText20", "Label9",
          "CheckboxmL", "Label10", "BevelButtonKeep"},
         {"EditField12", "EditField13", "GroupBox1", "PushButton7"}},
        {"TitrateDistributionLigand", 1, 14, {"EditField1", "EditField8", "EditField9", "CheckboxmL"},
         {"EditField13", "GroupBox1"}},
        {"StackedTitrateKf", 1, 19, {"StaticText1", "EditField9", "CheckboxmL"},
         {"EditField1", "EditField8", "GroupBox1"}},
        {"SolveLigand", -1, 15, {"EditField1", "EditField8", "EditField9", "GroupBox1", "RadioButton1"},
         {"EditField13", "PushButton7", "CheckboxmL"}},
        {"SolveLigand", 1, 16, {"EditField1", "EditField8", "GroupBox1"}, {"EditField13"}},
        {"SolveDelta", -1, 17, {"EditField13", "CheckboxpL", "StaticText14", "PushButton7", "GroupBox1"},
         {"EditField1", "EditField8", "CheckboxmL"}},
        {"SolveDelta", 1, 18, {"StaticText1", "EditField1", "EditField13", "PushButton7"},
         {"EditField8"}},
    };
    expectControlsOfEachType(
        rows,
        [this](const Row &row) {
            // Has to be set before the menu choice, since the window opens with the type and
            // controls that this style gives.
            dlc[1] = row.style;
            return openFromMenu(row.item);
        },
        [](WindowKf *, const Row &) { EXPECT_TRUE(windowKfisopen); });
}

TEST_F(MetalWindowOpening, CaptionsFollowThePlotTypeAndTheSeries)
{
    WindowKf *w = openFromMenu("DistributionKf");
    EXPECT_EQ(w->StaticText11->text(), "Other formation function");
    w = openFromMenu("TitrateKf");
    EXPECT_EQ(w->StaticText1->text(), "Initial metal, mol/L");
    // No acid window has been opened here, so this is the pH the caption carries before any has
    // supplied one.
    EXPECT_EQ(w->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 14.000");
    w = openFromMenu("StackedTitrateKf");
    EXPECT_EQ(w->StaticText1->text(), "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
    // Selects types 15 and 17 for the two solves that follow; with 1 they would open as 16 and 18.
    dlc[1] = -1;
    w = openFromMenu("SolveLigand");
    EXPECT_EQ(w->StaticText9->text(), "Total ligand, mol/L");
    w = openFromMenu("SolveDelta");
    EXPECT_EQ(w->StaticText14->text(), "Chosen pL");
    w->CheckboxpL->click();
    QApplication::processEvents();
    EXPECT_EQ(w->StaticText14->text(), "Chosen [L]");
}

// The same window is used throughout, so the switch has to change the type and the visible
// controls in place, without a new opening. Button 1 stands for dlc 1 and type 18, button 0 leads
// back to type 17.
TEST_F(MetalWindowOpening, ThePlotStyleSwitchesTheDeltaSolveView)
{
    dlc[1] = -1;
    WindowKf *w = openFromMenu("SolveDelta");
    ASSERT_EQ(itype, 17);
    w->RadioButton1[1]->click();
    EXPECT_EQ(itype, 18);
    EXPECT_EQ(dlc[1], 1);
    EXPECT_TRUE(shown(w, "EditField1"));
    w->RadioButton1[0]->click();
    EXPECT_EQ(itype, 17);
    EXPECT_FALSE(shown(w, "EditField1"));
}

using MetalWindowExamples = MetalWindowTest;

// Runs a press of an example button through to the fields, the stored name and the note position.
// The left edges follow from the button positions: button 1 at 2 gives 4, and titration button 4
// gives 221 + 148 - 168 = 201.
TEST_F(MetalWindowExamples, EachSetFillsTheFieldsForItsPlotType)
{
    struct Row {
        const char *item;
        int button;
        bool logK;
        QStringList constants;
        const char *chosen;
        const char *note;
        int noteLeft;
    };
    const Row rows[] = {
        {"LogConcKf", 1, true, {"3.99", "3.34", "2.73", "1.97"}, "3", "Cu+2 with NH3", 4},
        {"LogConcKf", 1, false, {"9.8e3", "2.2e3", "5.4e2", "93"}, "3", "Cu+2 with NH3", 4},
        {"TitrateKf", 1, true, {"16.45"}, "3", "Co+2 with {CH2N(CH2COO)2}2-4", 4},
        {"TitrateKf", 4, true, {"18.0"}, "3", "Pb+2 with {CH2N(CH2COO)2}2-4", 201},
        {"DistributionKf", 4, false, {"35.5", "4.47", "0.398", "0.457"}, "3", "Pb+2 with Cl-", 223},
        {"StackedTitrateKf", 5, true, {"4.9", "1.9"}, "3", "Pb+2 with C2O4-2", 276},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.note);
        WindowKf *w = openFromMenu(row.item);
        // Fills all six constant fields first, so that a set with fewer constants is seen to empty
        // the rest. TitrateKf has one constant, and the texts 2 to 6 must be gone after the press.
        typeConstants(w, {"1", "2", "3", "4", "5", "6"});
        // Set before the press because the example writes its constants in the form the box asks
        // for: the first copper and ammonia constant appears as 3.99 with the box on and as 9.8e3
        // with it off.
        w->CheckboxLogK->setChecked(row.logK);
        w->findChild<QPushButton *>(QStringLiteral("BevelButtonExample%1").arg(row.button))->click();
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(w->EditField2[j]->text(), j < row.constants.size() ? row.constants[j] : QString());
        EXPECT_EQ(w->EditField13->text(), row.chosen);
        EXPECT_EQ(w->EditField14->text(), "+2");
        EXPECT_EQ(name[1], row.note);
        EXPECT_EQ(nameleft[1], row.noteLeft);
        EXPECT_EQ(Kftext[11][1], "14.000");
        EXPECT_NEAR(CM[1], 0.1, 1e-7);
    }
}

// A data note under the right-hand example buttons, with nothing drawn to
// its left, is fitted to the window's width before it is placed: it keeps
// the note's size, two pixels under the window's font, where the window is
// wide enough for it.
TEST_F(MetalWindowExamples, ADataNoteKeepsItsSizeWhereTheWindowsWidthHoldsIt)
{
    const DesktopFont desktop(13);
    for (const char *item : {"TitrateKf", "DistributionKf", "StackedTitrateKf"}) {
        for (int button : {4, 5}) {
            SCOPED_TRACE(testing::Message() << item << " example " << button);
            WindowKf *w = openFromMenu(item);
            w->findChild<QPushButton *>(QStringLiteral("BevelButtonExample%1").arg(button))->click();
            QApplication::processEvents();
            // Records the texts that paintOn draws, with their rectangles and pixel sizes, so the
            // note can be measured without reading an image.
            DrawnTexts drawn(w->font());
            w->paintOn(drawn);
            // The note is the lowest text drawn.
            const auto note = std::max_element(drawn.texts.begin(), drawn.texts.end(),
                                               [](const DrawnTexts::Text &a, const DrawnTexts::Text &b) {
                                                   return a.rect.bottom() < b.rect.bottom();
                                               });
            // Guards the dereferences below: max_element returns end when no text was drawn at
            // all.
            ASSERT_NE(note, drawn.texts.end());
            // QFontInfo gives the pixel size actually in use; QFont::pixelSize would return -1 for
            // a font set in points.
            const int notePixels = QFontInfo(w->font()).pixelSize() - 2;
            QFont noteFont = w->font();
            noteFont.setPixelSize(notePixels);
            // A precondition of the test, not its result: at full size the note must fit the width
            // less 8 pixels. Otherwise shrinking it would be justified and the size check below
            // would mean nothing.
            ASSERT_LE(QFontMetricsF(noteFont).horizontalAdvance(name[1]), w->width() - 8) << name[1].toStdString();
            EXPECT_EQ(note->pixels, notePixels) << note->text.toStdString();
            // Keeping the size is not enough, since a note placed too far right would be cut off
            // by the window edge.
            EXPECT_TRUE(QRectF(w->rect()).contains(note->rect)) << note->text.toStdString();
        }
    }
}

// The same example choice is written as [L] instead of pL: 0.0010 mol/L in the field, while the
// cursor still stands on the pL axis at -log10(0.001) = 3.
TEST_F(MetalWindowExamples, WithTheLBoxOffTheChosenLigandIsAConcentration)
{
    WindowKf *w = openFromMenu("SolveDelta");
    w->CheckboxpL->setChecked(false);
    w->BevelButtonExample3->click();
    EXPECT_EQ(w->EditField13->text(), "0.0010");
    EXPECT_NEAR(L[1], 0.001, 1e-9);
    EXPECT_EQ(cursor_pos, "3");
}

// A fraction of 1 and a formation function of 1 add nothing to the title. A function of 2 adds the
// second ligand and a fraction of 0.5 the titrant acid, and the wording of the ligand part depends
// on the plot type.
TEST_F(MetalWindowExamples, TheTitleNamesTheTitrantAcidAndTheSecondLigand)
{
    // These two entries supply the names quoted in the longer titles; name[1] is the one the
    // example itself writes.
    name[0] = "NH4+";
    name[5] = "Cl-";
    struct Row { const char *item; float fraction; double other; QString title; };
    const Row rows[] = {
        {"LogConcKf", 1, 1, "Pb+2 with Cl-"},
        {"LogConcKf", 1, 2, "Pb+2 with Cl-, Cl- additional complexation"},
        {"TitrateDistributionLigand", 0.5f, 2,
         "Pb+2 with {CH2N(CH2COO)2}2-4, NH4+ titrant protonation, Cl- buffer complexation"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        WindowKf *w = openFromMenu(row.item);
        // The values the last Apply stored.
        aN[1] = row.fraction;
        // Both values must be in place before the press, because that is when the title is put
        // together from them.
        F0prime[1] = row.other;
        w->BevelButtonExample4->click();
        EXPECT_EQ(mytitle[1], row.title);
    }
}

// Clear does not blank everything: the fraction deprotonated returns to 1, which stands for a
// ligand fully deprotonated, and the metal charge stays. Label4 must also remain visible after the
// corrections box was clicked.
TEST_F(MetalWindowExamples, ClearEmptiesTheInputsAndKeepsTheCharges)
{
    WindowKf *w = openFromMenu("TitrateKf");
    w->Checkboxf->click();
    w->BevelButtonExample2->click();
    w->BevelButtonClear->click();
    for (QLineEdit *field : {w->EditField1, w->EditField2[0], w->EditField8, w->EditField13})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(w->EditField9->text(), "1");
    EXPECT_EQ(w->EditField14->text(), "+2");
    EXPECT_TRUE(name[1].isEmpty());
    EXPECT_TRUE(mytitle[1].isEmpty());
    EXPECT_FALSE(w->Label4->isHidden());
}

using MetalWindowSeries = MetalWindowTest;

TEST_F(MetalWindowSeries, AnExampleInOverlayModeWritesOnlyTheSeriesShown)
{
    WindowKf *w = openFromMenu("DistributionKf");
    w->BevelButtonExample1->click();
    // Each overlay command adds a series and moves to it, so the next example lands in series 2,
    // and the one after the second command in series 3.
    run("FileOverlay");
    w->BevelButtonExample2->click();
    run("FileOverlay");
    w->BevelButtonExample3->click();
    ASSERT_EQ(no, 3);
    EXPECT_FALSE(w->LabelOverlay->isHidden());
    EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 3 of 3");

    // Marks series 3 with values unlike the 1e-14 and 14.000 that an example writes, so a press
    // that reached beyond the series shown would be noticed.
    H[3] = 1e-7;
    Kftext[11][3] = "7.000";
    // Two steps back, from series 3 to series 1, whose fields must be refilled from the stored
    // copper and ammonia set.
    w->PushButton2->click();
    w->PushButton2->click();
    ASSERT_EQ(no2, 1);
    EXPECT_EQ(w->EditField2[3]->text(), "1.97");
    EXPECT_EQ(name[1], "Cu+2 with NH3");
    w->BevelButtonExample5->click();
    EXPECT_EQ(H[1], 1e-14);
    EXPECT_EQ(H[3], 1e-7);
    EXPECT_EQ(Kftext[11][3], "7.000");
    EXPECT_EQ(Kftext[0][1], "Pb+2 with OH-");
    EXPECT_EQ(Kftext[0][2], "Cu+2 with H2NCH2CH2NH2");
    // One step forward shows series 2 again; its first constant proves that the example pressed in
    // series 1 left the stored constants here alone.
    w->PushButton3->click();
    EXPECT_EQ(w->EditField2[0]->text(), "10.66");
}

// The pH text is -log10 of H, so 1e-9 gives 9.000. Zero and NaN have no usable logarithm, and
// Apply must then leave the earlier text standing.
TEST_F(MetalWindowSeries, ASeriesWithoutAnHydrogenIonKeepsItsPHText)
{
    WindowKf *w = openFromMenu("TitrateKf");
    run("FileOverlay");
    ASSERT_EQ(no2, 2);
    H[2] = 0;
    apply(w);
    EXPECT_EQ(Kftext[11][2], "14.000");
    // A case apart from zero: comparisons such as H <= 0 are false for NaN, so a check written
    // that way would let it through.
    H[2] = std::numeric_limits<double>::quiet_NaN();
    apply(w);
    EXPECT_EQ(Kftext[11][2], "14.000");
    H[2] = 1e-9;
    apply(w);
    EXPECT_EQ(Kftext[11][2], "9.000");
}

// Fake partners log the calls they receive, which makes the order testable. Apply runs the acid
// and buffer windows before the table is refilled and run, and the wDavies calls come last.
TEST_F(MetalWindowSeries, ApplyAndTheSeriesButtonsReachTheOpenPartners)
{
    // Opened after the menu command, which closes every tool window.
    WindowKf *w = openFromMenu("TitrateKf");
    FakeCompanion *acid = openCompanion(Tool::Ka, "Ka");
    FakeCompanion *buffer = openCompanion(Tool::BufferKf, "BufferKf");
    FakeCompanion *table = openCompanion(Tool::Alpha, "Alpha");
    w->Checkboxf->click();
    type(w->EditField14, "+3");
    type(w->EditField16, "0.05");
    EXPECT_EQ(table->text("Editfield10"), "0.05"); // copied as typed
    // Drops what opening and typing logged, so the exact comparison covers the calls of Apply
    // alone.
    companionLog.clear();
    apply(w);
    EXPECT_EQ(companionLog, (QStringList{"Ka.process", "BufferKf.process", "Alpha.retrieve 1",
                                         "Alpha.process", "BufferKf.wDavies 1", "Ka.wDavies 1"}));
    EXPECT_EQ(acid->text("EditField13"), "0.05");
    EXPECT_EQ(buffer->text("EditField12"), "0.05");
    // The buffer partner also gets the metal charge, with its sign as typed.
    EXPECT_EQ(buffer->text("EditField10"), "+3");

    run("FileOverlay");
    companionLog.clear();
    w->PushButton2->click();
    EXPECT_EQ(no2, 1);
    // Changing the series makes these two partners load series 1, and the exact list shows that
    // nothing is processed and the table is not called.
    EXPECT_EQ(companionLog, (QStringList{"BufferKf.retrieve 1", "Ka.retrieve 1"}));
}

// Both charges typed are large, yet a single message is expected, the one for the metal. Apply
// then switches the corrections off in the stored flag and in the box, so the two stay in
// agreement.
TEST_F(MetalWindowSeries, ChargesTooLargeForCorrectionsAreReported)
{
    WindowKf *w = openFromMenu("LogConcKf");
    w->Checkboxf->click();
    ASSERT_FALSE(w->EditField14->isHidden());
    type(w->EditField14, "11");
    type(w->EditField15, "12");
    apply(w);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), "A metal charge of 11  is too large for acitivity corrections!");
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_FALSE(w->Checkboxf->isChecked());
}

// A fraction deprotonated outside 0 < aN <= 1, or a formation function of
// the metal's other ligands below 1 (1 + a sum of terms none below 0), is
// refused: its field is emptied,
// the series keeps the value it held and the plot is drawn as before,
// on the canvas.
TEST_F(MetalWindowSeries, AFractionOrFormationFunctionOutsideItsMeaningIsRefused)
{
    struct Row {
        const char *item;
        // A pointer to member lets a row name its field before any window exists; it is applied to
        // the window opened for that row.
        QLineEdit *WindowKf::*field;
        const char *typed;
    };
    // The limits differ by field: 0.5 is a valid fraction but too small for the formation
    // function. Empty text is refused like a number out of range, and 1e-45 is above zero yet far
    // below 1.
    const Row rows[] = {
        {"TitrateKf", &WindowKf::EditField10, "0"},  {"TitrateKf", &WindowKf::EditField10, ""},
        {"TitrateKf", &WindowKf::EditField10, "-1"}, {"DistributionKf", &WindowKf::EditField10, "0"},
        {"TitrateKf", &WindowKf::EditField10, "0.5"}, {"TitrateKf", &WindowKf::EditField10, "1e-45"},
        {"DistributionKf", &WindowKf::EditField10, "0.5"},
        {"TitrateKf", &WindowKf::EditField9, "-0.5"}, {"TitrateKf", &WindowKf::EditField9, "2"},
        {"TitrateKf", &WindowKf::EditField9, "0"},
    };
    for (const Row &row : rows) {
        const std::string what = std::string(row.item) + " " + (row.field == &WindowKf::EditField9 ? "aN" : "F0'") +
                                 " = \"" + row.typed + "\"";
        SCOPED_TRACE(what);
        WindowKf *w = openFromMenu(row.item);
        w->BevelButtonExample1->click();
        // Holds 0.5 and 2, both valid and both different from 1, so that a refused entry which
        // reset a value to 1 would not pass for one that kept it.
        type(w->EditField9, "0.5");
        type(w->EditField10, "2");
        apply(w);
        // Taken after the valid Apply and before the refused one, as the reference for the lines
        // that must come out identical.
        const std::vector<QRectF> held = paintedShapes({Item::Line});
        type(w->*row.field, row.typed);
        apply(w);
        EXPECT_TRUE((w->*row.field)->text().isEmpty());
        EXPECT_FLOAT_EQ(aN[1], 0.5f);
        EXPECT_DOUBLE_EQ(F0prime[1], 2);
        EXPECT_EQ(paintedShapes({Item::Line}), held);
        expectLinesOnCanvas(what.c_str());
        EXPECT_FALSE(paintPicture().isNull());
    }
}

} // namespace
