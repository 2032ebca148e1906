// One rule for an input of the series shown, wherever it is typed: in its
// input window or in a companion window (the activity-correction window, the
// fraction table, the species table). Where the input changes, the series'
// corrected constants, its solve and the values handed on from it are worked
// out again from what it stores, and every window that shows the input shows
// the one in use. The ionic strength is the input most windows share: every
// window that takes one takes it from 0 to 1 mol/L, the range of the Davies
// equation, and says so for any other.
#pragma once

#include "series_record.h"

#include "numerics/handed_on.h"

#include <QString>

class QLineEdit;

namespace SeriesInputs {

// Every input window's field of the ionic strength of the series shown
// shows `text`, as typed in one of them (nothing computes); the
// activity-correction window shows the strength in use.
void showStrength(const QString &text);

// A companion window's field of a number the series keeps (its ionic
// strength, its total) shows it as a store does (SeriesRecord::showNumberIn).
using SeriesRecord::showNumberIn;

// The ionic strength typed in an input window's `field` for series k, as
// its store reads it: a usable strength is taken; any other keeps the
// series' own, which every field then shows again, and while the series
// asks for corrections (`asked`: its "f" box ticked) a message says why.
float storedStrength(int k, QLineEdit *field, bool asked);

// The end of an input window's store of series k, which began at
// corrections `before`: where they changed, the values handed on to a
// metal-ligand series are worked out again and shown in the fields of the
// open windows that a later store reads; the activity-correction window
// shows the strength in use, and the indicator names its value for the
// corrections now stored.
void afterStore(int k, Module1::SeriesStrength before);

// A strength typed in a companion window for the series shown. A strength
// that cannot be used, or none (a field emptied to type anew), changes
// nothing (false). One that can becomes the
// series' (every series' where the series are one solution), every window
// shows it and, where it differs from the one before, the series is worked
// out again (workOut).
bool takeStrength(const QString &text);

// An input of the series shown changed in a companion window, its
// corrections having been `before`: the values handed on to it and its
// corrected constants are worked out again from what it stores; the open
// input windows of its plot family process what they show (as their Apply
// does), and where its input window is closed, its solve is worked out
// again and the tables and the plot follow.
void workOut(Module1::SeriesStrength before);

// Where a companion window's field, which edits the strength of the
// series shown live, holds one that cannot be used once its editing ends:
// says why and shows the strength in use again (true); a field left empty
// shows it again without a word. A usable one says nothing (false).
bool sayIfRefused(QLineEdit *field);

} // namespace SeriesInputs
