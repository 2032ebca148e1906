#include "surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

PainterSurface::PainterSurface(QPainter &p, QPagedPaintDevice *pagedDevice)
    : painter(p), pages(pagedDevice), device(0, 0, p.device()->width(), p.device()->height()),
      grid(p.device())
{
    const int device = painter.device()->devType();
    fastStrokes = device == QInternal::Image || device == QInternal::Pixmap || device == QInternal::Widget;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    applyPen();
}

PainterSurface::~PainterSurface()
{
    flush();
}

void PainterSurface::flush()
{
    for (const Style &style : pending) {
        QPen pen(QColor::fromRgb(style.color));
        pen.setJoinStyle(Qt::RoundJoin);
        if (!fastStrokes) {
            pen.setCapStyle(Qt::RoundCap);
            pen.setWidthF(style.penSize);
        } else if (style.penSize <= 1) {
            // Thin lines on a pixel device: the rasterizer's one-pixel strokes.
            pen.setWidth(1);
            pen.setCosmetic(true);
        } else {
            // Wider lines on a pixel device: segments with square ends, which
            // the rasterizer fills as rectangles with exact edge coverage, many
            // times faster than a stroked polyline; the ends overlap at joints.
            pen.setCapStyle(Qt::SquareCap);
            pen.setWidthF(style.penSize);
        }
        painter.setPen(pen);
        const bool asSegments = fastStrokes && style.penSize > 1;
        // Lone segments (ticks, frame sides) go in one call.
        QVector<QLineF> segments;
        for (const QPolygonF &points : style.polylines) {
            if (points.size() == 2 || asSegments) {
                for (int i = 1; i < points.size(); ++i)
                    segments.append(QLineF(points[i - 1], points[i]));
            } else {
                painter.drawPolyline(points);
            }
        }
        painter.drawLines(segments);
        penStale = true;
    }
    firstGroup += static_cast<int>(pending.size());
    pending.clear();
    if (penStale)
        applyPen();
}

const QFontMetricsF &PainterSurface::metrics()
{
    if (!fontMetrics)
        fontMetrics.emplace(painter.font(), painter.device());
    return *fontMetrics;
}

void PainterSurface::applyPen()
{
    QPen pen(color);
    pen.setWidthF(penSize);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    penStale = false;
}

void PainterSurface::setColor(const QColor &c)
{
    color = c;
    penStale = true;
}

void PainterSurface::setFontName(const QString &name)
{
    QFont font = painter.font();
    font.setFamily(name);
    painter.setFont(font);
    fontMetrics.reset();
}

void PainterSurface::setFontSize(double size)
{
    if (size <= 0)
        return;
    // Sizes are in the surface's own pixels, so that a plot drawn at the
    // saving scale keeps its proportions on every device.
    QFont font = painter.font();
    font.setPixelSize(std::max(1, qRound(size)));
    painter.setFont(font);
    fontMetrics.reset();
}

void PainterSurface::setBold(bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    fontMetrics.reset();
}

void PainterSurface::setItalic(bool italic)
{
    QFont font = painter.font();
    font.setItalic(italic);
    painter.setFont(font);
    fontMetrics.reset();
}

void PainterSurface::setPenSize(double size)
{
    penSize = size;
    penStale = true;
}

namespace {

// Points closer than this to the line through their neighbours add nothing
// visible and are left out of a polyline, over at most `longestMerge` pixels.
constexpr double flatness = 0.2;
constexpr double longestMerge = 16;
// A curve's steps that end closer than this to where its polyline stops add
// nothing to draw: a curve that creeps along within a pixel (a titration's
// far tail) would otherwise cost a stroke and a trip through the grid for
// each of its steps.
constexpr double shortest = 0.05;

bool tiny(const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    return ab.x() * ab.x() + ab.y() * ab.y() < shortest * shortest;
}

// Whether b lies on the way from a to c, within the flatness.
bool between(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const QPointF ac = c - a, ab = b - a;
    const double length = std::hypot(ac.x(), ac.y());
    if (length == 0 || length > longestMerge)
        return false;
    const double along = (ab.x() * ac.x() + ab.y() * ac.y()) / length;
    const double across = std::abs(ab.x() * ac.y() - ab.y() * ac.x()) / length;
    return across <= flatness && along >= 0 && along <= length;
}

} // namespace

PainterSurface::Grid::Grid(const QPaintDevice *device)
{
    const int width = std::max(1, device->width()), height = std::max(1, device->height());
    cellSize = std::max(16, (std::max(width, height) + cellsAcross - 1) / cellsAcross);
    columns = width / cellSize + 1;
    rows = height / cellSize + 1;
    if ((cellSize & (cellSize - 1)) == 0)
        reciprocal = 1.0 / cellSize;
    newest.assign(size_t(columns) * rows, 0);
}

int PainterSurface::Grid::cell(double v, int count) const
{
    const double c = reciprocal != 0 ? v * reciprocal : v / cellSize;
    if (c >= 0 && c < count)
        return int(c);
    const double whole = std::floor(c);
    return std::isfinite(whole) ? int(std::clamp(whole, 0.0, double(count - 1))) : 0;
}

void PainterSurface::Grid::reach(QPointF start, QPointF end, double reach)
{
    reached.clear();
    // Long lines are walked in pieces no longer than a cell, so that they
    // claim only the cells they pass through.
    const QPointF along = end - start;
    if (std::abs(along.x()) + std::abs(along.y()) < cellSize) {
        reachPiece(start, start + along, reach);
        return;
    }
    // Bounded while a double, so that no length past an int's range is converted.
    const double length = std::hypot(along.x(), along.y()) / cellSize + 1;
    const int pieces = int(std::clamp(length, 1.0, double(columns + rows)));
    for (int piece = 0; piece < pieces; ++piece)
        reachPiece(start + along * (double(piece) / pieces), start + along * (double(piece + 1) / pieces), reach);
}

void PainterSurface::Grid::reachPiece(QPointF a, QPointF b, double reach)
{
    reached.push_back(Cells{cell(std::min(a.x(), b.x()) - reach, columns),
                            cell(std::max(a.x(), b.x()) + reach, columns),
                            cell(std::min(a.y(), b.y()) - reach, rows),
                            cell(std::max(a.y(), b.y()) + reach, rows)});
}

int PainterSurface::Grid::latest() const
{
    int group = 0;
    for (const Cells &cells : reached) {
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column)
                group = std::max(group, newest[size_t(row) * columns + column]);
        }
    }
    return group;
}

void PainterSurface::Grid::claim(int group)
{
    // The cells of the last claim hold at least its group, and numbers in
    // the grid only grow: a curve going on within the same cells changes nothing.
    if (group <= lastGroup && reached == lastReached)
        return;
    lastGroup = group;
    lastReached = reached;
    for (const Cells &cells : reached) {
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                int &newestThere = newest[size_t(row) * columns + column];
                newestThere = std::max(newestThere, group);
            }
        }
    }
}

namespace {

bool inside(const QRectF &area, const QPointF &p)
{
    return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
}

// The edges of an area a line is cut at, in the order `sides` below lists them.
enum Edge { Left, Right, Top, Bottom, None };

// Where the line from a to b (half of b - a is `half`) meets an edge it
// crosses. The point is worked out from the end nearer the area in the
// other coordinate, over a fraction of the line's run, so that no large
// numbers cancel: a line from far above the page to far below it is cut
// where it runs.
QPointF meeting(const QRectF &area, const QPointF &a, const QPointF &b, const QPointF &half, Edge edge)
{
    if (edge == Left || edge == Right) {
        const double x = edge == Left ? area.left() : area.right();
        const QPointF &from = std::abs(a.y()) <= std::abs(b.y()) ? a : b;
        return {x, from.y() + (x - from.x()) / half.x() * half.y()};
    }
    const double y = edge == Top ? area.top() : area.bottom();
    const QPointF &from = std::abs(a.x()) <= std::abs(b.x()) ? a : b;
    return {from.x() + (y - from.y()) / half.y() * half.x(), y};
}

// Cuts the line from a to b to its part within the area; false when no part
// of it lies there or a coordinate is not a number. Lengths are taken
// halved, so that lines between the ends of the number range are cut as
// well; the cut ends are held within the area against rounding.
bool clipTo(const QRectF &area, QPointF &a, QPointF &b)
{
    if (inside(area, a) && inside(area, b))
        return true;
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const QPointF half = b * 0.5 - a * 0.5;
    // Along the line, a + 2 half t for t from 0 to 1, the part within an
    // edge is where `towards` t <= `room`.
    struct Side {
        double towards, room;
    };
    const std::array<Side, 4> sides{{{-half.x(), (a.x() - area.left()) * 0.5},
                                     {half.x(), (area.right() - a.x()) * 0.5},
                                     {-half.y(), (a.y() - area.top()) * 0.5},
                                     {half.y(), (area.bottom() - a.y()) * 0.5}}};
    double first = 0, last = 1;
    Edge entered = None, exited = None;
    for (int edge = Left; edge <= Bottom; ++edge) {
        const Side &side = sides[edge];
        if (side.towards == 0) {
            if (side.room < 0)
                return false;
            continue;
        }
        const double t = side.room / side.towards;
        if (side.towards < 0 && t > first) {
            first = t;
            entered = Edge(edge);
        } else if (side.towards > 0 && t < last) {
            last = t;
            exited = Edge(edge);
        }
    }
    if (first > last)
        return false;
    const auto held = [&area](const QPointF &p) {
        return QPointF(std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom()));
    };
    const QPointF from = entered == None ? a : held(meeting(area, a, b, half, entered));
    const QPointF to = exited == None ? b : held(meeting(area, a, b, half, exited));
    a = from;
    b = to;
    return true;
}

} // namespace

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    QPointF start(x1, y1), end(x2, y2);
    // Only what can show is kept: the part of the line on the device and a
    // pen's width around it, where the cut ends and their joins stay unseen.
    const double margin = penSize + 2;
    if (!clipTo(device.adjusted(-margin, -margin, margin, margin), start, end))
        return;
    const QRgb rgb = color.rgb();
    auto same = [&](const Style &style) { return style.color == rgb && style.penSize == penSize; };
    if (!pending.empty()) {
        Style &last = pending.back();
        const bool creeps = !last.polylines.empty() && start == last.reached &&
                            tiny(last.polylines.back().last(), end);
        if (same(last) && creeps) {
            last.reached = end;
            return;
        }
    }
    // Antialiased edges reach a pixel past the pen.
    grid.reach(start, end, penSize / 2 + 1);
    // The line joins the last group of its style while that group's curve is
    // still being drawn, in turn with others (they keep the order in which
    // they began), or when no later group has drawn where the line goes:
    // a line drawn afterwards must not end up beneath what came before it.
    auto style = std::find_if(pending.rbegin(), pending.rend(), same);
    const auto groupNumber = [&](auto it) { return firstGroup + int(pending.rend() - it); };
    ++linesDrawn;
    const bool joins = style != pending.rend() &&
                       (linesDrawn - style->lastLine <= interleavedLines || groupNumber(style) >= grid.latest());
    if (!joins) {
        pending.push_back(Style{rgb, penSize, {}, 0});
        style = pending.rbegin();
    }
    style->lastLine = linesDrawn;
    const int number = groupNumber(style);
    grid.claim(number);
    std::vector<QPolygonF> &polylines = style->polylines;
    const bool continues = !polylines.empty() && (polylines.back().last() == start || style->reached == start);
    style->reached = end;
    if (!continues) {
        polylines.push_back(QPolygonF({start, end}));
        return;
    }
    QPolygonF &points = polylines.back();
    const int n = points.size();
    if (n >= 2 && between(points[n - 2], points[n - 1], end))
        points[n - 1] = end;
    else
        points << end;
}

void PainterSurface::drawText(const QString &text, double x, double y, double wrapWidth)
{
    flush();
    const double lineSpacing = metrics().lineSpacing();
    double baseline = y;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (wrapWidth <= 0) {
            painter.drawText(QPointF(x, baseline), paragraph);
            baseline += lineSpacing;
            continue;
        }
        QTextLayout layout(paragraph, painter.font(), painter.device());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            painter.drawText(QPointF(x, baseline),
                             paragraph.mid(line.textStart(), line.textLength()));
            baseline += lineSpacing;
        }
        layout.endLayout();
    }
}

void PainterSurface::drawRotatedText(const QString &text, double x, double y, double angle)
{
    flush();
    painter.save();
    painter.translate(x, y);
    painter.rotate(-angle);
    painter.drawText(QPointF(-textWidth(text) / 2, 0), text);
    painter.restore();
}

double PainterSurface::textWidth(const QString &text)
{
    return metrics().horizontalAdvance(text);
}

double PainterSurface::textHeight()
{
    return metrics().height();
}

double PainterSurface::ascent()
{
    return metrics().ascent();
}

namespace {

// Far beyond any page, yet far inside what a pixel count holds.
constexpr double farthestPixel = 1 << 24;

double onPage(double v)
{
    return std::clamp(v, -farthestPixel, farthestPixel);
}

} // namespace

void PainterSurface::fillRect(double x, double y, double width, double height)
{
    flush();
    // A rectangle at no number fills nothing; one reaching beyond the page
    // is cut where it can be counted in pixels.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height))
        return;
    const QRectF exact(QPointF(onPage(x), onPage(y)), QPointF(onPage(x + width), onPage(y + height)));
    if (!fastStrokes) {
        painter.fillRect(exact, color);
        return;
    }
    // On a pixel device a rectangle is filled on whole pixels: a solid fill
    // instead of a blended one, and no seams between neighbouring cells.
    const QRect pixels(QPoint(qRound(exact.left()), qRound(exact.top())),
                       QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    painter.fillRect(pixels, color);
}

void PainterSurface::fillOval(double x, double y, double width, double height)
{
    flush();
    painter.save();
    painter.setBrush(color);
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void PainterSurface::drawOval(double x, double y, double width, double height)
{
    flush();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void PainterSurface::drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &source)
{
    flush();
    // The source rectangle is in the picture's own pixels.
    const qreal ratio = picture.devicePixelRatio();
    const QRectF pixels(source.topLeft() * ratio, source.size() * ratio);
    painter.drawPixmap(target, picture, pixels);
}

bool PainterSurface::nextPage()
{
    flush();
    return pages != nullptr && pages->newPage();
}

void RecordingSurface::add(Item::Kind kind, const QRectF &rect, const QString &text,
                           const QPixmap *picture)
{
    items.push_back(Item{kind, text, rect, color, fontSize, penSize, picture});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    add(Item::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

void RecordingSurface::drawText(const QString &text, double x, double y, double wrapWidth)
{
    add(Item::Text, QRectF(x, y, wrapWidth, 0), text);
}

void RecordingSurface::drawRotatedText(const QString &text, double x, double y, double angle)
{
    add(Item::RotatedText, QRectF(x, y, angle, 0), text);
}

void RecordingSurface::fillRect(double x, double y, double width, double height)
{
    add(Item::Rect, QRectF(x, y, width, height));
}

void RecordingSurface::fillOval(double x, double y, double width, double height)
{
    add(Item::FilledOval, QRectF(x, y, width, height));
}

void RecordingSurface::drawOval(double x, double y, double width, double height)
{
    add(Item::Oval, QRectF(x, y, width, height));
}

void RecordingSurface::drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &)
{
    add(Item::Picture, target, QString(), &picture);
}

bool RecordingSurface::nextPage()
{
    add(Item::PageBreak, QRectF());
    return true;
}
