// Paints with a typed name of the example's length (0), of a thousand and
// of 32,767 characters (the most a field holds): the Log[CONC] vs pX plot
// with its master ion so named, the same plot with its title so long (the
// example's title at 0), the species table repainted with that
// master ion, and the E vs pH window repainted with an element so named
// (and its drawn texts alone, without its fields). The long names are
// formulas ("Cl2" repeated, then a charge), where every digit starts a run
// of the formula drawing. Target: each within twice the time of the same
// paint with the example's names.
// Run: QT_QPA_PLATFORM=offscreen build/bench/long_names_bench
#include "long_formula.h"

#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "render/surface.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/master/window_k.h"
#include "windows/pourbaix/window_p.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void lengths(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("name")->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
}

// The master-ion window opened from `item` with its example, its master ion
// named by a formula of `length` characters (the example's where 0), applied.
WindowK *masterIonNamed(const char *item, qsizetype length)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QString::fromLatin1(item)));
    QApplication::processEvents();
    WindowK *w = WindowK::instance();
    w->BevelButtonExample->click();
    if (length > 0)
        w->EditField5->setText(longFormula(length));
    w->PushButton4->click();
    QApplication::processEvents();
    return w;
}

// The main window's plot painted on a picture of its size, once an iteration.
void paintPlot(benchmark::State &state)
{
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (auto _ : state) {
        PainterSurface g(painter);
        mainWindow()->Event_Paint(g);
    }
}

void PlotPaintWithALongMasterIonName(benchmark::State &state)
{
    WindowK *w = masterIonNamed("LogConc", state.range(0));
    paintPlot(state);
    w->close();
}
BENCHMARK(PlotPaintWithALongMasterIonName)->Apply(lengths);

void PlotPaintWithALongTitle(benchmark::State &state)
{
    WindowK *w = masterIonNamed("LogConc", 0);
    if (state.range(0) > 0)
        Module1::mytitle[PlotTypes::TitleSlot::Master] = longFormula(state.range(0));
    paintPlot(state);
    w->close();
}
BENCHMARK(PlotPaintWithALongTitle)->Apply(lengths);

void SpeciesTableRepaintWithALongMasterIonName(benchmark::State &state)
{
    WindowK *w = masterIonNamed("SolveSpecies", state.range(0));
    w->PushButton6->click();
    QApplication::processEvents();
    QWidget *table = Tools::existing(Tool::Fraction);
    for (auto _ : state)
        table->repaint();
    table->close();
    w->close();
}
BENCHMARK(SpeciesTableRepaintWithALongMasterIonName)->Apply(lengths);

// The E vs pH window with its first example and the element named by a
// formula of `length` characters (the example's where 0).
WindowP *pourbaixNamed(qsizetype length)
{
    Window1 *main = startUp(QSize(1024, 768));
    main->runCommand(menuItem(QStringLiteral("Pourbaix")));
    QApplication::processEvents();
    WindowP *w = WindowP::instance();
    w->BevelButtonExample1->click();
    if (length > 0)
        w->EditField1[0]->setText(longFormula(length));
    QApplication::processEvents();
    return w;
}

void PourbaixRepaintWithALongElement(benchmark::State &state)
{
    WindowP *w = pourbaixNamed(state.range(0));
    for (auto _ : state)
        w->repaint();
    w->close();
}
BENCHMARK(PourbaixRepaintWithALongElement)->Apply(lengths);

// The window's own texts alone: its repaint also paints the element's
// field, where the toolkit lays out the whole text each time.
void PourbaixRowTextsWithALongElement(benchmark::State &state)
{
    WindowP *w = pourbaixNamed(state.range(0));
    QImage canvas(w->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (auto _ : state) {
        PainterSurface g(painter);
        w->paintOn(g);
    }
    w->close();
}
BENCHMARK(PourbaixRowTextsWithALongElement)->Apply(lengths);

} // namespace
