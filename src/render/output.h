// The plot as a PNG picture, a PDF document or a printed page.
#pragma once

#include "screen_cuts.h"

#include <QSize>
#include <QString>
#include <optional>

class Surface;

namespace Module1 {

void saveplotpng();
void saveplotpdf();
void printer();

} // namespace Module1

namespace Render {

// The file name the save dialogs propose: the data note of the plot's
// window, or "Tavix", followed by the extension (".png", ".pdf", "_keep.txt").
QString defaultFileName(const QString &extension);

// The drawing scale while a plot is saved or printed.
float outputScale();

// A plot being saved or printed. The names show as the screen shows them:
// the plot is first drawn on `screen` at the screen's geometry, and what
// it shows of each fitted name noted (ScreenCuts). Then the geometry is
// that of a saved picture (no page: the main window's canvas enlarged by
// the saving factor) or of a printed page of `page` device pixels, until
// the screen's is put back when it ends.
class OutputPlot {
public:
    OutputPlot(Surface &screen, std::optional<QSize> page);
    ~OutputPlot();
    OutputPlot(const OutputPlot &) = delete;
    OutputPlot &operator=(const OutputPlot &) = delete;

    // The canvas it is drawn on, in the output's pixels.
    QSize canvas() const;
    // Draws the plot with its time stamp where one is chosen (a printed
    // definition page laid out for paper, without one).
    void draw(Surface &g, const QString &when);

private:
    std::optional<QSize> page;
    ScreenCuts cuts;
};

// Where across the canvas the time stamp stands while a plot is drawn for
// saving or printing, on the line of the x-axis title; none on the screen.
struct Span {
    double left;
    double right;
};
std::optional<Span> stampSpan();

} // namespace Render
