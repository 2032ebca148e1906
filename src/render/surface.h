// The drawing surface every plot and page is drawn on. The screen, an
// off-screen picture, a PDF page and a printer page all take the painter
// form; tests take the recording form and look at what was drawn.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

class Surface {
public:
    virtual ~Surface() = default;

    virtual void setColor(const QColor &color) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double size) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    virtual void setPenSize(double size) = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Text whose first line has its baseline at y; lines split at line feeds,
    // and at word boundaries when wrapWidth is above 0.
    virtual void drawText(const QString &text, double x, double y, double wrapWidth = 0) = 0;
    // Text centred on (x, y) along its baseline, turned by angle degrees
    // counter-clockwise about that point.
    virtual void drawRotatedText(const QString &text, double x, double y, double angle) = 0;
    // Height of the current font above its baseline.
    virtual double ascent() = 0;
    virtual double textWidth(const QString &text) = 0;
    virtual double textHeight() = 0;
    virtual void fillRect(double x, double y, double width, double height) = 0;
    virtual void fillOval(double x, double y, double width, double height) = 0;
    virtual void drawOval(double x, double y, double width, double height) = 0;
    virtual void drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &source) = 0;
    // Starts the next page of a paged device; false where there are no pages.
    virtual bool nextPage() = 0;
};

// Draws through a QPainter; pages is the painter's device when it has pages.
class PainterSurface final : public Surface {
public:
    explicit PainterSurface(QPainter &painter, QPagedPaintDevice *pages = nullptr);
    ~PainterSurface() override;

    void setColor(const QColor &color) override;
    void setFontName(const QString &name) override;
    void setFontSize(double size) override;
    void setBold(bool bold) override;
    void setItalic(bool italic) override;
    void setPenSize(double size) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawText(const QString &text, double x, double y, double wrapWidth = 0) override;
    void drawRotatedText(const QString &text, double x, double y, double angle) override;
    double textWidth(const QString &text) override;
    double textHeight() override;
    double ascent() override;
    void fillRect(double x, double y, double width, double height) override;
    void fillOval(double x, double y, double width, double height) override;
    void drawOval(double x, double y, double width, double height) override;
    void drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &source) override;
    bool nextPage() override;

    // Draws every line still held back.
    void flush();

private:
    // Lines are held back by colour and pen, those that join end to start
    // as one polyline, and drawn with one pen change per style: far cheaper
    // than one antialiased line each. Groups are drawn in the order they
    // were started.
    struct Style {
        QRgb color;
        double penSize;
        std::vector<QPolygonF> polylines;
        long long lastLine; // count of the line last added
        // Where the group's last line ended; the polyline may stop short of
        // it by less than a hair's breadth (see drawLine).
        QPointF reached{};
    };
    // Curves drawn point by point in turn (the forms of a distribution) add
    // to their groups at most this many lines apart.
    static constexpr long long interleavedLines = 32;
    long long linesDrawn = 0;

    // A coarse grid over the device holding, for each cell, the number of
    // the latest group that drew there (numbers count on across flushes).
    struct Grid {
        explicit Grid(const QPaintDevice *device);
        // Finds the cells within reach of the line, for the two calls below.
        void reach(QPointF start, QPointF end, double reach);
        // The latest group number among the cells reached.
        int latest() const;
        // Marks the cells reached as drawn by the group.
        void claim(int group);

        static constexpr int cellsAcross = 256;
        int cellSize = 16;
        int columns = 1;
        int rows = 1;
        std::vector<int> newest;

    private:
        struct Cells {
            int left, right, top, bottom;
            bool operator==(const Cells &) const = default;
        };
        void reachPiece(QPointF a, QPointF b, double reach);
        int cell(double v, int count) const;
        // 1 / cellSize where multiplying by it divides exactly (a power of
        // two), else 0; a multiplication is many times quicker.
        double reciprocal = 0;
        // Kept from line to line, so that a line allocates nothing.
        std::vector<Cells> reached;
        std::vector<Cells> lastReached;
        int lastGroup = 0;
    };

    // Lines are held back, so the painter's pen is brought up to date only
    // when the painter draws something itself (every such call flushes first).
    void applyPen();
    bool penStale = true;
    const QFontMetricsF &metrics();
    QPainter &painter;
    QPagedPaintDevice *pages;
    QColor color{1, 1, 1};
    double penSize = 1;
    // The device's area, in the painter's coordinates.
    QRectF device;
    std::vector<Style> pending;
    // Number of the first group in `pending`, less one.
    int firstGroup = 0;
    Grid grid;
    // Pixel devices draw thin lines as one-pixel strokes; paper and PDF
    // keep true pen widths with round ends.
    bool fastStrokes = false;
    std::optional<QFontMetricsF> fontMetrics;
};

// Keeps a list of what was drawn, for tests.
class RecordingSurface final : public Surface {
public:
    struct Item {
        enum Kind { Line, Text, RotatedText, Rect, FilledOval, Oval, Picture, PageBreak } kind;
        QString text;
        QRectF rect;   // line: (x1, y1) to (x2, y2) as left/top and right/bottom
        QColor color;
        double fontSize = 0;
        double penSize = 0;
        const QPixmap *picture = nullptr;
    };

    void setColor(const QColor &c) override { color = c; }
    void setFontName(const QString &) override {}
    void setFontSize(double size) override { fontSize = size; }
    void setBold(bool) override {}
    void setItalic(bool) override {}
    void setPenSize(double size) override { penSize = size; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawText(const QString &text, double x, double y, double wrapWidth = 0) override;
    void drawRotatedText(const QString &text, double x, double y, double angle) override;
    // A fixed-width font: each character is 0.6 of the font size wide.
    double textWidth(const QString &text) override { return 0.6 * fontSize * text.size(); }
    double textHeight() override { return 1.2 * fontSize; }
    double ascent() override { return 0.9 * fontSize; }
    void fillRect(double x, double y, double width, double height) override;
    void fillOval(double x, double y, double width, double height) override;
    void drawOval(double x, double y, double width, double height) override;
    void drawPicture(const QPixmap &picture, const QRectF &target, const QRectF &source) override;
    bool nextPage() override;

    std::vector<Item> items;
    QColor color;
    double fontSize = 12;
    double penSize = 1;

private:
    void add(Item::Kind kind, const QRectF &rect, const QString &text = QString(),
             const QPixmap *picture = nullptr);
};
