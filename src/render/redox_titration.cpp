// Redox titrations: the solution potential against the titrant added,
// worked out backwards from the potential through the electron balance of
// the reductant's and the oxidant's chains.
#include "redox.h"

#include "axes.h"
#include "curves.h"
#include "geometry.h"
#include "indicator.h"
#include "stacked_series.h"
#include "surface.h"

#include "state/module1.h"
#include "state/plot_types.h"
#include "numerics/redox.h"
#include "numerics/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Render::Redox {

using namespace Module1;

namespace {

constexpr int lastCouples = 3;

using Fractions = std::array<double, 8>;

double n(int row, int k) { return ER[1][row][k]; }

int reductantCouples(int k) { return std::clamp(nK[k], 0, lastCouples); }
int oxidantCouples(int k) { return std::clamp(nK2[k], 0, lastCouples); }

// The stacked titration: copies of series 1, each at its own pH.
void setStackedPH()
{
    for (int k = 1; k <= stackedCopies; ++k)
        pH[k] = stackedPH(k);
}

// Electrons of a chain in units of its first couple's electrons.
double reductantSum(int k)
{
    double sum = 0;
    for (int i = 1; i <= reductantCouples(k); ++i)
        sum += n(i, k) / n(1, k);
    return sum;
}

// The oxidant's rows run upward from row 4, so its first couple to be
// reduced, whose electrons count one equivalent of it, is its last row
// (row 4 for an oxidant without couples, as for one with a single couple).
int oxidantFirstRow(int k) { return 3 + std::max(1, oxidantCouples(k)); }

double oxidantSum(int k)
{
    double sum = 0;
    for (int i = 1; i <= oxidantCouples(k); ++i)
        sum += n(3 + i, k) / n(oxidantFirstRow(k), k);
    return sum;
}

// 1 on the fraction-titrated axis; on the millilitre axis the titrant volume
// at the first equivalence point (0 without both concentrations).
double equivalenceFactor(int k)
{
    if (imL != 1)
        return 1;
    if (!(B[k] > 0) || !(C[k] > 0))
        return 0;
    const double oxidant = n(oxidantFirstRow(k), k);
    if (ior[k] == 1)
        return static_cast<float>(oxidant * mL[k] * B[k]) / C[k] / n(1, k);
    return static_cast<float>(n(1, k) * mL[k] * C[k]) / B[k] / oxidant;
}

void setRanges(std::array<double, 21> &factor)
{
    maxy = maxx = minx = miny = 0;
    for (int k = 1; k <= no; ++k) {
        factor[k] = equivalenceFactor(k);
        const double sum = ior[k] == 1 ? oxidantSum(k) : reductantSum(k);
        const double reach = (sum + 1) * factor[k];
        if (std::isfinite(reach))
            maxx = std::max(maxx, static_cast<float>(reach));
        auto widen = [&](int row) {
            const double formal = static_cast<float>(ER[0][row][k] - ref[k]) -
                                  (0.06 * ER[2][row][k] / n(row, k)) * pH[k];
            if (!std::isfinite(formal))
                return;
            maxy = std::max(maxy, static_cast<float>(std::ceil(formal * 10 + 1) / 10));
            miny = std::min(miny, static_cast<float>(std::floor(formal * 10 - 1) / 10));
        };
        for (int i = 1; i <= reductantCouples(k); ++i)
            widen(i);
        for (int i = 1; i <= oxidantCouples(k); ++i)
            widen(3 + i);
    }
    maxy = static_cast<float>(std::min(std::ceil(maxy * 2) * 0.5, farthestPotential));
    miny = static_cast<float>(std::max(std::floor(miny * 2) * 0.5, -farthestPotential));
    if (maxy == miny) {
        maxy = 1.5f;
        miny = -1.5f;
    }
}

// Electrons taken up by the oxidant, in equivalents of its first couple:
// each species has taken those of every couple above it, species j (from
// the lowest, p(4 + j)) those of rows 4 + j up to the last.
double oxidantTaken(int k)
{
    const float unit = ER[1][oxidantFirstRow(k)][k];
    float above = 0;
    double taken = 0;
    for (int j = oxidantCouples(k) - 1; j >= 0; --j) {
        above += ER[1][4 + j][k];
        taken += p[4 + j] * (above / unit);
    }
    return taken;
}

// Electrons given up by the reductant over those taken up by the oxidant.
double fractionTitrated(int k)
{
    const float n1 = ER[1][1][k], n2 = ER[1][2][k], n3 = ER[1][3][k];
    const double given = p[1] + p[2] * static_cast<float>(n1 + n2) / n1 +
                         p[3] * static_cast<float>(n1 + n2 + n3) / n1;
    return given / oxidantTaken(k);
}

bool inside(double x)
{
    return x > 0 && x < maxx;
}

// Potential where the straight line through two points reaches x = edge.
double potentialAt(double edge, double x1, double E1, double x2, double E2)
{
    return (edge - x1) * (E2 - E1) / (x2 - x1) + E1;
}

double plotY(double potential, int k)
{
    return yh(1 - ((potential - miny) - ref[k]) / (double(maxy) - miny));
}

void drawStackedKey(Surface &g, int k)
{
    const QString text = QStringLiteral("pH = ") + format(pH[k], QStringLiteral("#.00")) + QStringLiteral("  ");
    const double h = g.textHeight();
    const double y = ior[1] != 0 ? yh(0) + h * (k + 0.4) : yh(1) - h * ((no - k) + 0.6);
    g.drawText(text, xw(1) - g.textWidth(text), y);
}

void drawSpeciesSegments(Surface &g, int k, const Fractions &before, double xp, double xq)
{
    for (int i = 0; i <= reductantCouples(k); ++i) {
        g.setColor(paletteColor(i));
        line(g, xw(xp / maxx), yh(1 - before[i]), xw(xq / maxx), yh(1 - p[i]));
    }
    for (int i = 0; i <= oxidantCouples(k); ++i) {
        g.setColor(paletteColor(reductantCouples(k) + 1 + i));
        line(g, xw(xp / maxx), yh(1 - before[4 + i]), xw(xq / maxx), yh(1 - p[4 + i]));
    }
    g.setColor(ink());
}

void drawSeriesCurve(Surface &g, int k, double factor, int a)
{
    std::fill(p.begin() + 1, p.end(), 0.0);
    g.setColor(no == 1 ? ink() : paletteColor(k - 1));
    rhoR(miny, k);
    double previousX = (p[1] + 2 * p[2] + 3 * p[3]) / p[4];
    double previousE = miny;
    Fractions before{};
    std::copy_n(p.begin(), 8, before.begin());
    if (PlotTypes::isStacked(itype))
        drawStackedKey(g, k);
    // The curve runs across the axis in steps of 1/a volt, counted in 64
    // bits; a reference past the axis's reach puts none of it there.
    if (!(std::abs(ref[k]) <= farthestPotential))
        return;
    const auto first = static_cast<std::int64_t>(static_cast<float>(ref[k] + miny) * a);
    const auto last = static_cast<std::int64_t>(std::floor((ref[k] + maxy) * a));
    for (std::int64_t l = first; l <= last; ++l) {
        double E = double(l) / a;
        rhoR(static_cast<float>(E), k);
        const double phi = fractionTitrated(k);
        double x = ior[k] != 0 ? factor / phi : phi * factor;
        if (inside(previousX) || inside(x)) {
            if (previousX < 0 || previousX > maxx) {
                const double edge = previousX < 0 ? 0 : maxx;
                previousE = potentialAt(edge, previousX, previousE, x, E);
                previousX = edge;
                rhoR(static_cast<float>(previousE), k);
                std::copy_n(p.begin(), 8, before.begin());
                rhoR(static_cast<float>(E), k);
            }
            if (x < 0 || x > maxx) {
                const double edge = x < 0 ? 0 : maxx;
                E = potentialAt(edge, previousX, previousE, x, E);
                x = edge;
                rhoR(static_cast<float>(E), k);
            }
            if (static_cast<float>(previousE - miny) - ref[k] > 0) {
                line(g, xw(previousX / maxx), plotY(previousE, k), xw(x / maxx), plotY(E, k));
                if (itype == PlotTypes::RedoxTitrationDistribution)
                    drawSpeciesSegments(g, k, before, previousX, x);
            }
        }
        previousX = x;
        previousE = double(l) / a;
        std::copy_n(p.begin(), 8, before.begin());
    }
}

} // namespace

float stackedPH(int k)
{
    return static_cast<float>(k - 1);
}

void drawTitration(Surface &g)
{
    if (itype == PlotTypes::RedoxTitrationDistribution)
        ibord = 5;
    const StackedCopies stacked(stackedCopies, setStackedPH, pH, ref, C, B, mL, ior, nK, nK2, iMs, ER);
    std::array<double, 21> factor{};
    setRanges(factor);
    const int a = 200 + 100 * ires;
    if (ind >= 1)
        indicator(g);
    g.setFontSize(textfontsize - 3 * pf);
    for (int k = 1; k <= no; ++k)
        drawSeriesCurve(g, k, factor[k], a);
    g.setFontSize(textfontsize);
    const QString xtitle = imL == 1 ? QStringLiteral("mL") : symbol_phi;
    axes(g, xtitle, QStringLiteral("Volts"), 0, maxx, miny, maxy, QStringLiteral("Fraction"));
}

} // namespace Render::Redox
