// Start-up to the intro window shown, and one paint of a definition page
// in a 1600 x 1000 main window. Run: QT_QPA_PLATFORM=offscreen build/bench/shell_bench
#include "app/about.h"
#include "app/application.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "app/window1.h"
#include "app/window_intro.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Set in main before the benchmarks run, since a benchmark function receives only its State and
// has no other way to reach the application.
App *application = nullptr;

void closeIntro()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("WindowIntro"))
            top->close();
    }
}

void StartUpToIntroShown(benchmark::State &state)
{
    // Only Event_Opening, the event pass after it and the visibility check are timed; deleting the
    // main window and closing the intro happen while the clock is paused.
    for (auto _ : state) {
        state.PauseTiming();
        delete mainWindow();
        QApplication::processEvents();
        state.ResumeTiming();

        application->Event_Opening();
        QApplication::processEvents();
        benchmark::DoNotOptimize(windowIntro()->isVisible());

        state.PauseTiming();
        closeIntro();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToIntroShown)->Unit(benchmark::kMillisecond);

void DefinitionPagePaint(benchmark::State &state)
{
    Window1 *window = startUp(QSize(1600, 1000));
    // Chosen after startUp, which takes the shared state through its defaults; pagePicture maps
    // this code to the buffer capacity picture.
    Module1::itype = PlotTypes::DefinitionBuffer;
    QImage canvas(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    PainterSurface g(painter);
    window->Event_Paint(g); // loads the picture once, as the first paint on screen does
    for (auto _ : state)
        window->Event_Paint(g);
}
BENCHMARK(DefinitionPagePaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt takes its own options out of argc and argv here, so Initialize sees only the rest.
    App app(argc, argv);
    application = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    closeIntro();
    return 0;
}
