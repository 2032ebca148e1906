/*
 * Hands out one of two sets of field texts, built on the first call and kept until the program
 * ends, so the returned reference stays valid.
 */
#include "pourbaix_examples.h"

const PourbaixExample &pourbaixExample(int button)
{
    // The E° texts are kept as the examples have always shown them.
    static const std::array<PourbaixExample, 2> examples{{
        {"Sulfur",
         "S(s)",
         {{{"HSO4-", "4", "-7", "-6", "0.333"},
           {"SO4-2", "4", "-8", "-6", "0.353"},
           {"H2S", "0", "2", "2", "0.144"},
           {"HS-", "0", "1", "2", "-0.062"},
           {"S-2", "0", "0", "2", "-0.444"}}}},
        {"Iron",
         "Fe(s)",
         {{{"Fe+2", "0", "0", "-2", "-.440"},
           {"Fe+3", "0", "0", "-3", "-.0363"},
           {"Fe(OH)2(s)", "2", "-2", "-2", "-0.049"},
           {"Fe(OH)3(s)", "3", "-3", "-3", "0.0547"},
           {"FeO4-2", "4", "-8", "-6", "1.08"}}}},
    }};
    // Buttons count from 1, the array from 0; at throws for a number outside it.
    return examples.at(button - 1);
}
