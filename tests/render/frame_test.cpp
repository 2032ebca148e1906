// The frame routine, formula text and constant labels: what is written
// where, for the ranges the plots use.
#include "support/plot_fixture.h"

#include "series_examples.h"

#include "state/module1.h"
#include "render/axes.h"
#include "render/formula.h"
#include "render/geometry.h"
#include "render/labels.h"
#include "numerics/text.h"

#include <cmath>
#include <functional>

using namespace Module1;
using Item = RecordingSurface::Item;

namespace {

// The plot type, canvas size and conventions reach axes() through the Module1 globals, so a test
// sets these before it calls a helper. Most tests here draw on a surface of their own, which keeps
// one drawing's items from mixing with the next.
class Frame : public PlotFixture {
protected:
    // The numbers written under the x axis, left to right.
    QStringList xNumbers(const QString &xtitle, float xmin, float xmax)
    {
        RecordingSurface g;
        g.fontSize = 19;
        axes(g, xtitle, "Log C", xmin, xmax, 0, 9, QString());
        QStringList numbers;
        // Only the baseline tells the x numbers from the other texts: they stand one text height
        // below yh(1), the bottom edge of the frame. The font size is fixed above because this
        // distance depends on it.
        const double under = yh(1) + g.textHeight();
        for (const Item &item : g.items) {
            if (item.kind == Item::Text && std::abs(item.rect.y() - under) < 0.01)
                numbers << item.text;
        }
        return numbers;
    }

    // Texts drawn at one baseline, in drawing order.
    static QStringList textsAt(const RecordingSurface &g, double y)
    {
        // Baselines are compared within 0.01 pixel. When nothing was written there the list is
        // empty, so a comparison with the expected texts fails without indexing anything.
        QStringList texts;
        for (const Item &item : g.items) {
            if (item.kind == Item::Text && std::abs(item.rect.y() - y) < 0.01)
                texts << item.text;
        }
        return texts;
    }
};

// Compares whole items. Formula text is recorded in pieces, so "Fe+3" drawn as "Fe" and "+3" would
// not be found by its full name.
bool drewText(const RecordingSurface &g, const QString &text)
{
    for (const RecordingSurface::Item &item : g.items) {
        if (item.text == text)
            return true;
    }
    return false;
}

QStringList numbersFrom(double first, double step, int count)
{
    QStringList list;
    // Multiplying by i instead of adding the step repeatedly keeps rounding errors from building
    // up in the text: first -1, step 1 and count 9 give "-1" to "7".
    for (int i = 0; i < count; ++i)
        list << str(first + i * step);
    return list;
}

} // namespace

TEST_F(Frame, XNumbersFollowTheRangeAndCanvasWidth)
{
    itype = 2;
    EXPECT_EQ(xNumbers("pH", 0, 14), numbersFrom(0, 1, 15));
    QStringList potentials;
    // Counting in whole tenths includes both ends: -5 to 15 gives the 21 texts from "-0.5" to
    // "1.5".
    for (int i = -5; i <= 15; ++i)
        potentials << str(i / 10.0);
    EXPECT_EQ(xNumbers("Volts", -0.5f, 1.5f), potentials);

    // The border and font follow from the canvas width, so they must be derived again before
    // drawing. On this narrower canvas the same range gets a number at every second unit, 8
    // instead of 15.
    canvaswidth = 499;
    deriveBorderAndFont();
    EXPECT_EQ(xNumbers("pH", 0, 14), QStringList({"0", "2", "4", "6", "8", "10", "12", "14"}));
}

TEST_F(Frame, TurnedLogAxisCountsDownAndFrostStepIsDoubled)
{
    itype = 10;
    // The range is passed as positive 0 to 9; the minus signs come from the axis routine, and 0
    // stays without one.
    EXPECT_EQ(xNumbers("Log C", 0, 9), QStringList({"0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"}));
    itype = 35;
    EXPECT_EQ(xNumbers("Oxidation state", -1, 7), numbersFrom(-1, 1, 9));
}

TEST_F(Frame, CurrentViewPotentialsRunHighToLowInTheOtherConvention)
{
    itype = 36;
    IUPAC = 0;
    icyclic = 0;
    // The limits are still passed low to high. The reversal happens inside axes(), so the first
    // number recorded is the upper limit.
    const QStringList numbers = xNumbers("Volts", -0.2f, 0.8f);
    EXPECT_EQ(numbers.first(), "0.8");
    EXPECT_EQ(numbers.last(), "-0.2");
}

TEST_F(Frame, NarrowRangesGetHalfStepNumbers)
{
    itype = 2;
    // A range of 0.0003 would have only a few numbers at steps of 0.0001, so 0.00005, half such a
    // step, must appear among them.
    const QStringList numbers = xNumbers("x", 0, 0.0003f);
    EXPECT_TRUE(numbers.contains(str(0.00005))) << numbers.join(' ').toStdString();
}

TEST_F(Frame, RangesThatCannotBeScaledDrawTheFrameWithoutHanging)
{
    itype = 2;
    // In order: two ranges of no width, a limit that is not a number, an infinite one, one far too
    // large to step through, and a reversed range.
    const float absurd[][2] = {{0, 0}, {5, 5}, {0, std::nanf("")}, {0, INFINITY}, {0, 1e30f}, {1, -1}};
    for (const auto &range : absurd) {
        RecordingSurface g;
        axes(g, "pH", "Log C", range[0], range[1], 0, 9, QString());
        int ticks = 0;
        for (const Item &item : g.items)
            ticks += item.kind == Item::Line;
        // The frame's own lines count too, so the bound is generous; it catches a tick loop that
        // ends but draws far too much. A loop that never ends would show as a test that does not
        // return.
        EXPECT_LT(ticks, 1000) << range[0] << " to " << range[1];
    }
    // Here the vertical range is the odd one, with the x range kept ordinary. Lines and texts are
    // counted together, hence the higher bound.
    for (float decades : {0.0f, std::nanf(""), 1e30f}) {
        RecordingSurface g;
        axes(g, "pH", "Log C", 0, 14, 0, decades, QString());
        EXPECT_LT(g.items.size(), 2000u);
    }
    itype = 35;
    RecordingSurface frost;
    // There is no expectation on this drawing: returning from the call is what is tested, with a
    // vertical range of only 0.2.
    axes(frost, "Oxidation state", "nE", 0, 4, 1, 1.2f, QString()); // fewer than one tick
    itype = 39;
    RecordingSurface pourbaix;
    axes(pourbaix, "pH", "Volts", 0, 14, 0, 1e30f, QString());
    EXPECT_LT(pourbaix.items.size(), 2000u);
}

TEST_F(Frame, PScaleStepsAndRightTicks)
{
    itype = 3;
    struct Row { float ymax; QString top; QString second; };
    // Numbers count down from the top value, not from round multiples: 45 is followed by 40 at a
    // step of 5, and 61 by 51 at a step of 10.
    const Row rows[] = {{14, "14", "13"}, {45, "45", "40"}, {61, "61", "51"}};
    for (const Row &row : rows) {
        RecordingSurface g;
        g.fontSize = 19;
        axes(g, "mL", "pH", 0, 10, 0, row.ymax, QString());
        const double h = g.textHeight();
        EXPECT_EQ(textsAt(g, yh(0) + h / 4), QStringList{row.top}) << row.ymax;
        // Repeats the step rule as a share of the frame height, with 30 and 60 still belonging to
        // the finer step. For 45 it is 5/45, about 0.11 below the top; the text's baseline lies a
        // further quarter of the text height down.
        const double stepFraction = (row.ymax <= 30 ? 1 : row.ymax <= 60 ? 5 : 10) / row.ymax;
        EXPECT_EQ(textsAt(g, yh(stepFraction) + h / 4), QStringList{row.second}) << row.ymax;
    }
}

TEST_F(Frame, ActivityCorrectedTitlesAreWrittenAsMinusLog)
{
    itype = 3;
    iDavies[1] = 1;
    RecordingSurface g;
    axes(g, "pH", "pH", 0, 2, 0, 14, QString());
    // The titles are drawn in pieces, so they are joined before searching. Both axes are titled
    // "pH", which is why two matches are expected.
    QString text;
    for (const Item &item : g.items)
        if (item.kind == Item::Text)
            text += item.text;
    EXPECT_EQ(text.count(symbol_minus + "log[H+]"), 2) << text.toStdString();
}

TEST_F(Frame, TitleCursorAndTypeCode)
{
    itype = 2;
    mytitle[0] = "Acetic acid";
    btype = true;
    // These match the range given to axes(), so the cursor at 7.5 belongs at 7.5/14, about 0.54 of
    // the frame width.
    minx = 0;
    maxx = 14;
    icursor = 1;
    cursor_pos = "7.5";
    RecordingSurface g;
    g.fontSize = 19;
    axes(g, "pH", "Log C", 0, 14, 0, 9, QString());
    QString text;
    bool cursorLine = false;
    for (const Item &item : g.items) {
        if (item.kind == Item::Text)
            text += item.text;
        // The cursor is recognised by its place and by having no horizontal extent.
        if (item.kind == Item::Line && std::abs(item.rect.left() - xw(7.5f / 14)) < 0.01 &&
            item.rect.left() == item.rect.right())
            cursorLine = true;
    }
    EXPECT_TRUE(text.contains("Aceticacid")) << "formula text draws its words one by one";
    EXPECT_TRUE(text.startsWith("2")) << "the plot type code comes first";
    EXPECT_TRUE(text.contains("7.500"));
    EXPECT_TRUE(cursorLine);
}

TEST(FormulaText, DigitsBeforeTheChargeAreLoweredAndTheChargeRaised)
{
    // The pieces drawn, with l lowered, r raised and - on the line.
    struct Row { QString text; QStringList pieces; QString shifts; };
    const Row rows[] = {
        {"H2O", {"H", "2", "O"}, "-l-"},
        {"SO4-2", {"SO", "4", "-2"}, "-lr"},
        {"Fe+3", {"Fe", "+3"}, "-r"},
        {"NH4+", {"NH", "4", "+"}, "-lr"},
        {"A-1+2", {"A", "-1", "+2"}, "-lr"}, // the "+" decides even after a "-"
        {"2024", {"2024"}, "l"},
    };
    for (const Row &row : rows) {
        RecordingSurface g;
        g.fontSize = 20;
        subscript(g, row.text, 10, 100);
        QStringList pieces;
        for (const Item &item : g.items)
            pieces << item.text;
        EXPECT_EQ(pieces, row.pieces) << row.text.toStdString();
        // The smaller of the two counts keeps the loop within both lists when the pieces are
        // already wrong. At size 20 the text height is 24, so the shift is 6 pixels; in "SO4-2"
        // the "4" starts at 10 + 12 * 2 = 34.
        for (int i = 0; i < std::min<int>(row.shifts.size(), g.items.size()); ++i) {
            const double quarter = 0.25 * g.textHeight();
            const double expected = row.shifts[i] == 'l' ? quarter : row.shifts[i] == 'r' ? -quarter : 0;
            EXPECT_DOUBLE_EQ(g.items[i].rect.y() - 100, expected) << row.text.toStdString() << " piece " << i;
            // Each piece starts where the plain text would have it.
            const int before = row.text.indexOf(pieces[i]);
            EXPECT_DOUBLE_EQ(g.items[i].rect.x(), 10 + 12.0 * before);
        }
    }
}

TEST(FormulaText, PlainWordsAndTheirPlaces)
{
    // A leading colon is dropped and the rest is drawn as one plain piece, with its digit not
    // lowered.
    RecordingSurface colon;
    subscript(colon, ":H2O", 0, 50);
    ASSERT_EQ(colon.items.size(), 1u);
    EXPECT_EQ(colon.items[0].text, "H2O");

    RecordingSurface words;
    words.fontSize = 10;
    subscript(words, "H3PO4: \\0,0 0.5", 0, 50);
    QStringList pieces;
    for (const Item &item : words.items)
        pieces << item.text;
    EXPECT_EQ(pieces.last(), "0.5") << "a number with a point is drawn whole";
    EXPECT_EQ(pieces[pieces.size() - 2], "0,0") << "the backslash keeps a word plain";
    // Every piece keeps the place it has in the plain text: "0.5" starts after
    // the 12 characters "H3PO4: \0,0 " at 6 pixels each.
    EXPECT_DOUBLE_EQ(words.items.back().rect.x(), 12 * 6);
}

TEST(ConstantLabels, RowsOfTheAcidWindow)
{
    RecordingSurface g;
    g.fontSize = 10; // text height 12
    // Six numbered rows come first, then the second group; its count of 1 gives a row without a
    // number. The last argument of 1 puts "Log" before the names.
    label(g, "Ka", 6, "Kw", 1, 1);
    QString rows;
    for (const Item &item : g.items)
        rows += item.text;
    // Formula text draws its words without the blanks between them.
    EXPECT_TRUE(rows.startsWith("LogKa1")) << rows.toStdString();
    EXPECT_TRUE(rows.contains("LogKa6"));
    EXPECT_TRUE(rows.endsWith("LogKw"));
    // Row r has its baseline at 12 + 35 r; the second letter 3 pixels lower.
    const Item *lowered = nullptr;
    // The first "a" recorded belongs to row 1, so the expected height is 12 + 35 + 3 = 50.
    for (const Item &item : g.items) {
        if (item.text == "a") {
            lowered = &item;
            break;
        }
    }
    ASSERT_NE(lowered, nullptr);
    EXPECT_DOUBLE_EQ(lowered->rect.y(), 12 + 35 + 3);
    EXPECT_DOUBLE_EQ(g.items.front().rect.x(), 15);
}

TEST(ConstantLabels, AnEmptyFirstGroupLeavesItsRowBlank)
{
    RecordingSurface g;
    g.fontSize = 10;
    // The empty group still uses up row 1, so "Kf1" starts in row 2 at 12 + 70 = 82. With 0 as the
    // last argument the row begins with "K", not "Log".
    label(g, "", 1, "Kf", 6, 0);
    ASSERT_FALSE(g.items.empty());
    EXPECT_EQ(g.items.front().text, "K");
    EXPECT_DOUBLE_EQ(g.items.front().rect.y(), 12 + 35 * 2);
}

TEST_F(Frame, LogLegendRowsOfTwoMasterIonSeries)
{
    itype = 22;
    no = 2;
    masterion[2] = "Cl-";
    for (int l = 1; l <= 2; ++l) {
        nK[l] = 1;
        speciesname[0][l] = QString("A%1").arg(l);
        speciesname[1][l] = QString("B%1").arg(l);
    }
    // Turns a baseline back into a row number. Row r lies 22.8 * (1.5 r + 1) pixels below the
    // frame's top, so 57 pixels gives row 1. A text that was not drawn gives -1, which matches no
    // expected row.
    auto rowOf = [](const RecordingSurface &g, const QString &text) {
        for (const Item &item : g.items) {
            if (item.text == text)
                return (item.rect.y() - yh(0)) / (1.5 * 1.2 * 19) - 1 / 1.5;
        }
        return -1.0;
    };
    RecordingSurface g;
    g.fontSize = 19;
    axes(g, "pCl", "Log C", 0, 10, 0, 9, QString());
    EXPECT_NEAR(rowOf(g, "Cl"), 0, 1e-4) << "the master ion heads the legend";
    EXPECT_NEAR(rowOf(g, "A"), 1, 1e-4);
    // Series 2 starts after an empty row: A2 in row 4. Its digit is drawn apart.
    int row4 = 0;
    // Row 4 lies 22.8 * 7 = 159.6 pixels down. Rows 1 and 2 hold the first series' two species and
    // row 3 is the gap.
    for (const Item &item : g.items)
        row4 += std::abs((item.rect.y() - yh(0)) - 19 * 1.2 * (1.5 * 4 + 1)) < 1e-3 && item.text == "A";
    EXPECT_EQ(row4, 1);

    constantspeciesvalue[1] = 0.01f;
    constantspeciesname[1] = "Ag+";
    RecordingSurface withConstant;
    withConstant.fontSize = 19;
    axes(withConstant, "pCl", "Log C", 0, 10, 0, 9, QString());
    for (const Item &item : withConstant.items) {
        if (item.text == "Ag") {
            EXPECT_EQ(item.color, kolor[2]) << "the constant species takes the next colour";
        }
    }
}

// Names too wide for the margin right of the frame are drawn smaller, whole
// and inside the canvas: the redox plots leave two border units (76 pixels
// on the 1024-pixel canvas) and the master-ion plots three (114 pixels).
TEST_F(Frame, LongNamesInTheKeyEndInsideTheCanvas)
{
    struct Case {
        int type;
        std::function<void()> series;
        QStringList names;
    };
    const auto redoxCouple = [](const char *reduced, const char *oxidised, float E0, float n) {
        // Captures by value, because the lambda runs in the loop below, after redoxCouple has
        // returned. The names are string literals, so the stored pointers stay valid.
        return [=] {
            nK[1] = 1;
            EE[0][1][1] = E0;
            EE[1][1][1] = n;
            C[1] = 0.01f;
            pH[1] = 0;
            speciesname[0][1] = reduced;
            speciesname[1][1] = oxidised;
        };
    };
    const auto thiosulfate = [] {
        // The example must be loaded first, since the lines after it replace some of its names;
        // "Ag+" in the first place is left from the example.
        Examples::silverOverChloride(1);
        masterion[1] = "S2O3-2";
        speciesname[1][1] = "Ag(S2O3)-";
        speciesname[2][1] = "Ag(S2O3)2-3";
    };
    const Case cases[] = {
        {31, redoxCouple("NH4+", "NH3OH+", 1.35f, 2), {"NH4+", "NH3OH+"}},
        {32, redoxCouple("MnO4-2", "MnO4-", 0.56f, 1), {"MnO4-2", "MnO4-"}},
        {21, thiosulfate, {"Ag+", "Ag(S2O3)-", "Ag(S2O3)2-3"}},
        {22, thiosulfate, {"S2O3-2", "Ag+", "Ag(S2O3)-", "Ag(S2O3)2-3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        itype = c.type;
        c.series();
        paint();
        for (const Item &item : recorded.items) {
            // The recording surface's characters are 0.6 of the font size wide.
            if (item.kind == Item::Text) {
                // At font size 19 the 11 characters of "Ag(S2O3)2-3" would take 125.4 pixels, more
                // than the 114 available, so this holds only if the name is drawn smaller.
                EXPECT_LE(item.rect.x() + 0.6 * item.fontSize * item.text.size(), canvaswidth) << item.text.toStdString();
            }
        }
        // Without this a name that was left out altogether would pass the width check.
        for (const QString &name : c.names)
            EXPECT_TRUE(drew(name)) << name.toStdString();
    }
}

TEST_F(Frame, ValueScaleKeySkipsEmptyNamesAndNumbersRowsWithoutGaps)
{
    itype = 34;
    ibord = 5;
    no = 2;
    speciesname[8][1].clear(); // the start-up names of series 1
    speciesname[9][1].clear();
    for (int l = 1; l <= 2; ++l) {
        for (int m = 0; m < 4; ++m)
            speciesname[m][l] = QString("S%1%2").arg(l).arg(m);
    }
    RecordingSurface g;
    g.fontSize = 19;
    axes(g, "mL", "Volts", 0, 10, 0, 1, "Fraction");
    QStringList names;
    std::vector<QColor> colours;
    for (const Item &item : g.items) {
        if (item.text.startsWith("S")) {
            names << item.text;
            colours.push_back(item.color);
        }
    }
    // Stops the test before the fixed indexes below could run past the list; two series of four
    // names make 8.
    ASSERT_EQ(names.size(), 8);
    // The second series' names follow in rows 4 to 7 in palette colours 7 to 4.
    EXPECT_EQ(colours[4], kolor[7]);
    EXPECT_EQ(colours[7], kolor[4]);
    EXPECT_FALSE(drewText(g, "Fraction")) << "the label is shown for one series only";
}
