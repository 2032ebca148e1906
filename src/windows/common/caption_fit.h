// Captions in controls of a fixed size. The windows keep their layout at
// every desktop font, so a caption too long or too tall for its control,
// or one that would run under a field or button beside it, is shown in the
// largest smaller font that fits, never cut.
#pragma once

class QWidget;

namespace CaptionFit {

// Shows the caption of a label, button, check box, radio button, group box
// or pop-up menu in the control's own font or, where it would not show
// whole, in the largest smaller one that does. The control remembers its
// own font, so that a caption grows back when it becomes shorter or a
// field beside it is hidden.
void fit(QWidget *control);

} // namespace CaptionFit
