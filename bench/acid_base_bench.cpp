// One paint of each acid-base plot type with two series in a 1600 x 1000
// window, at resolution 1 and 4; the PNG at saving factor 4; the PDF.
// Run: QT_QPA_PLATFORM=offscreen build/bench/acid_base_bench
#include "app/defaults.h"
#include "app/dialogs.h"
#include "app/module1.h"
#include "app/window1.h"
#include "render/geometry.h"
#include "render/output.h"
#include "render/plots.h"
#include "render/surface.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Puts the shared Module1 state back to a known start before filling in two acids. The benchmark
// library may call a benchmark function several times while settling its iteration count, so each
// call must begin from the same state.
void twoSeries()
{
    using namespace Module1;
    resetToInitial();
    setFirstDefaults();
    mainWindow()->resizeContent(1600, 1000);
    mainWindow()->show();
    QApplication::processEvents();
    screen();
    setRemainingDefaults();
    no = 2;
    // One row per series, copied below into Ka with the step first and both indices from 1: 6.2e-8
    // in row 0, column 1 becomes Ka[2][1]. The zeros pad the second acid, whose nK is 1.
    const float constants[2][3] = {{7.5e-3f, 6.2e-8f, 4.8e-13f}, {1.8e-5f, 0, 0}};
    for (int k = 1; k <= 2; ++k) {
        nK[k] = k == 1 ? 3 : 1;
        for (int j = 0; j < 3; ++j)
            Ka[j + 1][k] = constants[k - 1][j];
        C[k] = 0.1f;
        B[k] = 0.1f;
        ab[k] = 1;
        Kw[k] = 1e-14;
        mL[k] = 25;
    }
}

void Paint(benchmark::State &state)
{
    twoSeries();
    Module1::itype = static_cast<int>(state.range(0));
    Module1::ires = static_cast<int>(state.range(1));
    QImage canvas(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    // Canvas, painter and surface are made outside the loop, so their setup is not timed;
    // successive paints land on the same image.
    PainterSurface g(painter);
    for (auto _ : state) {
        // Must be repeated in each iteration, or the next paint would start from the count left by
        // the last one.
        if (Module1::itype == 9)
            Module1::no = 2; // the stacked titration sets its own fifteen
        mainWindow()->Event_Paint(g);
    }
}
BENCHMARK(Paint)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 4}})
    ->ArgNames({"type", "resolution"})
    ->Unit(benchmark::kMillisecond);

// The same plots computed and laid out without being rasterised.
void Layout(benchmark::State &state)
{
    twoSeries();
    Module1::itype = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A fresh surface each time keeps one iteration's recording out of the next; making it is
        // part of the measured time.
        RecordingSurface g;
        if (Module1::itype == 9)
            Module1::no = 2;
        mainWindow()->Event_Paint(g);
    }
}
BENCHMARK(Layout)->DenseRange(1, 10)->ArgName("type")->Unit(benchmark::kMillisecond);

void Save(benchmark::State &state, void (*routine)(), const char *file)
{
    twoSeries();
    Module1::itype = 3;
    const QString path = QDir::temp().filePath(QString::fromLatin1(file));
    Dialogs::Answers answers;
    // Gives every iteration the same path without waiting for a user.
    answers.saveFile = [path](const QString &, const QString &) { return path; };
    Dialogs::ScopedAnswers scoped(answers);
    for (auto _ : state)
        routine();
}
BENCHMARK_CAPTURE(Save, png_at_factor_4, Module1::saveplotpng, "tavix_bench.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, pdf, Module1::saveplotpdf, "tavix_bench.pdf")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before the benchmarks create widgets.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
