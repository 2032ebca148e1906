// The built-in data sets of the cyclic voltammetry parameter window: one
// two-step vanadium system (V+3/V+2 below VO+2/V+3) started from different
// potentials and directions, and the texts that clear restores. They are
// plain data over the shared state, so the drawing and its benchmarks use
// them without the window.
#pragma once

#include <QString>
#include <array>

namespace CyclicExamples {

// Texts of the parameter fields 1 to 15, in field order (index 0 is field 1).
using Fields = std::array<const char *, 15>;

struct Example {
    Fields fields;
    const char *note;      // data note, also the plot title
    int direction;         // member of the direction switch: 0 rising, 1 falling
    int speciesIupac;      // member of the species switch with IUPAC axes
    int speciesOther;      // and with the other convention
};

extern const std::array<Example, 4> examples;

// What clear puts into the fields (the texts of a new window).
extern const Fields cleared;

// Writes an example's texts and direction into series `series` of
// Module1::cyclic, as storing the filled window does.
void store(const Example &example, int series);

} // namespace CyclicExamples
