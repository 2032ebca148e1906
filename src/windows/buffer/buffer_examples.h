// The built-in data sets of the second-ligand window, one per group of
// metal-ligand plot types: copper with chloride as another ligand (plots
// against pL), cobalt with an ammonia buffer (titrations), copper with
// chloride in a buffer (solves).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct BufferExample {
    // Texts of EditField1 to EditField12; the constants EditField3 to
    // EditField9 as log K and as K.
    QStringList logK;
    QStringList K;
    QString name;       // the window's data note
    bool trimsMetalNote; // the metal window's note loses its " plus" and ", " parts
    QString complexation; // the title's last phrase
};

// The set of a plot type, none outside the metal-ligand types.
std::optional<BufferExample> bufferExample(int itype);
