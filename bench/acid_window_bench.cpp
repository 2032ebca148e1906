// The recomputations of the acid, metal-ligand and master-ion windows, each with the
// main window's repaint: one Apply of the hydrogen-ion solve for a
// triprotic acid with activity corrections; one Enter typed into a constant
// field of the log-concentration plot; one Apply of a pMetal titration with
// the ligand acid window open (both windows process); one Apply of the
// free-ligand solve, whose scan runs over pL 0 to 10 in steps of a
// thousandth; one Apply of the master-ion solve for the silver chloride
// example with activity corrections, whose scan runs over pX 0 to 14 in
// steps of a thousandth; one Apply of the delta-fraction solve with the
// ligand acid window, the second-ligand window and the fraction table open
// (target: under 5 ms each); the master-ion window's repaint with a master
// ion named by a formula of a thousand characters (target: under 50 ms); a
// keystroke in the master-ion window's first K field and one in its
// master-ion name, which moves the rows' fields, with and without a
// constant species named.
// Run: QT_QPA_PLATFORM=offscreen build/bench/acid_window_bench
#include "keystrokes.h"
#include "long_formula.h"

#include "app/application.h"
#include "app/menu.h"
#include "app/menu_commands.h"
#include "state/module1.h"
#include "app/window1.h"
#include "windows/acid/window_ka.h"
#include "windows/master/window_k.h"
#include "windows/buffer/window_buffer_kf.h"
#include "windows/metal/window_kf.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

template <typename Window = WindowKa>
Window *openFor(const char *item)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QString::fromLatin1(item)));
    QApplication::processEvents();
    return Window::instance();
}

void pressApply(QPushButton *apply)
{
    apply->click();
    QApplication::processEvents();
}

// Apply of a solve opened from its menu item, its example loaded and its
// activity corrections on.
template <typename Window>
void applyOfACorrectedSolve(benchmark::State &state, const char *item, QPushButton *Window::*example)
{
    Window *w = openFor<Window>(item);
    (w->*example)->click();
    w->Checkboxf->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state)
        pressApply(w->PushButton4);
    benchmark::DoNotOptimize(Module1::cursor_pos);
    w->close();
}

void ApplyOfTheHydrogenIonSolve(benchmark::State &state)
{
    applyOfACorrectedSolve(state, "SolveHydrogen", &WindowKa::BevelButtonExample2);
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

void MetalApplyWithTheLigandAcidWindow(benchmark::State &state)
{
    WindowKf *w = openFor<WindowKf>("TitrateKf");
    w->BevelButtonExample3->click();
    w->PushButton6->click();
    QApplication::processEvents();
    WindowKa *acid = WindowKa::instance();
    acid->BevelButtonExample1->click();
    QApplication::processEvents();
    for (auto _ : state)
        pressApply(w->PushButton4);
    benchmark::DoNotOptimize(Module1::aN[1]);
    acid->close();
    w->close();
}
BENCHMARK(MetalApplyWithTheLigandAcidWindow)->Unit(benchmark::kMillisecond);

void MetalApplyOfTheFreeLigandSolve(benchmark::State &state)
{
    WindowKf *w = openFor<WindowKf>("SolveLigand");
    w->BevelButtonExample1->click();
    for (auto _ : state)
        pressApply(w->PushButton4);
    benchmark::DoNotOptimize(Module1::cursor_pos);
    w->close();
}
BENCHMARK(MetalApplyOfTheFreeLigandSolve)->Unit(benchmark::kMillisecond);

void MasterIonApplyOfTheSilverChlorideSolve(benchmark::State &state)
{
    applyOfACorrectedSolve(state, "SolveMaster", &WindowK::BevelButtonExample);
}
BENCHMARK(MasterIonApplyOfTheSilverChlorideSolve)->Unit(benchmark::kMillisecond);

void MasterIonRepaintWithAThousandCharacterName(benchmark::State &state)
{
    WindowK *w = openFor<WindowK>("LogConc");
    w->BevelButtonExample->click();
    w->EditField5->setText(longFormula(1000));
    QApplication::processEvents();
    for (auto _ : state)
        w->repaint();
    w->close();
}
BENCHMARK(MasterIonRepaintWithAThousandCharacterName)->Unit(benchmark::kMillisecond);

// The silver chloride example, with "CO2(g)" held constant where the
// benchmark's argument is 1, and keystrokes in the field `typedIn` picks.
template <typename Field>
void masterIonKeystrokes(benchmark::State &state, Field typedIn)
{
    WindowK *w = openFor<WindowK>("LogConc");
    w->BevelButtonExample->click();
    if (state.range(0) == 1)
        w->EditField6->setText(QStringLiteral("CO2(g)"));
    QApplication::processEvents();
    typeAndTakeBack(state, w, typedIn(*w));
    w->close();
}

void MasterIonKeystrokeInAKField(benchmark::State &state)
{
    masterIonKeystrokes(state, [](WindowK &w) { return w.EditField3[0]; });
}
BENCHMARK(MasterIonKeystrokeInAKField)->ArgName("constant")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MasterIonKeystrokeInTheMasterName(benchmark::State &state)
{
    masterIonKeystrokes(state, [](WindowK &w) { return w.EditField5; });
}
BENCHMARK(MasterIonKeystrokeInTheMasterName)->ArgName("constant")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The whole chain of the metal window's companions: the ligand acid window,
// the second-ligand window and the metal window process in turn and the
// fraction table is recomputed. Target: under 5 ms.
void MetalApplyWithAcidTableAndBufferOpen(benchmark::State &state)
{
    Module1::dlc[1] = 1;
    WindowKf *metal = openFor<WindowKf>("SolveDelta");
    metal->CheckboxpL->setChecked(true);
    metal->BevelButtonExample1->click();
    metal->PushButton6->click(); // the ligand acid window
    QApplication::processEvents();
    WindowKa::instance()->BevelButtonExample1->click();
    metal->PushButton5->click(); // the buffer
    QApplication::processEvents();
    WindowBufferKf::instance()->BevelButtonExample->click();
    metal->PushButton7->click(); // the fraction table
    QApplication::processEvents();
    for (auto _ : state)
        pressApply(metal->PushButton4);
    benchmark::DoNotOptimize(Module1::F0prime[1]);
    Module1::closewindows();
}
BENCHMARK(MetalApplyWithAcidTableAndBufferOpen)->Unit(benchmark::kMillisecond);

} // namespace
