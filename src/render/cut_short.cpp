#include "cut_short.h"

#include "surface.h"

#include <QRegularExpression>
#include <algorithm>

namespace CutShort {

namespace {

// The charge at the end of a formula text: its last formula from the first
// sign on, where that is signs and digits only ("-3" of "Fe(C2O4)3-3", "-"
// of "Cl-"); empty where there is none.
QString chargeAtEnd(const QString &text)
{
    static const QRegularExpression charge(QStringLiteral("^[^ +-]*([+-][+-]*[0-9]*)$"));
    const QString lastFormula = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
    const QRegularExpressionMatch match = charge.match(lastFormula);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString toWidth(const QString &text, double width, const std::function<double(const QString &)> &widthOf)
{
    if (text.isEmpty())
        return text;
    const QChar ellipsis(0x2026);
    // Whether the first `length` characters show, with the ellipsis where
    // the text goes on.
    const auto shows = [&](qsizetype length) {
        return widthOf(length < text.size() ? text.left(length) + ellipsis : text) <= width;
    };
    // A typed name may run to thousands of characters, so the text is never
    // measured whole unless it is short: the starts measured double in
    // length, from one that holds most names, until one is too long, and the
    // step between is then halved.
    constexpr qsizetype firstStep = 16;
    qsizetype fits = 0;
    qsizetype tooLong = std::min(firstStep, text.size());
    while (shows(tooLong)) {
        if (tooLong == text.size())
            return text;
        fits = tooLong;
        tooLong = std::min(2 * tooLong, text.size());
    }
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (shows(middle))
            fits = middle;
        else
            tooLong = middle;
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
    const qsizetype lastFormula = text.lastIndexOf(QLatin1Char(' ')) + 1;
    return shown.size() - 1 > lastFormula ? shown + charge : drawn(g, text, width);
}

} // namespace CutShort
