#include "cut_short.h"

#include "caption_fit.h"

#include "render/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>

namespace CutShort {

QString toWidth(const QString &text, double width, const std::function<double(const QString &)> &widthOf)
{
    if (widthOf(text) <= width)
        return text;
    const QChar ellipsis(0x2026);
    qsizetype kept = text.size() - 1;
    while (kept > 0 && widthOf(text.left(kept) + ellipsis) > width)
        --kept;
    return text.left(kept) + ellipsis;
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
