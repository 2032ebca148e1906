// Names too long for their room even at the smallest read size: cut short
// with an ellipsis, so that a typed name never runs into what follows it.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class Surface;

namespace CutShort {

// `text` as it shows in `width`, cut short where it is wider, as `widthOf`
// measures it.
QString toWidth(const QString &text, double width, const std::function<double(const QString &)> &widthOf);
// The same as the surface measures it at its size now.
QString drawn(Surface &g, const QString &text, double width);
// The one-line caption `caption` makes of a typed name for `label`, the
// name cut short where the caption would not show whole in the label even
// at the smallest read size.
QString captionNaming(const QLabel *label, const QString &name,
                      const std::function<QString(const QString &)> &caption);

} // namespace CutShort
