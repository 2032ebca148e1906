/*
 * Draws the words and the arrow of a half-reaction row on a surface, at positions taken from the
 * caller's columns or worked out by the arrow functions.
 */
#include "half_reaction.h"

#include "render/formula.h"
#include "render/surface.h"

#include <QString>

namespace HalfReaction {

void drawWords(Surface &g, const WordColumns &columns, double y)
{
    const auto at = static_cast<float>(y);
    Module1::subscript(g, QStringLiteral("e-"), static_cast<float>(columns.electrons), at);
    Module1::subscript(g, QStringLiteral("H+"), static_cast<float>(columns.protons), at);
    Module1::subscript(g, QStringLiteral("H2O"), static_cast<float>(columns.water), at);
}

QString beforeArrow()
{
    return QStringLiteral("H+ ");
}

int arrowLeft(Surface &g, const WordColumns &columns)
{
    // The cast drops the fraction: protons at 40 and a width of 22.7 give 62.
    return static_cast<int>(columns.protons + g.textWidth(beforeArrow()));
}

double arrowLeftEndingAt(double next)
{
    return next - arrowWidth;
}

void drawEquilibriumArrow(Surface &g, int left, int y)
{
    // With y = 100 the shafts lie at 99 and 101, and the barbs reach 95 and 105.
    g.drawLine(left, y - 1, left + arrowWidth, y - 1);
    g.drawLine(left + 8, y - 5, left + arrowWidth, y - 1);
    g.drawLine(left, y + 1, left + arrowWidth, y + 1);
    g.drawLine(left, y + 1, left + 4, y + 5);
}

} // namespace HalfReaction
