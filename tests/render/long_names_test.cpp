// Names longer than their room: cut short with "…", keeping a formula's
// charge, so that two forms that differ only in their charge still read
// apart, and drawn only as far as their room reaches.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "render/cut_short.h"
#include "render/formula.h"
#include "state/module1.h"
#include "state/plot_types.h"

using namespace Module1;

namespace {

// The recording surface's characters are 0.6 of the font size wide: at
// 10 pixels, 6 each.
TEST(CutShortFormula, ACutFormulaKeepsItsChargeAfterTheEllipsis)
{
    struct Row {
        const char *formula;
        double width;
        const char *shown;
    };
    const Row rows[] = {
        {"Fe(C2O4)3-3", 60, "Fe(C2O4…-3"},
        {"Fe(C2O4)3-4", 60, "Fe(C2O4…-4"},
        {"Fe(C2O4)3-3", 66, "Fe(C2O4)3-3"},
        {"Cl-", 60, "Cl-"},
        {"H3NCH2CH2NH3+2", 60, "H3NCH2C…+2"},
        {"MnO4-", 24, "Mn…-"},
        // What follows the first sign is no charge: cut as plain text.
        {"Fe+2abcdefghijk", 60, "Fe+2abcde…"},
        // A cut before the charged formula leaves no charge to keep.
        {"Ag(s) = Fe+2", 48, "Ag(s) =…"},
        {"Ag(s) = FeFeFe+2", 84, "Ag(s) = FeF…+2"},
        // Rooms too small for a letter before the charge: the charge goes
        // last, and nothing runs past the room.
        {"Fe(C2O4)3-3", 18, "…-3"},
        {"Fe+2", 12, "+2"},
        {"Fe+3", 12, "+3"},
        {" Fe+2", 24, " …+2"},
        {"Fe+2", 6, "…"},
        {"Fe+2", 5, ""},
    };
    for (const Row &row : rows) {
        RecordingSurface g;
        g.setFontSize(10);
        const QString shown = CutShort::formula(g, QString::fromUtf8(row.formula), row.width);
        EXPECT_EQ(shown, QString::fromUtf8(row.shown)) << row.formula << " in " << row.width;
        EXPECT_LE(g.textWidth(shown), row.width) << row.formula;
    }
}

// A half reaction with a long product: the product is cut, keeping its
// charge, and every term before and after it still shows. At 10 pixels
// the recording surface's characters are 6 wide, so 270 holds 45.
TEST(CutShortFormula, AChainOfFormulasKeepsEveryTermAndEachCharge)
{
    struct Row {
        const char *text;
        double width;
        const char *shown;
    };
    const Row rows[] = {
        {"Fe(s) \\+ \\8 H+ \\+ \\6 e- = FeO4FeO4FeO4FeO4FeO4-2 \\+ \\4 H2O", 270,
         "Fe(s) \\+ \\8 H+ \\+ \\6 e- = FeO4Fe…-2 \\+ \\4 H2O"},
        // Two long formulas are cut alike.
        {"SO4SO4SO4SO4-2 \\+ \\6 e- = S4S4S4S4S4S4(s)", 156, "SO4SO…-2 \\+ \\6 e- = S4S4S…"},
        // What fits is drawn whole.
        {"Fe+2 \\+ \\2 e- = Fe(s)", 132, "Fe+2 \\+ \\2 e- = Fe(s)"},
        // Too many terms for the room even with each formula cut: cut at the end.
        {"Fe+2 \\+ \\2 e- = Fe(s)", 60, "Fe+2 \\+ \\…"},
    };
    for (const Row &row : rows) {
        RecordingSurface g;
        const QString shown = Module1::fittedFormula(g, QString::fromUtf8(row.text), row.width, 10, 10);
        EXPECT_EQ(shown, QString::fromUtf8(row.shown)) << row.text << " in " << row.width;
        EXPECT_LE(g.textWidth(shown), row.width) << row.text;
    }
}

// Counts the characters measured while it lives.
class MeasuringCount {
public:
    MeasuringCount()
    {
        CutShort::watchMeasuring([this](const QString &text) { characters += text.size(); });
    }
    ~MeasuringCount() { CutShort::watchMeasuring({}); }
    qsizetype characters = 0;
};

// Text in a font whose "W" is five times as wide as its "i": the widths
// grow unevenly with the length.
double unevenWidth(const QString &text)
{
    double width = 0;
    for (const QChar c : text)
        width += c == QLatin1Char('W') ? 10 : c == QLatin1Char('i') ? 2 : 6;
    return width;
}

// A name of 32,767 characters, the most a field holds, is measured over a
// few times what its room could hold at most, however its cut or fit is
// asked for: never whole, nor at any length far beyond what shows.
TEST(CutShortFormula, ALongNameIsMeasuredOverAFewTimesWhatItsRoomCanShow)
{
    constexpr qsizetype longest = 32767;
    const QString cl2 = QStringLiteral("Cl2").repeated(longest / 3).left(longest - 1) + QLatin1Char('-');
    const QString wThenI = QString(40, QLatin1Char('W')) + QString(longest - 40, QLatin1Char('i'));
    const QString digitsAfterASign = QStringLiteral("Fe+") + QString(longest - 3, QLatin1Char('2'));
    const QString chain = QStringLiteral("Fe(s) \\+ \\2 e- = ") + cl2.chopped(1) + QStringLiteral("-2 \\+ \\4 H2O");
    const auto onSurface = [](const QString &text, double width,
                              const std::function<QString(Surface &, const QString &, double)> &cut) {
        RecordingSurface g;
        g.setFontSize(10);
        return cut(g, text, width);
    };
    struct Row {
        const char *what;
        std::function<QString()> run;
        // The most characters the room could hold: its width over the narrowest character's.
        double canShow;
    };
    const Row rows[] = {
        {"plain cut", [&] { return onSurface(cl2, 300, CutShort::drawn); }, 300 / 6.0},
        {"formula cut", [&] { return onSurface(cl2, 300, CutShort::formula); }, 300 / 6.0},
        {"signs and digits", [&] { return onSurface(digitsAfterASign, 300, CutShort::formula); }, 300 / 6.0},
        {"chain of formulas", [&] { return onSurface(chain, 300, CutShort::terms); }, 300 / 6.0},
        {"widths grow unevenly", [&] { return CutShort::toWidth(wThenI, 500, unevenWidth); }, 500 / 2.0},
        {"fitting size",
         [&] {
             RecordingSurface g;
             Module1::fittingSize(g, cl2, 300, 20, 7);
             return QString();
         },
         300 / (0.6 * 7)},
        {"fitted formula",
         [&] {
             RecordingSurface g;
             return Module1::fittedFormula(g, cl2, 300, 20, 7);
         },
         300 / (0.6 * 7)},
    };
    for (const Row &row : rows) {
        MeasuringCount count;
        const QString shown = row.run();
        EXPECT_LE(count.characters, 4 * row.canShow) << row.what << ", showing " << shown.size();
    }
}

class LongNames : public PlotFixture {
protected:
    // What a typed text names in the Log[CONC] vs pX plot of silver.
    enum class Named { MasterIon, Title };

    // The plot with the master ion or the title given `name`.
    void paintNamed(const QString &name, Named what = Named::MasterIon)
    {
        itype = PlotTypes::MasterLogConc;
        margin = 5;
        Examples::silverOverChloride(1);
        (what == Named::MasterIon ? masterion[1] : mytitle[PlotTypes::TitleSlot::Master]) = name;
        paint();
    }

    // The texts drawn right of the frame, where the legend names stand,
    // or on the title's line above the plot, joined in drawing order.
    QString namedText(Named what) const
    {
        // The title's baseline, with its charges raised and its
        // subscripts lowered by a quarter line.
        const double lineHeight = 1.2 * textfontsize;
        const double titleBaseline = 0.95 * lineHeight;
        QString joined;
        for (const Item &item : recorded.items) {
            const bool named = what == Named::MasterIon ? item.rect.left() >= xAcross(1)
                                                        : std::abs(item.rect.top() - titleBaseline) <= 0.25 * lineHeight + 0.5;
            if (item.kind == Item::Text && named)
                joined += item.text;
        }
        return joined;
    }

    // Every text drawn lies on the canvas.
    void expectTextsOnCanvas() const
    {
        for (const Item &item : recorded.items) {
            if (item.kind != Item::Text)
                continue;
            const double right = item.rect.left() + 0.6 * item.fontSize * item.text.size();
            EXPECT_GE(item.rect.left(), -0.5) << item.text.left(20).toStdString();
            EXPECT_LE(right, canvaswidth + 0.5) << item.text.left(20).toStdString();
        }
    }
};

TEST_F(LongNames, ALongNameOrTitleIsCutShortKeepingItsChargeAndStaysOnTheCanvas)
{
    struct Row {
        Named what;
        QString name;
        const char *end;
    };
    const Row rows[] = {
        {Named::MasterIon, QStringLiteral("Fe(C2O4)3").repeated(40) + "-3", "…-3"},
        {Named::MasterIon, QStringLiteral("Fe(C2O4)3").repeated(40) + "-4", "…-4"},
        {Named::MasterIon, QStringLiteral("Cl2").repeated(333) + "-", "…-"},
        {Named::MasterIon, QStringLiteral("Cl2").repeated(10922) + "-", "…-"},
        {Named::Title, QStringLiteral("Silver chloride ").repeated(2048).left(32767), "…"},
        {Named::Title, QStringLiteral("Cl2").repeated(10922) + "-", "…-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.name.size() << " characters ending " << row.end);
        paintNamed(row.name, row.what);
        const QString named = namedText(row.what);
        // The title ends the line it stands in; the master ion's name has
        // the species' names after it.
        const QString end = QString::fromUtf8(row.end);
        EXPECT_TRUE(row.what == Named::Title ? named.endsWith(end) : named.contains(end))
            << named.right(80).toStdString();
        EXPECT_LT(named.size(), 200);
        expectTextsOnCanvas();
    }
}

TEST_F(LongNames, TheExampleNamesAreDrawnWhole)
{
    paintNamed(QStringLiteral("Cl-"));
    EXPECT_FALSE(allText().contains(QChar(0x2026)));
    EXPECT_TRUE(namedText(Named::MasterIon).contains(QStringLiteral("Cl-")));
    EXPECT_TRUE(drew(QStringLiteral("pCl")));
}

} // namespace
