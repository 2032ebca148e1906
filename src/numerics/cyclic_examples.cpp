/*
 * Holds the example texts and copies one into the shared cyclic array, from which readParameters
 * takes its numbers.
 */
#include "cyclic_examples.h"

#include "state/module1.h"

namespace CyclicExamples {

namespace {

Fields vanadium(const char *initial)
{
    return {".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0", "0.1",
            initial, "1", "-1"};
}

} // namespace

// The start of -0.7 lies below both formal potentials and 0.7 above both; 0 lies between them,
// where startingCase lets the direction decide.
const std::array<Example, 4> examples = {{
    {vanadium("-0.7"), "V+2 as bulk solution, rising", 0, 0, 2},
    {vanadium("0.7"), "VO+2 as bulk solution, falling", 1, 2, 0},
    {vanadium("0"), "V+3 as bulk solution, rising", 0, 1, 1},
    {vanadium("0"), "V+3 as bulk solution, falling", 1, 1, 1},
}};

const Fields cleared = {"", "1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0", "0.1",
                        "", "", ""};

void store(const Example &example, int series)
{
    for (int j = 1; j <= 15; ++j)
        Module1::cyclic[j][series] = QString::fromLatin1(example.fields[j - 1]);
    Module1::cyclic[0][series] = QString::fromLatin1(example.note);
    // readParameters compares this text with "falling" exactly; any other text means rising.
    Module1::cyclic[16][series] = example.direction == 1 ? QStringLiteral("falling") : QStringLiteral("rising");
}

} // namespace CyclicExamples
