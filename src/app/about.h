// The about text: sets the version and update-site texts, fills the intro
// window's labels and shows it.
#pragma once

#include <QString>

namespace Module1 {

void about();

// The three texts of the intro window.
QString aboutSummary();
QString aboutNotes();
QString aboutVersionLines(bool dark);

} // namespace Module1
