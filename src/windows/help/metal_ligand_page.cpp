// The help page of the metal-ligand plots and solves (types 11 to 19).
#include "help_page.h"

#include "numerics/text.h"
#include "render/titrations.h"

namespace Help {

namespace {

using S = QString;

// Each equation starts nineteen blanks in, and every prefix in formation that is measured against
// it starts with the same blanks, because a piece is placed by the text before it.
const QString indent(19, QLatin1Char(' '));

// Row n: the complex with n - 1 ligands plus L gives the one with n. The
// "+ L = ML" of the first three rows all start after "ML2 ".
Line formation(int n)
{
    // The number on the left-hand complex: n = 4 gives 3, for ML3.
    const QString count = QString::number(n - 1);
    // Rows 1 and 2 draw only M or ML, shorter than the text measured here, so a gap is left before
    // their plus sign. Row 4 measures "ML3 " instead.
    const QString measured = indent + (n <= 3 ? S("ML2 ") : S("ML") + count + S(" "));
    std::vector<Piece> pieces;
    // Rows 1 and 2 start from M and ML, which carry no number.
    if (n >= 3)
        pieces.push_back(Piece{count, indent + S("ML"), Place::Subscript});
    pieces.push_back(Piece{S("+ L = ML"), measured});
    // Left off for n = 1, where the product is plain ML. The prefix must repeat the piece just
    // above, or the number would land inside the equation.
    if (n >= 2)
        pieces.push_back(Piece{QString::number(n), measured + S("+ L = ML"), Place::Subscript});
    // K and its subscript are measured apart from the equation: K has no text before it, and the
    // subscript has only K.
    pieces.push_back(Piece{S("K"), {}, Place::Baseline, false, true});
    pieces.push_back(Piece{S("f") + QString::number(n), S("K"), Place::Subscript, false, true});
    return formula(indent + (n == 1 ? S("M") : S("ML")), pieces);
}

// The stacked titration's lines, as many and at the concentrations its
// renderer draws, named as its key names them.
std::vector<Line> stackedLines()
{
    const auto key = [](int k) {
        return Module1::format(Render::stackedConcentration(k), S("#.00e")) + S(" M");
    };
    // The first arg fills %1, the second fills %2 and %3 together from the first and last line.
    // "Down to" holds only while the renderer's concentrations fall as k rises.
    return paragraph({S("The plot draws %1 lines, from %2 down to %3")
                          .arg(Render::stackedSeries)
                          .arg(key(1), key(Render::stackedSeries)),
                      S("(see key on plot).")},
                     Style::Italic);
}

Block equations()
{
    Block block{{},
                {formula(S("K   are the metal ligand equilibrium formation constants"),
                         {Piece{S("f"), S("K"), Place::Subscript}})},
                50};
    for (int n = 1; n <= 6; ++n)
        block.lines.push_back(formation(n));
    block.lines.push_back(text(S("Uncheck Log K to enter values in scientific notation."), 1.5));
    return block;
}

// Blocks stand in reading order and list the types they belong to; an empty list ties a block to
// no single type. Type 18, for example, is named in the total metal, chosen pL, log(concentration)
// and CALC buttons blocks.
std::vector<Block> instructions()
{
    const QString ofEachSpecies = S("as a function of pL. The species with more ligands occur");
    const QString leftAndRight = S("at the left and those with fewer ligands at the right.");
    const std::vector<Line> calcButton =
        paragraph({S("The simplest case assumes no other ligand is present."),
                   S("Use the CALC button if this assumption is not true.")});
    // For types 13 to 19, while 11 and 12 take the single-button text. The two lists must not
    // overlap and must together cover 11 to 19, or a type would show both texts or neither.
    const std::vector<Line> calcButtons =
        paragraph({S("The simplest case assumes that the pH is high enough so"),
                   S("the ligand is not protonated (fraction of free ligand"),
                   S("fully deprotonated = 1) and that the buffer base is not a"),
                   S("ligand (buffer formation function = 1)."),
                   S("Use the CALC buttons if these assumptions are not true.")});
    return {
        {{12, 18}, paragraph({S("Total metal is the moles/liter for the mass balance equation.")})},
        {{13, 14},
         paragraph({S("Initial metal is the moles/liter in the flask and the ligand"),
                    S("titrant is the moles/liter in the buret.")})},
        {{19},
         paragraph({S("The metal in the flask and the ligand titrant in the buret"),
                    S("have the same moles/liter, a different one for each line.")})},
        {{15, 16},
         paragraph({S("Total metal and total ligand are the moles/liter for the"),
                    S("mass balance equations of the metal and of the ligand.")})},
        {{15, 16}, paragraph({S("The pL of the solution will be calculated.")}, Style::Italic)},
        {{17, 18},
         paragraph({S("The fraction of each species at the chosen pL will be calculated.")},
                   Style::Italic)},
        {{11, 15, 17},
         paragraph({S("The plotted lines will show the relative amount of each species"),
                    ofEachSpecies, leftAndRight},
                   Style::Italic)},
        {{12, 16, 18},
         paragraph({S("The plotted lines will show log(concentration) of each species"),
                    ofEachSpecies, leftAndRight},
                   Style::Italic)},
        {{13, 14, 19},
         paragraph({S("The plotted lines will show the pM of the solution as a"),
                    S("function of the number of equivalents of added ligand."),
                    S("Click on mL to instead show mL titrant added on the x-axis.")},
                   Style::Italic)},
        {{14},
         paragraph({S("The plotted lines will also show the relative amount of each"),
                    S("species during the titration.")},
                   Style::Italic)},
        {{19}, stackedLines()},
        {{}, paragraph({S("Example will supply some typical values.")}, Style::Bold)},
        {{11, 12}, calcButton},
        {{13, 14, 15, 16, 17, 18, 19}, calcButtons},
        {{}, ionicStrengthNote()},
    };
}

} // namespace

const Page &metalLigandPage()
{
    // Built on the first call and kept, so the returned reference stays valid. The numbers taken
    // from the renderer are fixed from then on.
    static const Page page = [] {
        Page blocks{equations()};
        for (Block &block : instructions())
            blocks.push_back(block);
        return blocks;
    }();
    return page;
}

} // namespace Help
