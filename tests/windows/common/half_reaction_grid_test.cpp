// The half-reaction grid the E vs pH, reduction and redox titration windows
// share: a row named since the last Apply holds no electron count, so a
// count refused there leaves the row out of the series, its plot and its
// record. Where a chemist reads the plots, the Nernst equation gives the
// places: for Ox + n e- + m H+ = Red, log10([Ox]/[Red]) = n (E - E°)/0.05916
// + m pH.
#include "windows/redox_titration/redox_titration_fixture.h"

#include "keep/writer.h"
#include "render/geometry.h"
#include "state/module1.h"
#include "windows/pourbaix/window_p.h"
#include "windows/reduction/window_e.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <string>

using namespace Module1;

namespace {

constexpr double nernst = 0.05916;

class HalfReactionGrid : public RedoxTitrationWindowTest {
protected:
    void SetUp() override
    {
        RedoxTitrationWindowTest::SetUp();
        WindowP::registerWindow();
        WindowE::registerWindow();
    }

    // Opens the window of a Plot item, fills example 1, then empties it
    // with clear and applies: every row of the series then holds no count.
    template <typename Window>
    Window *openCleared(const char *item, Tool tool)
    {
        chooseAnew(item);
        auto *w = qobject_cast<Window *>(Tools::existing(tool));
        for (QPushButton *button : {w->BevelButtonExample1, w->BevelButtonClear}) {
            button->click();
            QApplication::processEvents();
        }
        apply(w);
        return w;
    }

    static void typeRow(const QList<QLineEdit *> &fields, const QStringList &texts)
    {
        for (qsizetype i = 0; i < fields.size(); ++i)
            type(fields[i], texts[i]);
    }

    // The colour of the map's cell at pH and potential E, volts.
    QColor cellAt(double pH, double E) const
    {
        const QPointF point(xAcross(pH / 14), yh((maxy - E) / (double(maxy) - miny)));
        QColor covering;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Rect && item.rect.contains(point))
                covering = item.color;
        }
        return covering;
    }

public:
    // Each types a series whose newly named row takes the refused count,
    // applies it and checks the plot.
    // Fe(s) with Fe+2 (the count refused, -0.440 V) and Fe+3 (3 e- given
    // up, -0.0363 V), each as element + 0 H2O + 0 H+ + c e- = species. Left
    // without Fe+2, the map holds the metal up to where log [Fe3+] =
    // 3 (E + 0.0363)/0.05916 is 0: E = -0.0363 V, at any pH.
    void pourbaix(const QString &refused)
    {
        margin = 5;
        auto *w = openCleared<WindowP>("Pourbaix", Tool::P);
        type(w->EditField1[0], "Fe(s)");
        type(w->EditField1[1], "Fe+2");
        type(w->EditField1[2], "Fe+3");
        for (int row : {1, 2})
            typeRow({w->EditField2[row], w->EditField3[row], w->EditField5[row]},
                    {"0", "0", row == 1 ? "-.440" : "-.0363"});
        type(w->EditField4[1], refused);
        type(w->EditField4[2], "-3");
        apply(w);
        // The field shows the count in use: none.
        EXPECT_EQ(w->EditField4[1]->text(), QString());
        paint();
        for (double pH : {1.0, 7.0, 13.0}) {
            EXPECT_EQ(cellAt(pH, -0.440 - 0.07), kolor[0]) << pH;
            EXPECT_EQ(cellAt(pH, -0.0363 - 0.07), kolor[0]) << pH;
            EXPECT_EQ(cellAt(pH, -0.0363 + 0.07), kolor[2]) << pH;
        }
        // The key names each species drawn in the colour of its field.
        EXPECT_EQ(textIn(kolor[0]), "Fe(s)");
        EXPECT_EQ(textIn(kolor[1]), "");
        EXPECT_EQ(textIn(kolor[2]), "Fe+3");
    }

    // Fe(s) + 2 e- = Fe+2 at -0.44 V, then Fe+3 + n e- = Fe+2 at 0.771 V
    // with n refused, at pH 0 and 0.1 mol/L, opened by a Plot item: the
    // series holds the metal and Fe2+ alone.
    void ironCouples(const char *item, const QString &refused)
    {
        auto *w = openCleared<WindowE>(item, Tool::E);
        for (int i = 1; i <= 3; ++i)
            type(w->EditField1[i], QStringList{"Fe(s)", "Fe+2", "Fe+3"}[i - 1]);
        for (int row : {1, 2})
            typeRow({w->EditField9[row], w->EditField2[row], w->EditField3[row], w->EditField10[row],
                     w->EditField8[row], w->EditField4[row]},
                    {"1", row == 1 ? "2" : refused, "0", "1", "0", row == 1 ? "-0.44" : "0.771"});
        type(w->EditField5, "0");
        type(w->EditField7, "0.1");
        apply(w);
        EXPECT_FALSE(w->Label7->isHidden());
        paint();
    }

    // The metal's line ends where 0.1 mol/L of Fe2+ stands over it, E =
    // -0.44 + (0.05916/2) log 0.1 = -0.4696 V, and Fe2+ takes all of the
    // iron above: log C = -1, a ninth of the way down.
    void reduction(const QString &refused)
    {
        margin = 4;
        ironCouples("LogConcE", refused);
        const auto voltsAcross = [this](double x) { return minx + fractionAcross(x) * (maxx - minx); };
        EXPECT_TRUE(linesIn(kolor[2]).empty());
        const std::vector<QLineF> metal = linesIn(kolor[0]);
        ASSERT_FALSE(metal.empty());
        EXPECT_NEAR(voltsAcross(metal.back().x2()), -0.44 + nernst / 2 * -1, 0.005);
        const std::optional<double> ferrous = yAt(linesIn(kolor[1]), xAcross((0 - minx) / (maxx - minx)));
        ASSERT_TRUE(ferrous.has_value());
        EXPECT_NEAR(fractionDown(*ferrous), 1.0 / 9, 0.005);
    }

    // The Frost diagram of the same series: a dot for Fe(s) and one for
    // Fe2+, two states up at nE = 2 x -0.44 = -0.88 V; none for Fe3+.
    void frost(const QString &refused)
    {
        margin = 5;
        ironCouples("Frost", refused);
        QList<QColor> dots;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::FilledOval)
                dots << item.color;
        }
        EXPECT_EQ(dots, (QList<QColor>{kolor[0], kolor[1]}));
        EXPECT_TRUE(drew("-.880"));
    }

    // V+2 titrated with MnO4- at pH 0: V+3 + e- = V+2 at -0.255 V, then
    // VO+2 + n e- + 2 H+ = V+3 + H2O with n refused, MnO4- + 5 e- + 8 H+ =
    // Mn+2 + 4 H2O at 1.507 V. The reductant is V2+ to V3+ alone: half way
    // to its one equivalence point, [V3+] = [V2+] and E = -0.255 V.
    void titration(const QString &refused)
    {
        margin = 3;
        auto *w = openCleared<WindowR>("TitrateE", Tool::R);
        for (int s : {1, 2, 3, 5, 6})
            type(w->EditField1[s], QStringList{"V+2", "V+3", "VO+2", "", "MnO4-", "Mn+2"}[s - 1]);
        const QStringList rows[] = {{"1", "0", "0", "-0.255"}, {refused, "2", "1", "0.337"}, {}, {"5", "8", "4", "1.507"}};
        for (int row : {1, 2, 4})
            typeRow({w->EditField2[row], w->EditField3[row], w->EditField10[row], w->EditField4[row]}, rows[row - 1]);
        typeRow({w->EditField5, w->EditField6, w->EditField7, w->EditField8}, {"0", "0", "0.1", "0.1"});
        apply(w);
        EXPECT_FALSE(w->Label3->isHidden());
        paint();
        EXPECT_FLOAT_EQ(maxx, 2);
        EXPECT_NEAR(voltsAt(0.5), -0.255, 0.003);
    }
};

// Each refused count in a row named since the last Apply: the row's
// species and its half reaction are drawn and recorded nowhere (the plot's
// key names only the species drawn), and no half reaction is written with
// no electrons.
TEST_F(HalfReactionGrid, ARefusedCountWithNoneHeldLeavesItsRowOut)
{
    KeepRecord::registerWriter();
    struct Window {
        const char *name;
        void (HalfReactionGrid::*typeAndLook)(const QString &);
        // How the left-out row's half reaction would start or end its line.
        QRegularExpression leftOut;
        QString kept;
        // The left-out species, and one the plot's key names (none in a titration).
        QString leftOutName;
        QString keptName;
    };
    const Window windows[] = {
        {"E vs pH", &HalfReactionGrid::pourbaix, QRegularExpression("(^|\\n)Fe\\+2\\n|= Fe\\+2,"),
         "Fe(s) + 0 H2O + 0 H+ + -3 e- = Fe+3, Reduction half reaction Eo = -0.0363", "Fe+2", "Fe+3"},
        {"Log[CONC] vs E", &HalfReactionGrid::reduction, QRegularExpression("(^|\\n)Fe\\+3"),
         "Fe+2 + 2 e- + 0 H+ = Fe(s) + 0 H2O, Eo = -0.44", "Fe+3", "Fe+2"},
        {"Frost", &HalfReactionGrid::frost, QRegularExpression("(^|\\n)Fe\\+3"),
         "Fe+2 + 2 e- + 0 H+ = Fe(s) + 0 H2O, Eo = -0.44", "Fe+3", "Fe+2"},
        {"redox titration", &HalfReactionGrid::titration, QRegularExpression("(^|\\n)VO\\+2"),
         "V+3 + 1 e- + 0 H+ = V+2 + 0 H2O, Eo = -0.255", "VO+2", ""},
    };
    for (const Window &window : windows) {
        for (const QString refused : {"0", "1e-30", "0.001", "", "abc"}) {
            SCOPED_TRACE(std::string(window.name) + " n = \"" + refused.toStdString() + "\"");
            (this->*window.typeAndLook)(refused);
            expectLinesOnCanvas(window.name);
            EXPECT_FALSE(drew(window.leftOutName)) << allText().toStdString();
            if (!window.keptName.isEmpty()) {
                EXPECT_TRUE(drew(window.keptName)) << allText().toStdString();
            }
            const QString record = KeepRecord::recordText(itype);
            EXPECT_TRUE(record.contains(window.kept)) << record.toStdString();
            EXPECT_FALSE(record.contains(window.leftOut)) << record.toStdString();
            EXPECT_FALSE(record.contains(" 0 e-")) << record.toStdString();
        }
    }
}

} // namespace
