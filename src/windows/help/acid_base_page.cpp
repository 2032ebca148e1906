// The help page of the acid-base plots and solves (types 1 to 10).
#include "help_page.h"

namespace Help {

namespace {

using S = QString;

// Sets each dissociation equation at the left and its constant in the second column, for acids of
// one to four protons in turn. The empty type list makes it open the page for each type that uses
// it. The 50 at the end becomes the left margin of the blocks that follow; this block itself still
// stands at the layout's starting margin.
Block equations()
{
    const auto eq = [](const char *marked, const char *constant, double advance) {
        return equation(S::fromLatin1(marked), S::fromLatin1(constant), advance);
    };
    // An "or" stands 0.75 lines below the equation before it and the next equation 0.75 below the
    // "or", so the pair takes 1.5 lines instead of 2.
    const auto word = [](const char *line) { return text(S::fromLatin1(line), 0.75); };
    // In the two formula lines the blanks after K leave room for the subscript, which is measured
    // from "K" and drawn into that gap. With fewer blanks it would run into the next word.
    return Block{{},
                 {
                     formula(S("K   are the equilibrium constants for acid dissociations"),
                             {Piece{S("a"), S("K"), Place::Subscript}}),
                     eq("HA = H^+ + A^-", "a1", 1),
                     word("or"),
                     eq("H_2A = H^+ + HA^-", "a1", 0.75),
                     eq("HA^- = H^+ + A^-2", "a2", 1),
                     word("or"),
                     eq("H_3A = H^+ + H_2A^-", "a1", 0.75),
                     eq("H_2A^- = H^+ + HA^-2", "a2", 1),
                     eq("HA^-2 = H^+ + A^-3", "a3", 1),
                     word("or"),
                     eq("H_4A = H^+ + H_3A^-", "a1", 0.75),
                     eq("H_3A^- = H^+ + H_2A^-2", "a2", 1),
                     eq("H_2A^-2 = H^+ + HA^-3", "a3", 1),
                     eq("HA^-3 = H^+ + A^-4", "a4", 1),
                     word("etc."),
                     formula(S("K    is the autoionization equilibrium constant for water"),
                             {Piece{S("w"), S("K"), Place::Subscript}}, 1.5),
                     eq("H_2O = H^+ + OH^-", "w", 1),
                     text(S("Uncheck Log K to enter values in scientific notation."), 1.5),
                 },
                 50};
}

// The blocks a type gets appear in table order, so moving an entry changes the reading order. Type
// 8, for example, gets the total acid line, the two fraction paragraphs and then the
// log(concentration) lines, while type 1 gets only the note on relative amounts.
std::vector<Block> instructions()
{
    // Opens two paragraphs that go on differently. Their type lists, {7, 8} and {3, 4, 5, 6, 9,
    // 10}, share no type, so a page shows the sentence once at most.
    const QString chargeLine = S("The charge on the fully protonated species is needed for the");
    const std::vector<Line> fractionSolve = join({
        paragraph({chargeLine, S("charge balance equation.")}),
        paragraph({S("The fraction of each species at the chosen pH will be calculated.")},
                  Style::Italic),
    });
    return {
        {{2, 6, 8}, paragraph({S("Total acid is the moles/liter for the mass balance equation.")})},
        {{3, 4, 10},
         paragraph({S("Analyte is the moles/liter in the flask and titrant is the"),
                    S("moles/liter in the buret. The radio buttons set whether"),
                    S("the buret contains a strong acid or a strong base.")})},
        {{3, 4, 5, 6, 9, 10},
         paragraph({chargeLine, S("charge balance equation. The spectator ion charge is needed"),
                    S("to identify the starting species.")})},
        {{5, 6}, paragraph({S("The pH of the solution will be calculated.")}, Style::Italic)},
        {{7, 8}, fractionSolve},
        {{1, 5, 7},
         paragraph({S("The plotted lines will show the relative amount of each"),
                    S("species as a function of pH. The more protonated species"),
                    S("occur at the left and the less protonated at the right.")},
                   Style::Italic)},
        {{2, 6, 8},
         paragraph({S("The plotted lines will show log(concentration) of each"),
                    S("species as a function of pH. The more protonated species"),
                    S("occur at the left and the less protonated at the right.")},
                   Style::Italic)},
        {{3, 4, 9, 10},
         paragraph({S("The plotted lines will show the pH of the solution as a"),
                    S("function of the number of equivalents of analyte titrated."),
                    S("Click on mL to instead show mL titrant added on the x-axis.")},
                   Style::Italic)},
        {{3, 4, 9, 10},
         paragraph({S("With activity corrections the curve shows -log[H+], and its water"),
                    S("term takes Kw corrected for activity, as Options/Davies f shows it.")},
                   Style::Italic)},
        {{4},
         paragraph({S("The plotted lines will also show the relative amount of"),
                    S("each species during the titration.")},
                   Style::Italic)},
        {{10},
         paragraph({S("The plotted lines will also show the pH of the solutions"),
                    S("as a function of the log(concentration) of each species.")},
                   Style::Italic)},
    };
}

Block closingNotes()
{
    return Block{{},
                 join({
                     paragraph({S("Example will supply some typical values.")}, Style::Bold),
                     ionicStrengthNote(),
                     paragraph({S("Click on Plot buffer capacity to show resistance to pH change"),
                                S("on adding acid or base. See menu/Definitions/Buffer capacity.")}),
                 })};
}

} // namespace

// Builds the page on the first call and returns the same object from then on, so the reference
// stays valid for a caller to keep. It holds the blocks of all types; choosing among them is left
// to the layout.
const Page &acidBasePage()
{
    static const Page page = [] {
        // The equations have to come first, since their block sets the margin for the blocks
        // behind it.
        Page blocks{equations()};
        for (Block &block : instructions())
            blocks.push_back(block);
        blocks.push_back(closingNotes());
        return blocks;
    }();
    return page;
}

} // namespace Help
