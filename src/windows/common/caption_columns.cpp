/*
 * Groups a window's captioned labels and check boxes under a key of kind, alignment, edge and own
 * font, one list per key.
 */
#include "caption_columns.h"

#include "caption_fit.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <map>
#include <tuple>

namespace CaptionColumns {

QList<QList<QWidget *>> of(const QWidget *window)
{
    // By kind, alignment, aligned edge and own font.
    std::map<std::tuple<bool, int, int, QString>, QList<QWidget *>> columns;
    QList<QList<QWidget *>> each;
    for (QWidget *caption : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(caption);
        const bool checkBox = qobject_cast<const QCheckBox *>(caption) != nullptr;
        if ((label == nullptr && !checkBox) || CaptionFit::captionOf(caption).isEmpty())
            continue;
        // Tested relative to the window, so captions count as shown even before the window itself
        // is open.
        if (!caption->isVisibleTo(window)) {
            each << QList<QWidget *>{caption};
            continue;
        }
        // In window coordinates, so captions with different parents can share an edge.
        const QRect place(caption->mapTo(window, QPoint(0, 0)), caption->size());
        // A check box lines up by its left edge, where its mark stands.
        const int across = label != nullptr ? int(label->alignment() & Qt::AlignHorizontal_Mask) : int(Qt::AlignLeft);
        // Edges must match to the pixel: a right-aligned label at x 10, 80 wide, has edge 89.
        const int edge = across == Qt::AlignRight     ? place.right()
                         : across == Qt::AlignHCenter ? place.center().x()
                                                      : place.left();
        // The font before fitting, as a caption already shrunk would otherwise leave its column.
        columns[{checkBox, across, edge, CaptionFit::ownFont(caption).key()}] << caption;
    }
    for (const auto &[line, captions] : columns)
        each << captions;
    return each;
}

} // namespace CaptionColumns
