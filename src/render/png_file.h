// Writes a picture as a lossless PNG file quickly: the rows are filtered and
// compressed in strips on several threads, the strips joined into one
// compressed stream.
#pragma once

#include "services/whole_file.h"

#include <QString>

class QImage;

namespace Render {

// A white picture of that size to draw a plot into for saving. Its memory is
// asked of the system in large pages where the system offers them: a picture
// at saving factor 4 holds about 100 MB, and touching it page by page costs
// far more than drawing the plot.
QImage blankPicture(int width, int height);

// Nothing when the whole file was written, else why it was not; on failure
// no new file is left at path and an older one stays untouched.
WholeFile::Failure writePng(const QImage &picture, const QString &path);

} // namespace Render
