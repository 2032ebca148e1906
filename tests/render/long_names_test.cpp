// Names longer than their room: cut short with "…", keeping a formula's
// charge, so that two forms that differ only in their charge still read
// apart, and drawn only as far as their room reaches.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "render/cut_short.h"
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
        // A room too small for the charge itself.
        {"Fe(C2O4)3-3", 12, "F…"},
    };
    for (const Row &row : rows) {
        RecordingSurface g;
        g.setFontSize(10);
        const QString shown = CutShort::formula(g, QString::fromUtf8(row.formula), row.width);
        EXPECT_EQ(shown, QString::fromUtf8(row.shown)) << row.formula << " in " << row.width;
        EXPECT_LE(g.textWidth(shown), row.width) << row.formula;
    }
}

class LongNames : public PlotFixture {
protected:
    // The Log[CONC] vs pX plot of silver over a master ion named `name`.
    void paintNamed(const QString &name)
    {
        itype = PlotTypes::MasterLogConc;
        margin = 5;
        Examples::silverOverChloride(1);
        masterion[1] = name;
        paint();
    }

    // The texts drawn right of the frame, where the legend names stand,
    // joined in drawing order.
    QString legendText() const
    {
        QString joined;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Text && item.rect.left() >= xAcross(1))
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

TEST_F(LongNames, APlotLegendNameCutShortKeepsItsChargeAndStaysOnTheCanvas)
{
    struct Row {
        QString name;
        const char *end;
    };
    const Row rows[] = {
        {QStringLiteral("Fe(C2O4)3").repeated(40) + "-3", "…-3"},
        {QStringLiteral("Fe(C2O4)3").repeated(40) + "-4", "…-4"},
        {QStringLiteral("Cl2").repeated(333) + "-", "…-"},
        {QStringLiteral("Cl2").repeated(10922) + "-", "…-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.name.size() << " characters ending " << row.end);
        paintNamed(row.name);
        const QString legend = legendText();
        EXPECT_TRUE(legend.contains(QString::fromUtf8(row.end))) << legend.left(80).toStdString();
        EXPECT_LT(legend.size(), 200);
        expectTextsOnCanvas();
    }
}

TEST_F(LongNames, TheExampleNamesAreDrawnWhole)
{
    paintNamed(QStringLiteral("Cl-"));
    EXPECT_FALSE(allText().contains(QChar(0x2026)));
    EXPECT_TRUE(legendText().contains(QStringLiteral("Cl-")));
    EXPECT_TRUE(drew(QStringLiteral("pCl")));
}

} // namespace
