// Cyclic voltammetry: one simulation plus drawing of each vanadium example
// in each view at resolution 1 and 4 in a 1024 x 768 window, the simulation
// alone, and the profile view repainted while the slider moves.
// Run: QT_QPA_PLATFORM=offscreen build/bench/cyclic_voltammetry_bench
#include "app/window1.h"
#include "numerics/cyclic_voltammetry.h"
#include "render/geometry.h"
#include "render/surface.h"
#include "services/defaults.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/cyclic_examples.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <benchmark/benchmark.h>

namespace {

void example(int k, int resolution, int view)
{
    using namespace Module1;
    resetToInitial();
    setFirstDefaults();
    mainWindow()->resizeContent(1024, 768);
    mainWindow()->show();
    QApplication::processEvents();
    screen();
    setRemainingDefaults();
    itype = PlotTypes::CyclicVoltammetry;
    no = no2 = 1;
    ires = resolution;
    icyclic = std::min(view, 2);
    icxbutton = view == 3 ? 3 : CyclicExamples::examples[k].speciesIupac;
    CyclicExamples::store(CyclicExamples::examples[k], 1);
}

void paintInto(QPainter &painter)
{
    PainterSurface g(painter);
    mainWindow()->Event_Paint(g);
}

// View: 0 current-potential, 1 potential-time, 2 one species' profiles, 3 all three.
void Example(benchmark::State &state)
{
    example(int(state.range(0)) - 1, int(state.range(1)), int(state.range(2)));
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (auto _ : state)
        paintInto(painter);
}
BENCHMARK(Example)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 4}, {0, 1, 2, 3}})
    ->ArgNames({"example", "resolution", "view"})
    ->Unit(benchmark::kMillisecond);

void Simulation(benchmark::State &state)
{
    example(0, int(state.range(0)), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CyclicVoltammetry::simulate(1, Module1::ires));
}
BENCHMARK(Simulation)->Arg(1)->Arg(4)->ArgName("resolution")->Unit(benchmark::kMillisecond);

// Each step moves the slider one profile on and repaints.
void SliderMoves(benchmark::State &state)
{
    example(0, int(state.range(0)), 2);
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    paintInto(painter);
    QSlider *slider = mainWindow()->Slider1();
    int value = 0;
    for (auto _ : state) {
        value = (value + 10) % (slider->maximum() + 1);
        slider->setValue(value);
        paintInto(painter);
    }
}
BENCHMARK(SliderMoves)->Arg(1)->Arg(4)->ArgName("resolution")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
