// The built-in examples of the acid window, by the group of plot types
// that a button loads for.
#pragma once

#include <QString>
#include <QStringList>

enum class ExampleGroup {
    None,       // no example applies (11, 12 and every other code)
    AcidBase,   // 1 to 8 and 10: concentrations 0.1
    Stacked,    // 9: concentrations 3.16
    LigandAcid, // 13, 14, 19: the acid form of a complexing ligand
    Ammonia,    // 15 to 18: ammonia for every button
};

ExampleGroup exampleGroup(int itype);

struct AcidExample {
    QString name;
    QStringList logK;      // K1..Kn as log K
    QStringList K;         // K1..Kn as K
    QString chargeH;       // charge on the fully protonated species
    int titrant = 1;       // 0 strong acid, 1 strong base (acid-base sets)
};

// The set that example button 1, 2 or 3 loads for a group other than None.
const AcidExample &acidExample(ExampleGroup group, int button);
