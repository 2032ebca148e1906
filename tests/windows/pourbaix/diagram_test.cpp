// The diagram the Pourbaix window asks for, checked where the chemistry
// puts its boundaries. For a row element + a H2O + b H+ + c e- = species
// with E°, the Nernst equation gives the species' log activity relative to
// the element, c (E° - E) / 0.05916 - b pH; two species share a boundary
// where the two are equal, the element where one is 0.
#include "pourbaix_fixture.h"

#include "render/geometry.h"
#include "numerics/text.h"
#include "state/module1.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Module1;

namespace {

using PourbaixDiagram = PourbaixWindowTest;

constexpr double slope = 0.05916;
// Beyond a cell (0.05 V by 0.2 pH at the default resolution) from a boundary.
constexpr double aside = 0.07;

TEST_F(PourbaixDiagram, IronFe2Fe3AndTheMetalLine)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    // Fe2+ (-0.440 V, 2 e-) and Fe3+ (-0.0363 V, 3 e-) are equal where
    // 2 (E + 0.440) = 3 (E + 0.0363): E = 0.880 - 0.1089 = 0.7711 V, at any pH.
    const double ferricFerrous = 3 * 0.0363 * -1 + 2 * 0.440;
    ASSERT_NEAR(ferricFerrous, 0.7711, 1e-4);
    EXPECT_EQ(speciesAt(0.5, ferricFerrous + aside), 2);
    EXPECT_EQ(speciesAt(0.5, ferricFerrous - aside), 1);
    // Fe / Fe2+: log [Fe2+] = 0 at E° = -0.440 V.
    EXPECT_EQ(speciesAt(3.1, -0.440 - aside), 0);
    EXPECT_EQ(speciesAt(3.1, -0.440 + aside), 1);
    // Fe / Fe(OH)2 (2 H+, 2 e-, -0.049 V): E = -0.049 - 0.05916 pH; at pH 10.1, -0.6465 V.
    const double metalHydroxide = -0.049 - slope * 10.1;
    EXPECT_EQ(speciesAt(10.1, metalHydroxide - aside), 0);
    EXPECT_EQ(speciesAt(10.1, metalHydroxide + aside), 3);
}

TEST_F(PourbaixDiagram, SulfurElementAgainstHydrogenSulfideAndItsAcidBoundary)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample1);
    // S(s) + 2 H+ + 2 e- = H2S, 0.144 V: E = 0.144 - 0.05916 (2/2) pH.
    const double pH = 2.1;
    const double boundary = 0.144 - slope * (2.0 / 2.0) * pH;
    ASSERT_NEAR(boundary, 0.0198, 1e-4);
    EXPECT_EQ(speciesAt(pH, boundary + aside), 0);
    EXPECT_EQ(speciesAt(pH, boundary - aside), 3);
    // H2S / HS-: 2 (0.144 - E) / 0.05916 - 2 pH = 2 (-0.062 - E) / 0.05916 - pH
    // gives pH = 2 (0.144 + 0.062) / 0.05916 = 6.96, whatever E.
    const double pKa = 2 * (0.144 + 0.062) / slope;
    ASSERT_NEAR(pKa, 6.964, 1e-3);
    EXPECT_EQ(speciesAt(pKa - 0.3, -0.5), 3);
    EXPECT_EQ(speciesAt(pKa + 0.3, -0.5), 4);
}

// The potentials at pH 0 and pH 14 of the sloping lines drawn across the
// whole plot, lowest first (the frame's edges run level).
std::vector<std::pair<double, double>> slopingLines(const std::vector<QLineF> &drawn,
                                                    const std::function<double(double)> &across,
                                                    const std::function<double(double)> &volts)
{
    std::vector<std::pair<double, double>> lines;
    for (const QLineF &l : drawn) {
        const bool fullWidth = std::abs(across(l.x1())) < 1e-6 && std::abs(across(l.x2()) - 1) < 1e-6;
        if (fullWidth && l.y1() != l.y2())
            lines.emplace_back(volts(l.y1()), volts(l.y2()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(PourbaixDiagram, TheWaterLinesFallByTheNernstSlopeFromTheirPotentialsAtpH0)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    const auto across = [this](double x) { return fractionAcross(x); };
    const auto volts = [](double y) { return maxy - fractionDown(y) * (maxy - miny); };
    paint();
    const auto lines = slopingLines(linesIn(QColor(1, 1, 1)), across, volts);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].first, 0, 1e-3);
    EXPECT_NEAR(lines[1].first, 1.229, 1e-3);
    for (const auto &[atZero, atFourteen] : lines)
        EXPECT_NEAR((atFourteen - atZero) / 14, -0.0592, 1e-4);
    EXPECT_TRUE(drew("pH"));

    // Another master ion: no water lines, the axis named after it.
    type(w->EditField1[8], "OH-");
    press(w->PushButton4);
    paint();
    EXPECT_TRUE(slopingLines(linesIn(QColor(1, 1, 1)), across, volts).empty());
    EXPECT_TRUE(drew("pOH"));
}

// The range the diagram draws, which its fields show after Apply.
TEST_F(PourbaixDiagram, APotentialRangeTheAxisCannotTickFallsBackOrIsPutInOrder)
{
    struct Row {
        const char *emax, *emin;
        float top, bottom;
    };
    const Row rows[] = {
        {"2", "-2", 2, -2},
        {"-1", "1", 1, -1},         // reversed: put in order
        {"1", "1", 1.5f, -1.5f},    // equal
        {"", "", 1.5f, -1.5f},      // empty fields read 0
        {"0.2", "0", 1.5f, -1.5f},  // no tick fits
        {"0.1000001", "0.1", 1.5f, -1.5f},
        {"0.5", "0", 0.5f, 0},      // ticks at both ends
        {"1e39", "0", 1.5f, -1.5f}, // beyond the range of numbers
    };
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.emax) + " to " + row.emin);
        type(w->EditField7, row.emax);
        type(w->EditField8, row.emin);
        press(w->PushButton4);
        paint();
        EXPECT_FLOAT_EQ(maxy, row.top);
        EXPECT_FLOAT_EQ(miny, row.bottom);
        // The fields show the range drawn.
        EXPECT_FLOAT_EQ(static_cast<float>(val(w->EditField7->text())), row.top);
        EXPECT_FLOAT_EQ(static_cast<float>(val(w->EditField8->text())), row.bottom);
        expectFiniteGeometry(row.emax);
        EXPECT_TRUE(drew(str(row.top)));
        EXPECT_TRUE(drew(str(row.bottom)));
        // The map is painted over the whole range.
        EXPECT_GE(speciesAt(0.5, miny + 0.02), 0);
        EXPECT_GE(speciesAt(13.5, maxy - 0.02), 0);
    }
}

// An electron count no half reaction has (0, less than a fiftieth either
// side of 0, past +-50), or a master-ion count past +-50, typed into a row
// that names a species, is refused: the series keeps its count, so Fe+2
// still takes over from the metal at -0.440 V, the field shows the count in
// use, and the map stays on the canvas.
TEST_F(PourbaixDiagram, CountsNoHalfReactionHasAreRefused)
{
    struct Case {
        std::array<QLineEdit *, 8> WindowP::*column;
        QString count;
        const float *stored;
        float held;
    };
    // Fe(s) - 2 e- = Fe+2 in row 1, with no H+.
    const Case cases[] = {
        {&WindowP::EditField4, "-2147483648", &EH[1][1][1], -2},
        {&WindowP::EditField4, QString(20, QLatin1Char('9')), &EH[1][1][1], -2},
        {&WindowP::EditField4, "0", &EH[1][1][1], -2},
        {&WindowP::EditField4, "", &EH[1][1][1], -2},
        // Fewer than a fiftieth of an electron, of either sign.
        {&WindowP::EditField4, "1e-30", &EH[1][1][1], -2},
        {&WindowP::EditField4, "-1e-30", &EH[1][1][1], -2},
        {&WindowP::EditField4, "0.001", &EH[1][1][1], -2},
        {&WindowP::EditField4, "-0.0199", &EH[1][1][1], -2},
        {&WindowP::EditField3, "1e30", &EH[2][1][1], 0},
        {&WindowP::EditField3, "-2147483648", &EH[2][1][1], 0},
        {&WindowP::EditField3, "50.5", &EH[2][1][1], 0},
    };
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    for (const Case &c : cases) {
        const std::string what = (c.column == &WindowP::EditField4 ? "n = " : "H+ = ") + c.count.toStdString();
        type((w->*c.column)[1], c.count);
        press(w->PushButton4);
        EXPECT_FLOAT_EQ(*c.stored, c.held) << what;
        EXPECT_EQ((w->*c.column)[1]->text(), str(c.held)) << what << ": the count in use shows";
        paint();
        expectLinesOnCanvas(what.c_str());
        EXPECT_EQ(speciesAt(3.1, -0.440 - aside), 0) << what;
        EXPECT_EQ(speciesAt(3.1, -0.440 + aside), 1) << what;
        type((w->*c.column)[1], QString::number(c.held));
    }
}

} // namespace
