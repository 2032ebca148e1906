// Apply in the reduction equilibria window with the manganese example, for
// each of its four plot types (distribution, log concentration, Frost, the
// redox-fraction solve): the store, the computation and the repaints of
// the window and the main window. Target: under 5 ms each.
// Run: QT_QPA_PLATFORM=offscreen build/bench/reduction_window_bench
#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "state/module1.h"
#include "windows/reduction/window_e.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void ApplyOfTheManganeseExample(benchmark::State &state, const char *item)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QString::fromLatin1(item)));
    QApplication::processEvents();
    WindowE *w = WindowE::instance();
    w->BevelButtonExample2->click(); // "example 3": manganese
    QApplication::processEvents();
    for (auto _ : state) {
        w->PushButton4->click();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(Module1::EE[0][1][1]);
    w->close();
}
BENCHMARK_CAPTURE(ApplyOfTheManganeseExample, distribution, "DistributionE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOfTheManganeseExample, logConcentration, "LogConcE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOfTheManganeseExample, frost, "Frost")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyOfTheManganeseExample, redoxFractions, "SolveRho")->Unit(benchmark::kMillisecond);

} // namespace
