#include "cut_short.h"

#include "surface.h"

#include <algorithm>

namespace CutShort {

namespace {

// The charge written at the end of a formula text: the signs and digits
// after its last other character ("-3" of "Fe(C2O4)3-3", "-" of "Cl-");
// empty where it ends otherwise. Found from the end, as a name may run to
// thousands of characters.
QString chargeAtEnd(const QString &text)
{
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1).isDigit())
        --start;
    const qsizetype digits = start;
    while (start > 0 && (text.at(start - 1) == QLatin1Char('+') || text.at(start - 1) == QLatin1Char('-')))
        --start;
    return start > 0 && start < digits ? text.mid(start) : QString();
}

} // namespace

QString toWidth(const QString &text, double width, const std::function<double(const QString &)> &widthOf)
{
    if (text.isEmpty())
        return text;
    const QChar ellipsis(0x2026);
    // The width of the first `length` characters, with the ellipsis where
    // the text goes on.
    const auto widthAt = [&](qsizetype length) {
        return widthOf(length < text.size() ? text.left(length) + ellipsis : text);
    };
    // A typed name may run to thousands of characters, so the text is never
    // measured whole unless it is about as wide as the room. Widths grow
    // about evenly with the length: each width measured gives a guess of the
    // length that just shows, measured next. After a few guesses the lengths
    // left between are halved instead, for characters of very unequal width.
    constexpr qsizetype firstStep = 16;
    constexpr int guesses = 4;
    qsizetype fits = 0;
    qsizetype tooLong = text.size() + 1;
    qsizetype next = std::min(firstStep, text.size());
    for (int step = 0;; ++step) {
        const double measured = widthAt(next);
        if (measured <= width) {
            if (next == text.size())
                return text;
            fits = next;
        } else {
            tooLong = next;
        }
        if (tooLong - fits <= 1)
            break;
        const double guess = measured > 0 ? next * width / measured : 2.0 * next;
        next = step < guesses ? qsizetype(std::clamp(guess, double(fits + 1), double(tooLong - 1)))
                              : (fits + tooLong) / 2;
    }
    return text.left(fits) + ellipsis;
}

QString drawn(Surface &g, const QString &text, double width)
{
    return toWidth(text, width, [&g](const QString &shown) { return g.textWidth(shown); });
}

QString formula(Surface &g, const QString &text, double width)
{
    const QString charge = chargeAtEnd(text);
    if (charge.isEmpty())
        return drawn(g, text, width);
    const QString head = text.chopped(charge.size());
    const QString shown = drawn(g, head, width - g.textWidth(charge));
    if (shown == head)
        return text;
    // Kept only where the cut leaves some of the charged formula before the
    // ellipsis: after another formula the charge would read as its own.
    const qsizetype cutAt = shown.size() - 1;
    const bool inChargedFormula = cutAt > 0 && text.at(cutAt - 1) != QLatin1Char(' ') &&
                                  text.indexOf(QLatin1Char(' '), cutAt) < 0;
    return inChargedFormula ? shown + charge : drawn(g, text, width);
}

} // namespace CutShort
