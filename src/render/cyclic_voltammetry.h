// Plot type 36: every series simulated again from its texts and drawn as
// current against potential, potential against time, or concentration
// profiles against distance at the time of the main window's slider.
#pragma once

#include <QString>
#include <array>
#include <functional>

class Surface;

namespace CyclicVoltammetry {
struct Run;
}

namespace Module1 {

// Simulates and draws every series (in the profile view only series no2),
// filling the data table while the data window is open.
void displaycyclic(Surface &g);

// The concentration profiles of a simulated series at the slider's time,
// with the voltammogram inset.
void displaycyclic2(Surface &g, const CyclicVoltammetry::Run &run);

} // namespace Module1

namespace Render::Cyclic {

// The main window's time slider and its caption, as the profile view uses
// them: the value, the slider's place, range and steps (the caption goes
// under it), and the caption's text.
struct TimeSlider {
    std::function<int()> value;
    std::function<void(int left, int top, int width, int maximum, int step)> place;
    std::function<void(const QString &text)> caption;
};
void setTimeSlider(TimeSlider slider);

// Captions of the three single-species buttons of the parameter window,
// naming the species each draws as seen from the species in the bulk.
std::array<QString, 3> speciesCaptions(int startingCase, int iupac);

// Where the profile view writes those captions while the parameter window
// is open (the window registers it).
void setSpeciesCaptionSink(std::function<void(const std::array<QString, 3> &)> sink);

// The frame of the profile view, concentration against distance, over the
// plot ranges as they stand; the single-species profiles are drawn in it.
void drawProfileFrame(Surface &g);

// Simulates the series the current view draws and fills the data table with
// them, drawing nothing: for a reader of the table that cannot wait for the
// next drawing of the plot.
void fillTable();

// The y range of the current view: the series' currents rounded outwards.
float roundedUp(float v);
float roundedDown(float v);

} // namespace Render::Cyclic
