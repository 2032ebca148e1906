// The help page of the precipitation titrations (types 23 and 24).
#include "help_page.h"

namespace Help {

namespace {

using S = QString;

Line solubilityProduct()
{
    // The runs of blanks are gaps for the raised and lowered pieces. The texts searched for below
    // are parts of this line, so a change here must be made in them too.
    const QString line = S("PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]");
    // Each piece sits after the part of the line that ends where it starts.
    const auto upTo = [&line](const char *before) {
        // The first match counts, so each search text needs enough context to pick one of three Pb
        // or three Cl. "(s) = Pb" is found at 6 and is 8 long, which gives the first 14
        // characters, up to the lone Pb.
        return line.left(line.indexOf(S::fromLatin1(before)) + int(qstrlen(before)));
    };
    return formula(line,
                   {
                       Piece{S("2"), S("PbCl"), Place::Subscript},
                       Piece{S("+2"), upTo("(s) = Pb"), Place::Superscript},
                       Piece{S("-"), upTo("+ 2 Cl"), Place::Superscript},
                       Piece{S("s"), upTo("so K"), Place::Subscript},
                       Piece{S("+2"), upTo("= [Pb"), Place::Superscript},
                       Piece{S("-"), upTo("][Cl"), Place::Superscript},
                       Piece{S("2"), line, Place::Superscript},
                   },
                   1.5);
}

} // namespace

const Page &precipitationPage()
{
    // One block with no types listed serves both titrations. It is built on the first call and
    // kept, so the returned reference stays valid.
    static const Page page{
        {{},
         {
             formula(S("K   are the equilibrium constants for solids dissolving."),
                     {Piece{S("s"), S("K"), Place::Subscript}}),
             formula(S("PbCl    is an example:"), {Piece{S("2"), S("PbCl"), Place::Subscript}}, 1.5),
             solubilityProduct(),
             text(S("Uncheck Log K to enter values in scientific notation."), 1.5),
             text(S("The analyte is in the flask and the titrant is in the buret."), 1.5),
             text(S("The plotted lines will show the pAnalyte and/or pTitrant"), 1.5, Style::Italic),
             text(S("in the solution against the fraction of analyte titrated."), 1, Style::Italic),
             text(S("Click on mL to instead show mL titrant added on the x-axis."), 1, Style::Italic),
         }},
    };
    return page;
}

} // namespace Help
