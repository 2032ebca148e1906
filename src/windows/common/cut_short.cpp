#include "cut_short.h"

#include "caption_fit.h"

#include "render/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace CutShort {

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

QString captionNaming(const QLabel *label, const QString &name,
                      const std::function<QString(const QString &)> &caption)
{
    QFont smallest = label->font();
    smallest.setPixelSize(CaptionFit::smallestReadPixels);
    const QFontMetricsF metrics(smallest);
    const auto widthOf = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    // Clear of the label's edge by a pixel, as rounded sizes may reach it.
    const double room = label->contentsRect().width() - 1 - widthOf(caption(QString()));
    return caption(toWidth(name, room, widthOf));
}

} // namespace CutShort
