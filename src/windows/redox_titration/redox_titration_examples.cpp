/*
 * Holds the texts of three ready-made titrations in one table, built on first use, and hands out
 * one of them by its button number.
 */
#include "redox_titration_examples.h"

namespace {

using Row = std::array<QString, 4>;

// A blank row still carries four empty texts, so filling it in clears what a grid row held.
const Row none{};

const std::array<RedoxTitrationExample, 3> &examples()
{
    static const std::array<RedoxTitrationExample, 3> sets{{
        {{"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""},
         {Row{"2", "0", "0", "0.139"}, none, none, Row{"1", "0", "0", ".732"}, none, none},
         "Titration of Sn+2 with Fe+3",
         "Titration of Fe+3 with Sn+2"},
        {{"U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""},
         {Row{"2", "4", "2", "0.334"}, none, none, Row{"1", "0", "0", "1.44"}, none, none},
         "Titration of U+4 with Ce+4",
         "Titration of Ce+4 with U+4"},
        {{"V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""},
         {Row{"1", "0", "0", "-0.255"}, Row{"1", "2", "1", "0.337"}, Row{"1", "2", "1", "1.001"},
          Row{"5", "8", "4", "1.507"}, none, none},
         "Titration of V+2 with MnO4-",
         // Two blanks after "with", as the program has always written it.
         "Titration of MnO4- with  V+2"},
    }};
    return sets;
}

} // namespace

const RedoxTitrationExample &redoxTitrationExample(int button)
{
    // Buttons count from 1, the table from 0; at() throws for a number outside 1 to 3.
    return examples().at(button - 1);
}
