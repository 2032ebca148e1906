// An input of the series typed outside its input window: in the species or
// fraction table, in the activity-correction window, or in the metal window
// while another window's value is handed on. Every view of the series, the
// table's rows, the plot, its cursor, the keep record and the input window's
// field, follows at once, and Apply changes nothing more. Every number is
// worked out by hand: Davies coefficients log f(z) = -z^2 (0.51 sqrt(I) /
// (1 + sqrt(I)) - 0.15 I), and the charge or mass balance by bisection.
#include "window_fixture.h"

#include "keep/writer.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "services/tools.h"
#include "state/module1.h"
#include "windows/acid/window_ka.h"
#include "windows/all_windows.h"
#include "windows/alpha/window_alpha.h"
#include "windows/buffer/window_buffer_kf.h"
#include "windows/master/window_k.h"
#include "windows/metal/window_kf.h"
#include "windows/options/window_davies.h"
#include "windows/options/window_indicator.h"
#include "windows/solve_table/window_fraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

using namespace Module1;

namespace {

class CompanionInputs : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        Windows::registerAll();
        KeepRecord::registerWriter();
    }

    template <typename Window>
    static Window *open(Tool tool)
    {
        return qobject_cast<Window *>(Tools::existing(tool));
    }
    static void click(QPushButton *button)
    {
        button->click();
        QApplication::processEvents();
    }
    static void tick(QCheckBox *box)
    {
        box->setChecked(true);
        QApplication::processEvents();
    }

    WindowDavies *openOptionWindow()
    {
        run("OptionDavies");
        QApplication::processEvents();
        return open<WindowDavies>(Tool::Davies);
    }

    // The keep record of the plot as the state stands, without an Apply.
    QString record()
    {
        const QString path = folder.filePath(QStringLiteral("record.txt"));
        QFile::remove(path);
        Dialogs::Answers replies;
        replies.message = [this](const QString &text) { messages << text; };
        replies.saveFile = [path](const QString &, const QString &) { return path; };
        const Dialogs::ScopedAnswers answering(replies);
        Keep::textfile(itype);
        QFile kept(path);
        return kept.open(QIODevice::ReadOnly) ? QString::fromUtf8(kept.readAll()) : QString();
    }
    // The number after "label = " on the record's last line that starts so
    // (a species' equation comes before its concentration).
    double recorded(const QString &label)
    {
        double value = std::nan("");
        for (const QString &line : record().split(QLatin1Char('\n'))) {
            if (line.startsWith(label + QStringLiteral(" = ")))
                value = val(line.mid(label.size() + 3));
        }
        return value;
    }
    // The solve's answer as the plot draws it beside its cursor.
    double cursorDrawn()
    {
        paint();
        return val(QString::fromStdString(cursorLabels()));
    }
    static double shown(const QLineEdit *field) { return val(field->text()); }

    QTemporaryDir folder;
};

// One view of the series: what it reads, and the number it must show.
struct View {
    const char *what;
    std::function<double()> read;
    double expected;
    double tolerance;
};

struct Place {
    const char *what;
    // Opens the windows, fills them and applies, at I = 0.1.
    std::function<void()> setUp;
    // Types the new value where the place takes it.
    std::function<void()> typeNew;
    // Apply once more in the series' input window.
    std::function<void()> applyAgain;
    std::function<std::vector<View>()> views;
};

void expectViews(const std::vector<View> &views, const char *when)
{
    for (const View &view : views) {
        SCOPED_TRACE(std::string(view.what) + ", " + when);
        EXPECT_NEAR(view.read(), view.expected, view.tolerance);
    }
}

} // namespace

TEST_F(CompanionInputs, AValueTypedInACompanionReachesEveryViewAndApplyKeepsIt)
{
    // Silver chloride at pCl 2, corrected at I = 0.5 (f1 = 0.730720):
    // [Ag+] = 10^-9.7 / (f1^2 x 0.01) = 3.736783e-8 (3.273845e-8 at 0.1),
    // and Ag+ meets AgCl(aq) at pCl 3.3 + 2 log f1 = 3.0275 (3.0849).
    // Copper and ammonia, 0.1 M ligand: the mass balance gives pL 3.7090 with
    // 0.1 M copper, 3.0393 with 0.05 M. With a second ligand of charge -2
    // (0.1 M, log K1 2.439) F0' = 1 + 27.479 f2^2: 4.791119 at I = 0.1,
    // 3.233617 at 0.5, and pL 3.4068 then 3.4808; for a metal of charge +3
    // at 0.1, F0' = 1 + 27.479 f3 f2 / f1 = 2.408157 and pL 3.5371 (the
    // ammines keep the metal's charge, so their constants stand); unticked,
    // F0' = 28.47894 and pL 3.0891. Copper acetate (log K
    // 2.23, 1.40; CuL+ corrected by f2, CuL2 by f1^2 f2): pL 1.6786 at 0.1,
    // 1.6157 at 0.5; with acetic acid (log Ka -4.76) at -log[H+] 5 as the
    // ligand acid, aN = r / (1 + r), r = 10^0.24 / f1^2: 0.740354 at 0.1,
    // 0.764960 at 0.5, and pL 1.7218 then 1.6572. Acetic acid 0.1 M alone:
    // -log[H+] 2.7761 at 0.1, 2.7477 at 0.5. Silver chloride without
    // potassium: pCl 4.7425 at 0.1, 4.7138 at 0.5.
    WindowK *master = nullptr;
    WindowKf *metal = nullptr;
    WindowKa *acid = nullptr;
    WindowAlpha *table = nullptr;
    WindowFraction *species = nullptr;
    WindowDavies *option = nullptr;

    const auto silverChloride = [&](const char *item) {
        chooseAnew(item);
        master = open<WindowK>(Tool::K);
        click(master->BevelButtonExample);
        tick(master->Checkboxf);
        click(master->PushButton4);
    };
    const auto copperSolve = [&](QPushButton *WindowKf::*example, bool corrected) {
        chooseAnew("SolveLigand");
        metal = open<WindowKf>(Tool::Kf);
        metal->CheckboxLogK->setChecked(true);
        click(metal->*example);
        metal->Checkboxf->setChecked(corrected);
        QApplication::processEvents();
        click(metal->PushButton4);
    };
    const auto secondLigand = [&] {
        copperSolve(&WindowKf::BevelButtonExample1, true);
        click(metal->PushButton5);
        auto *other = open<WindowBufferKf>(Tool::BufferKf);
        for (auto [field, text] : {std::pair{other->EditField1, "0.1"}, std::pair{other->EditField2, ""},
                                   std::pair{other->EditField3, ""}, std::pair{other->EditField4, "2.439"},
                                   std::pair{other->EditField10, "+2"}, std::pair{other->EditField11, "-2"},
                                   std::pair{other->EditField12, "0.1"}})
            type(field, QString::fromLatin1(text));
        tick(other->Checkboxf);
        click(other->PushButton4);
        ASSERT_NEAR(shown(metal->EditField10), 4.791119, 2e-5);
        click(other->PushButton1);
        click(metal->PushButton4);
        ASSERT_NEAR(cursorDrawn(), 3.407, 0.0015);
    };
    // Uncorrected, aN = 10^0.24 / (1 + 10^0.24) = 0.634743 and pL 1.9807.
    const auto ligandAcidAt = [&](bool corrected) {
        return [&, corrected] {
            copperSolve(&WindowKf::BevelButtonExample3, corrected);
            click(metal->PushButton6);
            acid = open<WindowKa>(Tool::Ka);
            acid->CheckboxLogK->setChecked(true);
            typeConstants(acid, {"-4.76"});
            type(acid->EditField9, "0");
            type(acid->EditField11, "5");
            click(acid->PushButton4);
            ASSERT_NEAR(shown(metal->EditField9), corrected ? 0.740354 : 0.634743, 2e-6);
            click(acid->PushButton1);
            click(metal->PushButton4);
            ASSERT_NEAR(cursorDrawn(), corrected ? 1.7218 : 1.9807, 0.0015);
        };
    };
    const auto ligandAcid = ligandAcidAt(true);
    // The input window's field of the strength, at the 0.5 typed.
    const auto strengthIn = [](const char *window, const QLineEdit *field) {
        return View{window, [field] { return shown(field); }, 0.5, 0};
    };
    const auto speciesViews = [&] {
        return std::vector<View>{
            {"table's [Ag+]", [&] { return shown(species->EditField2[0]); }, 3.736783e-8, 4e-14},
            {"record's [Ag+]", [&] { return recorded("[Ag+]"); }, 3.736783e-8, 4e-14},
            strengthIn("master window's strength", master->Editfield9),
            {"chosen pCl", [&] { return val(cursor_pos); }, 2, 0},
            {"plot: Ag+ meets AgCl(aq)", [&] {
                 paint();
                 margin = 5;
                 const auto at = crossing(linesIn(kolor[0]), linesIn(kolor[1]));
                 return at ? minx + (double(maxx) - minx) * fractionAcross(*at) : 0.0;
             }, 3.0275, 0.02},
        };
    };
    // A solve's answer where the plot draws it, on its cursor and in its
    // record, and the views of `more`.
    const auto solveViews = [&](double answer, const QString &recordLabel, std::vector<View> more) {
        more.push_back({"cursor drawn", [&] { return cursorDrawn(); }, answer, 0.0015});
        more.push_back({"cursor", [&] { return val(cursor_pos); }, answer, 0.0015});
        more.push_back({"record's answer", [this, recordLabel] { return recorded(recordLabel); }, answer, 0.0015});
        return more;
    };
    const auto ligandViews = [&](double pL, std::vector<View> more, bool corrected = true) {
        more.push_back({"record's total L is its CL (on the solve's grid of 0.001 in pL)",
                        [&] { return recorded("Total L"); }, 0.1, 1e-4});
        return solveViews(pL, corrected ? "Chosen " + symbol_minus + "log[L]" : QStringLiteral("Chosen pL"), more);
    };
    const auto handedFormation = [&](double formation) {
        return std::vector<View>{{"metal window's F0'", [&] { return shown(metal->EditField10); }, formation, 2e-5},
                                 {"record's F0prime", [&] { return recorded("F0prime"); }, formation, 2e-5}};
    };
    const auto handedFraction = [&](double fraction) {
        return std::vector<View>{{"metal window's aN", [&] { return shown(metal->EditField9); }, fraction, 2e-6},
                                 {"record's aN", [&] { return recorded("aN"); }, fraction, 2e-6}};
    };
    // The second-ligand window opened again shows the series' inputs as in
    // use, and its store hands on the same F0'.
    const auto reopenedSecondLigand = [&](double charge, double strength, double formation) {
        const auto other = [&] {
            click(metal->PushButton5);
            return open<WindowBufferKf>(Tool::BufferKf);
        };
        return std::vector<View>{
            {"second-ligand window's metal charge", [=] { return shown(other()->EditField10); }, charge, 0},
            {"second-ligand window's strength", [=] { return shown(other()->EditField12); }, strength, 0},
            {"F0' after it stored", [&] { return shown(metal->EditField10); }, formation, 2e-5}};
    };
    const auto joined = [](std::vector<View> first, const std::vector<View> &then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };

    const auto applyMetal = [&] { click(metal->PushButton4); };
    // The table shown from its input window's button, the input window closed.
    const auto tableAlone = [&](QWidget *input, QPushButton *show) {
        click(show);
        table = open<WindowAlpha>(Tool::Alpha);
        input->close();
        QApplication::processEvents();
    };
    // The menu item's input window opened anew, and Apply pressed in it.
    const auto reopenAndApply = [&](const char *item, Tool tool) {
        return [&, item, tool] {
            chooseAnew(item);
            metal = open<WindowKf>(Tool::Kf);
            acid = open<WindowKa>(Tool::Ka);
            click(Tools::existing(tool)->findChild<QPushButton *>(QStringLiteral("PushButton4")));
        };
    };
    const auto typeMetalStrength = [&] {
        type(metal->EditField16, "0.5");
        applyMetal();
    };
    const Place places[] = {
        {"species table, ionic strength",
         [&] {
             silverChloride("SolveSpecies");
             click(master->PushButton6);
             species = open<WindowFraction>(Tool::Fraction);
         },
         [&] { type(species->EditField1, "0.5"); }, [&] { click(master->PushButton4); }, speciesViews},
        {"activity-correction window, species solve",
         [&] {
             silverChloride("SolveSpecies");
             click(master->PushButton6);
             species = open<WindowFraction>(Tool::Fraction);
             option = openOptionWindow();
         },
         [&] { type(option->EditField3, "0.5"); }, [&] { click(master->PushButton4); }, speciesViews},
        {"activity-correction window, master-ion solve",
         [&] {
             silverChloride("SolveMaster");
             for (QLineEdit *field : {master->EditField1[5], master->EditField2[5], master->EditField3[5],
                                      master->EditField4[5]})
                 type(field, QString());
             click(master->PushButton4);
             option = openOptionWindow();
         },
         [&] { type(option->EditField3, "0.5"); }, [&] { click(master->PushButton4); },
         [&] { return solveViews(4.7138, "Found -log[Cl]", {strengthIn("master window's strength", master->Editfield9)}); }},
        {"activity-correction window, hydrogen-ion solve",
         [&] {
             chooseAnew("SolveHydrogen");
             acid = open<WindowKa>(Tool::Ka);
             click(acid->BevelButtonExample1);
             tick(acid->Checkboxf);
             click(acid->PushButton4);
             option = openOptionWindow();
         },
         [&] { type(option->EditField3, "0.5"); }, [&] { click(acid->PushButton4); },
         [&] { return solveViews(2.7477, "Found -log[H+]", {strengthIn("acid window's strength", acid->EditField13)}); }},
        {"activity-correction window, free-ligand solve",
         [&] {
             copperSolve(&WindowKf::BevelButtonExample3, true);
             click(metal->PushButton7);
             option = openOptionWindow();
         },
         [&] { type(option->EditField3, "0.5"); }, applyMetal,
         [&] { return ligandViews(1.6157, {strengthIn("metal window's strength", metal->EditField16)}); }},
        {"metal window, second ligand handed on",
         secondLigand, typeMetalStrength, applyMetal,
         [&] { return joined(ligandViews(3.4808, handedFormation(3.233617)), reopenedSecondLigand(2, 0.5, 3.233617)); }},
        {"metal window, metal charge with the second ligand handed on",
         secondLigand,
         [&] {
             type(metal->EditField14, "+3");
             applyMetal();
         },
         applyMetal,
         [&] { return joined(ligandViews(3.5371, handedFormation(2.408157)), reopenedSecondLigand(3, 0.1, 2.408157)); }},
        {"metal window, f unticked alone, second ligand handed on",
         secondLigand,
         [&] {
             metal->Checkboxf->setChecked(false);
             applyMetal();
         },
         applyMetal, [&] { return ligandViews(3.0891, handedFormation(28.47894), false); }},
        {"metal window, ligand fraction handed on",
         ligandAcid, typeMetalStrength, applyMetal,
         [&] { return ligandViews(1.6572, handedFraction(0.764960)); }},
        {"metal window, f ticked alone, ligand fraction handed on",
         ligandAcidAt(false),
         [&] {
             tick(metal->Checkboxf);
             applyMetal();
         },
         applyMetal, [&] { return ligandViews(1.7218, handedFraction(0.740354)); }},
        {"fraction table, total metal",
         [&] {
             copperSolve(&WindowKf::BevelButtonExample1, false);
             click(metal->PushButton7);
             table = open<WindowAlpha>(Tool::Alpha);
         },
         [&] { type(table->EditField4, "0.05"); }, applyMetal,
         [&] {
             return ligandViews(3.0393, {{"metal window's total", [&] { return shown(metal->EditField1); }, 0.05, 0},
                                         {"table's pL", [&] { return shown(table->EditField3); }, 3.0393, 0.0015}},
                                false);
         }},
        // The input window closed: its record keeps what the table took,
        // so that the window, opened again, shows it and Apply keeps it.
        {"fraction table, total metal, metal window closed",
         [&] {
             copperSolve(&WindowKf::BevelButtonExample1, false);
             tableAlone(metal, metal->PushButton7);
         },
         [&] { type(table->EditField4, "0.05"); }, reopenAndApply("SolveLigand", Tool::Kf),
         [&] { return ligandViews(3.0393, {{"record's CM", [&] { return recorded("CM"); }, 0.05, 0}}, false); }},
        // Copper and ammonia at pL 4.5: F0 = 1 + 10^-0.51 + 10^-1.67 +
        // 10^-3.44 + 10^-5.97 = 1.330773.
        {"fraction table, chosen pL, metal window closed",
         [&] {
             chooseAnew("SolveDelta");
             metal = open<WindowKf>(Tool::Kf);
             metal->CheckboxLogK->setChecked(true);
             click(metal->BevelButtonExample1);
             metal->Checkboxf->setChecked(false);
             tableAlone(metal, metal->PushButton7);
         },
         [&] { type(table->EditField3, "4.5"); }, reopenAndApply("SolveDelta", Tool::Kf),
         [&] {
             return std::vector<View>{{"chosen pL", [&] { return val(cursor_pos); }, 4.5, 0},
                                      {"record's chosen pL", [&] { return recorded("Chosen pL"); }, 4.5, 0},
                                      {"record's F0", [&] { return recorded("Formation function"); }, 1.330773, 2e-6}};
         }},
        {"fraction table, total acid, acid window closed",
         [&] {
             chooseAnew("SolveAlpha");
             acid = open<WindowKa>(Tool::Ka);
             click(acid->BevelButtonExample1);
             tableAlone(acid, acid->PushButton6);
         },
         [&] { type(table->EditField4, "0.05"); }, reopenAndApply("SolveAlpha", Tool::Ka),
         [&] { return std::vector<View>{{"record's total acid", [&] { return recorded("CA"); }, 0.05, 0}}; }},
        {"fraction table, ionic strength",
         [&] {
             copperSolve(&WindowKf::BevelButtonExample3, true);
             click(metal->PushButton7);
             table = open<WindowAlpha>(Tool::Alpha);
         },
         [&] { type(table->Editfield10, "0.5"); }, applyMetal,
         [&] {
             return ligandViews(1.6157, {strengthIn("metal window's strength", metal->EditField16),
                                         {"table's pL", [&] { return shown(table->EditField3); }, 1.6157, 0.0015}});
         }},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        place.setUp();
        place.typeNew();
        QApplication::processEvents();
        const std::vector<View> views = place.views();
        expectViews(views, "typed");
        place.applyAgain();
        expectViews(views, "applied again");
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        messages.clear();
    }
}

TEST_F(CompanionInputs, TheActivityCorrectionWindowKeepsTheSeriesShownAtItsOwnStrength)
{
    // Acetic acid in two series, at I = 0.01 and 0.5; the window opened on
    // series 2, then "<" in the acid window. At I = 0.01, f1 = 10^-(0.51 x
    // 0.1 / 1.1 - 0.0015) = 0.9018543.
    chooseAnew("DistributionKa");
    auto *acid = open<WindowKa>(Tool::Ka);
    click(acid->BevelButtonExample1);
    tick(acid->Checkboxf);
    type(acid->EditField13, "0.01");
    click(acid->PushButton4);
    run("FileOverlay");
    QApplication::processEvents();
    click(acid->BevelButtonExample1);
    type(acid->EditField13, "0.5");
    click(acid->PushButton4);
    ASSERT_EQ(no2, 2);
    WindowDavies *option = openOptionWindow();
    EXPECT_EQ(option->EditField3->text(), "0.5");
    click(acid->PushButton2);
    ASSERT_EQ(no2, 1);
    EXPECT_EQ(option->EditField3->text(), "0.01");
    const QString path = folder.filePath(QStringLiteral("activity.txt"));
    Dialogs::Answers replies;
    replies.message = [this](const QString &text) { messages << text; };
    replies.saveFile = [path](const QString &, const QString &) { return path; };
    {
        const Dialogs::ScopedAnswers answering(replies);
        click(option->BevelButtonKeep);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(kept.readAll());
    EXPECT_TRUE(text.contains("\nChosen ionic strength = 0.01\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nf1 = 0.9018543\n")) << text.toStdString();
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.01f);
    EXPECT_FLOAT_EQ(ionicstrength[2], 0.5f);
    EXPECT_EQ(acid->EditField13->text(), "0.01");
}

TEST_F(CompanionInputs, EveryWindowTakesAStrengthFromZeroToOneAndRefusesOneBeyond)
{
    // The Davies equation holds to about 1 mol/L. At I = 50 it gives f1 =
    // 10^7.05: a pH of 35 and formation functions of 10^57, so each window
    // that takes a strength refuses one beyond 1 mol/L and says why.
    struct Window {
        const char *what;
        std::function<QLineEdit *()> open; // the window's strength field, corrections on, at I = 0.1
        bool live;                          // takes it as typed, says why when the editing ends
        std::function<void()> apply;
    };
    WindowKf *metal = nullptr;
    WindowK *master = nullptr;
    const auto metalWindow = [&] {
        chooseAnew("SolveLigand");
        metal = open<WindowKf>(Tool::Kf);
        click(metal->BevelButtonExample1);
        tick(metal->Checkboxf);
        click(metal->PushButton4);
        return metal;
    };
    const auto masterWindow = [&] {
        chooseAnew("SolveSpecies");
        master = open<WindowK>(Tool::K);
        click(master->BevelButtonExample);
        tick(master->Checkboxf);
        click(master->PushButton4);
        return master;
    };
    const auto applyIn = [](Tool tool) {
        return [tool] { click(Tools::existing(tool)->findChild<QPushButton *>(QStringLiteral("PushButton4"))); };
    };
    const Window windows[] = {
        {"second-ligand window",
         [&] {
             click(metalWindow()->PushButton5);
             auto *other = open<WindowBufferKf>(Tool::BufferKf);
             click(other->BevelButtonExample);
             tick(other->Checkboxf);
             click(other->PushButton4);
             return other->EditField12;
         },
         false, applyIn(Tool::BufferKf)},
        {"acid window",
         [&] {
             chooseAnew("SolveHydrogen");
             auto *acid = open<WindowKa>(Tool::Ka);
             click(acid->BevelButtonExample1);
             tick(acid->Checkboxf);
             click(acid->PushButton4);
             return acid->EditField13;
         },
         false, applyIn(Tool::Ka)},
        {"metal window", [&] { return metalWindow()->EditField16; }, false, applyIn(Tool::Kf)},
        {"master-ion window", [&] { return masterWindow()->Editfield9; }, false, applyIn(Tool::K)},
        {"activity-correction window",
         [&] {
             masterWindow();
             return openOptionWindow()->EditField3;
         },
         true, [] {}},
        {"species table",
         [&] {
             click(masterWindow()->PushButton6);
             return open<WindowFraction>(Tool::Fraction)->EditField1;
         },
         true, [] {}},
    };
    struct Strength { const char *typed; bool taken; };
    const Strength strengths[] = {{"0.5", true}, {"1", true}, {"2", false}, {"50", false}};
    for (const Window &window : windows) {
        for (const Strength &strength : strengths) {
            SCOPED_TRACE(std::string(window.what) + " " + strength.typed);
            QLineEdit *field = window.open();
            ASSERT_NE(field, nullptr);
            ASSERT_FLOAT_EQ(ionicstrength[no2], 0.1f);
            messages.clear();
            type(field, QString::fromLatin1(strength.typed));
            window.apply();
            if (window.live)
                pressEnter(field);
            QApplication::processEvents();
            if (strength.taken) {
                EXPECT_FLOAT_EQ(ionicstrength[no2], static_cast<float>(val(strength.typed)));
                EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
                EXPECT_EQ(field->text(), strength.typed);
            } else {
                EXPECT_FLOAT_EQ(ionicstrength[no2], 0.1f);
                EXPECT_EQ(messages, QStringList{QStringLiteral("An ionic strength of ") + strength.typed +
                                                QStringLiteral(" cannot be used for activity corrections: the "
                                                               "Davies equation holds from 0 to 1 mol/L.")});
                EXPECT_EQ(field->text(), "0.1") << "the strength in use";
            }
            EXPECT_EQ(iDavies[no2], 1);
        }
    }
}

TEST_F(CompanionInputs, TheIndicatorNamesItsValueAsTheTitrationsCorrectionsStand)
{
    // The "f" box ticked or unticked in the titration's input window, with
    // the indicator open: its caption names the value as the y axis does.
    struct Row {
        const char *item;
        Tool input;
        const char *species;
    };
    const Row rows[] = {{"TitrateAcid", Tool::Ka, "H+"}, {"TitrateKf", Tool::Kf, "M"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        chooseAnew(row.item);
        QWidget *input = Tools::existing(row.input);
        ASSERT_NE(input, nullptr);
        auto *box = input->findChild<QCheckBox *>(QStringLiteral("Checkboxf"));
        click(input->findChild<QPushButton *>(QStringLiteral("BevelButtonExample1")));
        run("OptionIndicatorRange");
        QApplication::processEvents();
        auto *indicator = open<WindowIndicator>(Tool::Indicator);
        ASSERT_NE(indicator, nullptr);
        const QString plain = QStringLiteral("Indicator p") + QString::fromLatin1(row.species).remove('+');
        const QString corrected = "Indicator " + symbol_minus + "log[" + row.species + "]";
        EXPECT_EQ(indicator->StaticText1->text(), plain);
        tick(box);
        EXPECT_EQ(indicator->StaticText1->text(), corrected);
        box->setChecked(false);
        QApplication::processEvents();
        EXPECT_EQ(indicator->StaticText1->text(), plain);
        run("OptionIndicatorRange");
        QApplication::processEvents();
    }
}

