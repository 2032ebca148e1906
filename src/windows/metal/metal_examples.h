// The built-in examples of the metal-ligand window: each of the five
// buttons holds a titration set (cobalt and lead, for the pMetal titrations)
// and a set for the plots against pL and the solves (copper and lead).
#pragma once

#include <QString>
#include <QStringList>

enum class MetalExampleSet {
    None,      // no example applies
    Titration, // 13, 14 and 19
    Ligand,    // 11, 12 and 15 to 18
};

MetalExampleSet metalExampleSet(int itype);

struct MetalExample {
    QString name;         // the window's data note
    QStringList logK;     // Kf1..Kfn as log K
    QStringList K;        // Kf1..Kfn as K
    QString ligandCharge;
    // The long notes are laid out from their right end, this many pixels
    // right of the button, at 6 pixels a character; 0: from the button's
    // left edge plus 2.
    int rightEnd = 0;
};

// The set that example button 1 to 5 loads for a set other than None.
const MetalExample &metalExample(MetalExampleSet set, int button);

// Where the window draws the example's data note under a button whose left
// edge is buttonLeft.
int metalExampleNoteLeft(const MetalExample &example, int buttonLeft);
