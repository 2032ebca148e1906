// Draws the current plot through the renderers' entry point into a
// recording surface, without the program's main window, and answers what a
// chemist would look for: where curves run and cross, and what is written.
#pragma once

#include "store_fixture.h"

#include "render/surface.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class PlotFixture : public StoreFixture {
protected:
    using Item = RecordingSurface::Item;

    // Every store at its start, then startProgram().
    void SetUp() override;
    // The program's start-up of the shared state, with a stand-in main
    // window whose drawing area is 1024 x 768; the shell fixture starts the
    // whole program instead.
    virtual void startProgram();

    // The whole plot of the current plot type.
    const RecordingSurface &paint();

    // The whole plot drawn on a white picture of the canvas's size through
    // the painter surface, as the screen draws it.
    QImage paintPicture() const;

    // Saves the current plot as a picture, for a person to look at
    // (build/plots/NAME.png); true when it holds more than white.
    bool savePicture(const QString &name);

    // Where the whole plot, painted now, puts the items of the kinds given
    // (lines, dots), in drawing order.
    std::vector<QRectF> paintedShapes(std::initializer_list<Item::Kind> kinds);

    // Straight lines drawn in a colour, in drawing order.
    std::vector<QLineF> linesIn(const QColor &color) const;
    // The texts drawn in a colour, joined in drawing order.
    QString textIn(const QColor &color) const;

    // The polyline's canvas y at canvas x (first segment that spans x).
    static std::optional<double> yAt(const std::vector<QLineF> &lines, double x);
    // The polyline's canvas x at canvas y.
    static std::optional<double> xAt(const std::vector<QLineF> &lines, double y);

    // Canvas x where two polylines cross (first crossing from the left).
    static std::optional<double> crossing(const std::vector<QLineF> &a, const std::vector<QLineF> &b);

    // Everything drawn lies at finite coordinates (what names the case in a failure).
    void expectFiniteGeometry(const char *what) const;
    // Every line drawn lies on the canvas.
    void expectLinesOnCanvas(const char *what) const;

    // An awkward input: what it is, the plot type, and how it changes the state.
    struct Situation {
        const char *what;
        int type;
        std::function<void()> setUp;
    };
    // Paints each situation from a fresh state (`prepare` first, then the
    // situation's own changes); each must draw at finite coordinates and give
    // the right margin back. `check` adds a test's own expectations.
    void paintEach(const std::vector<Situation> &situations, const std::function<void()> &prepare = {},
                   const std::function<void(const char *)> &check = {});

    // Canvas x of a plot fraction across, for a plot drawn with `margin`.
    double xAcross(double f) const;

    // Every text drawn, joined in drawing order (formula text is drawn a
    // character at a time and its blanks are not drawn).
    QString allText() const;
    // Whether a text was drawn, blanks aside.
    bool drew(const QString &text) const;
    // The labels of solve cursors drawn, joined by blanks: the texts with
    // three decimals, as no axis label has.
    std::string cursorLabels() const;

    // Plot fractions back from canvas pixels, for a plot drawn with `margin`
    // border units given up across the width (the renderer's own setting,
    // which it puts back to 3 when it ends).
    double fractionAcross(double x) const;
    static double fractionDown(double y);
    int margin = 3;

    RecordingSurface recorded;
};
