// The metal-ligand window's recomputations, each with the main window's
// repaint: one Apply of a pMetal titration with the ligand acid window open
// (both windows process), and one Apply of the free-ligand solve, whose
// scan runs over pL 0 to 10 in steps of a thousandth.
// Run: QT_QPA_PLATFORM=offscreen build/bench/metal_window_bench
#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "state/module1.h"
#include "windows/acid/window_ka.h"
#include "windows/all_windows.h"
#include "windows/metal/window_kf.h"

#include <QAction>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

WindowKf *openFor(const char *item)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QString::fromLatin1(item)));
    QApplication::processEvents();
    return WindowKf::instance();
}

void pressApply(WindowKf *w)
{
    w->PushButton4->click();
    QApplication::processEvents();
}

void ApplyWithTheLigandAcidWindow(benchmark::State &state)
{
    WindowKf *w = openFor("TitrateKf");
    w->BevelButtonExample3->click();
    w->PushButton6->click();
    QApplication::processEvents();
    WindowKa *acid = WindowKa::instance();
    acid->BevelButtonExample1->click();
    QApplication::processEvents();
    for (auto _ : state)
        pressApply(w);
    benchmark::DoNotOptimize(Module1::aN[1]);
    acid->close();
    w->close();
}
BENCHMARK(ApplyWithTheLigandAcidWindow)->Unit(benchmark::kMillisecond);

void ApplyOfTheFreeLigandSolve(benchmark::State &state)
{
    WindowKf *w = openFor("SolveLigand");
    w->BevelButtonExample1->click();
    for (auto _ : state)
        pressApply(w);
    benchmark::DoNotOptimize(Module1::cursor_pos);
    w->close();
}
BENCHMARK(ApplyOfTheFreeLigandSolve)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    Windows::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
