// The E vs pH map: each cell of a grid over pX and potential painted in the
// colour of the species with the highest activity relative to the element.
#include "redox.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "surface.h"

#include "state/module1.h"
#include "numerics/redox.h"
#include "numerics/text.h"

#include <algorithm>
#include <cmath>

namespace Render::Redox {

using namespace Module1;

namespace {

constexpr double pXRange = 14;
constexpr int lastSpecies = 7;

// Species i's log activity relative to the element at potential E and pX.
double logActivity(int i, double E, double pX)
{
    return EH[1][i][1] * (EH[0][i][1] - E) / nernstSlope - EH[2][i][1] * pX;
}

// The species that shows in a cell: the highest log activity, ties going to
// the later species, the element (0) where every other species is below it.
// A row without a half reaction the diagram takes has no species there.
int winnerAt(double E, double pX, int species)
{
    int winner = 0;
    double best = 0;
    for (int i = 1; i <= species; ++i) {
        if (!diagramRowTaken(i, 1))
            continue;
        const double value = logActivity(i, E, pX);
        if (value >= best) {
            winner = i;
            best = value;
        }
    }
    return winner;
}

// Each column is painted bottom up; neighbouring cells of one species are
// filled as one rectangle. Cells overlap by a pixel so that no gaps show.
void paintCells(Surface &g)
{
    const int cells = 40 * (ires + 1);
    const int columnsPerUnit = static_cast<int>(cells / pXRange);
    const int rowsPerVolt = static_cast<int>(cells / (double(maxy) - miny));
    if (columnsPerUnit <= 0 || rowsPerVolt <= 0)
        return;
    const int columns = static_cast<int>(pXRange * columnsPerUnit);
    const double width = double(canvaswidth - ibord * bord) / columns + 1;
    const double height = double(canvasheight - 3 * bord) / ((double(maxy) - miny) * rowsPerVolt) + 1;
    const int species = std::clamp(nK[1], 0, lastSpecies);
    auto topOf = [&](double r) { return yh(1 - (r / rowsPerVolt - miny) / (double(maxy) - miny)); };
    auto fillRun = [&](double left, int winner, double firstRow, double lastRow) {
        g.setColor(paletteColor(winner));
        g.fillRect(left, topOf(lastRow), width, topOf(firstRow) - topOf(lastRow) + height);
    };
    for (int c = 0; c <= columns - 1; ++c) {
        const double pX = (c + 0.5) / columnsPerUnit;
        const double left = xw(double(c) / columns);
        int runWinner = -1;
        double runStart = 0, previousRow = 0;
        for (double r = miny * rowsPerVolt + 1; r <= maxy * rowsPerVolt; r += 1) {
            const int winner = winnerAt((r - 0.5) / rowsPerVolt, pX, species);
            if (winner != runWinner) {
                if (runWinner >= 0)
                    fillRun(left, runWinner, runStart, previousRow);
                runWinner = winner;
                runStart = r;
            }
            previousRow = r;
        }
        if (runWinner >= 0)
            fillRun(left, runWinner, runStart, previousRow);
    }
}

// Where water is stable: between E = 1.229 - 0.05916 pH and E = -0.05916 pH.
void drawWaterLines(Surface &g)
{
    g.setColor(ink());
    g.setPenSize(linethickness * pf);
    auto Y = [](double E) { return yh((E - maxy) / (double(miny) - maxy)); };
    line(g, xw(0), Y(0), xw(1), Y(-nernstSlope * pXRange));
    line(g, xw(0), Y(1.229), xw(1), Y(1.229 - nernstSlope * pXRange));
}

// "p" and the master ion's formula cut before its charge: pH for H+, pX for none.
QString pXTitle()
{
    QString master = speciesname[8][1];
    const int sign = cpos(master, QStringLiteral("+-"), 1);
    if (sign >= 2)
        master = master.left(sign - 1);
    if (master.isEmpty())
        master = QStringLiteral("X");
    return QStringLiteral("p") + master;
}

} // namespace

void drawPourbaix(Surface &g)
{
    ibord = 5;
    settleDiagramRange();
    minx = 0;
    maxx = static_cast<float>(pXRange);
    paintCells(g);
    if (speciesname[8][1] == QLatin1String("H+"))
        drawWaterLines(g);
    axes(g, pXTitle(), QStringLiteral("Volts"), 0, maxx, miny, maxy, QString());
}

} // namespace Render::Redox
