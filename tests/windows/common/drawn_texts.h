// A surface that records the texts a window or page draws, placed and
// measured in real fonts as the screen draws them, and the figures its
// lines make, so that tests can see what lies where.
#pragma once

#include "render/surface.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <vector>

// The texts a window draws, placed and measured in its own font as the
// screen draws them; nothing is drawn.
class DrawnTexts final : public Surface {
public:
    struct Text {
        QString text;
        QRectF rect;
        double pixels;
    };

    explicit DrawnTexts(const QFont &windowFont) : font(windowFont) {}

    void setColor(const QColor &) override {}
    void setFontName(const QString &name) override { font.setFamily(name); }
    void setFontSize(double size) override
    {
        if (size <= 0)
            return;
        pixels = size;
        font.setPixelSize(std::max(1, qRound(size)));
    }
    void setBold(bool bold) override { font.setBold(bold); }
    void setItalic(bool italic) override { font.setItalic(italic); }
    void setPenSize(double) override {}
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        // Strokes that meet or lie a pixel or two apart (the two harpoons of
        // an equilibrium arrow) read as one figure.
        // Half a pixel of pen about the stroke's centre line.
        const QRectF stroke = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
        if (!figures.empty() && figures.back().adjusted(-2, -2, 2, 2).intersects(stroke)) {
            figures.back() = figures.back().united(stroke);
            return;
        }
        figures.push_back(stroke);
    }
    void drawText(const QString &text, double x, double y, double wrapWidth = 0) override
    {
        const QFontMetricsF metrics(font);
        double baseline = y;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (wrapWidth > 0) {
                const QRectF laidOut =
                    metrics.boundingRect(QRectF(x, baseline - metrics.ascent(), wrapWidth, 1e6), Qt::TextWordWrap, line);
                add(line, laidOut);
                baseline += laidOut.height();
            } else {
                // The ink of the line, where the screen puts it.
                add(line, metrics.tightBoundingRect(line).translated(x, baseline));
                baseline += metrics.lineSpacing();
            }
        }
    }
    void drawRotatedText(const QString &text, double x, double y, double) override
    {
        // Any turn: the square the text may sweep about its centre.
        const double reach = QFontMetricsF(font).horizontalAdvance(text) / 2;
        add(text, QRectF(x - reach, y - reach, 2 * reach, 2 * reach));
    }
    double ascent() override { return QFontMetricsF(font).ascent(); }
    double textWidth(const QString &text) override { return QFontMetricsF(font).horizontalAdvance(text); }
    double textHeight() override { return QFontMetricsF(font).height(); }
    void fillRect(double, double, double, double) override {}
    void fillOval(double, double, double, double) override {}
    void drawOval(double, double, double, double) override {}
    void drawPicture(const QPixmap &, const QRectF &, const QRectF &) override {}
    bool nextPage() override { return false; }

    std::vector<Text> texts;
    // The extents of the drawn figures, arrows among them.
    std::vector<QRectF> figures;

private:
    // The pieces of one line that a formula is drawn in (raised, lowered,
    // word by word) read as one text.
    void add(const QString &text, const QRectF &rect)
    {
        if (text.trimmed().isEmpty())
            return;
        const double gap = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) + 1;
        if (!texts.empty()) {
            Text &last = texts.back();
            const bool sameLine = rect.top() < last.rect.bottom() && rect.bottom() > last.rect.top();
            if (sameLine && rect.left() >= last.rect.right() - 1 && rect.left() <= last.rect.right() + gap) {
                last.text += (rect.left() > last.rect.right() + 1 ? QStringLiteral(" ") : QString()) + text;
                last.rect = last.rect.united(rect);
                last.pixels = std::min(last.pixels, pixels);
                return;
            }
        }
        texts.push_back({text, rect, pixels});
    }

    QFont font;
    double pixels = QFontInfo(font).pixelSize();
};
