#include "caption_columns.h"

#include "caption_fit.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <map>
#include <tuple>

namespace CaptionColumns {

QList<QList<QWidget *>> of(const QWidget *window)
{
    // By alignment, aligned edge and own font.
    std::map<std::tuple<int, int, QString>, QList<QWidget *>> columns;
    QList<QList<QWidget *>> each;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        if (!label->isVisibleTo(window)) {
            each << QList<QWidget *>{label};
            continue;
        }
        const QRect place(label->mapTo(window, QPoint(0, 0)), label->size());
        const int across = int(label->alignment() & Qt::AlignHorizontal_Mask);
        const int edge = across == Qt::AlignRight     ? place.right()
                         : across == Qt::AlignHCenter ? place.center().x()
                                                      : place.left();
        columns[{across, edge, CaptionFit::ownFont(label).key()}] << label;
    }
    for (const auto &[line, labels] : columns)
        each << labels;
    return each;
}

} // namespace CaptionColumns
