#include "formula.h"

#include "surface.h"

#include "numerics/text.h"

#include <QStringList>
#include <algorithm>

namespace Module1 {

namespace {

const QString shiftedCharacters = QStringLiteral("+-0123456789");

// Each character at the place it has when the whole word is drawn plainly,
// lowered before the charge and raised from the charge on; neighbours that
// move alike are drawn together.
void drawFormulaWord(Surface &g, const QString &prefix, const QString &word, float x, float y)
{
    const int chargeAt = cpos(word, QStringLiteral("+-"), 1);
    const double quarterLine = 0.25 * g.textHeight();
    auto shiftOf = [&](int j) {
        const int shift = shiftedCharacters.contains(word.at(j - 1)) ? 1 : 0;
        return chargeAt > 0 && j >= chargeAt ? -shift : shift;
    };
    int runStart = 1;
    while (runStart <= word.size()) {
        const int shift = shiftOf(runStart);
        int runEnd = runStart;
        while (runEnd < word.size() && shiftOf(runEnd + 1) == shift)
            ++runEnd;
        const double left = x + g.textWidth(prefix + word.left(runStart - 1));
        g.drawText(word.mid(runStart - 1, runEnd - runStart + 1), left, y + shift * quarterLine);
        runStart = runEnd + 1;
    }
}

} // namespace

void subscript(Surface &g, const QString &text, float x, float y)
{
    if (text.startsWith(QLatin1Char(':'))) {
        g.drawText(text.mid(1), x, y);
        return;
    }
    QString prefix;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const double left = x + g.textWidth(prefix);
        const bool hasSign = word.contains(QLatin1Char('+')) || word.contains(QLatin1Char('-'));
        if (word.contains(QLatin1Char('.')) && !hasSign)
            g.drawText(word, left, y);
        else if (word.contains(QLatin1Char('\\')))
            g.drawText(word.mid(1), left, y);
        else
            drawFormulaWord(g, prefix, word, x, y);
        prefix += word + QLatin1Char(' ');
    }
}

int fittingSize(Surface &g, const QString &text, double width, int size, int smallest)
{
    g.setFontSize(size);
    const double wide = g.textWidth(text);
    if (wide <= width)
        return size;
    // Widths grow with the size: start from the proportional size.
    if (size <= smallest)
        return size;
    int fitting = std::max(smallest, std::min(size - 1, static_cast<int>(size * width / wide)));
    g.setFontSize(fitting);
    while (g.textWidth(text) > width && fitting > smallest)
        g.setFontSize(--fitting);
    return fitting;
}

void subscriptWithin(Surface &g, const QString &text, float x, float y, double width, int size, int smallest)
{
    fittingSize(g, text, width, size, smallest);
    subscript(g, text, x, y);
    g.setFontSize(size);
}

} // namespace Module1
