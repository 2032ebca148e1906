// The metal-ligand example sets: which set a plot type loads, that every K
// text is ten to its log K text, and where the data note is drawn.
#include "windows/metal/metal_examples.h"

#include <gtest/gtest.h>
#include <cmath>

// The sets do not split at one threshold: 15 and 18 load the ligand set although 13, 14 and 19
// load the titration set. The neighbours 10 and 20, and 0, must give None.
TEST(MetalExamples, PlotTypePicksTheSet)
{
    const struct {
        int itype;
        MetalExampleSet set;
    } cases[] = {{11, MetalExampleSet::Ligand},    {12, MetalExampleSet::Ligand},
                 {13, MetalExampleSet::Titration}, {14, MetalExampleSet::Titration},
                 {15, MetalExampleSet::Ligand},    {18, MetalExampleSet::Ligand},
                 {19, MetalExampleSet::Titration}, {10, MetalExampleSet::None},
                 {20, MetalExampleSet::None},      {0, MetalExampleSet::None}};
    for (const auto &c : cases)
        EXPECT_EQ(metalExampleSet(c.itype), c.set) << "type " << c.itype;
}

// A K written to two figures can be off by half a unit in the second, at worst 0.05 in 1.0, hence
// the 5 % band. For log K 3.99, 10^3.99 is 9772 and the text 9.8e3 gives a ratio of 1.003.
TEST(MetalExamples, EveryKIsTenToItsLogKToTwoFigures)
{
    for (MetalExampleSet set : {MetalExampleSet::Titration, MetalExampleSet::Ligand}) {
        for (int button = 1; button <= 5; ++button) {
            const MetalExample &example = metalExample(set, button);
            SCOPED_TRACE(example.name.toStdString());
            // Stops before the loop, which uses the index of K in logK as well.
            ASSERT_EQ(example.logK.size(), example.K.size());
            for (qsizetype j = 0; j < example.K.size(); ++j) {
                const double fromLog = std::pow(10.0, example.logK[j].toDouble());
                EXPECT_NEAR(example.K[j].toDouble() / fromLog, 1.0, 0.05) << example.K[j].toStdString();
            }
        }
    }
}

// A note starts two pixels right of its button, 221 giving 223, except for titration buttons 4 and
// 5. Those are set back from a right edge by six pixels a character: 221 + 148 - 6 * 28 = 201.
TEST(MetalExamples, DataNoteSitsUnderThePressedButton)
{
    const struct {
        MetalExampleSet set;
        int button, buttonLeft, left;
    } cases[] = {
        {MetalExampleSet::Titration, 1, 2, 4},
        {MetalExampleSet::Ligand, 3, 148, 150},
        {MetalExampleSet::Titration, 4, 221, 221 + 148 - 6 * 28},
        {MetalExampleSet::Ligand, 4, 221, 223},
        {MetalExampleSet::Titration, 5, 294, 294 + 78 - 6 * 16},
        {MetalExampleSet::Ligand, 5, 294, 296},
    };
    for (const auto &c : cases) {
        const MetalExample &example = metalExample(c.set, c.button);
        EXPECT_EQ(metalExampleNoteLeft(example, c.buttonLeft), c.left) << example.name.toStdString();
    }
}
