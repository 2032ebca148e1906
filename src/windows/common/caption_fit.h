// Captions and field texts in controls of a fixed size. The windows keep
// their layout at every desktop font, so a caption too long or too tall for
// its control or its window, one that would run under a field, button,
// separator line or another label beside it, or a check box's or radio
// button's that would run past the frame of the group box it lies in, is
// shown in the largest smaller font that fits, never cut; so is the text of
// a field too narrow for it.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QLineEdit;
class QRect;
class QWidget;

namespace CaptionFit {

// Below this many pixels a window's text is no longer read comfortably:
// fitting, of captions and of drawn texts, stops there.
constexpr int smallestReadPixels = 9;

// The controls a window's texts keep clear of: fields, buttons (check
// boxes and radio buttons too) and pop-up menus.
bool isControl(const QWidget *widget);

// What lies over and about a control (the fields, buttons, texts, lines and
// group frames beside it) since its caption was last fitted.
enum class Surroundings {
    Unknown, // measured anew
    Kept,    // nothing of it changed: only the control's own caption, size and room are compared
};

// Shows the caption of a label, button, check box, radio button, group box
// or pop-up menu, or the text of a field, in the control's own font or,
// where it would not show whole, in the largest smaller one that does, down
// to the smallest read size, and no larger than setLargestPixels allows.
// The control remembers its own font, so that a caption grows back when it
// becomes shorter or a field beside it is hidden. A field whose text is too
// long even then shows its start while the user is not typing in it.
// Returns whether the control's font changed.
bool fit(QWidget *control, Surroundings surroundings = Surroundings::Unknown);

// The caption of a label, button, check box, radio button or group box,
// the row a pop-up menu shows or the text a field shows; empty for any
// other control.
QString captionOf(const QWidget *control);
// The room a label lays its text out in, inside its window: what the
// window's size changes of a caption's room. Empty for any other control.
QRect roomInWindow(const QWidget *control);

// The font a control's caption shows in where it fits whole: its own, before
// any fitting.
QFont ownFont(const QWidget *control);

// The largest pixel size, not below the smallest read size, at which every
// one of the captions fits while the others show at that size too.
int fittingPixelsTogether(const QList<QWidget *> &captions);
// Limits the size the control's caption is shown at (0: no limit), so that
// captions that belong together show at one size. Returns whether the
// limit changed.
bool setLargestPixels(QWidget *control, int pixels);

// From now on the field shows the start of a text too long for it once
// the focus leaves it, however it left.
void showStartWhenLeft(QLineEdit *field);

// The room a field shows its text in, inside its frame and margins.
QRect fieldRoom(const QLineEdit *field);

// The line a separator (a horizontal or vertical line frame) draws, in its
// own place; empty for any other control.
QRect separatorLine(const QWidget *control);

// The inside of a group box's frame line, in the box's own place; empty for
// any other control.
QRect frameInside(const QWidget *control);

} // namespace CaptionFit
