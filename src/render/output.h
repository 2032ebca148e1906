// The plot as a PNG picture, a PDF document or a printed page.
#pragma once

#include <QString>

namespace Module1 {

void saveplotpng();
void saveplotpdf();
void printer();

} // namespace Module1

namespace Render {

// The file name the save dialogs propose: the data note of the plot's
// window, or "Tavix", followed by the extension (".png", ".pdf", "_keep.txt").
QString defaultFileName(const QString &extension);

// The drawing scale while a plot is saved or printed.
float outputScale();

} // namespace Render
