// The five built-in examples: the crossed button names, each data set's
// fields as typed, what they store and what they leave alone.
#include "reduction_fixture.h"

#include "state/module1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

using ReductionExamples = ReductionWindowTest;

// One example button and the state expected after pressing it. The button is a pointer to member,
// so the table needs no open window and each test applies it to its own.
struct ExampleRow {
    QPushButton *WindowE::*button;
    const char *caption;
    const char *element;
    // Lowest species first; list index 0 is expected in the field numbered 1.
    QStringList species;
    // Half-reactions join neighbouring species, so this is one less than the species count: iron
    // has 3 species and 2 rows.
    int rows;
    // Zero-based place of the element in the species list: N2 is fourth for nitrogen, hence 3.
    int elementRadio;
    int noteLeft;
    int solid; // iMs: the lowest species is a solid
};

const std::vector<ExampleRow> &exampleRows()
{
    // Example3 carries the caption "example 2" and Example2 the caption "example 3", so each row
    // pairs member and caption explicitly.
    static const std::vector<ExampleRow> rows{
        {&WindowE::BevelButtonExample1, "example 1", "Iron", {"Fe(s)", "Fe+2", "Fe+3"}, 2, 0, 7, 1},
        {&WindowE::BevelButtonExample3, "example 2", "Vanadium", {"V(s)", "V+2", "V+3", "VO+2", "VO2+"},
         4, 0, 88, 1},
        {&WindowE::BevelButtonExample2, "example 3", "Manganese",
         {"Mn(s)", "Mn+2", "Mn+3", "MnO2", "MnO4-2", "MnO4-"}, 5, 0, 168, 1},
        {&WindowE::BevelButtonExample4, "example 4", "Nitrogen",
         {"NH4+", "N2H5+", "NH3OH+", "N2", "N2O", "NO", "HNO2", "NO2", "HNO3"}, 8, 3, 248, 0},
        {&WindowE::BevelButtonExample5, "example 5", "Chlorine",
         {"Cl-", "Cl2", "HOCl", "ClO2-", "ClO2", "ClO3-", "ClO4-"}, 6, 1, 328, 0},
    };
    return rows;
}

TEST_F(ReductionExamples, EachButtonLoadsItsElement)
{
    WindowE *w = openFromMenu("LogConcE");
    // One window serves all rows without a clear between them, so chlorine's 7 species also have
    // to empty the fields 8 and 9 that nitrogen filled.
    for (const ExampleRow &row : exampleRows()) {
        SCOPED_TRACE(row.element);
        // Set to nonzero before each press, so the 0 expected below must come from the example.
        iscale = 1;
        QPushButton *button = w->*row.button;
        EXPECT_EQ(button->text(), row.caption);
        press(button);
        // Fields count from 1 and the list from 0: for iron, field 3 holds "Fe+3" and fields 4 and
        // up are empty.
        for (int i = 1; i <= WindowE::speciesCount; ++i)
            EXPECT_EQ(w->EditField1[i]->text(), i <= row.species.size() ? row.species[i - 1] : QString()) << i;
        for (int k = 1; k <= WindowE::rowCount; ++k)
            EXPECT_EQ(w->EditField4[k]->text().isEmpty(), k > row.rows) << "row " << k;
        EXPECT_EQ(w->EditField5->text(), "0");
        EXPECT_EQ(w->EditField6->text(), ".5");
        EXPECT_EQ(w->EditField7->text(), "0.1");
        // The radios are hidden in this plot type, yet the example still has to set them along
        // with the stored choice.
        EXPECT_TRUE(w->RadioButton2[row.elementRadio]->isChecked());
        EXPECT_EQ(iel[1], row.elementRadio);
        EXPECT_EQ(name[3], row.element);
        EXPECT_EQ(mytitle[3], row.element);
        EXPECT_EQ(nameleft[3], row.noteLeft);
        EXPECT_EQ(iscale, 0);
        // Stored by the Apply that ends the example.
        EXPECT_EQ(nK[1], row.rows);
        EXPECT_EQ(iMs[1], row.solid);
        EXPECT_FLOAT_EQ(C[1], 0.1f);
        EXPECT_FLOAT_EQ(pH[1], 0);
        EXPECT_EQ(cursor_pos, ".5");
        // Still the type that LogConcE opened: loading an example doesn't switch the plot.
        EXPECT_EQ(itype, 32);
    }
}

TEST_F(ReductionExamples, TextsKeepTheirTypedForm)
{
    WindowE *w = openFromMenu("DistributionE");
    struct Cell { QPushButton *WindowE::*button; WindowE::RowSet WindowE::*column; int row; const char *text; };
    // Forms such as ".5", "0.90" and "1.630" would change if the example passed them through a
    // number, so the texts themselves are compared.
    const Cell cells[] = {
        {&WindowE::BevelButtonExample4, &WindowE::EditField4, 8, ".798"},
        {&WindowE::BevelButtonExample4, &WindowE::EditField3, 4, ".5"},
        {&WindowE::BevelButtonExample4, &WindowE::EditField3, 5, ".1"},
        {&WindowE::BevelButtonExample4, &WindowE::EditField8, 3, "-1"},
        {&WindowE::BevelButtonExample4, &WindowE::EditField9, 1, "0.5"},
        {&WindowE::BevelButtonExample4, &WindowE::EditField10, 2, "0.5"},
        {&WindowE::BevelButtonExample2, &WindowE::EditField4, 3, "0.90"},
        {&WindowE::BevelButtonExample2, &WindowE::EditField3, 4, "4"},
        {&WindowE::BevelButtonExample5, &WindowE::EditField4, 2, "1.630"},
        {&WindowE::BevelButtonExample5, &WindowE::EditField3, 5, ".2"},
        {&WindowE::BevelButtonExample3, &WindowE::EditField4, 1, "-1.125"},
        {&WindowE::BevelButtonExample1, &WindowE::EditField4, 2, "0.771"},
    };
    for (const Cell &cell : cells) {
        press(w->*cell.button);
        EXPECT_EQ((w->*cell.column)[cell.row]->text(), cell.text) << cell.text;
    }
}

TEST_F(ReductionExamples, TheNitrogenExampleStoresAllEightHalfReactions)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample4);
    EXPECT_EQ(nK[1], 8);
    // The species index starts at 0, so 8 is the ninth species, while the half-reaction index
    // starts at 1. The last index is the series.
    EXPECT_EQ(speciesname[8][1], "HNO3");
    // The typed text sits under 4, the number of its field column, but the parsed potential is
    // under 0 in EE.
    EXPECT_EQ(EEtext[4][8][1], ".798");
    // Row 8, HNO3 + e- + H+ = NO2 + H2O: E°, electrons, protons, water.
    EXPECT_FLOAT_EQ(EE[0][8][1], 0.798f);
    EXPECT_FLOAT_EQ(EE[1][8][1], 1);
    EXPECT_FLOAT_EQ(EE[2][8][1], 1);
    EXPECT_FLOAT_EQ(EE[3][8][1], 1);
    // Row 1: 0.5 N2H5+ + e- + 1.5 H+ = NH4+, and row 3's water of -1.
    EXPECT_FLOAT_EQ(EE[2][1][1], 1.5f);
    EXPECT_FLOAT_EQ(EE[4][1][1], 0.5f);
    EXPECT_FLOAT_EQ(EE[3][3][1], -1);
}

TEST_F(ReductionExamples, ASmallerExampleEmptiesWhatALargerOneFilled)
{
    WindowE *w = openFromMenu("Frost");
    // The larger example has to come first: nitrogen fills 9 species and 8 rows, iron only 3 and
    // 2, which leaves species 4 to 9 and rows 3 to 8 to be emptied.
    press(w->BevelButtonExample4);
    press(w->BevelButtonExample1);
    for (int i = 4; i <= WindowE::speciesCount; ++i)
        EXPECT_TRUE(w->EditField1[i]->text().isEmpty()) << i;
    for (int k = 3; k <= WindowE::rowCount; ++k) {
        for (const auto column : {&WindowE::EditField2, &WindowE::EditField3, &WindowE::EditField4,
                                  &WindowE::EditField8, &WindowE::EditField9, &WindowE::EditField10})
            EXPECT_TRUE((w->*column)[k]->text().isEmpty()) << "row " << k;
    }
    EXPECT_TRUE(w->RadioButton2[0]->isChecked());
    EXPECT_EQ(iel[1], 0);
    EXPECT_EQ(name[3], "Iron");
    EXPECT_EQ(nK[1], 2);
}

TEST_F(ReductionExamples, AnExampleLeavesThePlotTypeAndStyle)
{
    // Has to precede the opening, which picks the view from it: -1 opens the solve as type 37, 1
    // as type 38.
    dlc[1] = -1;
    WindowE *w = openFromMenu("SolveRho");
    press(w->BevelButtonExample3);
    EXPECT_EQ(itype, 37);
    EXPECT_TRUE(w->RadioButton1[0]->isChecked());
    EXPECT_TRUE(w->EditField7->isHidden());
    // Filled although hidden in this view.
    EXPECT_EQ(w->EditField7->text(), "0.1");
    EXPECT_EQ(w->EditField6->text(), ".5");
    EXPECT_EQ(name[3], "Vanadium");
}

TEST_F(ReductionExamples, ClearEmptiesTheWindowAndProcesses)
{
    WindowE *w = openFromMenu("Frost");
    press(w->BevelButtonExample5);
    // Confirms a nonzero choice first, so that the 0 after Clear shows a real reset.
    EXPECT_EQ(iel[1], 1);
    press(w->BevelButtonClear);
    for (int i = 1; i <= WindowE::speciesCount; ++i)
        EXPECT_TRUE(w->EditField1[i]->text().isEmpty()) << i;
    EXPECT_TRUE(w->EditField4[1]->text().isEmpty());
    // Clear puts the pH back to "0", while the potential and concentration become empty.
    EXPECT_EQ(w->EditField5->text(), "0");
    EXPECT_TRUE(w->EditField6->text().isEmpty());
    EXPECT_TRUE(w->EditField7->text().isEmpty());
    EXPECT_TRUE(w->RadioButton2[0]->isChecked());
    EXPECT_EQ(iel[1], 0);
    EXPECT_TRUE(name[3].isEmpty());
    EXPECT_TRUE(mytitle[3].isEmpty());
    // Processed: the empty series is stored.
    EXPECT_EQ(nK[1], 0);
    EXPECT_TRUE(speciesname[1][1].isEmpty());
    EXPECT_TRUE(doprocess);
}

} // namespace
