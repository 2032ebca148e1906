/*
 * Turns a page's table of blocks into positioned marks and draws them. The builder functions make
 * lines out of pieces; layOut picks the blocks of a plot type and gives each piece a fixed x and
 * y; fit repeats that at smaller font sizes until the page stays inside the given area, and draw
 * replays the marks. Positions come from widths measured in the surface's font, so measuring the
 * edges and drawing need the font size the layout was made at, which fit leaves set.
 */
#include "help_page.h"

#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <cmath>

namespace Help {

namespace {

constexpr double firstMargin = 100;
constexpr double secondColumn = 225;
constexpr double topOffset = 16;
constexpr int smallestFont = 6;

void setStyle(Surface &g, bool bold, bool italic)
{
    g.setBold(bold);
    g.setItalic(italic);
}

void placeLine(Surface &g, const Line &line, double margin, double cursor, Layout &out)
{
    // With a line height of 15, cursor 2.5 gives a baseline of 2.5 x 15 + 16 = 53.5.
    const double baseline = cursor * out.lineHeight + topOffset;
    for (const Piece &piece : line.pieces) {
        Mark mark;
        mark.bold = line.style == Style::Bold;
        mark.italic = line.style == Style::Italic || piece.italic;
        // Set before anything is measured, since the prefix width and the text height below are
        // taken in the piece's own bold or italic.
        setStyle(g, mark.bold, mark.italic);
        const double origin = margin + (piece.secondColumn ? secondColumn : 0);
        mark.x = origin + g.textWidth(piece.prefix);
        mark.text = piece.text;
        mark.text.replace(degree, Module1::symbol_degree);
        const double height = g.textHeight();
        switch (piece.place) {
        case Place::Baseline: mark.y = baseline; break;
        case Place::Superscript: mark.y = baseline - 0.25 * height; break;
        case Place::Subscript: mark.y = baseline + 0.25 * height; break;
        // A fraction stands far enough from its bar for the brackets of a
        // numerator and the raised marks of a denominator (the "+" of [H+])
        // to clear it.
        case Place::Numerator: mark.y = baseline - 0.6 * height; break;
        case Place::Denominator: mark.y = baseline + 0.6 * height; break;
        case Place::DenominatorMark: mark.y = baseline + 0.4 * height; break;
        case Place::LineSubscript: mark.y = (cursor + 0.2) * out.lineHeight + topOffset; break;
        // The bar starts after the prefix but ends at the full width of `text`, counted from the
        // margin, so `text` has to repeat the prefix and go on to where the fraction ends.
        case Place::FractionBar:
            mark.bar = true;
            mark.y = baseline - 0.3 * height;
            mark.barEnd = origin + g.textWidth(piece.text);
            break;
        }
        out.marks.push_back(mark);
    }
}

bool drawnFor(const Block &block, int type)
{
    return block.types.empty() ||
           std::find(block.types.begin(), block.types.end(), type) != block.types.end();
}

} // namespace

Line text(const QString &line, double advance, Style style)
{
    return Line{{Piece{line, {}}}, advance, style};
}

std::vector<Line> paragraph(std::initializer_list<QString> lines, Style style)
{
    std::vector<Line> result;
    for (const QString &line : lines)
        result.push_back(text(line, result.empty() ? 1.5 : 1, style));
    return result;
}

std::vector<Line> join(std::initializer_list<std::vector<Line>> parts)
{
    std::vector<Line> lines;
    for (const std::vector<Line> &part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

Line formula(const QString &base, std::vector<Piece> pieces, double advance, Style style)
{
    pieces.insert(pieces.begin(), Piece{base, {}});
    return Line{std::move(pieces), advance, style};
}

Line chain(std::vector<Piece> pieces, double advance)
{
    QString before;
    // Overwrites any prefix a piece came with: the texts a, b, c get the prefixes "", "a" and
    // "ab".
    for (Piece &piece : pieces) {
        piece.prefix = before;
        before += piece.text;
    }
    return Line{std::move(pieces), advance, Style::Plain};
}

// Splits the text at its marks, giving each part all that stands left of it as prefix. "HA = H^+ +
// A^-" becomes the 19 blanks with "HA = H", a raised "+", then "+ A" and a raised "-".
Line equation(const QString &marked, const QString &constant, double advance)
{
    std::vector<Piece> pieces;
    QString measured;
    QString run(19, QLatin1Char(' '));
    bool afterSuperscript = false;
    auto endRun = [&] {
        if (run.isEmpty())
            return;
        // Moves the blank from the drawn run to the measured text, so the next piece starts after
        // it and stands where it would if the blank were drawn.
        if (afterSuperscript && run.startsWith(QLatin1Char(' '))) {
            measured += QLatin1Char(' ');
            run.remove(0, 1);
        }
        pieces.push_back(Piece{run, measured});
        measured += run;
        run.clear();
        afterSuperscript = false;
    };
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QChar c = marked[i];
        if (c != QLatin1Char('_') && c != QLatin1Char('^')) {
            run += c;
            continue;
        }
        endRun();
        const bool sub = c == QLatin1Char('_');
        qsizetype end = sub ? i + 2 : marked.indexOf(QLatin1Char(' '), i + 1);
        // A superscript with no blank behind it, such as the last "-" of an equation, runs to the
        // end of the text.
        if (end < 0)
            end = marked.size();
        const QString mark = marked.mid(i + 1, end - i - 1);
        pieces.push_back(Piece{mark, measured, sub ? Place::Subscript : Place::Superscript});
        measured += mark;
        afterSuperscript = !sub;
        // The loop's ++i then lands on `end`, so the blank that closes a superscript is read as
        // the start of the next run.
        i = end - 1;
    }
    endRun();
    pieces.push_back(Piece{QStringLiteral("K"), {}, Place::Baseline, false, true});
    pieces.push_back(Piece{constant, QStringLiteral("K"), Place::Subscript, false, true});
    return Line{std::move(pieces), advance, Style::Plain};
}

Layout layOut(Surface &g, const Page &page, int type)
{
    // Line height is measured in plain style, whatever style the caller left on.
    setStyle(g, false, false);
    Layout out;
    out.lineHeight = std::floor(g.textHeight() + 1);
    double margin = firstMargin;
    double cursor = 1;
    bool first = true;
    for (const Block &block : page) {
        if (!drawnFor(block, type))
            continue;
        for (const Line &line : block.lines) {
            // The first drawn line stands at cursor 1 and its advance is ignored, whichever block
            // it comes from.
            if (!first)
                cursor += line.advance;
            first = false;
            placeLine(g, line, margin, cursor, out);
        }
        // A block skipped for this type never gets here, so its margin change is dropped with it.
        if (block.marginAfter > 0)
            margin = block.marginAfter;
    }
    out.lastCursor = cursor;
    setStyle(g, false, false);
    return out;
}

double rightEdge(Surface &g, const Layout &layout)
{
    double right = 0;
    for (const Mark &mark : layout.marks) {
        setStyle(g, mark.bold, mark.italic);
        right = std::max(right, mark.bar ? mark.barEnd : mark.x + g.textWidth(mark.text));
    }
    setStyle(g, false, false);
    return right;
}

// Adds the text's depth below the baseline to the lowest baseline, in the style now set, which is
// plain after layOut or rightEdge.
double bottomEdge(Surface &g, const Layout &layout)
{
    double bottom = 0;
    for (const Mark &mark : layout.marks)
        bottom = std::max(bottom, mark.y);
    return bottom + g.textHeight() - g.ascent();
}

// Each size needs a new layout because widths and line height change with the font. At size 6 the
// page is returned even if it still overflows, which is also what ends the loop.
Layout fit(Surface &g, const Page &page, int type, int fontSize, double width, double height)
{
    for (int size = fontSize;; --size) {
        g.setFontSize(size);
        Layout layout = layOut(g, page, type);
        const bool fits = rightEdge(g, layout) <= width && bottomEdge(g, layout) <= height;
        if (fits || size <= smallestFont)
            return layout;
    }
}

void draw(Surface &g, const Layout &layout)
{
    for (const Mark &mark : layout.marks) {
        setStyle(g, mark.bold, mark.italic);
        if (mark.bar)
            g.drawLine(mark.x, mark.y, mark.barEnd, mark.y);
        else
            g.drawText(mark.text, mark.x, mark.y);
    }
    setStyle(g, false, false);
}

std::vector<Line> ionicStrengthNote()
{
    std::vector<Line> lines = paragraph({
        QStringLiteral("Click on   to modify the concentrations in equilibria due to ionic"),
        QStringLiteral("strength effects. This program does not solve for ionic strength"),
        QStringLiteral("but, when you supply an ionic strength value, the equilibrium"),
        QStringLiteral("constants are modified for that ionic strength by the Davies"),
        QStringLiteral("activity corrections,  . See menu/Definitions/Ionic strength."),
    });
    // The italic f of the activity-correction box and of the coefficients.
    const QString f = QStringLiteral("f");
    // Each f goes into the blanks left in the first and last lines. Its prefix repeats the start
    // of that line, so a change of wording there has to be made here too.
    lines.front().pieces.push_back(Piece{f, QStringLiteral("Click on "), Place::Baseline, true});
    lines.back().pieces.push_back(Piece{f, QStringLiteral("activity corrections, "), Place::Baseline, true});
    return join({lines, paragraph({
                            QStringLiteral("The ionic strength is taken from 0 to 1 mol/L, the range of the"),
                            QStringLiteral("Davies equation, and refused beyond it. A strength typed in any"),
                            QStringLiteral("window (here, in Options/Davies f or in a species table) becomes"),
                            QStringLiteral("the strength of the series, and every window and plot follows it."),
                        })});
}

// A nullptr does not tell whether the help window should close; closesHelp answers that from the
// same classification.
const Page *pageFor(int type)
{
    switch (PlotTypes::helpPage(type)) {
    case PlotTypes::HelpPage::AcidBase: return &acidBasePage();
    case PlotTypes::HelpPage::MetalLigand: return &metalLigandPage();
    case PlotTypes::HelpPage::Precipitation: return &precipitationPage();
    case PlotTypes::HelpPage::Redox: return &redoxPage();
    default: return nullptr;
    }
}

bool closesHelp(int type)
{
    return PlotTypes::helpPage(type) == PlotTypes::HelpPage::Closes;
}

} // namespace Help
