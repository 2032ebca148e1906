// The five built-in data sets of the reduction equilibria window, one
// element each: its species from the lowest to the highest oxidation state
// and the reduction half-reactions that join neighbouring species.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ReductionExample {
    // Row i: a Ox + n e- + m H+ = b Red + w H2O, E°, as the fields hold it;
    // Ox is species i + 1 and Red species i.
    struct HalfReaction {
        QString ox, electrons, protons, red, water, E0;
    };
    QString element;   // the data note and plot title
    QStringList species;
    QList<HalfReaction> rows;
    int elementSpecies; // the Frost element: index of its radio, species + 1
};

// Examples 1 to 5 in the order of the buttons' captions: iron, vanadium,
// manganese, nitrogen, chlorine.
const ReductionExample &reductionExample(int number);
