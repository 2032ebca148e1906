// The rows of the input windows' text tables in Module1: what each row of a
// series keeps, named once for the windows that fill the tables and the
// keep records that read them. Each table is sized by its last row.
#pragma once

namespace Module1 {

// Katext(row, k): the acid window's texts of series k.
namespace KaText {
enum Row : int {
    Name = 0,       // data note
    Acid = 1,       // analyte concentration
    Ka1 = 2,        // Ka1 .. Ka6 in the rows from here on
    Titrant = 8,    // titrant concentration
    ChargeH = 9,    // charge of the fully protonated acid
    Spectator = 10, // charge of the spectator ion
    ChosenpH = 11,
    Volume = 12,    // initial mL
    Kw = 13,
    NoteLeft = 14, // where the data note is drawn
    Last = NoteLeft
};
} // namespace KaText

// Kftext(row, k): the metal window's texts of series k.
namespace KfText {
enum Row : int {
    Name = 0,            // data note
    Metal = 1,           // total metal concentration
    Kf1 = 2,             // Kf1 .. Kf6 in the rows from here on
    Ligand = 8,          // ligand titrant concentration
    LigandFraction = 9,  // fraction of the free ligand fully deprotonated
    OtherFormation = 10, // other formation function of the metal
    LigandpH = 11,       // pH at which the ligand fraction holds
    Volume = 12,         // initial mL
    ChosenLigand = 13,   // chosen free ligand, as pL or [L]
    ChargeM = 14,
    ChargeL = 15,
    NoteLeft = 16, // where the data note is drawn
    Last = NoteLeft
};
} // namespace KfText

// The tables by (row, member, series) keep the texts of the whole series in
// row Series; its member NoteName is the data note's name.
enum SeriesMember : int { NoteName = 0 };

// Ktext(row, j, k): the master-ion window's texts of species row j.
namespace KText {
enum Row : int {
    Series = 0,
    Number = 1,  // number in the distribution
    Species = 2, // formula
    K = 3,
    N = 4, // exponent of the master ion
    M = 5, // exponent of the species held constant
    Last = M
};
} // namespace KText

// EEtext(row, j, k) and ERtext(row, j, k): the redox windows' species j and
// the texts of half-reaction j.
namespace RedoxText {
enum Row : int {
    Series = 0,
    Species = 1,
    Electrons = 2,
    Protons = 3,
    Potential = 4, // E°
    Water = 5,
    OxCoefficient = 6,  // coefficient of the oxidised species
    RedCoefficient = 7, // coefficient of the reduced species
    // The reduction window keeps every row, the redox titration window
    // none of the coefficients.
    LastReduction = RedCoefficient,
    LastTitration = Water
};
// How a keep record writes a half-reaction: each piece's words, then the
// text of its row, of the half-reaction or of its oxidised or reduced
// species: "Ox + n e- + m H+ = Red + w H2O, Eo = E". A window's record
// leaves out the rows that window does not keep.
enum class Of { Reaction, Oxidised, Reduced };
struct RecordPiece {
    const char *words;
    int row;
    Of of = Of::Reaction;
};
inline constexpr RecordPiece halfReactionRecord[] = {
    {"", Species, Of::Oxidised}, {" + ", Electrons},         {" e- + ", Protons},
    {" H+ = ", Species, Of::Reduced}, {" + ", Water}, {" H2O, Eo = ", Potential},
};
// The reduction window's species 1..9, lowest oxidation state first, joined
// by half-reactions 1..8.
inline constexpr int reductionSpecies = 9;
inline constexpr int reductionHalfReactions = reductionSpecies - 1;
} // namespace RedoxText

// EHtext(row, j, k): the Pourbaix window's species j and the texts of
// half-reaction j.
namespace PourbaixText {
enum Row : int {
    Series = 0,
    Species = 1,   // the element, the other species, the master ion and the other reactant
    Electrons = 2,
    MasterIon = 3, // coefficient of the master ion
    Potential = 4, // E°
    Other = 5,     // coefficient of the other reactant
    Last = Other
};
// The E limits of the diagram beside the data note in row Series.
enum SeriesLimit : int { Emax = NoteName + 1, Emin };
// The Pourbaix window's half-reactions 1..7.
inline constexpr int halfReactions = 7;
} // namespace PourbaixText

} // namespace Module1
