#include "labels.h"

#include "formula.h"
#include "surface.h"

namespace Module1 {

namespace {

constexpr double leftMargin = 15;
constexpr int rowPitch = 35;

// "Log K", the lowered second letter, then the rest with the row number,
// which the formula drawing lowers as a subscript.
void drawRow(Surface &g, const QString &prefix, const QString &name, int row, int number, int h)
{
    const int y = h + rowPitch * row;
    const QString first = prefix + name.left(1);
    subscript(g, first, leftMargin, y);
    subscript(g, name.mid(1, 1), leftMargin + g.textWidth(first), y + 3);
    QString rest = name.mid(2);
    if (number > 0)
        rest += QString::number(number);
    subscript(g, rest, leftMargin + g.textWidth(prefix + name.left(2)), y);
}

QString prefixOf(int logFlag)
{
    return logFlag == 1 ? QStringLiteral("Log ") : QString();
}

void drawGroup(Surface &g, const QString &prefix, const QString &name, int count, int firstRow, int h)
{
    if (count == 1) {
        g.setBold(true);
        if (!name.isEmpty())
            drawRow(g, prefix, name, firstRow, 0, h);
        g.setBold(false);
        return;
    }
    for (int i = 1; i <= count; ++i)
        drawRow(g, prefix, name, firstRow + i - 1, i, h);
}

} // namespace

void label(Surface &g, const QString &name1, int count1, const QString &name2, int count2,
           int logFlag)
{
    const QString prefix = prefixOf(logFlag);
    const int h = static_cast<int>(g.textHeight());
    drawGroup(g, prefix, name1, count1, 1, h);
    drawGroup(g, prefix, name2, count2, count1 + 1, h);
}

int labelSize(Surface &g, const QString &name1, int count1, const QString &name2, int count2, int logFlag,
              double right, int size, int smallest)
{
    int fitting = size;
    // A group's widest row is its last: a bold one without a number, or
    // the one with the highest number.
    const auto fitGroup = [&](const QString &name, int count) {
        if (name.isEmpty() || count <= 0)
            return;
        g.setBold(count == 1);
        const QString widest = prefixOf(logFlag) + name + (count == 1 ? QString() : QString::number(count));
        fitting = fittingSize(g, widest, right - leftMargin, fitting, smallest);
        g.setBold(false);
    };
    fitGroup(name1, count1);
    fitGroup(name2, count2);
    g.setFontSize(size);
    return fitting;
}

} // namespace Module1
