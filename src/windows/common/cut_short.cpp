#include "cut_short.h"

#include "caption_fit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>

namespace CutShort {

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
