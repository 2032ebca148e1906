#include "formula.h"

#include "cut_short.h"
#include "surface.h"

#include "numerics/text.h"

#include <QStringList>
#include <algorithm>

namespace Module1 {

namespace {

const QString shiftedCharacters = QStringLiteral("+-0123456789");

// Each character at the place it has when the whole word is drawn plainly,
// lowered before the charge and raised from the charge on; neighbours that
// move alike are drawn together. Each run is measured once, as it is drawn,
// so a long name costs in proportion to its length. Returns where the word
// ends.
double drawFormulaWord(Surface &g, const QString &word, double x, float y)
{
    const int chargeAt = cpos(word, QStringLiteral("+-"), 1);
    const double quarterLine = 0.25 * g.textHeight();
    auto shiftOf = [&](int j) {
        const int shift = shiftedCharacters.contains(word.at(j - 1)) ? 1 : 0;
        return chargeAt > 0 && j >= chargeAt ? -shift : shift;
    };
    double left = x;
    int runStart = 1;
    while (runStart <= word.size()) {
        const int shift = shiftOf(runStart);
        int runEnd = runStart;
        while (runEnd < word.size() && shiftOf(runEnd + 1) == shift)
            ++runEnd;
        const QString run = word.mid(runStart - 1, runEnd - runStart + 1);
        g.drawText(run, left, y + shift * quarterLine);
        left += g.textWidth(run);
        runStart = runEnd + 1;
    }
    return left;
}

} // namespace

void subscript(Surface &g, const QString &text, float x, float y)
{
    if (text.startsWith(QLatin1Char(':'))) {
        g.drawText(text.mid(1), x, y);
        return;
    }
    const double blank = g.textWidth(QStringLiteral(" "));
    double left = x;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const bool hasSign = word.contains(QLatin1Char('+')) || word.contains(QLatin1Char('-'));
        if (word.contains(QLatin1Char('.')) && !hasSign) {
            g.drawText(word, left, y);
            left += g.textWidth(word);
        } else if (word.contains(QLatin1Char('\\'))) {
            g.drawText(word.mid(1), left, y);
            left += g.textWidth(word);
        } else {
            left = drawFormulaWord(g, word, left, y);
        }
        left += blank;
    }
}

int fittingSize(Surface &g, const QString &text, double width, int size, int smallest)
{
    // No character read at the smallest size or above is narrower than a
    // pixel, so a text of more characters than its room has pixels cannot
    // fit and is not measured whole.
    if (text.size() > width) {
        const int floor = std::min(size, smallest);
        g.setFontSize(floor);
        return floor;
    }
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

QString fittedFormula(Surface &g, const QString &text, double width, int size, int smallest)
{
    // Cut first at the smallest size: a long name is then never measured whole.
    g.setFontSize(std::min(size, smallest));
    const QString shown = CutShort::formula(g, text, width);
    if (shown != text)
        return shown;
    fittingSize(g, text, width, size, smallest);
    return text;
}

void subscriptWithin(Surface &g, const QString &text, float x, float y, double width, int size, int smallest)
{
    subscript(g, fittedFormula(g, text, width, size, smallest), x, y);
    g.setFontSize(size);
}

} // namespace Module1
