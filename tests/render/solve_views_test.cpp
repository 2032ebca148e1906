// Every view of a solve, in each family, marks the solve's x value where the
// axis puts it: a vertical line across the plot at the chosen pH, pL or pX,
// labelled with the value, beside the curves of series 1.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "render/geometry.h"
#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Module1;

namespace {

class SolveViews : public PlotFixture {
protected:
    // Canvas x of the vertical ink line that spans the plot's height inside
    // the frame, whose left and right edges span it too.
    std::optional<double> cursorLine() const
    {
        std::vector<double> spanning;
        for (const QLineF &l : linesIn(QColor(1, 1, 1))) {
            if (l.x1() == l.x2() && std::abs(std::min(l.y1(), l.y2()) - yh(0)) < 0.5 &&
                std::abs(std::max(l.y1(), l.y2()) - yh(1)) < 0.5)
                spanning.push_back(l.x1());
        }
        if (spanning.size() < 3)
            return std::nullopt;
        const auto [left, right] = std::minmax_element(spanning.begin(), spanning.end());
        for (double x : spanning) {
            if (x != *left && x != *right)
                return x;
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(SolveViews, CursorStandsAtTheChosenValueBesideSeriesOne)
{
    struct View {
        int type;
        void (*series)(int k);
        double value; // on the x axis: pH, pL or pX
        int margin;   // border units the view gives up across the width
    };
    const View views[] = {
        {5, Examples::aceticAcid, 4.74, 3},
        {7, Examples::aceticAcid, 2.88, 3},
        {8, Examples::aceticAcid, 2.88, 3},
        {15, Examples::twoStepComplexes, 3.5, 3},
        {16, Examples::twoStepComplexes, 3.5, 3},
        {17, Examples::twoStepComplexes, 3.5, 3},
        {18, Examples::twoStepComplexes, 3.5, 3},
        {25, Examples::silverOverChloride, 5, 5},
        {26, Examples::silverOverChloride, 5, 5},
        {27, Examples::silverOverChloride, 5, 5},
        {28, Examples::silverOverChloride, 5, 5},
    };
    for (const View &view : views) {
        SCOPED_TRACE(view.type);
        SetUp();
        view.series(1);
        itype = view.type;
        icursor = 1;
        cursor_pos = QString::number(view.value);
        margin = view.margin;
        paint();
        const auto x = cursorLine();
        ASSERT_TRUE(x.has_value());
        EXPECT_NEAR(minx + (double(maxx) - minx) * fractionAcross(*x), view.value, 0.01);
        EXPECT_TRUE(drew(QString::number(view.value, 'f', 3)));
        EXPECT_FALSE(linesIn(kolor[0]).empty()) << "a curve in series 1's colour";
        EXPECT_TRUE(savePicture(QString("type%1_solve").arg(view.type, 2, 10, QChar('0'))));
        TearDown();
    }
}

// A chosen value at which the fractions cannot be worked out in single
// precision draws no cursor and says so. No pH, pL or pX below gives a
// concentration (10^-p is 0 or beyond the numbers); a potential does, as
// long as it is a single-precision number: far off the canvas, it leaves all
// iron in one state, and draws nothing.
TEST_F(SolveViews, AChosenValueWithoutUsableFractionsDrawsNoCursorAndSaysItCannotBeUsed)
{
    struct View {
        int type;
        void (*series)(int k);
    };
    // Fe+2 / Fe+3, E° 0.77 V, one electron.
    const auto ironCouple = [](int k) {
        nK[k] = 1;
        EE[0][1][k] = 0.77f;
        EE[1][1][k] = 1;
        speciesname[0][k] = "Fe+2";
        speciesname[1][k] = "Fe+3";
    };
    const View views[] = {
        {8, Examples::aceticAcid},
        {18, Examples::twoStepComplexes},
        {28, Examples::silverOverChloride},
        {38, ironCouple},
    };
    struct Chosen {
        QString text;
        bool usablePotential;
    };
    const Chosen chosen[] = {
        {"1e999", false}, {"-1e999", false}, {QString(40000, '9'), false}, {"1e300", false},
        {"1e39", false},  {"-1e30", true},   {"400", true},                {"-400", true},
    };
    for (const View &view : views) {
        for (const Chosen &c : chosen) {
            SCOPED_TRACE(view.type);
            SCOPED_TRACE(c.text.left(20).toStdString());
            SetUp();
            view.series(1);
            itype = view.type;
            icursor = 1;
            cursor_pos = c.text;
            paint();
            EXPECT_FALSE(cursorLine().has_value());
            const bool usable = view.type == 38 && c.usablePotential;
            EXPECT_EQ(drew("The chosen value cannot be used."), !usable);
            const QString text = allText().toLower();
            EXPECT_FALSE(text.contains("inf") || text.contains("nan")) << text.toStdString();
            expectFiniteGeometry("the chosen value");
            TearDown();
        }
    }
}
