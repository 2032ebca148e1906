// The acid-base titrations and water lines with activity corrections, read
// as a chemist reads them. With the corrections on, the curve is -log[H+]
// against the titrant, and [OH-] = Kw / (f1² [H+]), as the pH solve takes it.
// Every expected value comes from a charge balance solved by bisection with
// Davies coefficients, log fz = -z² (0.51 √I / (1 + √I) - 0.15 I):
// f1 = 0.780676 at I 0.1 and 0.730720 at I 0.5.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "render/axes.h"
#include "render/geometry.h"
#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace Module1;
using Examples::aceticAcid;

namespace {

class ActivityCorrections : public PlotFixture {
protected:
    static void corrected(int k, float I)
    {
        iDavies[k] = 1;
        ionicstrength[k] = I;
    }

    // Canvas x of the titrant added (equivalents) on a titration whose right
    // edge stands at `range`: the right half of the split plot, a wider right
    // margin with the distribution beside it.
    static double titrationX(double phi, double range)
    {
        const auto kept = std::tuple(x0, canvaswidth, ibord);
        if (itype == 10) {
            x0 = canvaswidth / 2;
            canvaswidth = canvaswidth / 2;
        }
        if (itype == 4)
            ibord = 4;
        const double x = xw(static_cast<float>(phi / range));
        std::tie(x0, canvaswidth, ibord) = kept;
        return x;
    }

    static double pHDown(double y) { return 14 * (1 - fractionDown(y)); }
};

// Citric acid, pKa 3.13, 4.76 and 6.40, 0.05 mol/L against 0.1 mol/L base.
void citricAcid(int k)
{
    aceticAcid(k);
    nK[k] = 3;
    Ka[1][k] = static_cast<float>(std::pow(10.0, -3.13));
    Ka[2][k] = static_cast<float>(std::pow(10.0, -4.76));
    Ka[3][k] = static_cast<float>(std::pow(10.0, -6.40));
    C[k] = 0.05f;
}

void aceticAt476(int k)
{
    aceticAcid(k);
    Ka[1][k] = static_cast<float>(std::pow(10.0, -4.76));
}

} // namespace

TEST_F(ActivityCorrections, TitrationsTakeHydroxideAsKwOverF1SquaredTimesH)
{
    struct Point {
        double phi, pH;
    };
    struct Row {
        const char *what;
        int type;
        std::function<void()> series;
        double range;      // equivalents at the right edge
        QColor colour;     // of the curve
        std::vector<Point> points;
    };
    const QColor ink(1, 1, 1);
    const Row rows[] = {
        {"acetic acid, no corrections", 3, [] { aceticAt476(1); }, 2, ink, {{0.5, 4.7605}, {1, 8.7295}, {1.5, 12.301}}},
        {"acetic acid at I 0.1", 3, [] { aceticAt476(1); corrected(1, 0.1f); }, 2, ink,
         {{0.5, 4.5457}, {1, 8.5145}, {1.5, 12.086}}},
        {"acetic acid at I 0.5", 3, [] { aceticAt476(1); corrected(1, 0.5f); }, 2, ink, {{1.5, 12.0285}}},
        {"acetic acid with log Kw -13.8", 3, [] { aceticAt476(1); Kw[1] = std::pow(10.0, -13.8); }, 2, ink,
         {{1.5, 12.101}}},
        // Past the last equivalence only the water and the excess base count.
        {"citric acid, no corrections", 3, [] { citricAcid(1); }, 4, ink, {{1.5, 4.7615}, {3.5, 11.9586}}},
        {"citric acid at I 0.1", 3, [] { citricAcid(1); corrected(1, 0.1f); }, 4, ink,
         {{1.5, 4.3329}, {3.5, 11.7436}}},
        {"hydrochloric acid at I 0.1", 3,
         [] {
             aceticAcid(1);
             nK[1] = 0;
             counter[1] = -1;
             corrected(1, 0.1f);
         },
         2, ink, {{0.5, 1.4771}, {1.5, 12.086}}},
        // 0.1 M NaOH with 0.01 M NaOH: [OH-] 0.1 at the start and
        // (0.1 + 20 × 0.01) / 21 at the right edge, 20 volumes later.
        {"sodium hydroxide with dilute base at I 0.1", 3,
         [] {
             aceticAcid(1);
             nK[1] = 0;
             counter[1] = 1;
             B[1] = 0.01f;
             corrected(1, 0.1f);
         },
         2, ink, {{0, 12.7849}, {2, 11.9398}}},
        {"titration with distribution at I 0.1", 4, [] { aceticAt476(1); corrected(1, 0.1f); }, 2, ink,
         {{1.5, 12.086}}},
        // The copy at 1 mol/L, the second of the stack.
        {"stacked titrations at I 0.1", 9, [] { aceticAt476(1); corrected(1, 0.1f); }, 2, kolor[1],
         {{1.5, 13.086}}},
        {"titration beside log concentrations at I 0.1", 10, [] { aceticAt476(1); corrected(1, 0.1f); }, 2, ink,
         {{1, 8.5145}, {1.5, 12.086}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        itype = row.type;
        // The finest resolution: a point every 0.05 pH.
        ires = 4;
        row.series();
        paint();
        const auto curve = linesIn(row.colour);
        for (const Point &point : row.points) {
            SCOPED_TRACE(point.phi);
            const auto y = yAt(curve, titrationX(point.phi, row.range));
            ASSERT_TRUE(y.has_value());
            EXPECT_NEAR(pHDown(*y), point.pH, 0.03);
        }
        TearDown();
    }
}

TEST_F(ActivityCorrections, TheTurnedLogConcentrationsDrawTheSeriesOwnWaterLines)
{
    // The hydroxide line meets log C 0 where -log[H+] = -log(Kw / f1²):
    // 14 + 2 log f1, or the typed pKw.
    struct Row {
        const char *what;
        std::function<void()> series;
        double meets;
    };
    const Row rows[] = {
        {"I 0.1", [] { corrected(1, 0.1f); }, 13.7849},
        {"I 0.5", [] { corrected(1, 0.5f); }, 13.7275},
        {"log Kw -13.8", [] { Kw[1] = std::pow(10.0, -13.8); }, 13.8},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        aceticAcid(1);
        itype = 10;
        iKw = 1;
        row.series();
        paint();
        // The left half's frame: log C 0 at its left edge.
        const auto kept = canvaswidth;
        canvaswidth = canvaswidth / 2;
        const double logCZero = xw(0);
        canvaswidth = kept;
        std::vector<double> meetsAt;
        for (const QLineF &l : linesIn(QColor(1, 1, 1))) {
            for (const QPointF &end : {l.p1(), l.p2()}) {
                const QPointF other = end == l.p1() ? l.p2() : l.p1();
                // A sloping line with an end on log C 0 below the top.
                if (std::abs(end.x() - logCZero) < 0.01 && other.x() > end.x() + 1 && other.y() > end.y() + 1)
                    meetsAt.push_back(pHDown(end.y()));
            }
        }
        ASSERT_EQ(meetsAt.size(), 1u) << "one hydroxide line";
        EXPECT_NEAR(meetsAt[0], row.meets, 0.002);
        TearDown();
    }
}

TEST_F(ActivityCorrections, PValuesAreNamedAsMinusLogOfAConcentration)
{
    struct Row {
        const char *what;
        int type;
        std::function<void(int)> series;
        bool corrected;
        QString named, notNamed;
    };
    const QString minusLog = symbol_minus + "log";
    const Row rows[] = {
        {"pH titration", 3, aceticAcid, false, "pH", minusLog + "[H+]"},
        {"pH titration, corrected", 3, aceticAcid, true, minusLog + "[H+]", "pH"},
        {"pMetal titration", 13, Examples::twoStepComplexes, false, "pM", minusLog + "[M]"},
        {"pMetal titration, corrected", 13, Examples::twoStepComplexes, true, minusLog + "[M]", "pM"},
        {"stacked pMetal titrations, corrected", 19, Examples::twoStepComplexes, true, minusLog + "[M]", "pM"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        itype = row.type;
        row.series(1);
        if (row.corrected)
            corrected(1, 0.1f);
        paint();
        EXPECT_TRUE(drew(row.named));
        EXPECT_FALSE(drew(row.notNamed));
        TearDown();
    }
}

TEST_F(ActivityCorrections, AMinusLogYTitleStandsClearOfTheScaleNumbers)
{
    // The pH scale runs to 14, the pMetal scale to a multiple of 5 beyond
    // the highest pM; the title is wider than a p, and stays readable.
    itype = 13;
    corrected(1, 0.1f);
    for (const char *title : {"pH", "pM"}) {
        for (const float ymax : {10.0f, 14.0f, 15.0f, 20.0f, 25.0f, 30.0f}) {
            SCOPED_TRACE(std::string(title) + " to " + std::to_string(ymax));
            RecordingSurface g;
            g.fontSize = textfontsize;
            axes(g, "mL", title, 0, 2, 0, ymax, QString());
            double titleRight = -1, numbersLeft = canvaswidth, titleSize = textfontsize;
            for (const Item &item : g.items) {
                if (item.kind != Item::Text || item.rect.x() >= xw(0))
                    continue;
                bool number = false;
                item.text.toDouble(&number);
                if (number)
                    numbersLeft = std::min(numbersLeft, item.rect.x());
                else {
                    titleRight = std::max(titleRight, item.rect.x() + g.textWidth(item.text) * item.fontSize / g.fontSize);
                    titleSize = std::min(titleSize, item.fontSize);
                }
            }
            EXPECT_GT(titleRight, 0) << "a title is drawn";
            EXPECT_LE(titleRight, numbersLeft);
            EXPECT_GE(titleSize, 9);
        }
    }
}

TEST_F(ActivityCorrections, SavesTheCorrectedTitrationForAPersonToLookAt)
{
    // Acetic acid at I 0.1 beside the same acid uncorrected.
    itype = 3;
    no = 2;
    aceticAt476(1);
    aceticAt476(2);
    corrected(1, 0.1f);
    ibuffercap = 1;
    EXPECT_TRUE(savePicture("type03_titration_corrected"));
    itype = 10;
    no = 1;
    ibuffercap = 0;
    EXPECT_TRUE(savePicture("type10_split_corrected"));
}
