#include "module1.h"

namespace Module1 {

const Arr<QColor, 15> &defaultPalette()
{
    static const Arr<QColor, 15> palette = {
        QColor(128, 128, 128), QColor(0, 128, 0),    QColor(0, 0, 255),     QColor(255, 0, 0),
        QColor(128, 0, 128),   QColor(0, 77, 77),    QColor(0, 230, 0),     QColor(102, 102, 0),
        QColor(0, 0, 128),     QColor(128, 0, 0),    QColor(255, 225, 0),   QColor(255, 165, 0),
        QColor(255, 128, 80),  QColor(128, 128, 255), QColor(255, 0, 255),  QColor(219, 195, 163),
    };
    return palette;
}

void resetToInitial()
{
#define TAVIX_RESET_PROPERTY(name, initial, ...) name = __VA_ARGS__ initial;
    TAVIX_MODULE1_PROPERTIES(TAVIX_RESET_PROPERTY)
#undef TAVIX_RESET_PROPERTY
}

} // namespace Module1
