// The current-potential and potential-time views of plot type 36.
#include "cyclic_fixture.h"

#include "render/cyclic_data.h"
#include "render/cyclic_voltammetry.h"
#include "render/geometry.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

using namespace Module1;

namespace {

class CyclicPlots : public CyclicFixture {
protected:
    // Lines drawn in a colour at a pen size.
    std::vector<QLineF> linesIn(const QColor &colour, double pen) const
    {
        std::vector<QLineF> lines;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Line && item.color == colour && item.penSize == pen)
                lines.emplace_back(item.rect.topLeft(), item.rect.bottomRight());
        }
        return lines;
    }

    // The end point of the lines highest up on the canvas.
    static QPointF highest(const std::vector<QLineF> &lines)
    {
        QPointF best(0, 1e9);
        for (const QLineF &l : lines) {
            for (const QPointF &p : {l.p1(), l.p2()}) {
                if (p.y() < best.y())
                    best = p;
            }
        }
        return best;
    }

    using PlotFixture::linesIn;
    bool anyLineIn(const QColor &colour) const { return !linesIn(colour).empty(); }
};

} // namespace

// Under IUPAC axes the oxidation current points up: the largest, about
// 66 µA at 0.39 V, is the top of the curve; the currents of -66 and 50 µA
// round out to an axis from -60 (bottom) to 70 (top).
TEST_F(CyclicPlots, CurrentViewUnderIupacAxes)
{
    paint();
    EXPECT_TRUE(drew(QStringLiteral("Oxidation Current, \u00b5A")));
    EXPECT_TRUE(drew(QStringLiteral("Volts")));
    EXPECT_FLOAT_EQ(maxy, 60);
    EXPECT_FLOAT_EQ(miny, -70);
    EXPECT_FLOAT_EQ(maxx, 1);
    EXPECT_FLOAT_EQ(minx, -1);
    const QPointF top = highest(linesIn(QColor(1, 1, 1), linethickness * pf + 1));
    EXPECT_NEAR(fractionAcross(top.x()), (0.39 + 1) / 2, 0.01);
    EXPECT_NEAR(fractionDown(top.y()), 1 - (60 + 66.4) / 130.0, 0.02);
    EXPECT_TRUE(savePicture(QStringLiteral("cv_current_iupac")));
}

// The other convention: reduction current up, potential falling to the
// right; the top of the curve is the reduction peak, about 50 µA at -0.31 V.
TEST_F(CyclicPlots, CurrentViewUnderTheOtherConvention)
{
    IUPAC = 0;
    paint();
    EXPECT_TRUE(drew(QStringLiteral("Reduction Current, \u00b5A")));
    const QPointF top = highest(linesIn(QColor(1, 1, 1), linethickness * pf + 1));
    EXPECT_NEAR(fractionAcross(top.x()), 1 - (-0.31 + 1) / 2, 0.01);
    EXPECT_NEAR(fractionDown(top.y()), (60 - 50.0) / 130.0, 0.02);
    EXPECT_TRUE(savePicture(QStringLiteral("cv_current_other")));
}

TEST_F(CyclicPlots, CurrentRangeRoundsOutwards)
{
    using Render::Cyclic::roundedDown;
    using Render::Cyclic::roundedUp;
    EXPECT_FLOAT_EQ(roundedUp(0.35f), 0.4f);
    EXPECT_FLOAT_EQ(roundedDown(-0.035f), -0.04f);
    EXPECT_FLOAT_EQ(roundedUp(10), 10);
    EXPECT_FLOAT_EQ(roundedUp(123456), 130000);
    EXPECT_FLOAT_EQ(roundedUp(12), 20);
    EXPECT_FLOAT_EQ(roundedDown(-66.4f), -70);
    EXPECT_FLOAT_EQ(roundedUp(0), 0);
}

// Ranges without width fall back: a current of 0 everywhere (no substance)
// to -10..10 µA; the scale toggle shrinks the current range to 3/4.
TEST_F(CyclicPlots, FlatCurrentFallsBackToTenMicroamps)
{
    cyclic[5][1] = QStringLiteral("0");
    paint();
    expectFiniteGeometry("no substance");
    EXPECT_FLOAT_EQ(maxy, 10);
    EXPECT_FLOAT_EQ(miny, -10);
    iscale = 1;
    paint();
    EXPECT_FLOAT_EQ(maxy, 7.5f);
}

// Series whose input cannot be simulated are drawn in no view, never as
// numbers that are not finite; the others still are.
TEST_F(CyclicPlots, InvalidSeriesAreNotDrawn)
{
    struct Case {
        const char *what;
        int field;
        const char *text;
    };
    const Case cases[] = {
        {"upper below lower", 14, "-2"},
        {"equal limits", 15, "1"},
        {"no diffusion", 7, "0"},
        {"step out of range", 14, "1e39"},
        {"start outside the range", 13, "1.5"},
        {"current beyond every number", 2, "1e38"},
        {"cycle too long to time", 12, "1e-38"},
    };
    for (int view : {0, 1}) {
        for (const Case &c : cases) {
            SetUp();
            icyclic = view;
            no = 2;
            example(2, 1);
            cyclic[c.field][2] = QString::fromLatin1(c.text);
            paint();
            expectFiniteGeometry(c.what);
            EXPECT_FALSE(anyLineIn(kolor[2])) << c.what << " view " << view;
            EXPECT_TRUE(anyLineIn(QColor(1, 1, 1))) << c.what << " view " << view;
            EXPECT_TRUE(messages.isEmpty()) << c.what;
            TearDown();
        }
    }
}

// Two couples with rates of their own (0.2 V: n 1, ke 1e-5 cm/s, kc 10/s;
// -0.4 V: n 2, ke 0.001, kc 1), swept from 0.6 V down to -0.9 V and back:
// typed in either order they draw one picture, axes and all.
TEST_F(CyclicPlots, CouplesTypedInEitherOrderDrawOnePicture)
{
    const auto type = [](const std::array<const char *, 4> &one, const std::array<const char *, 4> &two) {
        const int places[] = {1, 2, 8, 9, 3, 4, 10, 11};
        for (int j = 0; j < 8; ++j)
            cyclic[places[j]][1] = QString::fromLatin1(j < 4 ? one[j] : two[j - 4]);
        cyclic[13][1] = cyclic[14][1] = QStringLiteral("0.6");
        cyclic[15][1] = QStringLiteral("-0.9");
        cyclic[16][1] = QStringLiteral("falling");
        cyclic[0][1] = QStringLiteral("Couples at 0.2 and -0.4 V, each with its own rates");
    };
    const auto drawn = [this] {
        std::vector<std::tuple<int, QString, QRectF, QRgb>> items;
        for (const Item &item : recorded.items)
            items.emplace_back(item.kind, item.text, item.rect, item.color.rgb());
        return items;
    };
    const std::array<const char *, 4> upper{"0.2", "1", "1e-5", "10"}, lower{"-0.4", "2", "0.001", "1"};
    type(upper, lower);
    paint();
    const auto upperFirst = drawn();
    EXPECT_TRUE(savePicture(QStringLiteral("cv_couples_each_with_its_rates")));
    type(lower, upper);
    paint();
    EXPECT_TRUE(drawn() == upperFirst);
}

// Twenty overlaid series: series 16 to 20 take palette entries 0 to 4.
TEST_F(CyclicPlots, ColoursWrapOverThePalette)
{
    no = 20;
    for (int i = 2; i <= 20; ++i)
        example(i, i % 4);
    for (int view : {0, 1}) {
        icyclic = view;
        paint();
        for (int k = 0; k < 16; ++k)
            EXPECT_TRUE(anyLineIn(kolor[k])) << "palette " << k << " view " << view;
        QApplication::processEvents();
        EXPECT_TRUE(messages.isEmpty());
    }
}

// Potential against time: scan rates of 0.1 and 0.05 V/s over -1..1 V make
// cycles of 40 and 80 s on one time axis; the first curve ends half-way,
// back at its initial -0.7 V.
TEST_F(CyclicPlots, PotentialTimeViewSharesTheLongestTimeAxis)
{
    icyclic = 1;
    no = 2;
    example(2, 1);
    cyclic[12][2] = QStringLiteral("0.05");
    paint();
    EXPECT_TRUE(drew(QStringLiteral("sec")));
    EXPECT_FLOAT_EQ(maxy, 1);
    EXPECT_FLOAT_EQ(miny, -1);
    EXPECT_TRUE(savePicture(QStringLiteral("cv_potential_time")));
    QPointF end(0, 0);
    for (const QLineF &l : linesIn(QColor(1, 1, 1), 2 * std::max(1.0, linethickness * pf * 0.5))) {
        if (l.x2() > end.x())
            end = l.p2();
    }
    EXPECT_NEAR(fractionAcross(end.x()), 0.5, 0.01);
    EXPECT_NEAR(fractionDown(end.y()), (1 + 0.7) / 2, 0.01);
    const std::optional<double> y = yAt(linesIn(kolor[2]), xAcross(0.25));
    ASSERT_TRUE(y.has_value());
    // At 20 s the second series (0.7 V falling, 0.05 V/s) has swept down to -0.3 V.
    EXPECT_NEAR(1 - fractionDown(*y) * 2, -0.3, 0.02);
}

// The table filled for a reader that cannot wait for the next drawing: the
// series the view draws, simulated, with nothing drawn and no data window.
TEST_F(CyclicPlots, TableIsFilledWithoutDrawing)
{
    namespace Data = Render::CyclicData;
    struct Case {
        int view;
        std::vector<int> series;
    };
    no = 3;
    no2 = 2;
    example(2, 1);
    example(3, 2);
    for (const Case &c : {Case{0, {1, 2, 3}}, Case{1, {1, 2, 3}}, Case{2, {2}}}) {
        icyclic = c.view;
        Data::clear();
        Render::Cyclic::fillTable();
        ASSERT_EQ(Data::blocks().size(), c.series.size()) << c.view;
        for (std::size_t k = 0; k < c.series.size(); ++k) {
            const Data::Block &block = Data::blocks()[k];
            EXPECT_EQ(block.series, c.series[k]);
            ASSERT_EQ(block.current.size(), 401u);
            // Step 301 of example 1 and its like: a current of tens of µA.
            EXPECT_GT(*std::max_element(block.current.begin(), block.current.end()), 10) << c.view;
        }
        EXPECT_EQ(Data::rowCount(), int(402 * c.series.size()));
    }
}
