#include "formula.h"

#include "cut_short.h"
#include "screen_cuts.h"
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
    const double wide = CutShort::measured(g, text);
    if (wide <= width)
        return size;
    // Widths grow with the size: start from the proportional size.
    if (size <= smallest)
        return size;
    int fitting = std::max(smallest, std::min(size - 1, static_cast<int>(size * width / wide)));
    g.setFontSize(fitting);
    while (CutShort::measured(g, text) > width && fitting > smallest)
        g.setFontSize(--fitting);
    return fitting;
}

namespace {

using Cut = QString (*)(Surface &, const QString &, double);

// A saved picture's or page's rooms and sizes are rounded otherwise than
// the screen's, and a page is shaped otherwise: what the screen showed may
// take a size this much smaller than the screen's fitting went down to.
constexpr double outputLeeway = 0.9;

// What the screen showed, at the size that fits it, cut further only
// where even a size within the leeway is too wide, so that nothing runs
// past its room.
QString fittedAsOnScreen(Surface &g, const QString &onScreen, double width, int size, int smallest, Cut cut)
{
    const int least = std::max(1, static_cast<int>(smallest * outputLeeway));
    const int fitting = fittingSize(g, onScreen, width, size, least);
    if (fitting > least || CutShort::measured(g, onScreen) <= width)
        return onScreen;
    return cut(g, onScreen, width);
}

QString fitted(Surface &g, const QString &text, double width, int size, int smallest, Cut cut)
{
    if (const std::optional<QString> onScreen = ScreenCuts::noted(text))
        return fittedAsOnScreen(g, *onScreen, width, size, smallest, cut);
    // Cut first at the smallest size: a long name is then never measured whole.
    g.setFontSize(std::min(size, smallest));
    const QString shown = cut(g, text, width);
    if (shown == text)
        fittingSize(g, text, width, size, smallest);
    ScreenCuts::note(text, shown);
    return shown;
}

} // namespace

QString fittedFormula(Surface &g, const QString &text, double width, int size, int smallest)
{
    return fitted(g, text, width, size, smallest, CutShort::terms);
}

QString fittedLine(Surface &g, const QString &text, double width, int size, int smallest)
{
    return fitted(g, text, width, size, smallest, CutShort::formula);
}

void subscriptWithin(Surface &g, const QString &text, float x, float y, double width, int size, int smallest)
{
    subscript(g, fittedFormula(g, text, width, size, smallest), x, y);
    g.setFontSize(size);
}

} // namespace Module1
