/*
 * Paints the current plot into a recording surface and answers questions about what was drawn.
 * SetUp resets the stores and calls the virtual startProgram; a test then changes Module1 and
 * calls paint(), which replaces `recorded`. The queries on lines, texts and geometry read that
 * last painting, so they need a paint() after a change of state. paintPicture and savePicture draw
 * afresh into an image and leave `recorded` alone.
 */
#include "plot_fixture.h"

#include "render/geometry.h"
#include "render/plots.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

#ifndef TAVIX_PLOT_DIR
// Used when the build sets no folder; it must be a string literal, as savePicture joins it to
// other literals.
#define TAVIX_PLOT_DIR "plots"
#endif

namespace {

// What the main window's paint does for a plot: black plot text at the plot
// font size, then the renderer of the plot type.
void drawPlot(Surface &g)
{
    g.setFontSize(Module1::textfontsize);
    // QColor(1, 1, 1) does not compare equal to pure black, which matters to linesIn and textIn,
    // as they match colours exactly.
    g.setColor(QColor(1, 1, 1));
    Render::drawByType(g, Module1::itype);
}

} // namespace

void PlotFixture::SetUp()
{
    StoreFixture::SetUp();
    startProgram();
    recorded = RecordingSurface();
}

void PlotFixture::startProgram()
{
    Module1::startState([] {
        // Deleted by the store reset, as the program's main window is.
        auto *standIn = new QWidget;
        standIn->resize(1024, 768);
        Shell::MainWindowHooks hooks;
        hooks.window = standIn;
        hooks.drawingSize = [standIn] { return standIn->size(); };
        hooks.repaint = [] {};
        Shell::setMainWindow(std::move(hooks));
    });
}

const RecordingSurface &PlotFixture::paint()
{
    recorded = RecordingSurface();
    recorded.fontSize = 19;
    drawPlot(recorded);
    return recorded;
}

// Paints anew, so it also replaces what the other queries read.
std::vector<QRectF> PlotFixture::paintedShapes(std::initializer_list<Item::Kind> kinds)
{
    std::vector<QRectF> shapes;
    for (const Item &item : paint().items) {
        if (std::find(kinds.begin(), kinds.end(), item.kind) != kinds.end())
            shapes.push_back(item.rect);
    }
    return shapes;
}

QImage PlotFixture::paintPicture() const
{
    QImage image(Module1::canvaswidth, Module1::canvasheight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface g(painter);
        drawPlot(g);
    }
    return image;
}

bool PlotFixture::savePicture(const QString &name)
{
    const QImage image = paintPicture();
    QDir().mkpath(QStringLiteral(TAVIX_PLOT_DIR));
    image.save(QStringLiteral(TAVIX_PLOT_DIR "/") + name + QStringLiteral(".png"));
    // Looks at every third pixel of every third row, one in nine, and stops at the first that is
    // not pure white.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

std::vector<QLineF> PlotFixture::linesIn(const QColor &color) const
{
    std::vector<QLineF> lines;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Line && item.color == color)
            lines.emplace_back(item.rect.topLeft(), item.rect.bottomRight());
    }
    return lines;
}

std::optional<double> PlotFixture::yAt(const std::vector<QLineF> &lines, double x)
{
    for (const QLineF &l : lines) {
        const double x1 = std::min(l.x1(), l.x2()), x2 = std::max(l.x1(), l.x2());
        // Upright segments are passed over: they have no single y at x and would divide by zero
        // below.
        if (x < x1 || x > x2 || x1 == x2)
            continue;
        // For a segment from (0, 10) to (4, 30) and x = 1, t is 0.25 and y is 15; the signs cancel
        // for one drawn right to left.
        const double t = (x - l.x1()) / (l.x2() - l.x1());
        return l.y1() + t * (l.y2() - l.y1());
    }
    return std::nullopt;
}

std::optional<double> PlotFixture::xAt(const std::vector<QLineF> &lines, double y)
{
    for (const QLineF &l : lines) {
        const double y1 = std::min(l.y1(), l.y2()), y2 = std::max(l.y1(), l.y2());
        if (y < y1 || y > y2 || y1 == y2)
            continue;
        const double t = (y - l.y1()) / (l.y2() - l.y1());
        return l.x1() + t * (l.x2() - l.x1());
    }
    return std::nullopt;
}

// Follows the segments of `a` in their order and compares both ends with the height of `b` there;
// a segment with an end outside the span of `b` is skipped.
std::optional<double> PlotFixture::crossing(const std::vector<QLineF> &a, const std::vector<QLineF> &b)
{
    for (const QLineF &la : a) {
        if (la.x1() == la.x2())
            continue;
        const auto start = yAt(b, la.x1());
        const auto end = yAt(b, la.x2());
        if (!start || !end)
            continue;
        const double d1 = la.y1() - *start, d2 = la.y2() - *end;
        if (d1 == 0)
            return la.x1();
        // A change of sign means a crossing within the segment. The gap is taken as linear: d1 =
        // -2 and d2 = 6 put it a quarter of the way along.
        if ((d1 < 0) != (d2 < 0))
            return la.x1() + (la.x2() - la.x1()) * d1 / (d1 - d2);
    }
    return std::nullopt;
}

void PlotFixture::expectFiniteGeometry(const char *what) const
{
    for (const Item &item : recorded.items) {
        const QRectF &r = item.rect;
        EXPECT_TRUE(std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
                    std::isfinite(r.bottom()))
            << what;
    }
}

void PlotFixture::expectLinesOnCanvas(const char *what) const
{
    // Both ends inside the rectangle, edges included, put the whole line inside.
    const QRectF canvas(0, 0, Module1::canvaswidth, Module1::canvasheight);
    for (const Item &item : recorded.items) {
        if (item.kind != Item::Line)
            continue;
        const QRectF &r = item.rect;
        EXPECT_TRUE(canvas.contains(r.topLeft()) && canvas.contains(r.bottomRight()))
            << what << ": a line from (" << r.left() << ", " << r.top() << ") to (" << r.right() << ", "
            << r.bottom() << ")";
    }
}

void PlotFixture::paintEach(const std::vector<Situation> &situations,
                            const std::function<void()> &prepare,
                            const std::function<void(const char *)> &check)
{
    for (const Situation &situation : situations) {
        // SetUp and TearDown are virtual, so each situation gets the full reset and start-up of
        // the derived fixture too.
        SetUp();
        if (prepare)
            prepare();
        Module1::itype = situation.type;
        situation.setUp();
        paint();
        expectFiniteGeometry(situation.what);
        EXPECT_EQ(Module1::ibord, 3) << situation.what;
        if (check)
            check(situation.what);
        TearDown();
    }
}

QString PlotFixture::textIn(const QColor &color) const
{
    QString text;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Text && item.color == color)
            text += item.text;
    }
    return text;
}

QString PlotFixture::allText() const
{
    QString text;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Text || item.kind == Item::RotatedText)
            text += item.text;
    }
    return text;
}

bool PlotFixture::drew(const QString &text) const
{
    // Blanks go from both sides, so "0.1 M" is found in "0.1M"; texts are joined without a
    // separator, so a match may span neighbouring items.
    QString wanted = text;
    return allText().remove(QLatin1Char(' ')).contains(wanted.remove(QLatin1Char(' ')));
}

std::string PlotFixture::cursorLabels() const
{
    // Matches 7.000 and -0.250, but not 0.25 or 7.
    static const QRegularExpression threeDecimals(QStringLiteral("^-?\\d+\\.\\d{3}$"));
    QStringList labels;
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Text && threeDecimals.match(item.text).hasMatch())
            labels << item.text;
    }
    return labels.join(QLatin1Char(' ')).toStdString();
}

double PlotFixture::xAcross(double f) const
{
    // The renderer has put ibord back by now, so the margin it drew with is set for this
    // conversion and then restored.
    const int kept = Module1::ibord;
    Module1::ibord = margin;
    const double x = Module1::xw(f);
    Module1::ibord = kept;
    return x;
}

double PlotFixture::fractionAcross(double x) const
{
    const int kept = Module1::ibord;
    Module1::ibord = margin;
    // Inverts xw as a straight line: with xw(0) = 100 and xw(1) = 900, x = 300 gives 0.25.
    const double fraction = (x - Module1::xw(0)) / (Module1::xw(1) - Module1::xw(0));
    Module1::ibord = kept;
    return fraction;
}

double PlotFixture::fractionDown(double y)
{
    // The signed span allows for y growing downwards: yh(0) = 600, yh(1) = 100 and y = 475 give
    // -125 / -500 = 0.25.
    return (y - Module1::yh(0)) / (Module1::yh(1) - Module1::yh(0));
}
