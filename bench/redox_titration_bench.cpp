// Apply in the redox titration window for each of its three examples, with
// the main window's repaint that draws the titration: at resolution 1 (the
// start-up setting) and 4 (the finest). Run:
// QT_QPA_PLATFORM=offscreen build/bench/redox_titration_bench
#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "state/module1.h"
#include "windows/redox_titration/window_r.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void ApplyOfAnExample(benchmark::State &state)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QStringLiteral("TitrateE")));
    QApplication::processEvents();
    WindowR *w = WindowR::instance();
    QPushButton *examples[] = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3};
    examples[state.range(0) - 1]->click();
    Module1::ires = static_cast<int>(state.range(1));
    QApplication::processEvents();
    for (auto _ : state) {
        w->PushButton4->click();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(Module1::maxy);
    w->close();
}
BENCHMARK(ApplyOfAnExample)
    ->ArgNames({"example", "resolution"})
    ->ArgsProduct({{1, 2, 3}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace
