// One paint of each plot type with two series in a 1600 x 1000 window, at
// resolution 1 and 4; the PNG at saving factor 4; the PDF; the picture of
// the PNG written by the toolkit's writer and by the program's own.
// Run: QT_QPA_PLATFORM=offscreen build/bench/plots_bench
#include "app/application.h"
#include "services/dialogs.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "app/window1.h"
#include "render/geometry.h"
#include "render/output.h"
#include "render/plots.h"
#include "render/png_file.h"
#include "render/surface.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <benchmark/benchmark.h>

namespace {

// Phosphoric and acetic acid, 0.1 mol/L, titrated with 0.1 mol/L base.
void acids()
{
    using namespace Module1;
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

// Two-step complexes (Kf 1e4, 1e3), 0.01 mol/L metal and ligand, 25 mL.
void complexes()
{
    using namespace Module1;
    for (int k = 1; k <= 2; ++k) {
        nK[k] = 2;
        Kf[1][k] = 1e4;
        Kf[2][k] = 1e3 * k;
        CM[k] = 0.01f;
        CL[k] = 0.01f;
        mL[k] = 25;
    }
}

// Silver with chloride over AgCl(s): Ag+, AgCl and AgCl2-; its titration.
void silver()
{
    using namespace Module1;
    const double Ksp = 1.8e-10;
    const double K[] = {Ksp, Ksp * std::pow(10.0, 3.31), Ksp * std::pow(10.0, 5.25)};
    const float exponents[] = {-1, 0, 1};
    for (int k = 1; k <= 2; ++k) {
        masterion[k] = "Cl-";
        nK[k] = 2;
        for (int j = 0; j <= 2; ++j) {
            Ks[0][j][k] = 1;
            Ks[1][j][k] = static_cast<float>(K[j]);
            Ks[2][j][k] = exponents[j];
        }
        C[k] = 0.1f;
        B[k] = 0.1f;
        mL[k] = 25;
    }
    ititrant = 1;
    ianalyte = 1;
}

// Iron (Fe(s), Fe2+, Fe3+) for the plots against potential, the Frost
// diagram and the E vs pH map; tin(II) titrated with iron(III).
void redox()
{
    using namespace Module1;
    for (int k = 1; k <= 2; ++k) {
        nK[k] = 2;
        EE[0][1][k] = -0.44f;
        EE[1][1][k] = 2;
        EE[0][2][k] = 0.77f;
        EE[1][2][k] = 1;
        pH[k] = static_cast<float>(k - 1);
        nK2[k] = 1;
        ER[0][1][k] = 0.139f;
        ER[1][1][k] = 2;
        ER[0][4][k] = 0.732f;
        ER[1][4][k] = 1;
    }
    const float potentials[] = {-0.44f, -0.0363f, -0.049f, 0.0547f, 1.08f};
    const float electrons[] = {-2, -3, -2, -3, -6};
    const float protons[] = {0, 0, -2, -3, -8};
    nK[1] = 5;
    for (int i = 1; i <= 5; ++i) {
        EH[0][i][1] = potentials[i - 1];
        EH[1][i][1] = electrons[i - 1];
        EH[2][i][1] = protons[i - 1];
    }
    maxy = 2;
    miny = -2;
}

// Two series of the type's family; one Pourbaix diagram.
void twoSeries(int type)
{
    using namespace Module1;
    using PlotTypes::Family;
    startUp(QSize(1600, 1000));
    itype = type;
    no = type == PlotTypes::Pourbaix ? 1 : 2;
    switch (PlotTypes::family(type)) {
    case Family::AcidBase: acids(); break;
    case Family::MetalLigand: complexes(); break;
    case Family::MasterIon:
    case Family::Precipitation: silver(); break;
    default: redox(); break;
    }
}

// Every type with a plot to draw, but the voltammograms (see
// cyclic_voltammetry_bench), at resolution 1 and 4; the type's code names it.
void everyPlot(benchmark::internal::Benchmark *bench)
{
    for (int type = PlotTypes::NoType; type < PlotTypes::DefinitionLogC; ++type) {
        if (PlotTypes::chart(type) == PlotTypes::Chart::None || type == PlotTypes::CyclicVoltammetry)
            continue;
        for (int resolution : {1, 4})
            bench->Args({type, resolution});
    }
}

void Paint(benchmark::State &state)
{
    twoSeries(static_cast<int>(state.range(0)));
    Module1::ires = static_cast<int>(state.range(1));
    QImage canvas(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (auto _ : state) {
        PainterSurface g(painter);
        mainWindow()->Event_Paint(g);
    }
}
BENCHMARK(Paint)->Apply(everyPlot)->ArgNames({"type", "resolution"})->Unit(benchmark::kMillisecond);

// The same plots computed and laid out without being rasterised.
void Layout(benchmark::State &state)
{
    twoSeries(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordingSurface g;
        mainWindow()->Event_Paint(g);
    }
}
BENCHMARK(Layout)
    ->DenseRange(PlotTypes::AcidDistribution, PlotTypes::RedoxStackedTitration)
    ->ArgName("type")
    ->Unit(benchmark::kMillisecond);

void Save(benchmark::State &state, void (*routine)(), const char *file)
{
    twoSeries(PlotTypes::AcidTitration);
    const QString path = QDir::temp().filePath(QString::fromLatin1(file));
    Dialogs::Answers answers;
    answers.saveFile = [path](const QString &, const QString &) { return path; };
    Dialogs::ScopedAnswers scoped(answers);
    for (auto _ : state)
        routine();
}
BENCHMARK_CAPTURE(Save, png_at_factor_4, Module1::saveplotpng, "tavix_bench.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, pdf, Module1::saveplotpdf, "tavix_bench.pdf")->Unit(benchmark::kMillisecond);

// The titration plot drawn at saving factor 4 (6400 x 4000), as saved.
QImage pictureAtFactor4()
{
    twoSeries(PlotTypes::AcidTitration);
    Module1::pf = 4;
    Module1::canvaswidth = 6400;
    Module1::canvasheight = 4000;
    Module1::deriveBorderAndFont();
    QImage picture = Render::blankPicture(Module1::canvaswidth, Module1::canvasheight);
    {
        QPainter painter(&picture);
        PainterSurface g(painter);
        Render::drawByType(g, Module1::itype);
    }
    Module1::pf = 1;
    Module1::screen();
    return picture;
}

void DrawAtFactor4(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureAtFactor4());
}
BENCHMARK(DrawAtFactor4)->Unit(benchmark::kMillisecond);

void WritePngWithToolkit(benchmark::State &state)
{
    const QImage picture = pictureAtFactor4();
    const QString path = QDir::temp().filePath(QStringLiteral("tavix_bench_toolkit.png"));
    for (auto _ : state)
        picture.save(path, "PNG");
}
BENCHMARK(WritePngWithToolkit)->Unit(benchmark::kMillisecond);

void WritePngInStrips(benchmark::State &state)
{
    const QImage picture = pictureAtFactor4();
    const QString path = QDir::temp().filePath(QStringLiteral("tavix_bench_strips.png"));
    for (auto _ : state)
        Render::writePng(picture, path);
}
BENCHMARK(WritePngInStrips)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
