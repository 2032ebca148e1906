#include "surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

PainterSurface::PainterSurface(QPainter &p, QPagedPaintDevice *pagedDevice)
    : painter(p), pages(pagedDevice)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    applyPen();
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
}

void PainterSurface::setBold(bool bold)
{
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
}

void PainterSurface::setItalic(bool italic)
{
    QFont font = painter.font();
    font.setItalic(italic);
    painter.setFont(font);
}

void PainterSurface::setPenSize(double size)
{
    penSize = size;
    applyPen();
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::drawText(const QString &text, double x, double y, double wrapWidth)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    double baseline = y;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (wrapWidth <= 0) {
            painter.drawText(QPointF(x, baseline), paragraph);
            baseline += metrics.lineSpacing();
            continue;
        }
        QTextLayout layout(paragraph, painter.font(), painter.device());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            painter.drawText(QPointF(x, baseline),
                             paragraph.mid(line.textStart(), line.textLength()));
            baseline += metrics.lineSpacing();
        }
        layout.endLayout();
    }
}

void PainterSurface::drawRotatedText(const QString &text, double x, double y, double angle)
{
    painter.save();
    painter.translate(x, y);
    painter.rotate(-angle);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

double PainterSurface::textWidth(const QString &text)
{
    return QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
}

double PainterSurface::textHeight()
{
    return QFontMetricsF(painter.font(), painter.device()).height();
}

void PainterSurface::fillRect(double x, double y, double width, double height)
{
    painter.fillRect(QRectF(x, y, width, height), color);
}

void PainterSurface::fillOval(double x, double y, double width, double height)
{
    painter.save();
    painter.setBrush(color);
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void PainterSurface::drawOval(double x, double y, double width, double height)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(x, y, width, height));
    painter.restore();
}

void PainterSurface::drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &source)
{
    // The source rectangle is in the picture's own pixels.
    const qreal ratio = picture.devicePixelRatio();
    const QRectF pixels(source.topLeft() * ratio, source.size() * ratio);
    painter.drawPixmap(target, picture, pixels);
}

bool PainterSurface::nextPage()
{
    return pages != nullptr && pages->newPage();
}

void RecordingSurface::add(Item::Kind kind, const QRectF &rect, const QString &text,
                           const QPixmap *picture)
{
    items.push_back(Item{kind, text, rect, color, fontSize, picture});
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
