// The painter surface on a picture: lines look as a real pen of their width
// draws them, what is drawn later lies on top of what was drawn before, a
// line far past the page draws only its part on the page, and a rectangle
// far past the page or at no number fills no more than the page.
#include "render/surface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

const QColor ink(1, 1, 1);

QImage whitePicture()
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Darkness (0 white, 1 black) of the pixels of one row, left to right.
std::vector<double> rowDarkness(const QImage &picture, int y)
{
    std::vector<double> darkness;
    for (int x = 0; x < picture.width(); ++x)
        darkness.push_back((255 - qGray(picture.pixel(x, y))) / 255.0);
    return darkness;
}

double total(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

// Whether the profile rises to one peak and falls again: no lighter pixel
// between two darker ones.
bool onePeak(const std::vector<double> &profile)
{
    size_t peak = 0;
    for (size_t i = 0; i < profile.size(); ++i) {
        if (profile[i] > profile[peak])
            peak = i;
    }
    const double slack = 0.02;
    for (size_t i = 1; i <= peak; ++i) {
        if (profile[i] < profile[i - 1] - slack)
            return false;
    }
    for (size_t i = peak + 1; i < profile.size(); ++i) {
        if (profile[i] > profile[i - 1] + slack)
            return false;
    }
    return true;
}

struct Stroke {
    QColor color;
    double penSize;
    QLineF line;
};

// A white picture with the strokes drawn through the painter surface, in order.
QImage drawnThroughSurface(const std::vector<Stroke> &strokes)
{
    QImage picture = whitePicture();
    QPainter painter(&picture);
    {
        PainterSurface g(painter);
        for (const Stroke &s : strokes) {
            g.setColor(s.color);
            g.setPenSize(s.penSize);
            g.drawLine(s.line.x1(), s.line.y1(), s.line.x2(), s.line.y2());
        }
    }
    painter.end();
    return picture;
}

} // namespace

TEST(PainterSurface, WideLinesMatchARealPenAcrossTheirWidth)
{
    struct Case {
        double penSize;
        QLineF line;
    };
    const Case cases[] = {
        {2, QLineF(20.3, 20.1, 380.3, 380.1)},  // 45 degrees
        {3, QLineF(20.3, 20.1, 380.3, 380.1)},
        {1.5, QLineF(20.3, 20.1, 380.3, 380.1)},
        {2, QLineF(20.7, 100.2, 380.7, 310.4)}, // about 30 degrees
        {4, QLineF(380.2, 30.6, 30.5, 370.1)},  // falling the other way
    };
    for (const Case &c : cases) {
        const QImage drawn = drawnThroughSurface({{ink, c.penSize, c.line}});
        QImage pen = whitePicture();
        {
            QPainter painter(&pen);
            painter.setRenderHint(QPainter::Antialiasing);
            QPen real(ink);
            real.setWidthF(c.penSize);
            real.setCapStyle(Qt::RoundCap);
            painter.setPen(real);
            painter.drawLine(c.line);
        }
        for (int y : {120, 200, 280}) {
            const auto profile = rowDarkness(drawn, y);
            const double expected = total(rowDarkness(pen, y));
            EXPECT_NEAR(total(profile), expected, 0.03 * expected) << c.penSize << " row " << y;
            EXPECT_TRUE(onePeak(profile)) << c.penSize << " row " << y << ": a light core";
        }
    }
}

TEST(PainterSurface, LaterLinesLieOverEarlierOnesOfAnotherStyle)
{
    // A black line (an indicator edge), a red curve of many points across it,
    // then a black line of the first line's style (the frame) across the
    // curve: each crossing shows the later line.
    struct Case {
        const char *what;
        double firstPen, redPen, laterPen;
    };
    const Case cases[] = {
        {"thin frame over a wide curve", 1, 3, 1},
        {"wide over wide", 3, 3, 3},
        {"thin over thin", 1, 1, 1},
    };
    const QColor red(255, 0, 0);
    for (const Case &c : cases) {
        std::vector<Stroke> strokes = {{ink, c.firstPen, QLineF(10, 50.5, 390, 50.5)}};
        for (int i = 0; i < 100; ++i)
            strokes.push_back({red, c.redPen, QLineF(200.5, 10 + 3.8 * i, 200.5, 10 + 3.8 * (i + 1))});
        strokes.push_back({ink, c.laterPen, QLineF(10, 300.5, 390, 300.5)});
        const QImage picture = drawnThroughSurface(strokes);
        EXPECT_EQ(picture.pixelColor(200, 300).red(), picture.pixelColor(100, 300).red()) << c.what;
        EXPECT_LT(picture.pixelColor(200, 300).red(), 60) << c.what << ": the later line is on top";
        EXPECT_GT(picture.pixelColor(200, 50).red(), 200) << c.what << ": the red line is over the first";
    }
}

TEST(PainterSurface, ARectangleBeyondThePageFillsToItsEdgeAndOneAtNoNumberNothing)
{
    struct Case {
        const char *what;
        QRectF rect;
        QRect filled; // empty: nothing
    };
    const double huge = 1e20;
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double endless = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"far past every edge", {-huge, -huge, 2 * huge, 2 * huge}, {0, 0, 400, 400}},
        {"a band reaching far down", {10, 100, 50, huge}, {10, 100, 50, 300}},
        {"a band from far above to far below", {10, -huge, 50, 2 * huge}, {10, 0, 50, 400}},
        {"past the lowest int", {-2147483648.0 * 4, 0, 2147483648.0 * 4 + 20, 10}, {0, 0, 20, 10}},
        {"at no number", {none, 10, 10, 10}, {}},
        {"of endless height", {10, 10, 10, endless}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QImage picture = whitePicture();
        {
            QPainter painter(&picture);
            PainterSurface g(painter);
            g.setColor(ink);
            g.fillRect(c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
        }
        int outside = 0, inside = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool dark = picture.pixel(x, y) != qRgb(255, 255, 255);
                const bool wanted = c.filled.contains(x, y);
                outside += dark && !wanted ? 1 : 0;
                inside += !dark && wanted ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(inside, 0);
    }
}

TEST(PainterSurface, ALineFarBeyondThePageDrawsOnlyItsPartOnThePage)
{
    // Each line, however far its ends lie, draws what the same line cut a
    // little beyond the page edges draws; a line wholly off the page draws
    // nothing.
    struct Case {
        const char *what;
        std::vector<QLineF> far;
        std::vector<QLineF> cut; // empty: nothing
    };
    const double pastAnInt = 1e11;
    const double pastEveryNumber = 1e300;
    const double lowestInt = -2147483648.0;
    const Case cases[] = {
        {"a row with both ends past an int", {{-pastAnInt, 200.5, pastAnInt, 200.5}}, {{-20, 200.5, 420, 200.5}}},
        {"a diagonal with both ends past an int", {{-pastAnInt, -pastAnInt, pastAnInt, pastAnInt}},
         {{-20, -20, 420, 420}}},
        {"a row between the ends of the number range", {{-pastEveryNumber, 300.5, pastEveryNumber, 300.5}},
         {{-20, 300.5, 420, 300.5}}},
        {"a steep jump from far above the page to far below it",
         {{200, -pastEveryNumber, 201, pastEveryNumber}},
         {{200.5, -20, 200.5, 420}}},
        {"from the page to the lowest int", {{200, 100.5, 8 * lowestInt, 100.5}}, {{200, 100.5, -20, 100.5}}},
        {"a curve that leaves the page and comes back",
         {{100.5, 200, 100.5, pastAnInt}, {100.5, pastAnInt, 300.5, 200}},
         {{100.5, 200, 100.5, 420}, {300.5, 420, 300.5, 200}}},
        {"wholly above the page", {{-pastAnInt, -50, pastAnInt, -50}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Stroke> far, cut;
        for (const QLineF &line : c.far)
            far.push_back({ink, 1, line});
        for (const QLineF &line : c.cut)
            cut.push_back({ink, 1, line});
        const QImage drawn = drawnThroughSurface(far);
        const QImage wanted = drawnThroughSurface(cut);
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += std::abs(qGray(drawn.pixel(x, y)) - qGray(wanted.pixel(x, y))) > 8 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}
