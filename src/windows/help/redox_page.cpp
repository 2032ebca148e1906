// The help page of the redox plots and solves (types 31 to 40): the
// potentials and the inputs of the type's window, then what its plot shows.
#include "help_page.h"

#include "render/redox.h"

namespace Help {

namespace {

using S = QString;

// A raised piece that starts where prefix ends. Both texts are read as Latin-1, so the literals
// should keep to ASCII: a degree sign in UTF-8 source would come out as two characters.
Piece up(const char *piece, const char *prefix)
{
    return Piece{S::fromLatin1(piece), S::fromLatin1(prefix), Place::Superscript};
}

Piece down(const char *piece, const char *prefix)
{
    return Piece{S::fromLatin1(piece), S::fromLatin1(prefix), Place::Subscript};
}

// The general form, for the parts of fractions and for plain text. The defaults give upright
// baseline text, which is needed wherever a line goes on after a raised or stacked piece.
Piece at(const char *piece, const char *prefix, Place place = Place::Baseline, bool italic = false)
{
    return Piece{S::fromLatin1(piece), S::fromLatin1(prefix), place, italic};
}

// A fraction bar from the end of one prefix to the end of another.
Piece bar(const char *from, const char *to, bool italic = false)
{
    // The piece holds the two ends in the opposite order to the arguments: the longer prefix goes
    // where other pieces hold their text, and the shorter one stays the prefix.
    return Piece{S::fromLatin1(to), S::fromLatin1(from), Place::FractionBar, italic};
}

// The Nernst equation with the natural logarithm, then with the base 10 one, where RT/F times ln
// 10 is worked out as 0.05916 V, its value at 25 degrees C. Only the start, up to ln, is base
// text; the rest is pieces, because stacked fractions are not one run of text.
Line nernst()
{
    using P = Place;
    // Each prefix repeats the line before its piece, with blanks or plain letters where raised and
    // stacked parts stand, so a change to one part must be carried into the prefixes after it. The
    // bar of the second fraction runs from the end of "E   - " to the end of that text plus
    // 0.05916, which makes it as wide as the numerator; the n below starts after "0.05", near the
    // middle. The closing 2 gives the line a larger advance than plain text has.
    return formula(
        S("E = E   -      ln "),
        {
            up("o", "E = E"),
            at("RT", "E = E  -  ", P::Numerator, true),
            bar("E = E  -  ", "E = E  - RT ", true),
            at("nF", "E = E  -  ", P::Denominator, true),
            at("[R]", "E = E   -      ln     ", P::Numerator),
            bar("E = E   -      ln ", "E = E   -      ln [O][H+]y"),
            at("[O][H  ]", "E = E   -      ln ", P::Denominator),
            at("+", "E = E   -      ln [O][H", P::DenominatorMark),
            at("y", "E = E   -      ln [O][H  ]", P::DenominatorMark, true),
            at("= E   -", "E = E   -      ln [O][H+]y "),
            up("o", "E = E   -      ln [O][H  ]y = E"),
            at("0.05916", "E = E   -      ln [O][H+]y = E   - ", P::Numerator),
            bar("E = E   -      ln [O][H  ]y = E   - ", "E = E   -      ln [O][H  ]y = E   - 0.05916"),
            at("n", "E = E   -      ln [O][H  ]y = E   - 0.05", P::Denominator, true),
            at("log", "E = E   -      ln [O][H  ]y = E   - 0.05916 "),
            at("[R]", "E = E   -      ln [O][H  ]y = E   - 0.05916 log    ", P::Numerator),
            bar("E = E   -      ln [O][H  ]y = E   - 0.05916 log ",
                "E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H+]y"),
            at("[O][H  ]", "E = E   -      ln [O][H  ]y = E   - 0.05916 log ", P::Denominator),
            at("+", "E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H", P::DenominatorMark),
            at("y", "E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H  ]", P::DenominatorMark,
               true),
        },
        2);
}

Block potentials()
{
    // After the first symbol the prefixes write its raised o as a letter, where the base line has
    // blanks. "on the left." is a piece of its own because it follows the raised minus, past the
    // end of the base text.
    return Block{{},
                 {
                     formula(S("E   are the standard reduction potentials with e"),
                             {up("o", "E"), up("-", "Eo are the standard reduction potentials with e"),
                              at("on the left.", "Eo are the standard reduction potentials with e- ")}),
                     formula(S("O + y H   + n e   = R + z H  O"),
                             {up("+", "O + y H"), up("-", "O + y H   + n e"),
                              down("2", "O + y H   + n e   = R + z H")},
                             1.5),
                     nernst(),
                     Line{{}, 1},
                 },
                 40};
}

// Shared by the two groups of types in inputs that ask for coefficients. Type 39 words the same
// rule for itself in plots.
Line wrongSide()
{
    return formula(S("If H   or H  O is on wrong side, use a negative coefficient."),
                   {up("+", "If H"), down("2", "If H   or H")});
}

// The stacked titration's pH, as its renderer sets it for each line.
Line stackedCopiesPH()
{
    using Render::Redox::stackedCopies, Render::Redox::stackedPH;
    // Lines are numbered from 1, so stackedPH(stackedCopies) is the pH of the last one.
    return text(S("pH will vary: the plot draws %1 lines, at pH %2 to %3 (see key on plot).")
                    .arg(stackedCopies)
                    .arg(stackedPH(1))
                    .arg(stackedPH(stackedCopies)),
                1.5);
}

// The part of the page after the potentials. Type 40 gets the reductant and oxidant lines, then
// the varying pH where 33 and 34 have the constant one, then the dichromate and iodine notes.
// Types 36 and 39 are in none of these lists; their inputs are explained in plots.
std::vector<Block> inputs()
{
    const QString names = S("Names will then add to the reaction equations.");
    const QString fillIn = S("Fill in the coefficients and the voltages.");
    const QString pH = S("pH is a constant from added strong acid, strong base or buffer.");
    // The prefix stays empty because chain is given its pieces in reading order, with no base text
    // to measure them against.
    const auto piece = [](const char *t, Place place = Place::Baseline) {
        return Piece{S::fromLatin1(t), {}, place};
    };
    const Place sub = Place::Subscript;
    const Place sup = Place::Superscript;
    // The group 33, 34, 40 is listed twice so that the pH line, which differs within it, falls in
    // between. The closing notes count single atoms: dichromate holds two Cr, so its reaction with
    // 14 H+ and 6 e- is halved to 7 H+, 3 e- and 3.5 H2O for each Cr, and 0.01 M dichromate is
    // entered as 0.02 M. Iodine is halved in the same way.
    return {
        {{31, 32, 35, 37, 38},
         {text(S("List species from lowest to highest oxidation state."), 1.5), text(names),
          text(fillIn), wrongSide(), text(pH, 1.5)}},
        {{32, 38}, {text(S("Moles/liter is the total for the mass balance equation."), 1.5)}},
        {{33, 34, 40},
         {
             text(S("For the reductant being oxidized,"), 1.5),
             text(S("list species from lowest to highest oxidation state.")),
             text(S("For the oxidant being reduced,"), 1.5),
             text(S("list species from highest to lowest oxidation state.")),
             chain({piece("An oxidant with several couples, such as VO"), piece("2", sub), piece("+", sup),
                    piece(", VO"), piece("+2", sup), piece(", V"), piece("+3", sup), piece(":")},
                   1.5),
             text(S("type its half reactions from the lowest couple up, as the rows show:")),
             chain({piece("first VO"), piece("+2", sup), piece(" to V"), piece("+3", sup),
                    piece(", then VO"), piece("2", sub), piece("+", sup), piece(" to VO"), piece("+2", sup),
                    piece(".")}),
             text(names, 1.5),
             text(fillIn),
             wrongSide(),
         }},
        {{33, 34}, {text(pH, 1.5)}},
        {{40}, {stackedCopiesPH()}},
        {{33, 34, 40},
         {
             chain({piece("Special note for Cr"), piece("2", sub), piece("O"), piece("7", sub),
                    piece("-2", sup), piece(", dichromate:")},
                   1.5),
             chain({piece("Double the molarity and use Cr"), piece("+6", sup), piece(" + 3e"),
                    piece("-", sup), piece(" + 7H"), piece("+", sup), piece(" = Cr"),
                    piece("+3", sup), piece(" + 3.5 H"), piece("2", sub), piece("O.")}),
             chain({piece("Special note for I"), piece("2", sub), piece(", iodine:")}, 1.5),
             chain({piece("Double the molarity and use I"), piece("0", sup), piece(" + e"),
                    piece("-", sup), piece(" = I"), piece("-", sup), piece(".")}),
         }},
    };
}

// A line with rate constants whose subscripts hang a fifth of a line below it.
Line rates(const char *base, std::initializer_list<std::pair<const char *, const char *>> pieces,
           double advance = 1)
{
    std::vector<Piece> placed;
    // A prefix must include the blanks that earlier subscripts of its line fill, since each piece
    // is placed on its own and not after the one before.
    for (const auto &[piece, prefix] : pieces)
        placed.push_back(at(piece, prefix, Place::LineSubscript));
    return formula(S::fromLatin1(base), placed, advance);
}

// Explains the inputs and the plot of type 36 together: the scan, what sets the current, the sign
// conventions, the choice of graphs, then the rate constants.
std::vector<Line> cyclicVoltammetry()
{
    std::vector<Line> scan = paragraph({
        S("The voltage is varied according to the scan settings. "),
        S("The initial or rest potential should be a voltage at which"),
        S(" the initial species is primary in the distribution diagram."),
        S("The voltage will go from the initial value to one extreme,"),
        S("then to the other extreme, and back to the initial value."),
        S("If you start at one end, the scan direction is irrelevant."),
    });
    // Lines count from 0, so these are the two on choosing the initial potential. Adding or
    // removing a line above them would move the bold to the wrong text.
    scan[1].style = scan[2].style = Style::Bold;
    // The blanks after a k hold its subscript, and in the last line the second prefix runs over
    // the first gap as well. The half-life is that of first-order decay: a constant of 0.1 per
    // second gives 0.693/0.1, about 6.9 seconds.
    const std::vector<Line> rateConstants{
        rates("k   is the electron transfer rate. Change by factors of ten to see an effect.",
              {{"e", "k"}}, 1.5),
        rates("k   is the first-order rate of chemical decomposition with half-life (ln 2)/k  .",
              {{"c", "k"},
               {"c", "k   is the first-order rate of chemical decomposition with half-life (ln 2)/k"}}),
        text(S("Non-zero values mean the redox product is not chemically stable.")),
        text(S("The effect of the rate constants depends on the voltage scan")),
        rates("rate. Faster scans make the rate of electron transfer, k  , more important. ",
              {{"e", "rate. Faster scans make the rate of electron transfer, k"}}),
        rates("Slower scans make the chemical decomposition rate, k  , more important.",
              {{"c", "Slower scans make the chemical decomposition rate, k"}}),
        rates("Type the two couples in either order: each keeps its own k   and k  .",
              {{"e", "Type the two couples in either order: each keeps its own k"},
               {"c", "Type the two couples in either order: each keeps its own k   and k"}}),
    };
    // Changing convention reverses both axes, which is the half turn the text speaks of. The limit
    // of 59/n mV is 59 for one electron and about 30 for two.
    return join({
        scan,
        paragraph({S("The current depends on the Nernst equation and the rate constants.")},
                  Style::Italic),
        paragraph({
            S("In the IUPAC convention, potentials become more positive"),
            S("along the x-axis, with oxidation current positive along y."),
            S("In the polarographic convention, potentials become more negative"),
            S("along the positive x-axis, with reduction current positive on y."),
            S("(The difference means the graph is rotated 180") + degree +
                S(" to change conventions.)"),
        }),
        paragraph({
            S("Normally you plot i(V), but you can select V(t) to graph the"),
            S("voltage as a function of time or C(x) to graph the chemical"),
            S("concentrations against distance from the electrode. Far from"),
            S("the electrode they match the bulk solution. Ideally the redox"),
            S("product stays near, so the return scan has the same peak"),
            S("height as the forward scan. E") + degree + S(" is halfway between the two peaks."),
            S("Finer resolution nears 59/n mV: fast peaks 160/100/93/80/72 mV apart at -1..+3."),
        }),
        rateConstants,
    });
}

// The last part of the page, on what the plot shows. Type 38 gets the chosen voltage, then the
// log(concentration) paragraph; type 34 gets the titration voltage, then the relative amounts.
std::vector<Block> plots()
{
    const Style italic = Style::Italic;
    // The list order is the reading order, so a general paragraph must stand before the one that
    // adds to it with "also". The zero given for a solid is the log of 1, the activity a pure
    // solid has by convention.
    return {
        {{35},
         join({
             paragraph({S("The plotted points will show the relative free energies of"),
                        S("each species. The most stable state is the lowest.")},
                       italic),
             paragraph({S("The slope of the line connecting any two points is E") + degree + S(" for"),
                        S("the half reaction involving those species, at pH 0. At another"),
                        S("pH the program corrects the couples that take protons.")},
                       italic),
             paragraph({S("The more reduced species occur at the left and the more"),
                        S("oxidized species occur at the right.")}),
             paragraph({S("It is often useful to overlay two plots with different pH"),
                        S("to see how relative stabilities change between acid and base.")}),
         })},
        {{36}, cyclicVoltammetry()},
        {{37, 38},
         paragraph({S("The fraction of each species at the chosen voltage will be calculated.")},
                   italic)},
        {{31, 37},
         paragraph({S("The plotted lines will show the relative amount of each"),
                    S("solution species as a function of the voltage. The more"),
                    S("reduced species occur at the left, the more oxidized at the right.")},
                   italic)},
        {{32, 38},
         paragraph({S("The plotted lines will show log(concentration) of each species as"),
                    S("a function of the voltage, the more reduced species at the left"),
                    S("and the more oxidized species at the right."),
                    S("The log(concentration) for a solid is zero up to the voltage at which"),
                    S("the species it dissolves to reach the total moles/liter; below that"),
                    S("voltage each species in solution is set by the solid.")},
                   italic)},
        {{33, 34, 40},
         paragraph({S("The plotted lines will show the voltage of the solution"),
                    S("vs. the specified reference electrode, by the fraction titrated."),
                    S("Click on mL and specify the molarity of the solutions to instead"),
                    S("show mL titrant added on the x-axis.")},
                   italic)},
        {{34},
         paragraph({S("The plotted lines will also show the relative amount of each"),
                    S("species during the titration.")},
                   italic)},
        {{39},
         join({
             paragraph({S("Name the element and the species to be plotted."),
                        S("Any order; the names will then appear in the reaction equations.")}),
             paragraph({S("Fill in the reaction coefficients."),
                        S("If a species is on the other side, use a negative coefficient.")}),
             paragraph({S("Fill in the voltages for the standard reduction reaction.")}),
             paragraph({S("The plotted areas show the primary species at that voltage and pH.")},
                       italic),
         })},
        {{}, paragraph({S("Example will supply some typical values.")}, Style::Bold)},
    };
}

} // namespace

const Page &redoxPage()
{
    // Built once, on the first call, so the stacked pH values read from the renderer are fixed
    // from then on.
    static const Page page = [] {
        Page blocks{potentials()};
        // The elements of a braced list are const, so the blocks are copied out of it. The order
        // in the braces puts the inputs before the plots.
        for (const std::vector<Block> &half : {inputs(), plots()})
            blocks.insert(blocks.end(), half.begin(), half.end());
        return blocks;
    }();
    return page;
}

} // namespace Help
