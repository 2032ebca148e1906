// The acid window's recomputations, each with the main window's repaint:
// one Apply of the hydrogen-ion solve for a triprotic acid with activity
// corrections, and one Enter typed into a constant field of the
// log-concentration plot. Run: QT_QPA_PLATFORM=offscreen build/bench/acid_window_bench
#include "app/application.h"
#include "app/menu.h"
#include "state/module1.h"
#include "app/window1.h"
#include "windows/acid/window_ka.h"
#include "windows/all_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

WindowKa *openFor(const char *item)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QString::fromLatin1(item)));
    QApplication::processEvents();
    return WindowKa::instance();
}

void ApplyOfTheHydrogenIonSolve(benchmark::State &state)
{
    WindowKa *w = openFor("SolveHydrogen");
    w->BevelButtonExample2->click();
    w->Checkboxf->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        w->PushButton4->click();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(Module1::cursor_pos);
    w->close();
}
BENCHMARK(ApplyOfTheHydrogenIonSolve)->Unit(benchmark::kMillisecond);

void EnterInAConstantField(benchmark::State &state)
{
    WindowKa *w = openFor("LogConcKa");
    w->BevelButtonExample2->click();
    w->Checkboxf->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w->EditField2[1], &enter);
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(Module1::Ka[2][1]);
    w->close();
}
BENCHMARK(EnterInAConstantField)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    Windows::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
