// What the reduction window's inputs give the chemist, worked out by hand
// from the Nernst equation: for Ox + n e- + m H+ = Red,
// log10([Ox]/[Red]) = n (E - E°)/0.05916 + m pH.
#include "reduction_fixture.h"

#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/curves.h"
#include "render/geometry.h"
#include "state/module1.h"
#include "windows/solve_table/window_fraction.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

using namespace Module1;

namespace {

class ReductionChemistry : public ReductionWindowTest {
protected:
    double voltsAcross(double x) const { return minx + fractionAcross(x) * (maxx - minx); }
    double voltsDown(double y) const { return maxy - fractionDown(y) * (maxy - miny); }

    // The Fe3+/Fe2+ couple typed in, E° 0.77 V, one electron, no protons.
    static void typeIronCouple(WindowE *w)
    {
        type(w->EditField1[1], "Fe+2");
        type(w->EditField1[2], "Fe+3");
        const QStringList row{"1", "1", "0", "1", "0", "0.77"};
        const std::array columns{&WindowE::EditField9, &WindowE::EditField2, &WindowE::EditField3,
                                 &WindowE::EditField10, &WindowE::EditField8, &WindowE::EditField4};
        for (std::size_t c = 0; c < columns.size(); ++c)
            type((w->*columns[c])[1], row[static_cast<qsizetype>(c)]);
        type(w->EditField5, "0");
        type(w->EditField7, "0.01");
        apply(w);
    }

    // The dots of the Frost diagram, painted now, as (oxidation state, nE°).
    std::vector<QPointF> frostPoints()
    {
        margin = 5;
        paint();
        std::vector<QPointF> points;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::FilledOval) {
                const QPointF dot = item.rect.center();
                points.emplace_back(minx + (maxx - minx) * fractionAcross(dot.x()), voltsDown(dot.y()));
            }
        }
        return points;
    }

    static void expectPoints(const std::vector<QPointF> &points, const std::vector<QPointF> &expected)
    {
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x(), expected[i].x(), 1e-4) << i;
            EXPECT_NEAR(points[i].y(), expected[i].y(), 1e-4) << i;
        }
    }
};

// Fe(s) at (0, 0); Fe2+ at (2, 2 x -0.44 = -0.88); Fe3+ at (3, -0.88 + 0.771 = -0.109).
const std::vector<QPointF> ironFrost{{0, 0}, {2, -0.88}, {3, -0.109}};

TEST_F(ReductionChemistry, ACoupleIsHalfAndHalfAtItsStandardPotential)
{
    WindowE *w = openFromMenu("DistributionE");
    typeIronCouple(w);
    rhoE(0.77f, 1);
    EXPECT_NEAR(p[0], 0.5, 1e-9);
    EXPECT_NEAR(p[1], 0.5, 1e-9);

    // The plot shows it: the two curves cross at 0.77 V, half way up.
    margin = 4;
    paint();
    const auto cross = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
    ASSERT_TRUE(cross.has_value());
    EXPECT_NEAR(voltsAcross(*cross), 0.77, 0.005);
    EXPECT_NEAR(fractionDown(*yAt(linesIn(kolor[0]), *cross)), 0.5, 0.01);
}

TEST_F(ReductionChemistry, TheSolveGivesTheNernstFractionsAtTheChosenPotential)
{
    dlc[1] = -1;
    WindowE *w = openFromMenu("SolveRho");
    Tools::registerWindow(Tool::Fraction,
                          [this] { return new FakeCompanion(Tool::Fraction, "Fraction", companionLog); });
    press(w->BevelButtonExample1); // iron, chosen E .5
    type(w->EditField6, "0.5");
    w->PushButton6->click(); // Show Table
    QApplication::processEvents();
    EXPECT_TRUE(windowFractionisopen);
    companionLog.clear();
    apply(w);
    // The table takes the chosen E and the pH of the shown series.
    EXPECT_EQ(companionLog, (QStringList{"Fraction.retrieve 1", "Fraction.process"}));
    EXPECT_EQ(cursor_pos, "0.5");
    EXPECT_EQ(icursor, 1);

    // Fe(s) is left out; Fe3+/Fe2+ at 0.5 V: 10^(-0.271/0.05916) = 2.62544e-5.
    rhoE(static_cast<float>(val(cursor_pos)), no);
    EXPECT_NEAR(p[0], 0.99997375, 1e-8); // Fe2+
    EXPECT_NEAR(p[1], 2.62537e-5, 1e-9); // Fe3+

    // VO2+/VO+2 at its E° and pH 1: two protons give [VO2+]/[VO+2] = 100.
    press(w->BevelButtonExample3);
    type(w->EditField5, "1");
    type(w->EditField6, "1.001");
    apply(w);
    rhoE(static_cast<float>(val(cursor_pos)), no);
    EXPECT_NEAR(p[3] / p[2], 100.0, 0.01);
    EXPECT_NEAR(p[3], 100.0 / 101.0, 1e-4);

    // A second Show Table opens no second table.
    companionLog.clear();
    w->PushButton6->click();
    EXPECT_EQ(companionLog, (QStringList{"Fraction.retrieve 1", "Fraction.process"}));
}

// The chosen E is marked on the plot and listed in the species table only
// where it is a number; an empty or unreadable one leaves both blank.
TEST_F(ReductionChemistry, OnlyAChosenPotentialThatIsANumberIsMarkedAndListed)
{
    WindowFraction::registerWindow();
    WindowE *w = openFromMenu("SolveRho");
    press(w->BevelButtonExample1); // iron
    w->PushButton6->click();       // Show Table
    QApplication::processEvents();
    auto *table = qobject_cast<WindowFraction *>(Tools::existing(Tool::Fraction));
    ASSERT_NE(table, nullptr);
    struct Case {
        const char *chosen;
        const char *label; // of the cursor; none where nothing is marked
    };
    const Case cases[] = {{"0.5", "0.500"}, {"", nullptr}, {"abc", nullptr}, {"0.771", "0.771"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        type(w->EditField6, QString::fromLatin1(c.chosen));
        apply(w);
        const bool marked = c.label != nullptr;
        EXPECT_EQ(icursor, marked ? 1 : 0);
        paint();
        EXPECT_EQ(cursorLabels(), marked ? c.label : "");
        bool listed = false;
        for (const QLineEdit *row : table->EditField2)
            listed = listed || !row->text().isEmpty();
        EXPECT_EQ(listed, marked);
    }
}

TEST_F(ReductionChemistry, TheNitrogenExampleComputesNineSpecies)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample4);
    // HNO3/NO2 at its E° 0.798 V and pH 0: equal amounts.
    rhoE(0.798f, 1);
    EXPECT_NEAR(p[8] / p[7], 1.0, 1e-3);
    // Far above every couple HNO3 is all there is.
    rhoE(4.0f, 1);
    EXPECT_NEAR(p[8], 1.0, 1e-6);

    margin = 4;
    paint();
    EXPECT_FALSE(linesIn(Render::paletteColor(8)).empty());
    EXPECT_TRUE(drew("HNO3"));
}

TEST_F(ReductionChemistry, TheFrostDiagramOfTheIronExample)
{
    WindowE *w = openFromMenu("Frost");
    press(w->BevelButtonExample1);
    expectPoints(frostPoints(), ironFrost);
    // The start-up's "H+" in species slot 9 is overwritten by the empty ninth field.
    EXPECT_TRUE(speciesname[8][1].isEmpty());
    EXPECT_FALSE(drew("H+"));
}

TEST_F(ReductionChemistry, TheFrostElementIsThatOfTheSeriesAfterAnotherPlotType)
{
    // Chlorine's element is its second species, Cl2; the series typed next
    // in another plot type must not keep it.
    struct Case {
        const char *what;
        std::function<void(WindowE *)> enter;
        std::vector<QPointF> expected;
    };
    const Case cases[] = {
        {"iron example", [](WindowE *w) { press(w->BevelButtonExample1); }, ironFrost},
        // The Fe3+/Fe2+ couple alone: Fe2+ at (0, 0), Fe3+ at (1, 0.77).
        {"clear, then one couple typed",
         [](WindowE *w) {
             press(w->BevelButtonClear);
             typeIronCouple(w);
         },
         {{0, 0}, {1, 0.77}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        press(openFromMenu("Frost")->BevelButtonExample5);
        ASSERT_EQ(iel[1], 1);
        WindowE *w = openFromMenu("DistributionE");
        c.enter(w);
        EXPECT_EQ(iel[1], 0);
        w = openFromMenu("Frost");
        EXPECT_TRUE(w->RadioButton2[0]->isChecked());
        expectPoints(frostPoints(), c.expected);
    }
}

TEST_F(ReductionChemistry, TheElementChoiceReachesNoFurtherThanTheLastSpecies)
{
    WindowE *w = openFromMenu("Frost");
    press(w->BevelButtonExample1);
    for (int k = 0; k < WindowE::speciesCount; ++k)
        EXPECT_EQ(w->RadioButton2[k]->isEnabled(), k <= 2) << k;
    type(w->EditField1[6], "X");
    QApplication::processEvents();
    for (int k = 0; k < WindowE::speciesCount; ++k)
        EXPECT_EQ(w->RadioButton2[k]->isEnabled(), k <= 5) << k;
    press(w->BevelButtonExample4);
    for (int k = 0; k < WindowE::speciesCount; ++k)
        EXPECT_TRUE(w->RadioButton2[k]->isEnabled()) << k;
}

} // namespace

namespace {

TEST_F(ReductionChemistry, NumbersBeyondRangeDrawNoNonFinitePoints)
{
    struct Case { const char *what; WindowE::RowSet WindowE::*column; const char *field; };
    const Case cases[] = {
        {"E°", &WindowE::EditField4, nullptr},
        {"electrons", &WindowE::EditField2, nullptr},
        {"protons", &WindowE::EditField3, nullptr},
        {"pH", nullptr, "EditField5"},
        {"mol/L", nullptr, "EditField7"},
    };
    for (const char *item : {"DistributionE", "LogConcE", "Frost"}) {
        for (const Case &c : cases) {
            for (const char *huge : {"1e300", "-1e300", "1e999"}) {
                WindowE *w = openFromMenu(item);
                press(w->BevelButtonExample2);
                QLineEdit *field = c.column != nullptr ? (w->*c.column)[2]
                                                       : w->findChild<QLineEdit *>(c.field);
                type(field, huge);
                apply(w);
                paint();
                expectFiniteGeometry((std::string(item) + " " + c.what + " " + huge).c_str());
            }
        }
    }
}

// Counts no half reaction has, typed into a row in use, are refused:
// electrons past either end, none or fewer than a fiftieth, protons past
// +-50. Every plot of the element is drawn as with the example's own counts,
// on the canvas, also as the screen draws it.
TEST_F(ReductionChemistry, CountsNoHalfReactionHasDrawNothingOffTheCanvas)
{
    struct Case {
        WindowE::RowSet WindowE::*column;
        int row;
        QString count;
        const float *stored;
        float held;
    };
    // Manganese: Mn(s) + 2 e- to Mn+2 in row 1, Mn+3 + e- = Mn+2 in row 2, no protons.
    const Case cases[] = {
        {&WindowE::EditField2, 2, "-2147483648", &EE[1][2][1], 1},
        {&WindowE::EditField2, 2, QString(20, QLatin1Char('9')), &EE[1][2][1], 1},
        {&WindowE::EditField2, 1, "-2", &EE[1][1][1], 2},
        {&WindowE::EditField2, 2, "-1", &EE[1][2][1], 1},
        {&WindowE::EditField2, 2, "-1e-30", &EE[1][2][1], 1},
        {&WindowE::EditField2, 2, "1e-30", &EE[1][2][1], 1},
        {&WindowE::EditField3, 2, "1e30", &EE[2][2][1], 0},
        {&WindowE::EditField3, 1, "-1e30", &EE[2][1][1], 0},
    };
    for (const char *item : {"DistributionE", "LogConcE", "Frost", "SolveRho"}) {
        for (const Case &c : cases) {
            const std::string what = std::string(item) + " row " + std::to_string(c.row) + " " +
                                     (c.column == &WindowE::EditField2 ? "n" : "m") + " = " + c.count.toStdString();
            WindowE *w = openFromMenu(item);
            press(w->BevelButtonExample2);
            const std::vector<QRectF> asGiven = paintedShapes({Item::Line, Item::FilledOval});
            type((w->*c.column)[c.row], c.count);
            apply(w);
            EXPECT_FLOAT_EQ(*c.stored, c.held) << what;
            EXPECT_EQ(paintedShapes({Item::Line, Item::FilledOval}), asGiven) << what;
            expectLinesOnCanvas(what.c_str());
            EXPECT_FALSE(paintPicture().isNull()) << what;
        }
    }
}

} // namespace
