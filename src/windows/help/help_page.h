// A help page: the text the help window draws for one family of plot types,
// kept as a table of blocks, each drawn only for the plot types it lists.
// A line is drawn in pieces: each piece stands at the left margin plus the
// width of a prefix that is measured, never drawn, and is raised or lowered
// for sub- and superscripts and fractions. Line positions are counted in
// line heights (the line cursor), so the page follows the font.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class Surface;

namespace Help {

// Where a piece sits against its line's baseline.
enum class Place {
    Baseline,
    Superscript,     // a quarter of the text height up
    Subscript,       // a quarter of the text height down
    Numerator,       // 0.6 text heights up
    Denominator,     // 0.6 text heights down
    DenominatorMark, // 0.4 text heights down: a mark raised inside a denominator
    LineSubscript,   // a fifth of a line height down
    FractionBar,     // a line 0.3 text heights up, from `prefix` to `text`
};

enum class Style { Plain, Bold, Italic };

struct Piece {
    QString text; // for a fraction bar: the prefix where the bar ends
    QString prefix;
    Place place = Place::Baseline;
    bool italic = false;
    bool secondColumn = false; // measured from the second column
};

struct Line {
    std::vector<Piece> pieces; // none: an advance that draws nothing
    double advance = 1;        // added to the line cursor before the line
    Style style = Style::Plain;
};

struct Block {
    std::vector<int> types; // the plot types that draw it; empty: all
    std::vector<Line> lines;
    int marginAfter = 0; // the left margin from the next block on; 0: kept
};

using Page = std::vector<Block>;

// Stands for the degree sign of the shared state in a page's texts.
inline const QString degree = QStringLiteral("{degree}");

// --- Building lines ---

// One text drawn whole.
Line text(const QString &line, double advance = 1, Style style = Style::Plain);
// Lines of one paragraph: the first 1.5 lines below the line before, the
// others 1 below each other.
std::vector<Line> paragraph(std::initializer_list<QString> lines, Style style = Style::Plain);
// A base literal with blanks where the pieces go, then the pieces.
Line formula(const QString &base, std::vector<Piece> pieces, double advance = 1,
             Style style = Style::Plain);
// Pieces drawn one after the other, each measured from all before it.
Line chain(std::vector<Piece> pieces, double advance = 1);
// The lines of several paragraphs, one after the other.
std::vector<Line> join(std::initializer_list<std::vector<Line>> parts);
// An equation indented by 19 blanks from marked text, with its constant
// "K" and the constant's subscript in the second column. "_" marks a
// one-character subscript, "^" a superscript running to the next blank;
// a blank after a superscript is measured but not drawn.
Line equation(const QString &marked, const QString &constant, double advance = 1);

// --- Laying out and drawing ---

struct Mark {
    QString text;
    double x = 0;
    double y = 0;
    double barEnd = 0; // x where a fraction bar ends
    bool bar = false;
    bool bold = false;
    bool italic = false;
};

struct Layout {
    std::vector<Mark> marks;
    double lineHeight = 0;
    double lastCursor = 0; // the line cursor of the page's last line
};

// Places the page's lines for plot type `type` in the surface's current
// font: line height Int(text height + 1), left margin 100, second column
// 225 to its right, baselines at line cursor x line height + 16.
Layout layOut(Surface &g, const Page &page, int type);

// Right and bottom edge of the laid-out text.
double rightEdge(Surface &g, const Layout &layout);
double bottomEdge(Surface &g, const Layout &layout);

// Lays the page out at the largest pixel size, from `fontSize` down, at
// which it stays inside width x height; the surface keeps that size.
Layout fit(Surface &g, const Page &page, int type, int fontSize, double width, double height);

// Draws what was laid out; bold and italic are off afterwards.
void draw(Surface &g, const Layout &layout);

// --- The pages ---

const Page &acidBasePage();
const Page &metalLigandPage();
const Page &precipitationPage();
const Page &redoxPage();
// Lines shared by the acid-base and metal-ligand pages.
std::vector<Line> ionicStrengthNote();

// The page of a plot type, or nullptr where there is none.
const Page *pageFor(int type);
// The master-ion types, whose input window has no help: the help window
// closes itself when one of them is chosen.
bool closesHelp(int type);

} // namespace Help
