// The three built-in titrations of the redox titration window: tin(II)
// with iron(III), uranium(IV) with cerium(IV) and vanadium(II) with
// permanganate, at pH 0 against the hydrogen electrode.
#pragma once

#include <QString>
#include <array>

struct RedoxTitrationExample {
    // Species fields 1 to 8: the reductant's chain from its lowest
    // oxidation state, then the oxidant's from its highest.
    std::array<QString, 8> species;
    // Half-reaction rows 1 to 6: electrons, protons, water and E°.
    std::array<std::array<QString, 4>, 6> rows;
    // The data note with the reductant in the flask, and with it in the buret.
    QString reductantInFlask;
    QString reductantInBuret;
};

// Example 1 to 3.
const RedoxTitrationExample &redoxTitrationExample(int button);
