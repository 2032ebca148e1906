// Writes a picture as a lossless PNG file quickly: the rows are filtered and
// compressed in strips on several threads, the strips joined into one
// compressed stream.
#pragma once

#include <QString>

class QImage;

namespace Render {

// True when the whole file was written; on failure no file is left at path.
bool writePng(const QImage &picture, const QString &path);

} // namespace Render
