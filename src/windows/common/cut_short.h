// The captions that name a typed name, cut short as drawn names are
// (render/cut_short.h).
#pragma once

#include "render/cut_short.h"

#include <QString>
#include <functional>

class QLabel;

namespace CutShort {

// The one-line caption `caption` makes of a typed name for `label`, the
// name cut short where the caption would not show whole in the label even
// at the smallest read size.
QString captionNaming(const QLabel *label, const QString &name,
                      const std::function<QString(const QString &)> &caption);

} // namespace CutShort
