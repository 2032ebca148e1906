#include "cut_short.h"

#include "surface.h"

#include <QStringList>
#include <algorithm>

namespace CutShort {

namespace {

const QChar ellipsis(0x2026);

std::function<void(const QString &)> &measuringWatcher()
{
    static std::function<void(const QString &)> watcher;
    return watcher;
}

// The longest charge a formula is written with ("+2", "-3", "+++"): a
// longer run of signs and digits at the end of a text is no charge.
constexpr qsizetype longestCharge = 4;

// The charge written at the end of a formula text: the signs and digits
// after its last other character ("-3" of "Fe(C2O4)3-3", "-" of "Cl-");
// empty where it ends otherwise. Found from the end, as a name may run to
// thousands of characters.
QString chargeAtEnd(const QString &text)
{
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    // One character past the longest charge tells a charge from a longer run.
    const qsizetype limit = std::max<qsizetype>(0, text.size() - longestCharge - 1);
    qsizetype start = text.size();
    while (start > limit && text.at(start - 1).isDigit())
        --start;
    const qsizetype digits = start;
    while (start > limit && isSign(text.at(start - 1)))
        --start;
    if (start == 0 || start == digits || text.size() - start > longestCharge)
        return QString();
    return text.mid(start);
}

// A formula of a chain with the letters before its charge cut to
// `letters` where that makes it shorter; a word that starts with a
// backslash (a sign or number drawn plainly) stays whole.
QString cutFormulaWord(const QString &word, qsizetype letters)
{
    if (word.startsWith(QLatin1Char('\\')))
        return word;
    const QString charge = chargeAtEnd(word);
    const qsizetype head = word.size() - charge.size();
    return head > letters + 1 ? word.left(letters) + ellipsis + charge : word;
}

// The length searched for is the longest that shows. Lengths known to show
// and known to be too long close in on it; each next length is guessed
// from the widths measured. Until a length too long is found, no length
// beyond twice the longest known to show is measured, so that a text far
// longer than its room is never measured far beyond what shows.
class LengthSearch {
public:
    LengthSearch(qsizetype longest, double width) : longest(longest), width(width) {}

    // The length to measure next, or 0 where the search has closed in.
    qsizetype next() const
    {
        if (tooLong - fits <= 1)
            return 0;
        const double lowest = double(fits + 1);
        const double highest = double(std::min(tooLong - 1, upTo()));
        const double guess = tooLong > longest ? grown() : between();
        // A guess past either end, or none at all (from a width that is no
        // number), takes the nearer end.
        return qsizetype(guess >= lowest ? std::min(guess, highest) : lowest);
    }
    void measuredAt(qsizetype length, double measuredWidth)
    {
        last = point;
        point = {length, measuredWidth};
        if (measuredWidth <= width) {
            fits = length;
            fitsWidth = measuredWidth;
        } else {
            tooLong = length;
            tooLongWidth = measuredWidth;
        }
        if (tooLong <= longest)
            ++closing;
    }
    qsizetype longestThatShows() const { return fits; }

private:
    static constexpr qsizetype firstStep = 16;
    // Guesses between two lengths before the span left is halved instead,
    // for characters of very unequal width.
    static constexpr int guesses = 4;

    // Past the longest that shows, by the width each character added last.
    double grown() const
    {
        if (point.length == 0)
            return double(firstStep);
        const double perCharacter = (point.width - last.width) / double(point.length - last.length);
        return perCharacter > 0 ? fits + (width - fitsWidth) / perCharacter : 2.0 * fits;
    }
    // Within the span, where the widths at its ends put the room's width;
    // halved where guessing has not closed in after a few lengths.
    double between() const
    {
        if (closing > guesses || tooLongWidth <= fitsWidth)
            return double(fits + (tooLong - fits) / 2);
        return fits + (width - fitsWidth) * double(tooLong - fits) / (tooLongWidth - fitsWidth);
    }
    qsizetype upTo() const { return tooLong > longest ? std::min(longest, std::max(2 * fits, firstStep)) : longest; }

    struct Point {
        qsizetype length = 0;
        double width = 0;
    };
    qsizetype longest;
    double width;
    qsizetype fits = 0;
    double fitsWidth = 0;
    qsizetype tooLong = longest + 1;
    double tooLongWidth = 0;
    int closing = 0;
    Point point;
    Point last;
};

// The longest length up to `longest` whose text `shown` gives fits `width`.
qsizetype longestShowing(qsizetype longest, double width, const std::function<QString(qsizetype)> &shown,
                         const WidthOf &widthOf)
{
    LengthSearch search(longest, width);
    for (qsizetype length = search.next(); length > 0; length = search.next())
        search.measuredAt(length, measured(shown(length), widthOf));
    return search.longestThatShows();
}

} // namespace

double measured(const QString &text, const WidthOf &widthOf)
{
    if (measuringWatcher())
        measuringWatcher()(text);
    return widthOf(text);
}

double measured(Surface &g, const QString &text)
{
    return measured(text, [&g](const QString &shown) { return g.textWidth(shown); });
}

void watchMeasuring(std::function<void(const QString &)> watcher)
{
    measuringWatcher() = std::move(watcher);
}

QString toWidth(const QString &text, double width, const WidthOf &widthOf)
{
    if (text.isEmpty())
        return text;
    // The first `length` characters, with the ellipsis where the text goes on.
    const auto shown = [&text](qsizetype length) {
        return length < text.size() ? text.left(length) + ellipsis : text;
    };
    const qsizetype length = longestShowing(text.size(), width, shown, widthOf);
    if (length > 0)
        return shown(length);
    return measured(QString(ellipsis), widthOf) <= width ? QString(ellipsis) : QString();
}

QString formulaToWidth(const QString &text, double width, const WidthOf &widthOf)
{
    const QString charge = chargeAtEnd(text);
    if (charge.isEmpty())
        return toWidth(text, width, widthOf);
    const QString head = text.chopped(charge.size());
    const QString shown = toWidth(head, width - measured(charge, widthOf), widthOf);
    if (shown == head)
        return text;
    // Kept only where the cut leaves some of the charged formula before the
    // ellipsis: after another formula the charge would read as its own.
    const qsizetype nameStart = text.lastIndexOf(QLatin1Char(' ')) + 1;
    const qsizetype kept = shown.size() - 1;
    if (kept > nameStart)
        return shown + charge;
    const QString before = text.left(nameStart);
    if (!before.trimmed().isEmpty())
        return toWidth(text, width, widthOf);
    // Too narrow for a letter of the name: its charge goes last.
    for (const QString &least : {before + ellipsis + charge, ellipsis + charge, charge, QString(ellipsis)}) {
        if (measured(least, widthOf) <= width)
            return least;
    }
    return QString();
}

QString termsToWidth(const QString &text, double width, const WidthOf &widthOf)
{
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() < 2)
        return formulaToWidth(text, width, widthOf);
    qsizetype longestWord = 0;
    for (const QString &word : words)
        longestWord = std::max(longestWord, word.size());
    const auto cut = [&words](qsizetype letters) {
        QStringList shown;
        for (const QString &word : words)
            shown << cutFormulaWord(word, letters);
        return shown.join(QLatin1Char(' '));
    };
    const qsizetype letters = longestShowing(longestWord, width, cut, widthOf);
    return letters > 0 ? cut(letters) : formulaToWidth(text, width, widthOf);
}

QString drawn(Surface &g, const QString &text, double width)
{
    return toWidth(text, width, [&g](const QString &shown) { return g.textWidth(shown); });
}

QString formula(Surface &g, const QString &text, double width)
{
    return formulaToWidth(text, width, [&g](const QString &shown) { return g.textWidth(shown); });
}

QString terms(Surface &g, const QString &text, double width)
{
    return termsToWidth(text, width, [&g](const QString &shown) { return g.textWidth(shown); });
}

} // namespace CutShort
