// The values a metal-ligand series takes from its companions: the other
// formation function of its second ligand or buffer, and the fraction of its
// free ligand fully deprotonated, from the ligand's acid. Both follow the
// series' activity corrections, so a changed ionic strength works them out
// again from what the series keeps of their inputs.
#pragma once

#include <QString>
#include <optional>

namespace Module1 {

// The activity corrections a series asks for: its ionic strength and switch,
// and the charge of its metal, whose coefficient corrects every complex.
struct SeriesStrength {
    float ionic = 0;
    int corrected = 0;
    int metal = 0;
    bool operator==(const SeriesStrength &) const = default;
};
SeriesStrength strengthOf(int k);

// The other formation function of the second ligand or buffer held as
// series 0, at free ligand `ligand` and at series k's activity corrections
// (davies(k) is run); none where the ligand is below 0 or the function is
// not a number of at least 1, the 1 of no complexes.
std::optional<double> otherFormation(int k, double ligand);

// The fraction fully deprotonated of the ligand acid series k keeps (its
// constants Ka(1..6, k), the last above 0 ending them, and its charge) at
// the -log[H+] text `fixedpH`, at series k's corrections; none where the
// text gives no usable [H+].
std::optional<double> ligandFraction(int k, const QString &fixedpH);

// Which handed-on values reworkHandedOn replaced.
struct HandedOn {
    bool formation = false;
    bool fraction = false;
};

// Where series k's corrections differ from `before`, each handed-on value
// it holds is worked out again from the inputs it keeps: the second ligand
// from its texts (Kfbtext, read as K or log K as Kflog(k) says) with the
// series' metal charge, the ligand fraction from the acid's constants at the
// fixed pH the acid window kept (Katext). Only a value that those inputs
// gave at `before`, and give otherwise now, is replaced, so that one typed
// over it stays; the series' text of the value follows. Series 0 is left as
// it was.
HandedOn reworkHandedOn(int k, SeriesStrength before);

} // namespace Module1
