// Build-time tool: renders an SVG picture to a PNG file at a given scale.
// Usage: svg2png INPUT.svg OUTPUT.png SCALE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads the picture, paints it over an image of its scaled default size and saves that; exits with
// 2 on a wrong argument count, 1 when reading or writing fails.
int main(int argc, char **argv)
{
    // Must precede the application object, which picks its platform then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg2png INPUT.svg OUTPUT.png SCALE\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
        return 1;
    }
    const double scale = QString::fromLocal8Bit(argv[3]).toDouble();
    // Rounds to whole pixels: 24x24 at 1.5 gives 36x36.
    const QSize size = (QSizeF(svg.defaultSize()) * scale).toSize();
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, which would show wherever the picture draws
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
