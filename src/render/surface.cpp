#include "surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

PainterSurface::PainterSurface(QPainter &p, QPagedPaintDevice *pagedDevice)
    : painter(p), pages(pagedDevice)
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

namespace {

constexpr double strandSpacing = 0.6;

// The polyline moved sideways by `offset` pixels, each point along the mean
// normal of the segments that meet there.
QPolygonF shifted(const QPolygonF &points, double offset)
{
    QPolygonF result(points.size());
    for (int i = 0; i < points.size(); ++i) {
        const QPointF before = points[std::max(0, i - 1)];
        const QPointF after = points[std::min(int(points.size()) - 1, i + 1)];
        const QPointF along = after - before;
        const double length = std::hypot(along.x(), along.y());
        const QPointF normal = length > 0 ? QPointF(-along.y(), along.x()) / length : QPointF();
        result[i] = points[i] + normal * offset;
    }
    return result;
}

} // namespace

void PainterSurface::flush()
{
    for (const Style &style : pending) {
        QPen pen(QColor::fromRgb(style.color));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // Strands 0.6 pixel apart fill the width without a seam on diagonals.
        const int width = static_cast<int>(std::lround(style.penSize));
        const int strands = std::max(1, width);
        const bool strandsOfOnePixel = fastStrokes && width <= maxFastStrands;
        if (strandsOfOnePixel) {
            pen.setWidth(1);
            pen.setCosmetic(true);
        } else {
            pen.setWidthF(style.penSize);
        }
        painter.setPen(pen);
        const int count = strandsOfOnePixel ? strands : 1;
        for (int i = 0; i < count; ++i) {
            // A thin line on a pixel device: one-pixel strands side by side,
            // which the rasterizer draws many times faster than a wide pen.
            const double offset = (i - (count - 1) / 2.0) * strandSpacing;
            // Lone segments (ticks, frame sides) go in one call.
            QVector<QLineF> segments;
            for (const QPolygonF &points : style.polylines) {
                const QPolygonF strand = offset == 0 ? points : shifted(points, offset);
                if (strand.size() == 2)
                    segments.append(QLineF(strand[0], strand[1]));
                else
                    painter.drawPolyline(strand);
            }
            painter.drawLines(segments);
        }
    }
    pending.clear();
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
}

void PainterSurface::setColor(const QColor &c)
{
    color = c;
    applyPen();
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
    applyPen();
}

namespace {

// Points closer than this to the line through their neighbours add nothing
// visible and are left out of a polyline, over at most `longestMerge` pixels.
constexpr double flatness = 0.2;
constexpr double longestMerge = 16;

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

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    const QPointF start(x1, y1), end(x2, y2);
    const QRgb rgb = color.rgb();
    auto same = [&](const Style &style) { return style.color == rgb && style.penSize == penSize; };
    auto style = std::find_if(pending.rbegin(), pending.rend(), same);
    if (style == pending.rend()) {
        pending.push_back(Style{rgb, penSize, {}});
        style = pending.rbegin();
    }
    std::vector<QPolygonF> &polylines = style->polylines;
    if (polylines.empty() || polylines.back().last() != start) {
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

void PainterSurface::fillRect(double x, double y, double width, double height)
{
    flush();
    if (!fastStrokes) {
        painter.fillRect(QRectF(x, y, width, height), color);
        return;
    }
    // On a pixel device a rectangle is filled on whole pixels: a solid fill
    // instead of a blended one, and no seams between neighbouring cells.
    const QRectF exact(x, y, width, height);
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
