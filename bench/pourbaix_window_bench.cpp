// Apply in the Pourbaix window with each built-in example, and the main
// window's repaint of the diagram it asks for, at resolution 1 (the
// default, +0 in the Preferences window) and 4 (+3, the finest, the most
// costly plot of the program). The
// Pourbaix window is the program's largest: a keystroke in one of its
// fields, and its repaint when nothing changed, measure what the window's
// own layout costs.
// Run: QT_QPA_PLATFORM=offscreen build/bench/pourbaix_window_bench
#include "keystrokes.h"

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

WindowP *openPourbaix()
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QStringLiteral("Pourbaix")));
    QApplication::processEvents();
    return WindowP::instance();
}

void ApplyOfAnExampleWithTheDiagram(benchmark::State &state)
{
    WindowP *w = openPourbaix();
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

// A digit typed at the end of the first potential, then taken back.
void KeystrokeInAField(benchmark::State &state)
{
    WindowP *w = openPourbaix();
    w->BevelButtonExample1->click();
    typeAndTakeBack(state, w, w->EditField5[1]);
    w->close();
}
BENCHMARK(KeystrokeInAField)->Unit(benchmark::kMillisecond);

void RepaintWithNothingChanged(benchmark::State &state)
{
    WindowP *w = openPourbaix();
    w->BevelButtonExample1->click();
    QApplication::processEvents();
    for (auto _ : state)
        w->repaint();
    w->close();
}
BENCHMARK(RepaintWithNothingChanged)->Unit(benchmark::kMillisecond);

} // namespace
