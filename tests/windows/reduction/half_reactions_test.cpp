// The half-reaction rows as the window draws them between its fields: the
// formulas of the species line, "e-", "H+", "H2O", the equilibrium arrows
// and the example's name.
#include "reduction_fixture.h"

#include "render/surface.h"
#include "state/module1.h"

#include <QLineEdit>
#include <QPushButton>
#include <map>

using namespace Module1;

namespace {

class HalfReactionRows : public ReductionWindowTest {
protected:
    // The recording surface draws with 12-pixel text 14.4 high, so the
    // baseline of row i is int(14.4 + 34) + 35 i = 48 + 35 i, and the arrows
    // start at 194 + the width of "H+ " (3 x 7.2) = 215.
    static constexpr double rowBase = 48;
    static constexpr double arrowLeft = 215;

    RecordingSurface drawn(WindowE *w)
    {
        RecordingSurface g;
        g.setFontSize(12);
        w->paint(g);
        return g;
    }

    // The rows (by baseline) in which a text begins at x, and that text's first run.
    static std::map<int, QString> textsAt(const RecordingSurface &g, double x)
    {
        std::map<int, QString> rows;
        for (const RecordingSurface::Item &item : g.items) {
            if (item.kind == RecordingSurface::Item::Text && item.rect.left() == x)
                rows.emplace(static_cast<int>((item.rect.top() - rowBase) / 35 + 0.5), item.text);
        }
        return rows;
    }
};

TEST_F(HalfReactionRows, EveryRowHasItsTermsAndArrowEvenWhenEmpty)
{
    WindowE *w = openFromMenu("DistributionE");
    const RecordingSurface g = drawn(w);
    for (double x : {131.0, 194.0, 353.0})
        EXPECT_EQ(textsAt(g, x).size(), 8u) << x;
    EXPECT_EQ(textsAt(g, 131).at(1), "e");
    EXPECT_EQ(textsAt(g, 353).at(8), "H");
    EXPECT_TRUE(textsAt(g, 32).empty());

    std::vector<QLineF> lines;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind == RecordingSurface::Item::Line)
            lines.emplace_back(item.rect.topLeft(), item.rect.bottomRight());
    }
    ASSERT_EQ(lines.size(), 32u);
    for (int j = 1; j <= 8; ++j) {
        const double upper = 35 * j + 43, lower = upper + 2;
        const QLineF expected[4] = {{arrowLeft, upper, arrowLeft + 12, upper},
                                    {arrowLeft + 8, upper - 4, arrowLeft + 12, upper},
                                    {arrowLeft, lower, arrowLeft + 12, lower},
                                    {arrowLeft, lower, arrowLeft + 4, lower + 4}};
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(lines[static_cast<std::size_t>(4 * (j - 1) + l)], expected[l]) << "row " << j;
    }
}

TEST_F(HalfReactionRows, EachRowJoinsItsTwoNeighbouringSpecies)
{
    WindowE *w = openFromMenu("DistributionE");
    struct Case { const char *what; QStringList species; std::map<int, QString> ox, red; };
    const Case cases[] = {
        {"species 1 only", {"A"}, {}, {{1, "A"}}},
        {"species 1 to 3", {"A", "B", "C"}, {{1, "B"}, {2, "C"}}, {{1, "A"}, {2, "B"}}},
        {"species 3 without 2", {"A", "", "C"}, {{2, "C"}}, {{1, "A"}}},
        {"nine species", {"A", "B", "C", "D", "E", "F", "G", "H", "I"},
         {{1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}, {7, "H"}, {8, "I"}},
         {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}}},
    };
    for (const Case &c : cases) {
        for (int i = 1; i <= WindowE::speciesCount; ++i)
            type(w->EditField1[i], i <= c.species.size() ? c.species[i - 1] : QString());
        const RecordingSurface g = drawn(w);
        EXPECT_EQ(textsAt(g, 32), c.ox) << c.what;
        EXPECT_EQ(textsAt(g, 259), c.red) << c.what;
    }
}

TEST_F(HalfReactionRows, TwoLongFormulasThatDifferInTheirChargeAreCutShortApart)
{
    WindowE *w = openFromMenu("DistributionE");
    const QString ligands = QStringLiteral("Fe(C2O4)3").repeated(10);
    type(w->EditField1[1], ligands + QStringLiteral("-4"));
    type(w->EditField1[2], ligands + QStringLiteral("-3"));
    const RecordingSurface g = drawn(w);
    // Row 1's texts left of the "e-" column (the oxidised form) and right
    // of the arrow (the reduced form), joined in drawing order.
    QString oxidised, reduced;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind != RecordingSurface::Item::Text || std::abs(item.rect.top() - (rowBase + 35)) > 5)
            continue;
        if (item.rect.left() >= 32 && item.rect.left() < 131)
            oxidised += item.text;
        else if (item.rect.left() >= 259 && item.rect.left() < 353)
            reduced += item.text;
    }
    EXPECT_TRUE(oxidised.endsWith(QStringLiteral("…-3"))) << oxidised.toStdString();
    EXPECT_TRUE(reduced.endsWith(QStringLiteral("…-4"))) << reduced.toStdString();
}

TEST_F(HalfReactionRows, FormulasAreSetAsFormulasAndTheExampleIsNamed)
{
    WindowE *w = openFromMenu("DistributionE");
    press(w->BevelButtonExample2); // "example 3": manganese
    const RecordingSurface g = drawn(w);
    // Row 5: MnO4- over MnO4-2; the 4 lowered, the charge raised.
    const double y = rowBase + 5 * 35, quarter = 14.4 / 4;
    std::vector<std::pair<QString, double>> ox;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind == RecordingSurface::Item::Text && item.rect.left() >= 32 && item.rect.left() < 90 &&
            std::abs(item.rect.top() - y) < 5)
            ox.emplace_back(item.text, item.rect.top() - y);
    }
    const std::vector<std::pair<QString, double>> expected{{"MnO", 0}, {"4", quarter}, {"-", -quarter}};
    ASSERT_EQ(ox.size(), expected.size());
    for (std::size_t i = 0; i < ox.size(); ++i) {
        EXPECT_EQ(ox[i].first, expected[i].first);
        EXPECT_NEAR(ox[i].second, expected[i].second, 1e-9) << ox[i].first.toStdString();
    }
    // "Manganese" under the button captioned "example 3".
    bool named = false;
    for (const RecordingSurface::Item &item : g.items)
        named = named || (item.text == "Manganese" && item.rect.left() == 168);
    EXPECT_TRUE(named);
}

} // namespace
