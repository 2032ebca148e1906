// The solves of the metal-ligand window end to end: the free ligand found
// against the mass balance worked out by hand, the delta-fraction cursor,
// and the fraction of the free ligand fully deprotonated brought from the
// acid window by "Calc".
#include "metal_fixture.h"

#include "numerics/text.h"
#include "state/module1.h"
#include "windows/acid/window_ka.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

class MetalWindowSolve : public MetalWindowTest {
protected:
    // The titration's third example, and its ligand acid window opened by
    // "Calc" with the log Ka of NH4+, -9.24, typed.
    static WindowKa *ammoniumAcid(WindowKf *metal)
    {
        metal->BevelButtonExample3->click();
        metal->PushButton6->click();
        QApplication::processEvents();
        auto *acid = qobject_cast<WindowKa *>(Tools::existing(Tool::Ka));
        if (acid) {
            acid->CheckboxLogK->setChecked(true);
            type(acid->EditField2[0], "-9.24");
        }
        return acid;
    }
};

const QString noAnswer = " No answer was found in plot range. Please check entered values.";

// Ligand left unaccounted for at free ligand L with 0.1 mol/L copper, from
// the overall constants beta_n = K1 ... Kn: total ligand - (bound ligand +
// free ligand), of which the fraction aN is fully deprotonated (L is that part alone).
double copperAmmoniaImbalance(double L, double total, double aN = 1)
{
    const double logK[] = {3.99, 3.34, 2.73, 1.97};
    double beta = 1, sum = 1, bound = 0;
    for (int n = 1; n <= 4; ++n) {
        beta *= std::pow(10.0, logK[n - 1]);
        sum += beta * std::pow(L, n);
        bound += n * beta * std::pow(L, n);
    }
    return total - (0.1 * bound / sum + L / aN);
}

WindowKf *copperAmmonia(WindowKf *w)
{
    w->CheckboxLogK->setChecked(true);
    w->BevelButtonExample1->click();
    return w;
}

TEST_F(MetalWindowSolve, TheFreeLigandMeetsTheMassBalance)
{
    // pL by bisection of the balance; in concentrated ammonia most of the
    // ligand stays free and pL falls below 1.
    struct Case { const char *total; double pL; };
    const Case cases[] = {{"0.1", 3.7090}, {"0.5", 0.9617}, {"1", 0.2206}};
    dlc[1] = -1;
    WindowKf *w = copperAmmonia(openFromMenu("SolveLigand"));
    ASSERT_EQ(itype, 15);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        type(w->EditField8, c.total);
        apply(w);
        ASSERT_EQ(icursor, 1);
        const double pL = val(cursor_pos);
        EXPECT_NEAR(pL, c.pL, 0.0015);
        // The mass balance changes sign within a step of the answer ...
        const double total = val(c.total);
        EXPECT_LT(copperAmmoniaImbalance(std::pow(10.0, -(pL - 0.002)), total), 0);
        EXPECT_GT(copperAmmoniaImbalance(std::pow(10.0, -(pL + 0.002)), total), 0);
        // ... and the found free ligand gives the typed total to a thousandth
        // of it: a pL step of 0.001 moves mostly free ligand by 0.23 %.
        EXPECT_LT(std::fabs(copperAmmoniaImbalance(std::pow(10.0, -pL), total)), 1e-3 * total);
        EXPECT_EQ(Kftext[13][1], cursor_pos);
    }
}

TEST_F(MetalWindowSolve, TheFoundLigandIsWrittenInTheFormOfTheField)
{
    dlc[1] = -1;
    WindowKf *w = copperAmmonia(openFromMenu("SolveLigand"));
    w->CheckboxpL->setChecked(false);
    ASSERT_EQ(pLog[1], 0);
    const double pL = val(cursor_pos);
    EXPECT_NEAR(val(Kftext[13][1]), std::pow(10.0, -pL), 1e-9);
    // Read back on the next opening as the [L] it is.
    w->close();
    w = openFromMenu("SolveLigand");
    EXPECT_NEAR(val(w->EditField13->text()), std::pow(10.0, -pL), 1e-9);
    apply(w);
    EXPECT_NEAR(L[1], std::pow(10.0, -pL), 1e-9);
}

TEST_F(MetalWindowSolve, AFractionDeprotonatedOutsideZeroToOneIsRefusedAndTheSolveKeepsTheFractionHeld)
{
    dlc[1] = -1;
    WindowKf *w = copperAmmonia(openFromMenu("SolveLigand"));
    type(w->EditField9, "0.5");
    apply(w);
    const QString found = cursor_pos;
    const double pL = val(found);
    // Half the free ligand deprotonated: the mass balance changes sign
    // within a step of the answer.
    EXPECT_LT(copperAmmoniaImbalance(std::pow(10.0, -(pL - 0.002)), 0.1, 0.5), 0);
    EXPECT_GT(copperAmmoniaImbalance(std::pow(10.0, -(pL + 0.002)), 0.1, 0.5), 0);
    for (const char *fraction : {"0", "-0.5", "1.5", "1e999", "abc"}) {
        SCOPED_TRACE(fraction);
        type(w->EditField9, fraction);
        apply(w);
        EXPECT_TRUE(w->EditField9->text().isEmpty());
        EXPECT_FLOAT_EQ(aN[1], 0.5f);
        EXPECT_EQ(icursor, 1);
        EXPECT_EQ(cursor_pos, found);
        EXPECT_FALSE(Kftext[13][1].contains("inf", Qt::CaseInsensitive));
    }
}

TEST_F(MetalWindowSolve, TheDeltaCursorStandsAtTheChosenLigand)
{
    WindowKf *w = openFromMenu("SolveDelta");
    struct Row { bool asPL; const char *chosen; int cursor; const char *at; };
    const Row rows[] = {
        {true, "4", 1, "4"},
        {false, "1e-4", 1, "4"},
        {false, "0.001", 1, "3"},
        {false, "0", 0, ""},
        {false, "-0.01", 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.chosen);
        w->CheckboxpL->setChecked(row.asPL);
        type(w->EditField13, row.chosen);
        apply(w);
        EXPECT_EQ(icursor, row.cursor);
        if (row.cursor == 1) {
            EXPECT_EQ(cursor_pos, row.at);
        }
    }
}

TEST_F(MetalWindowSolve, CalcBringsTheLigandFractionFromTheAcidWindow)
{
    // NH4+, pKa 9.24: at pH 9.24 half the free ligand is NH3.
    WindowKf *metal = openFromMenu("TitrateKf");
    WindowKa *acid = ammoniumAcid(metal);
    ASSERT_NE(acid, nullptr);
    EXPECT_EQ(acid->windowTitle(), "Ligand Acid Dissociation Constants");
    type(acid->EditField11, "9.24");
    acid->PushButton4->click();
    QApplication::processEvents();
    EXPECT_NEAR(val(metal->EditField9->text()), 0.5, 1e-6);
    EXPECT_EQ(metal->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 9.240");
    EXPECT_NEAR(aN[1], 0.5, 1e-6);
    EXPECT_EQ(Kftext[11][1], "9.240");

    // The metal window's Apply runs the acid window first.
    type(acid->EditField11, "10.24");
    apply(metal);
    EXPECT_NEAR(aN[1], 10.0 / 11.0, 1e-6);
}

TEST_F(MetalWindowSolve, TheFractionCaptionWritesThePHWithItsWholeNumberPart)
{
    // NH4+, pKa 9.24: the fraction of NH3 at each pH is 1 / (1 + 10^(9.24 - pH)).
    struct Case { const char *pH; const char *shown; };
    const Case cases[] = {{"9.24", "9.240"}, {"0.5", "0.500"}, {"0", "0.000"}};
    WindowKf *metal = openFromMenu("TitrateKf");
    WindowKa *acid = ammoniumAcid(metal);
    ASSERT_NE(acid, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pH);
        type(acid->EditField11, c.pH);
        acid->PushButton4->click();
        QApplication::processEvents();
        EXPECT_EQ(metal->StaticText10->text(),
                  QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + c.shown);
        EXPECT_EQ(Kftext[11][1], c.shown);
        EXPECT_NEAR(aN[1], 1 / (1 + std::pow(10.0, 9.24 - val(c.pH))), 1e-6);
    }
}

} // namespace
