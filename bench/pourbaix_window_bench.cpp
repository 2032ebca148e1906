// Apply in the Pourbaix window with each built-in example, and the main
// window's repaint of the diagram it asks for, at resolution 1 (the
// default) and 4 (the finest, the most costly plot of the program).
// Run: QT_QPA_PLATFORM=offscreen build/bench/pourbaix_window_bench
#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "state/module1.h"
#include "windows/pourbaix/window_p.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void ApplyOfAnExampleWithTheDiagram(benchmark::State &state)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QStringLiteral("Pourbaix")));
    QApplication::processEvents();
    WindowP *w = WindowP::instance();
    (state.range(0) == 1 ? w->BevelButtonExample1 : w->BevelButtonExample2)->click();
    Module1::ires = static_cast<int>(state.range(1));
    QApplication::processEvents();
    for (auto _ : state) {
        w->PushButton4->click();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(Module1::maxy);
    w->close();
}
BENCHMARK(ApplyOfAnExampleWithTheDiagram)
    ->ArgNames({"example", "resolution"})
    ->ArgsProduct({{1, 2}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace
