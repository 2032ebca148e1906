// The help pages laid out on the recording surface, whose font is 12 units
// with characters 7.2 wide and a text height of 14.4: the line height is
// then 15 and a line at line cursor c has its baseline at c x 15 + 16.
#include "windows/help/help_page.h"

#include "windows/all_windows.h"
#include "windows/common/drawn_texts.h"
#include "windows/common/window_fixture.h"

#include "render/plots.h"
#include "render/surface.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace Help;

namespace {

// The layout's own lineHeight is compared with this value exactly, so a change in the recording
// surface's metrics fails there as well as in the positions below.
constexpr double lineHeight = 15;
constexpr double textHeight = 14.4;
constexpr double charWidth = 7.2;

// Vertical positions grow downwards, so a larger cursor stands lower on the page. Cursor 4.5 gives
// 4.5 x 15 + 16 = 83.5.
double baseline(double cursor)
{
    return cursor * lineHeight + 16;
}

// Each call lays the page out on a new surface, so no font size or style carries over from one row
// of a test to the next. A type without a page gives an empty layout, in which find() returns null
// and drawsAt() returns false.
Layout pageOf(int type)
{
    RecordingSurface g;
    const Page *page = pageFor(type);
    return page != nullptr ? layOut(g, *page, type) : Layout{};
}

// The text must equal the whole mark, leading and trailing blanks included, and the first match
// wins. The pointer refers into the layout's own marks, so the layout must outlive it: keep a
// named layout when the mark is read in a later statement.
const Mark *find(const Layout &layout, const QString &text)
{
    for (const Mark &mark : layout.marks) {
        if (!mark.bar && mark.text == text)
            return &mark;
    }
    return nullptr;
}

// Positions are built from multiples of 7.2 and 14.4, which have no exact binary form, so equal
// places can differ in the last digits. The tolerance is far below the distance between two
// characters or lines.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Text and both coordinates must agree in the same mark. This matters where a text occurs more
// than once, as "+ L = ML" does on page 11 at cursors 2 and 3.
bool drawsAt(const Layout &layout, const QString &text, double x, double y)
{
    return std::any_of(layout.marks.begin(), layout.marks.end(), [&](const Mark &mark) {
        return !mark.bar && mark.text == text && near(mark.x, x) && near(mark.y, y);
    });
}

// The degree sign is read from the shared state at the time of the call, so the line must be built
// inside a test body, after the fixture has set the defaults, and not in a constant at namespace
// level.
QString degreeLine(const char *before, const char *after)
{
    return QString::fromLatin1(before) + Module1::symbol_degree + QString::fromUtf8(after);
}

// The blanks are part of the text that the page draws, so they count in a piece's position. "HA"
// is drawn with its blanks at x 100, and the sign after it stands 21 characters on, at 100 + 21 x
// 7.2 = 251.2.
const QString indent(19, QLatin1Char(' '));

// A page's words, its lines joined by blanks.
QString wordsOf(int type)
{
    QStringList texts;
    for (const Mark &mark : pageOf(type).marks) {
        if (!mark.bar)
            texts << mark.text;
    }
    // Runs of blanks shrink to one, so a phrase that is broken over two lines, or follows a line
    // that ends in a blank, can be found with contains(). Fraction bars carry no words and are
    // left out.
    return texts.join(QLatin1Char(' ')).simplified();
}

// The shared state at its start-up defaults, the degree sign among them.
using HelpPages = ShellFixture;

// The pages beside the windows and plots they describe: each window opened
// from its menu item, as the user opens it before its help.
class HelpPagesBesideWindows : public InputWindowFixture {
protected:
    // The windows are registered after the base class has set up its state and before a test body
    // calls open(), which relies on the menu items.
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        Windows::registerAll();
    }

    // The window of a menu item, opened anew and filled from its first example.
    QWidget *open(const char *item, Tool tool)
    {
        chooseAnew(item);
        // Null means that the menu item did not create the tool's window. Callers assert on the
        // result before they use it.
        QWidget *window = Tools::existing(tool);
        if (window == nullptr)
            return nullptr;
        // A window without this button stays as it was opened.
        if (auto *example = window->findChild<QPushButton *>(QStringLiteral("BevelButtonExample1")))
            example->click();
        // Delivers the events that opening and the click have queued, so that the labels are up to
        // date when the caller reads them.
        QApplication::processEvents();
        return window;
    }

    // Whether the window shows a label that reads `caption`, its line ends
    // read as blanks.
    static bool showsCaption(const QWidget *window, const QString &caption)
    {
        // The search goes through nested children too, so a label inside a frame or group box is
        // found.
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
            // isHidden() reports a label that was hidden itself, not one whose parent is out of
            // sight, so the answer does not depend on the window being on screen. The whole text
            // must match: the caption "pH" is not satisfied by a label that reads "pH will vary
            // (see key on plot)".
            return !label->isHidden() && label->text().simplified() == caption;
        });
    }
};

} // namespace

TEST_F(HelpPages, EachPageRunsFromItsHeadingToItsLastLine)
{
    // The gap after "K" keeps room for the subscript, which is a mark of its own: on page 1 the
    // "a" stands at x 107.2, one character into the line. The gap after "E" in the redox heading
    // holds its raised "o" in the same way.
    const QString acidHeading = "K   are the equilibrium constants for acid dissociations";
    const QString acidLast = "on adding acid or base. See menu/Definitions/Buffer capacity.";
    const QString metalHeading = "K   are the metal ligand equilibrium formation constants";
    const QString metalLast = "the strength of the series, and every window and plot follows it.";
    const QString solidHeading = "K   are the equilibrium constants for solids dissolving.";
    const QString solidLast = "Click on mL to instead show mL titrant added on the x-axis.";
    const QString redoxHeading = "E   are the standard reduction potentials with e";
    const QString redoxLast = "Example will supply some typical values.";
    // lastCursor is where the closing line stands, and lastX is its left margin: 50 on the acid
    // and metal pages, 100 on the solid pages and 40 on the redox pages. Adding or removing a line
    // on a page moves its lastCursor.
    struct Row { int type; QString first; QString last; double lastCursor; double lastX; };
    const Row rows[] = {
        {1, acidHeading, acidLast, 34.75, 50},   {2, acidHeading, acidLast, 36.25, 50},
        {3, acidHeading, acidLast, 44.25, 50},   {4, acidHeading, acidLast, 46.75, 50},
        {5, acidHeading, acidLast, 39.75, 50},   {6, acidHeading, acidLast, 41.25, 50},
        {7, acidHeading, acidLast, 38.75, 50},   {8, acidHeading, acidLast, 40.25, 50},
        {9, acidHeading, acidLast, 40.75, 50},   {10, acidHeading, acidLast, 46.75, 50},
        {11, metalHeading, metalLast, 26, 50},   {12, metalHeading, metalLast, 27.5, 50},
        {13, metalHeading, metalLast, 31.5, 50}, {14, metalHeading, metalLast, 34, 50},
        {15, metalHeading, metalLast, 33, 50},   {16, metalHeading, metalLast, 33, 50},
        {17, metalHeading, metalLast, 30.5, 50}, {18, metalHeading, metalLast, 32, 50},
        {19, metalHeading, metalLast, 34, 50},   {23, solidHeading, solidLast, 10.5, 100},
        {24, solidHeading, solidLast, 10.5, 100}, {31, redoxHeading, redoxLast, 16.5, 40},
        {32, redoxHeading, redoxLast, 21, 40},   {33, redoxHeading, redoxLast, 30, 40},
        {34, redoxHeading, redoxLast, 32.5, 40}, {35, redoxHeading, redoxLast, 24, 40},
        {36, redoxHeading, redoxLast, 35.5, 40}, {37, redoxHeading, redoxLast, 18, 40},
        {38, redoxHeading, redoxLast, 22.5, 40}, {39, redoxHeading, redoxLast, 15, 40},
        {40, redoxHeading, redoxLast, 30, 40},
    };
    for (const Row &row : rows) {
        const Layout layout = pageOf(row.type);
        // An assertion, because front() on an empty list is undefined.
        ASSERT_FALSE(layout.marks.empty()) << row.type;
        EXPECT_EQ(layout.lineHeight, lineHeight);
        const Mark &first = layout.marks.front();
        EXPECT_EQ(first.text, row.first) << row.type;
        EXPECT_TRUE(near(first.x, 100) && near(first.y, baseline(1))) << row.type;
        // Exact comparison works here because the expected cursors are multiples of a quarter,
        // which a double holds exactly.
        EXPECT_EQ(layout.lastCursor, row.lastCursor) << row.type;
        EXPECT_TRUE(drawsAt(layout, row.last, row.lastX, baseline(row.lastCursor))) << row.type;
        // Nothing may stand below the closing line except a subscript on it. A subscript is
        // lowered by 0.25 text heights, 3.6 units, and so stays within the 0.3 allowed, 4.32
        // units.
        for (const Mark &mark : layout.marks)
            EXPECT_LE(mark.y, baseline(row.lastCursor) + 0.3 * textHeight) << row.type;
    }
}

TEST_F(HelpPages, QuotedLinesStandWhereTheirTypeDrawsThem)
{
    // The cursor fixes the line's place after the paragraphs above it, so the same sentence has a
    // different cursor on different pages: the line on Example stands at 22.25 on page 1 and at
    // 18.5 on page 19. Blank runs inside a text are the places of pieces drawn separately and must
    // be kept as they are.
    struct Row { int type; QString text; double x; double cursor; };
    const Row rows[] = {
        {1, "etc.", 100, 13.25},
        {1, "K    is the autoionization equilibrium constant for water", 100, 14.75},
        {1, "Uncheck Log K to enter values in scientific notation.", 100, 17.25},
        {1, "Example will supply some typical values.", 50, 22.25},
        {2, "Total acid is the moles/liter for the mass balance equation.", 50, 18.75},
        {3, "Click on mL to instead show mL titrant added on the x-axis.", 50, 27.75},
        {3, "With activity corrections the curve shows -log[H+], and its water", 50, 29.25},
        {3, "term takes Kw corrected for activity, as Options/Davies f shows it.", 50, 30.25},
        {1, "activity corrections,  . See menu/Definitions/Ionic strength.", 50, 27.75},
        {1, "The ionic strength is taken from 0 to 1 mol/L, the range of the", 50, 29.25},
        {1, "Davies equation, and refused beyond it. A strength typed in any", 50, 30.25},
        {1, "window (here, in Options/Davies f or in a species table) becomes", 50, 31.25},
        {5, "The pH of the solution will be calculated.", 50, 22.25},
        {7, "charge balance equation.", 50, 19.75},
        {7, "The fraction of each species at the chosen pH will be calculated.", 50, 21.25},
        {9, "Click on mL to instead show mL titrant added on the x-axis.", 50, 24.25},
        {11, "Uncheck Log K to enter values in scientific notation.", 100, 8.5},
        {11, "The simplest case assumes no other ligand is present.", 50, 15},
        {11, "Use the CALC button if this assumption is not true.", 50, 16},
        {12, "Total metal is the moles/liter for the mass balance equation.", 50, 10},
        {13, "Use the CALC buttons if these assumptions are not true.", 50, 21.5},
        {15, "The pL of the solution will be calculated.", 50, 12.5},
        {17, "The fraction of each species at the chosen pL will be calculated.", 50, 10},
        {19, "Example will supply some typical values.", 50, 18.5},
        {19, "Use the CALC buttons if these assumptions are not true.", 50, 24},
        {19, "Click on   to modify the concentrations in equilibria due to ionic", 50, 25.5},
        {19, "The ionic strength is taken from 0 to 1 mol/L, the range of the", 50, 31},
        {23, "PbCl    is an example:", 100, 2.5},
        {23, "Uncheck Log K to enter values in scientific notation.", 100, 5.5},
        {24, "The analyte is in the flask and the titrant is in the buret.", 100, 7},
        {31, "List species from lowest to highest oxidation state.", 40, 7},
        {31, "pH is a constant from added strong acid, strong base or buffer.", 40, 11.5},
        {32, "Moles/liter is the total for the mass balance equation.", 40, 13},
        {32, "The log(concentration) for a solid is zero up to the voltage at which", 40, 17.5},
        {32, "voltage each species in solution is set by the solid.", 40, 19.5},
        {33, "For the oxidant being reduced,", 40, 9.5},
        {33, "type its half reactions from the lowest couple up, as the rows show:", 40, 13},
        {33, "show mL titrant added on the x-axis.", 40, 28.5},
        {35, degreeLine("The slope of the line connecting any two points is E", " for"), 40, 15.5},
        {35, "pH the program corrects the couples that take protons.", 40, 17.5},
        {36, "The voltage is varied according to the scan settings. ", 40, 7},
        {36, "If you start at one end, the scan direction is irrelevant.", 40, 12},
        {36, "The current depends on the Nernst equation and the rate constants.", 40, 13.5},
        {36, degreeLine("(The difference means the graph is rotated 180", " to change conventions.)"),
         40, 19},
        {36, degreeLine("height as the forward scan. E", " is halfway between the two peaks."), 40,
         25.5},
        {36, "Finer resolution nears 59/n mV: fast peaks 160/100/93/80/72 mV apart at -1..+3.", 40, 26.5},
        {36, "Slower scans make the chemical decomposition rate, k  , more important.", 40, 33},
        {36, "Type the two couples in either order: each keeps its own k   and k  .", 40, 34},
        {37, "The fraction of each species at the chosen voltage will be calculated.", 40, 13},
        {38, "Moles/liter is the total for the mass balance equation.", 40, 13},
        {39, "Fill in the voltages for the standard reduction reaction.", 40, 12},
        {39, "The plotted areas show the primary species at that voltage and pH.", 40, 13.5},
        {40, "pH will vary: the plot draws 9 lines, at pH 0 to 8 (see key on plot).", 40, 19},
    };
    // The expected lines are built from this same symbol, so matching them would not show which
    // character it holds. This check pins the character itself.
    EXPECT_EQ(Module1::symbol_degree, QString::fromUtf8("\u00b0"));
    for (const Row &row : rows)
        EXPECT_TRUE(drawsAt(pageOf(row.type), row.text, row.x, baseline(row.cursor)))
            << row.type << " " << row.text.toStdString();
}

TEST_F(HelpPages, ParagraphsBelongOnlyToTheirTypes)
{
    // find() compares whole lines, so a sentence that is broken at another word counts as not
    // drawn. Several rows therefore take one text on both sides: the line on activity corrections
    // must be on pages 9 and 10 and must be missing from pages 1, 5 and 13.
    struct Row { int type; QString line; bool drawn; };
    const Row rows[] = {
        {9, "Analyte is the moles/liter in the flask and titrant is the", false},
        {10, "Analyte is the moles/liter in the flask and titrant is the", true},
        {1, "The pH of the solution will be calculated.", false},
        {6, "The pH of the solution will be calculated.", true},
        {19, "The simplest case assumes that the pH is high enough so", true},
        {18, "The simplest case assumes that the pH is high enough so", true},
        {11, "Total metal is the moles/liter for the mass balance equation.", false},
        {36, "List species from lowest to highest oxidation state.", false},
        {39, "For the reductant being oxidized,", false},
        {31, "Moles/liter is the total for the mass balance equation.", false},
        {34, "species during the titration.", true},
        {33, "species during the titration.", false},
        {9, "With activity corrections the curve shows -log[H+], and its water", true},
        {10, "With activity corrections the curve shows -log[H+], and its water", true},
        {1, "With activity corrections the curve shows -log[H+], and its water", false},
        {5, "With activity corrections the curve shows -log[H+], and its water", false},
        {13, "With activity corrections the curve shows -log[H+], and its water", false},
        {15, "The ionic strength is taken from 0 to 1 mol/L, the range of the", true},
        {23, "The ionic strength is taken from 0 to 1 mol/L, the range of the", false},
    };
    // Presence and absence are both checked: a line that turns up on a page where drawn is false
    // fails just like one that is missing.
    for (const Row &row : rows)
        EXPECT_EQ(find(pageOf(row.type), row.line) != nullptr, row.drawn)
            << row.type << " " << row.line.toStdString();
}

TEST_F(HelpPages, PiecesStandAfterTheirPrefixRaisedOrLowered)
{
    // dy: 0.25 text heights for sub- and superscripts, 0.6 for fractions and
    // 0.4 for the marks raised in a denominator, a fifth of a line for rate
    // constants.
    const double sub = 0.25 * textHeight, fraction = 0.6 * textHeight;
    // prefix stands for what precedes the piece on its line, and origin is the x at which that
    // line or column begins. The prefix need not be a mark of the page: it is used for its length
    // and in the failure message.
    struct Row { int type; QString piece; QString prefix; double origin; double cursor; double dy; };
    const Row rows[] = {
        {1, indent + "HA", "", 100, 4.5, 0},
        {1, "-", indent + "HA", 100, 4.5, -sub},
        {1, "= H", indent + "HA- ", 100, 4.5, 0},
        {1, "+", indent + "HA- = H", 100, 4.5, -sub},
        {1, "+ A", indent + "HA- = H+ ", 100, 4.5, 0},
        {1, "-2", indent + "HA- = H+ + A", 100, 4.5, -sub},
        {1, "K", "", 325, 4.5, 0},
        {1, "a2", "K", 325, 4.5, sub},
        {1, "a", "K", 100, 1, sub},
        {2, "w", "K", 325, 15.75, sub},
        {11, "+ L = ML", indent + "ML2 ", 100, 2, 0},
        {11, "+ L = ML", indent + "ML2 ", 100, 3, 0},
        {11, "5", indent + "ML", 100, 7, sub},
        {11, "6", indent + "ML5 + L = ML", 100, 7, sub},
        {11, "f6", "K", 325, 7, sub},
        {11, "f", "Click on ", 50, 17.5, 0},
        {23, "2", "PbCl", 100, 2.5, sub},
        {23, "-", "PbCl  (s) = Pb     + 2 Cl", 100, 4, -sub},
        {23, "2", "PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]", 100, 4, -sub},
        {31, "o", "E", 100, 1, -sub},
        {31, "on the left.", "Eo are the standard reduction potentials with e- ", 100, 1, 0},
        {31, "2", "O + y H   + n e   = R + z H", 100, 2.5, sub},
        {31, "RT", "E = E  -  ", 100, 4.5, -fraction},
        {31, "[O][H  ]", "E = E   -      ln ", 100, 4.5, fraction},
        {31, "y", "E = E   -      ln [O][H  ]", 100, 4.5, 0.4 * textHeight},
        {31, "n", "E = E   -      ln [O][H  ]y = E   - 0.05", 100, 4.5, fraction},
        {31, "+", "If H", 40, 10, -sub},
        {33, "2", "An oxidant with several couples, such as VO", 40, 12, sub},
        {33, "+3", "An oxidant with several couples, such as VO2+, VO+2, V", 40, 12, -sub},
        {33, "+2", "first VO", 40, 14, -sub},
        {33, "+6", "Double the molarity and use Cr", 40, 21.5, -sub},
        {33, " + 3e", "Double the molarity and use Cr+6", 40, 21.5, 0},
        {33, "2", "Special note for Cr", 40, 20.5, sub},
        {36, "e", "k", 40, 28, 0.2 * lineHeight},
        {36, "c", "k   is the first-order rate of chemical decomposition with half-life (ln 2)/k",
         40, 29, 0.2 * lineHeight},
    };
    // For the "f6" of page 11 the prefix "K" gives x = 325 + 7.2 = 332.2, and cursor 7 gives y =
    // 121 + 3.6 = 124.6. The "y" of the Nernst denominator follows 26 characters, at x 287.2, and
    // stands at 83.5 + 5.76 = 89.26, which is 2.88 above the baseline of its denominator.
    for (const Row &row : rows) {
        const double x = row.origin + charWidth * row.prefix.size();
        EXPECT_TRUE(drawsAt(pageOf(row.type), row.piece, x, baseline(row.cursor) + row.dy))
            << row.type << " " << row.piece.toStdString() << " after " << row.prefix.toStdString();
    }
}

TEST_F(HelpPages, TheNernstEquationHasFourFractionBars)
{
    const Layout layout = pageOf(34);
    std::vector<Mark> bars;
    std::copy_if(layout.marks.begin(), layout.marks.end(), std::back_inserter(bars),
                 [](const Mark &mark) { return mark.bar; });
    // Asserted because the lines below index the bars by position, in the order in which the
    // layout holds them.
    ASSERT_EQ(bars.size(), 4u);
    // The first bar runs from character 10 to character 12, x 172 to 186.4, which is the width of
    // "RT".
    EXPECT_DOUBLE_EQ(bars[0].x, 100 + charWidth * QString("E = E  -  ").size());
    EXPECT_DOUBLE_EQ(bars[0].barEnd, 100 + charWidth * QString("E = E  - RT ").size());
    // The bar is 0.3 text heights above the line's baseline, at 83.5 - 4.32 = 79.18, between the
    // numerator raised by 0.6 and the denominator lowered by 0.6.
    EXPECT_DOUBLE_EQ(bars[0].y, baseline(4.5) - 0.3 * textHeight);
    // As with the prefixes above, the length of the string is what counts: 56 characters put the
    // end of the last bar at 100 + 403.2 = 503.2.
    EXPECT_DOUBLE_EQ(bars[3].barEnd,
                     100 + charWidth * QString("E = E   -      ln [O][H  ]y = E   - 0.05916 log [O][H+]y").size());
}

TEST_F(HelpPages, TheNernstFractionBarsClearTheirNumeratorsAndDenominators)
{
    // In the window's font, at the system size and at those of desktop
    // fonts of 9 to 13 points and larger: each piece that stands over or
    // under a bar, the raised "+" of [H+] among them, measured by its ink.
    const int systemSize = QFontInfo(QApplication::font()).pixelSize();
    for (const int size : {systemSize, 12, 15, 17, 20}) {
        SCOPED_TRACE(testing::Message() << size << " px");
        DrawnTexts g(QApplication::font());
        g.setFontSize(size);
        const Layout layout = layOut(g, redoxPage(), 31);
        int pieces = 0;
        for (const Mark &bar : layout.marks) {
            if (!bar.bar)
                continue;
            // Half a pixel of pen about the bar's line.
            const double top = bar.y - 0.5, bottom = bar.y + 0.5;
            for (const Mark &mark : layout.marks) {
                // A piece belongs to the bar if it starts within the bar's width and its baseline
                // is at most one text height away. With the offsets tested above, numerators are
                // 0.3 text heights over the bar, raised marks 0.7 under it and denominators 0.9
                // under it. The right end is exclusive, so text that begins where the bar stops is
                // not taken for part of the fraction.
                if (mark.bar || mark.x < bar.x || mark.x >= bar.barEnd || std::abs(mark.y - bar.y) > g.textHeight())
                    continue;
                // Each piece is drawn again alone on a surface of its own, so that its ink can be
                // read as the single recorded text. Size and italic must be set before drawing
                // because both change the shape of the ink.
                DrawnTexts piece(QApplication::font());
                piece.setFontSize(size);
                piece.setItalic(mark.italic);
                piece.drawText(mark.text, mark.x, mark.y);
                ASSERT_EQ(piece.texts.size(), 1u) << mark.text.toStdString();
                const QRectF ink = piece.texts.front().rect;
                ++pieces;
                // The baseline decides the side. A numerator's lowest ink must end above the pen's
                // upper edge, and a denominator's highest ink must begin below its lower edge.
                if (mark.y < bar.y)
                    EXPECT_LT(ink.bottom(), top) << mark.text.toStdString() << " over the bar";
                else
                    EXPECT_GT(ink.top(), bottom) << mark.text.toStdString() << " under the bar";
            }
        }
        // Without the count the test would pass if the selection above found nothing. The four
        // fractions give 2 + 4 + 2 + 4 pieces.
        EXPECT_EQ(pieces, 12) << "RT, nF, [R], [O][H  ], +, y, 0.05916, n, [R], [O][H  ], +, y";
    }
}

TEST_F(HelpPages, OnlyTheHelpedTypesHaveAPage)
{
    // The two answers are tested separately, since a type may have neither a page nor a reason to
    // close the help, as 0, 20 and 41 do. No row expects both. 0 and 41 lie just outside the range
    // of types that have pages.
    struct Row { int type; bool page; bool closes; };
    const Row rows[] = {
        {0, false, false},  {1, true, false},   {10, true, false},  {19, true, false},
        {20, false, false}, {21, false, true},  {22, false, true},  {23, true, false},
        {24, true, false},  {25, false, true},  {28, false, true},  {29, false, true},
        {30, false, false}, {31, true, false},  {40, true, false},  {41, false, false},
        {54, false, false}, {60, false, false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(pageFor(row.type) != nullptr, row.page) << row.type;
        EXPECT_EQ(closesHelp(row.type), row.closes) << row.type;
    }
}

TEST_F(HelpPages, AFittedPageKeepsInsideItsArea)
{
    // The widest line reaches 40 + 80 characters of 7.2 units at size 12.
    for (const int type : {1, 4, 14, 23, 33, 36}) {
        // One surface serves both fits. fit() leaves the size it settled on in the surface, and
        // the edges are measured with that size, so they must be read before the surface is given
        // another size.
        RecordingSurface g;
        // With ample room the page keeps the size asked for, which shows that the smaller size
        // below comes from the limits. At 12 the widest line would reach 40 + 576 = 616, beyond
        // 467.
        const Layout roomy = fit(g, *pageFor(type), type, 12, 1000, 1000);
        EXPECT_EQ(g.fontSize, 12) << type;
        const Layout fitted = fit(g, *pageFor(type), type, 12, 467, 660);
        EXPECT_LT(g.fontSize, 12) << type;
        EXPECT_LE(rightEdge(g, fitted), 467) << type;
        EXPECT_LE(bottomEdge(g, fitted), 660) << type;
        // Fitting may shrink the text but may not drop any of it.
        EXPECT_EQ(fitted.marks.size(), roomy.marks.size()) << type;
    }
}

TEST_F(HelpPages, EachLineAndPieceHasItsStyle)
{
    // Both flags of a mark are compared with the one style named, so Bold also means not italic,
    // Italic also means not bold, and Plain means neither.
    enum Style { Plain, Bold, Italic };
    struct Row { int type; QString text; Style style; };
    const Row rows[] = {
        {1, "Example will supply some typical values.", Bold},
        {1, "f", Italic},
        {1, "Click on   to modify the concentrations in equilibria due to ionic", Plain},
        {5, "The pH of the solution will be calculated.", Italic},
        {4, "With activity corrections the curve shows -log[H+], and its water", Italic},
        {6, "The ionic strength is taken from 0 to 1 mol/L, the range of the", Plain},
        {7, "charge balance equation.", Plain},
        {7, "The fraction of each species at the chosen pH will be calculated.", Italic},
        {13, "Click on mL to instead show mL titrant added on the x-axis.", Italic},
        {15, "The pL of the solution will be calculated.", Italic},
        {23, "Click on mL to instead show mL titrant added on the x-axis.", Italic},
        {23, "The analyte is in the flask and the titrant is in the buret.", Plain},
        {31, "RT", Italic},
        {31, "[R]", Plain},
        {31, "n", Italic},
        {36, "The voltage is varied according to the scan settings. ", Plain},
        {36, "The initial or rest potential should be a voltage at which", Bold},
        {36, "The voltage will go from the initial value to one extreme,", Plain},
        {39, "The plotted areas show the primary species at that voltage and pH.", Italic},
        {40, "Example will supply some typical values.", Bold},
    };
    for (const Row &row : rows) {
        // The layout is kept in a variable because the mark found in it is a pointer into its
        // list.
        const Layout layout = pageOf(row.type);
        const Mark *mark = find(layout, row.text);
        ASSERT_NE(mark, nullptr) << row.type << " " << row.text.toStdString();
        EXPECT_EQ(mark->bold, row.style == Bold) << row.type << " " << row.text.toStdString();
        EXPECT_EQ(mark->italic, row.style == Italic) << row.type << " " << row.text.toStdString();
    }
}

TEST_F(HelpPages, EveryPageFitsTheWindowAtTheSystemFontAndLarger)
{
    // The window is 475 wide with the Close button's top at 660.
    QImage window(475, 700, QImage::Format_ARGB32);
    const int systemSize = QFontInfo(QApplication::font()).pixelSize();
    // The system size differs between machines, so 16 and 20 are tested as well to cover larger
    // text wherever the test runs.
    for (const int size : {systemSize, 16, 20}) {
        for (int type = 1; type <= 40; ++type) {
            const Page *page = pageFor(type);
            if (page == nullptr)
                continue;
            // A new painter for each page starts with the default font, so the size fitted for one
            // page cannot affect the next. It ends with the loop body, as an image can have just
            // one active painter at a time.
            QPainter painter(&window);
            PainterSurface g(painter);
            const Layout layout = fit(g, *page, type, size, 467, 660);
            EXPECT_LE(rightEdge(g, layout), 467) << type << " at " << size;
            EXPECT_LE(bottomEdge(g, layout), 660) << type << " at " << size;
        }
    }
}

TEST_F(HelpPages, EquationsStandOnTheirLineCursors)
{
    // cursors lists each place where the text starts at x, in the order of the marks, so an
    // equation that is added, lost or moved changes the list. On page 1 the "or" at 2.75 stands
    // between the equations at 2 and 3.5.
    struct Row { int type; QString text; double x; std::vector<double> cursors; };
    const Row rows[] = {
        {1, "K", 325, {2, 3.5, 4.5, 6, 7, 8, 9.5, 10.5, 11.5, 12.5, 15.75}},
        {1, "or", 100, {2.75, 5.25, 8.75}},
        {11, "K", 325, {2, 3, 4, 5, 6, 7}},
    };
    for (const Row &row : rows) {
        std::vector<double> cursors;
        for (const Mark &mark : pageOf(row.type).marks) {
            // Turns baseline() around: a mark at y 83.5 gives (83.5 - 16) / 15 = 4.5. Filtering by
            // x keeps the column of constants at 325 apart from the same letter elsewhere on the
            // page.
            if (mark.text == row.text && near(mark.x, row.x))
                cursors.push_back((mark.y - 16) / lineHeight);
        }
        EXPECT_EQ(cursors, row.cursors) << row.type << " " << row.text.toStdString();
    }
}

TEST_F(HelpPagesBesideWindows, APageNamesAFieldOnlyWhereItsWindowShowsIt)
{
    using namespace PlotTypes;
    const QString initialMetal = "Initial metal, mol/L";
    const QString ligandTitrant = "Ligand titrant, mol/L";
    const QString sameMolarity = "Titrant and analyte will have same mol/L (see key on plot)";
    const QString pH = "pH";
    const QString pHVaries = "pH will vary (see key on plot)";
    // words is a phrase of the help page and caption is the label of the field it speaks of. The
    // rows pair each phrase with both the single and the stacked window, which share one tool and
    // differ by menu item.
    struct Row { const char *item; Tool tool; int type; QString words; QString caption; };
    const Row rows[] = {
        {"TitrateKf", Tool::Kf, MetalTitration, "Initial metal is the moles/liter", initialMetal},
        {"StackedTitrateKf", Tool::Kf, MetalStackedTitration, "Initial metal is the moles/liter", initialMetal},
        {"TitrateKf", Tool::Kf, MetalTitration, "titrant is the moles/liter in the buret", ligandTitrant},
        {"StackedTitrateKf", Tool::Kf, MetalStackedTitration, "titrant is the moles/liter in the buret",
         ligandTitrant},
        {"TitrateKf", Tool::Kf, MetalTitration, "have the same moles/liter", sameMolarity},
        {"StackedTitrateKf", Tool::Kf, MetalStackedTitration, "have the same moles/liter", sameMolarity},
        {"TitrateE", Tool::R, RedoxTitration, "pH is a constant", pH},
        {"StackedTitrateE", Tool::R, RedoxStackedTitration, "pH is a constant", pH},
        {"TitrateE", Tool::R, RedoxTitration, "pH will vary", pHVaries},
        {"StackedTitrateE", Tool::R, RedoxStackedTitration, "pH will vary", pHVaries},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.item << ": " << row.words.toStdString());
        const QWidget *window = open(row.item, row.tool);
        ASSERT_NE(window, nullptr);
        // Both menu items open the same tool, so this confirms that the item has selected the plot
        // type whose page is about to be read.
        ASSERT_EQ(Module1::itype, row.type);
        // The two must agree: the phrase and the field are both there or both absent. A row does
        // not say which is expected, so the window decides what its page should mention.
        EXPECT_EQ(wordsOf(row.type).contains(row.words), showsCaption(window, row.caption));
    }
}

TEST_F(HelpPagesBesideWindows, AStackedPageStatesTheLinesItsPlotDraws)
{
    using namespace PlotTypes;
    // Brings a number from a key into its shortest form, so that a key reading "8.0" matches a
    // page that says "8".
    const auto number = [](const QString &value) { return QString::number(value.toDouble()); };
    // `key` reads the value of a drawn copy from its key; `stated` is what
    // the page says of the copies' values in drawing order.
    struct Row {
        // The item opens the window, and type is both the plot drawn and the page read. key must
        // capture the value in its first group, and never is a phrase that belongs to the
        // unstacked plot's page or window and may not appear.
        const char *item;
        Tool tool;
        int type;
        QRegularExpression key;
        std::function<QString(const QStringList &)> stated;
        QString never;
    };
    const Row rows[] = {
        {"StackedTitrateKf", Tool::Kf, MetalStackedTitration, QRegularExpression("^(\\S+) M\\s*$"),
         [](const QStringList &values) {
             // The values are quoted as the key prints them, without passing through number(), so
             // the page must write them with the same digits.
             return QString("The plot draws %1 lines, from %2 M down to %3 M")
                 .arg(values.size())
                 .arg(values.first(), values.last());
         },
         "show the pL"},
        {"StackedTitrateE", Tool::R, RedoxStackedTitration, QRegularExpression("^pH = (\\S+)\\s*$"),
         [&](const QStringList &values) {
             // number is captured by reference, which is sound because it is declared before the
             // rows and outlives them.
             return QString("the plot draws %1 lines, at pH %2 to %3")
                 .arg(values.size())
                 .arg(number(values.first()), number(values.last()));
         },
         "pH is a constant"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        ASSERT_NE(open(row.item, row.tool), nullptr);
        ASSERT_EQ(Module1::itype, row.type);
        RecordingSurface g;
        // Drawn after open() has chosen the plot type and filled the window from its first
        // example, so the keys belong to the example's plot.
        Render::drawByType(g, row.type);
        QStringList values;
        // Items are read in the order recorded, which makes first() and last() the first and last
        // copies drawn. Repeated values are not removed, so the count is right when each copy
        // writes its key once.
        for (const RecordingSurface::Item &item : g.items) {
            const QRegularExpressionMatch key = row.key.match(item.text);
            if (item.kind == RecordingSurface::Item::Text && key.hasMatch())
                values << key.captured(1);
        }
        // A stacked plot has more than one copy, and first() and last() need a list that is not
        // empty, so the test stops here if the pattern matches no keys.
        ASSERT_GT(values.size(), 1);
        const QString words = wordsOf(row.type);
        // The expected sentence is composed from the plot itself: nine keys from pH 0 to pH 8 give
        // "the plot draws 9 lines, at pH 0 to 8". A change in the number or range of the copies
        // therefore requires the page's wording to change too.
        const QString stated = row.stated(values);
        EXPECT_TRUE(words.contains(stated)) << stated.toStdString();
        EXPECT_FALSE(words.contains(row.never)) << row.never.toStdString();
    }
}
