// The built-in examples of the Pourbaix window: sulfur and iron, each an
// element with five species and their balanced equations against H+ and H2O.
#pragma once

#include <QString>
#include <array>

struct PourbaixRowTexts {
    QString species;
    QString other;     // coefficient of the other species
    QString master;    // coefficient of the master ion
    QString electrons; // coefficient of e-
    QString E0;        // volts
};

struct PourbaixExample {
    QString note; // the data note and the plot title
    QString element;
    std::array<PourbaixRowTexts, 5> rows;
};

// Example button 1 (sulfur) or 2 (iron).
const PourbaixExample &pourbaixExample(int button);
