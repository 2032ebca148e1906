// Every input window that keeps several series, stepped with < and >: the
// store of the series left writes every control it reads as the window
// shows it, boxes and direction included, the step shows every one of them
// for the series it reaches, and a solve's cursor is the answer of the
// series shown. Each row makes two or three series that differ in one such
// control, then steps down, up and down again, pressing Apply after each
// step, and reads the series' stored numbers, the window, the cursor, the
// plot and the record. Values are worked out by hand:
// - silver chloride with K+ held at c: the charge balance [Ag+] + [K+] =
//   [Cl-] + [AgCl2-] + 2 [AgCl3-2] + 3 [AgCl4-3], solved by bisection;
// - Davies: log f1 = -(0.51 sqrt I / (1 + sqrt I) - 0.15 I), f1 = 0.7307201
//   at I = 0.5, so a constant K / f1^2 lies 0.2725 above log K;
// - 50 mL of 0.1 M Sn+2 (E° 0.139, 2 e-) and 0.1 M Fe+3 (E° 0.732, 1 e-) at
//   pH 0, Nernst at 0.05916 V a decade: tin in the flask takes 100 mL of
//   iron (at 50 mL E = 0.139; at 99 mL, 0.139 + 0.02958 log 99 = 0.1980;
//   at 101 mL, 0.732 + 0.05916 log 0.01 = 0.6137); iron in the flask takes
//   25 mL of tin (at 12.5 mL E = 0.732; at 24 mL, 0.732 + 0.05916 log(0.2 /
//   4.8) = 0.6503; at 26 mL, 0.139 + 0.02958 log(2.5 / 0.1) = 0.1803).
#include "window_fixture.h"

#include "keep/writer.h"
#include "render/curves.h"
#include "state/module1.h"
#include "windows/acid/window_ka.h"
#include "windows/all_windows.h"
#include "windows/buffer/window_buffer_kf.h"
#include "windows/master/window_k.h"
#include "windows/metal/window_kf.h"
#include "windows/redox_titration/window_r.h"
#include "windows/solubility/window_ks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

using namespace Module1;

namespace {

// Silver chloride's pCl with K+ held at `potassium`, uncorrected.
double silverChloridepCl(double potassium)
{
    const auto balance = [potassium](double chloride) {
        return std::pow(10.0, -9.7) / chloride + potassium - chloride - std::pow(10.0, -4.4) * chloride -
               2 * std::pow(10.0, -3.4) * chloride * chloride - 3 * std::pow(10.0, -3.7) * std::pow(chloride, 3);
    };
    double low = 0, high = 14;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2;
        (balance(std::pow(10.0, -middle)) < 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

double daviesF1(double I)
{
    const double root = std::sqrt(I);
    return std::pow(10.0, -(0.51 * root / (1 + root) - 0.15 * I));
}

// A row: the window stepped, how its series are made (ending on any of
// them) and what each series reads while it is shown.
struct Row {
    const char *what;
    const char *item;
    Tool tool;
    std::function<void()> make;
    std::function<void(int k)> expect;
};

class SeriesSteps : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        Windows::registerAll();
    }

    template <typename Window>
    static Window *open(Tool tool)
    {
        return qobject_cast<Window *>(Tools::existing(tool));
    }
    static void press(QWidget *window, const char *button)
    {
        window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QApplication::processEvents();
    }
    void overlay()
    {
        run("FileOverlay");
        QApplication::processEvents();
    }
    void runAnew()
    {
        run("FileRun");
        QApplication::processEvents();
    }
    static QString record() { return KeepRecord::recordText(itype); }

    // A set of two series corrected at I = 0.5 (series 2 ticked by hand),
    // then File > Run and a set of two typed with the "f" box unticked: by
    // hand for series 1, as the window shows it for series 2. `typeSeries`
    // types what tells series k of the second set apart.
    void correctedThenPlain(QWidget *window, QCheckBox *f, QLineEdit *strength,
                            const std::function<void(int k)> &typeSeries)
    {
        type(strength, "0.5");
        f->setChecked(true);
        overlay();
        f->click();
        f->click();
        apply(window);
        runAnew();
        f->setChecked(false);
        typeSeries(1);
        apply(window);
        overlay();
        typeSeries(2);
        apply(window);
    }
    // Series k of such a set, shown: neither its box, nor its numbers, nor
    // the record (without `correctedOnly`) say it is corrected.
    static void expectPlain(const QCheckBox *f, int k, const char *correctedOnly)
    {
        EXPECT_FALSE(f->isChecked());
        EXPECT_EQ(iDavies[k], 0);
        EXPECT_FALSE(record().contains(QString::fromLatin1(correctedOnly))) << record().toStdString();
    }

    // The potential of series k's redox titration curve at `mL` of titrant.
    double voltsAt(double mL, int k)
    {
        paint();
        const QColor colour = no == 1 ? Render::ink() : Render::paletteColor(k - 1);
        const std::optional<double> y = yAt(linesIn(colour), xAcross(mL / maxx));
        EXPECT_TRUE(y.has_value()) << "no curve of series " << k << " at " << mL << " mL";
        return maxy - fractionDown(y.value_or(0)) * (maxy - miny);
    }

    // The row's series made, then < down to series 1, > up to the last and
    // < down again, Apply after each step; each series shown is read after
    // the step and after Apply.
    void walk(const Row &row)
    {
        SCOPED_TRACE(row.what);
        chooseAnew(row.item);
        QWidget *window = Tools::existing(row.tool);
        ASSERT_NE(window, nullptr);
        row.make();
        {
            SCOPED_TRACE("as made");
            row.expect(no2);
        }
        const auto step = [&](const char *button, const char *name) {
            press(window, button);
            {
                SCOPED_TRACE(std::string(name) + " to series " + std::to_string(no2));
                row.expect(no2);
            }
            apply(window);
            SCOPED_TRACE(std::string("Apply on series ") + std::to_string(no2));
            row.expect(no2);
        };
        for (const auto &[button, name, end] : {std::tuple{"PushButton2", "<", 1}, std::tuple{"PushButton3", ">", 0},
                                                std::tuple{"PushButton2", "<", 1}}) {
            for (int guard = 0; guard < 3 && no2 != (end == 1 ? 1 : no); ++guard)
                step(button, name);
        }
    }
};

TEST_F(SeriesSteps, EachSeriesKeepsAndShowsWhatItsWindowShowedWhenStored)
{
    const double f1 = daviesF1(0.5);
    const auto tinInFlask = [this](int k) {
        EXPECT_NEAR(voltsAt(50, k), 0.139, 0.003);
        EXPECT_NEAR(voltsAt(99, k), 0.139 + 0.05916 / 2 * std::log10(99), 0.003);
        EXPECT_NEAR(voltsAt(101, k), 0.732 + 0.05916 * std::log10(0.01), 0.003);
    };
    const auto ironInFlask = [this](int k) {
        EXPECT_NEAR(voltsAt(12.5, k), 0.732, 0.003);
        EXPECT_NEAR(voltsAt(24, k), 0.732 + 0.05916 * std::log10(0.2 / 4.8), 0.003);
        EXPECT_NEAR(voltsAt(26, k), 0.139 + 0.05916 / 2 * std::log10(2.5 / 0.1), 0.003);
    };
    const auto titrationTitled = [](const char *title) {
        EXPECT_EQ(name[PlotTypes::NoteSlot::Redox], title);
        EXPECT_TRUE(record().contains(QString::fromLatin1(title))) << record().toStdString();
    };
    const char *const tinFirst = "Titration of Sn+2 with Fe+3";
    const char *const ironFirstTitle = "Titration of Fe+3 with Sn+2";
    // The master-ion solve of the example with K+ at 1e-3 (series 1) or
    // 1e-4 mol/L (series 2).
    const auto solvedBy = [this](int k) {
        const double found = silverChloridepCl(k == 1 ? 1e-3 : 1e-4);
        EXPECT_NEAR(found, k == 1 ? 3.000 : 3.992, 0.0005);
        EXPECT_EQ(icursor, 1);
        EXPECT_NEAR(cursor_pos.toDouble(), found, 0.0011) << cursor_pos.toStdString();
        EXPECT_TRUE(record().contains("Found pCl = " + cursor_pos)) << record().toStdString();
        paint();
        EXPECT_EQ(cursorLabels(), cursor_pos.toStdString());
    };

    const Row rows[] = {
        {"master-ion solve: the cursor is the answer of the series shown", "SolveMaster", Tool::K,
         [this] {
             WindowK *w = open<WindowK>(Tool::K);
             press(w, "BevelButtonExample");
             type(w->EditField3[5], "-3");
             apply(w);
             overlay();
             type(w->EditField3[5], "-4");
             apply(w);
         },
         solvedBy},
        {"master-ion solve: a series cleared has no answer, the next keeps its own", "SolveMaster", Tool::K,
         [this] {
             WindowK *w = open<WindowK>(Tool::K);
             press(w, "BevelButtonExample");
             type(w->EditField3[5], "-3");
             apply(w);
             overlay();
             type(w->EditField3[5], "-4");
             apply(w);
             press(w, "PushButton2");
             press(w, "BevelButtonClear");
         },
         [&, this](int k) {
             if (k == 2) {
                 solvedBy(k);
                 return;
             }
             EXPECT_EQ(icursor, 2);
             EXPECT_EQ(cursor_pos, " No answer found.");
             paint();
             EXPECT_EQ(cursorLabels(), "");
         }},
        {"master-ion window: the f box and the corrections follow a step", "LogConc", Tool::K,
         [this] {
             WindowK *w = open<WindowK>(Tool::K);
             press(w, "BevelButtonExample");
             overlay();
             type(w->EditField3[0], "-12.3");
             type(w->Editfield9, "0.5");
             w->Checkboxf->setChecked(true);
             apply(w);
         },
         [this, f1](int k) {
             WindowK *w = open<WindowK>(Tool::K);
             EXPECT_EQ(w->Checkboxf->isChecked(), k == 2);
             EXPECT_EQ(iDavies[1], 0);
             EXPECT_EQ(iDavies[2], 1);
             // Ag+, n = -1: K / f1^2 where corrected, 10^-12.0275.
             EXPECT_FLOAT_EQ(Ks[1][0][1], static_cast<float>(std::pow(10.0, -9.7)));
             EXPECT_NEAR(Ks[1][0][2] / (std::pow(10.0, -12.3) / (f1 * f1)), 1, 1e-5);
             EXPECT_NEAR(std::log10(Ks[1][0][2]), -12.0275, 0.0001);
             EXPECT_TRUE(record().contains("Logarithmic concentration vs pCl, series 1"));
             EXPECT_TRUE(record().contains("Logarithmic concentration vs -log[Cl], series 2"));
         }},
        {"master-ion window: the f box is stored off", "LogConc", Tool::K,
         [this] {
             WindowK *w = open<WindowK>(Tool::K);
             press(w, "BevelButtonExample");
             correctedThenPlain(w, w->Checkboxf, w->Editfield9,
                                [&](int k) { type(w->EditField3[0], k == 1 ? "-9.7" : "-11"); });
         },
         [this](int k) {
             expectPlain(open<WindowK>(Tool::K)->Checkboxf, k, "-log[Cl]");
             EXPECT_FLOAT_EQ(Ks[1][0][2], 1e-11f) << "not 10^-10.7275";
         }},
        {"master-ion window: the exponents box follows a step", "LogConc", Tool::K,
         [this] {
             WindowK *w = open<WindowK>(Tool::K);
             press(w, "BevelButtonExample");
             overlay();
             w->CheckboxExp->setChecked(false);
             press(w, "BevelButtonExample");
             type(w->EditField3[0], "1e-12");
             apply(w);
         },
         [this](int k) {
             EXPECT_EQ(open<WindowK>(Tool::K)->CheckboxExp->isChecked(), k == 1);
             EXPECT_EQ(Kslog[1], 1);
             EXPECT_EQ(Kslog[2], 0);
             EXPECT_FLOAT_EQ(Ks[1][0][1], static_cast<float>(std::pow(10.0, -9.7)));
             EXPECT_FLOAT_EQ(Ks[1][0][2], 1e-12f);
             EXPECT_TRUE(record().contains("[Ag+] = 10^-9.7 x [Cl-]^-1"));
             EXPECT_TRUE(record().contains("[Ag+] = 1e-12 x [Cl-]^-1")) << record().toStdString();
         }},
        {"solubility window: the Log K box follows a step", "TitrateKs", Tool::Ks,
         [this] {
             WindowKs *w = open<WindowKs>(Tool::Ks);
             w->CheckboxLogK->setChecked(true);
             press(w, "BevelButtonExample");
             overlay();
             w->CheckboxLogK->setChecked(false);
             type(w->EditField2, "8.3e-17");
             apply(w);
         },
         [this](int k) {
             WindowKs *w = open<WindowKs>(Tool::Ks);
             EXPECT_EQ(w->CheckboxLogK->isChecked(), k == 1);
             EXPECT_EQ(w->StaticText2->text(), k == 1 ? "Log K" : "K");
             EXPECT_EQ(w->EditField2->text(), k == 1 ? "-9.7" : "8.3e-17");
             EXPECT_FLOAT_EQ(Ks[1][1][1], static_cast<float>(std::pow(10.0, -9.7)));
             EXPECT_FLOAT_EQ(Ks[1][1][2], 8.3e-17f);
             EXPECT_TRUE(record().contains("Log Ks =  -9.7")) << record().toStdString();
             EXPECT_TRUE(record().contains("\nKs =  8.3e-17"));
         }},
        {"acid window: the f box is stored off", "DistributionKa", Tool::Ka,
         [this] {
             WindowKa *w = open<WindowKa>(Tool::Ka);
             press(w, "BevelButtonExample1");
             correctedThenPlain(w, w->Checkboxf, w->EditField13,
                                [&](int k) { type(w->EditField2[0], k == 1 ? "-3.2" : "-4.5"); });
         },
         [this](int k) {
             expectPlain(open<WindowKa>(Tool::Ka)->Checkboxf, k, "Chosen ionic strength");
             EXPECT_FLOAT_EQ(Ka[1][1], static_cast<float>(std::pow(10.0, -3.2)));
             EXPECT_FLOAT_EQ(Ka[1][2], static_cast<float>(std::pow(10.0, -4.5)));
         }},
        {"acid titration: the titrant is stored with the series", "TitrateAcid", Tool::Ka,
         [this] {
             WindowKa *w = open<WindowKa>(Tool::Ka);
             press(w, "BevelButtonExample1");
             overlay();
             press(w, "BevelButtonExample3"); // titrated with strong acid
             press(w, "PushButton2");
             overlay();
             apply(w);
         },
         [this](int k) {
             WindowKa *w = open<WindowKa>(Tool::Ka);
             EXPECT_EQ(w->RadioButton1[0]->isChecked(), k == 2) << "strong acid";
             EXPECT_EQ(ab[1], 1);
             EXPECT_EQ(ab[2], -1);
             EXPECT_EQ(ab[3], 1);
             EXPECT_EQ(record().count("Titrate with strong acid"), 1) << record().toStdString();
             EXPECT_EQ(record().count("Titrate with strong base"), 2);
         }},
        {"metal window: the f box is stored off", "DistributionKf", Tool::Kf,
         [this] {
             WindowKf *w = open<WindowKf>(Tool::Kf);
             press(w, "BevelButtonExample1");
             correctedThenPlain(w, w->Checkboxf, w->EditField16,
                                [&](int k) { type(w->EditField2[0], k == 1 ? "7" : "8"); });
         },
         [this](int k) {
             expectPlain(open<WindowKf>(Tool::Kf)->Checkboxf, k, "Chosen ionic strength");
             EXPECT_DOUBLE_EQ(Kf[1][1], 1e7);
             EXPECT_DOUBLE_EQ(Kf[1][2], 1e8);
         }},
        {"second-ligand window: its f box follows a step", "DistributionKf", Tool::Kf,
         [this] {
             WindowKf *w = open<WindowKf>(Tool::Kf);
             press(w, "BevelButtonExample1");
             press(w, "PushButton5");
             press(open<WindowBufferKf>(Tool::BufferKf), "BevelButtonExample");
             apply(w);
             overlay();
             type(w->EditField16, "0.5");
             w->Checkboxf->setChecked(true);
             apply(w);
         },
         [this](int k) {
             EXPECT_EQ(open<WindowKf>(Tool::Kf)->Checkboxf->isChecked(), k == 2);
             EXPECT_EQ(open<WindowBufferKf>(Tool::BufferKf)->Checkboxf->isChecked(), k == 2);
             EXPECT_EQ(iDavies[1], 0);
             EXPECT_EQ(iDavies[2], 1);
             EXPECT_EQ(record().count("Chosen ionic strength = 0.5"), 1) << record().toStdString();
         }},
        {"second-ligand window: its Log K box follows a step", "DistributionKf", Tool::Kf,
         [this] {
             WindowKf *w = open<WindowKf>(Tool::Kf);
             press(w, "BevelButtonExample1");
             press(w, "PushButton5");
             WindowBufferKf *other = open<WindowBufferKf>(Tool::BufferKf);
             press(other, "BevelButtonExample");
             apply(w);
             overlay();
             other->CheckboxLogK->setChecked(false);
             type(other->EditField4, "1000");
             apply(w);
         },
         [this](int k) {
             WindowBufferKf *other = open<WindowBufferKf>(Tool::BufferKf);
             EXPECT_EQ(other->CheckboxLogK->isChecked(), k == 1);
             EXPECT_TRUE(open<WindowKf>(Tool::Kf)->CheckboxLogK->isChecked());
             EXPECT_EQ(Kflog[k], 1) << "the metal window's constants stay log K";
             // One complex, 0.1 M of the other ligand: F = 1 + K1 x 0.1.
             const double K1 = k == 1 ? std::pow(10.0, 0.4) : 1000;
             EXPECT_NEAR(Kf[1][0], K1, 1e-4 * K1);
             EXPECT_NEAR(F0prime[1], 1 + std::pow(10.0, 0.4) * 0.1, 1e-5);
             EXPECT_NEAR(F0prime[2], 101, 1e-4);
             EXPECT_TRUE(record().contains("Other Log Kf1 = 0.4")) << record().toStdString();
             EXPECT_TRUE(record().contains("Other Kf1 = 1000"));
         }},
        {"redox titration: the direction is stored, also after File > Run from a reversed series", "TitrateE",
         Tool::R,
         [this] {
             WindowR *w = open<WindowR>(Tool::R);
             w->CheckboxmL->setChecked(true);
             w->PopupMenu1->setCurrentIndex(0);
             press(w, "BevelButtonExample1");
             overlay();
             w->PopupMenu1->setCurrentIndex(1);
             apply(w);
             runAnew();
             apply(w);
             overlay();
             w->PopupMenu1->setCurrentIndex(0);
             apply(w);
         },
         [&, this](int k) {
             EXPECT_EQ(open<WindowR>(Tool::R)->PopupMenu1->currentIndex(), k == 1 ? 1 : 0);
             EXPECT_EQ(ior[1], 1);
             EXPECT_EQ(ior[2], 0);
             ironInFlask(1);
             tinInFlask(2);
             titrationTitled(k == 1 ? ironFirstTitle : tinFirst);
         }},
        {"redox titration: Overlay from series 1 while series 2 is reversed, and an example there", "TitrateE",
         Tool::R,
         [this] {
             WindowR *w = open<WindowR>(Tool::R);
             w->CheckboxmL->setChecked(true);
             w->PopupMenu1->setCurrentIndex(0);
             press(w, "BevelButtonExample1");
             overlay();
             w->PopupMenu1->setCurrentIndex(1);
             apply(w);
             press(w, "PushButton2");
             press(w, "BevelButtonExample1");
             overlay();
             apply(w);
         },
         [&, this](int k) {
             EXPECT_EQ(open<WindowR>(Tool::R)->PopupMenu1->currentIndex(), k == 2 ? 1 : 0);
             EXPECT_EQ(ior[1], 0);
             EXPECT_EQ(ior[2], 1);
             EXPECT_EQ(ior[3], 0);
             tinInFlask(1);
             ironInFlask(2);
             tinInFlask(3);
             titrationTitled(k == 2 ? ironFirstTitle : tinFirst);
         }},
    };
    for (const Row &row : rows)
        walk(row);
}

TEST_F(SeriesSteps, EachSeriesKeepsItsOwnTitleWhenAnotherIsCleared)
{
    // An example on series 1, then Overlay and clear on series 2: the plot's
    // title, and the record's first line, are those of the series shown.
    QString exampleTitle;
    const auto titled = [&](const char *what, const char *item, Tool tool, const char *example, int slot) {
        return Row{what, item, tool,
                   [&, tool, example, slot] {
                       QWidget *w = Tools::existing(tool);
                       press(w, example);
                       exampleTitle = mytitle[slot];
                       ASSERT_FALSE(exampleTitle.isEmpty());
                       overlay();
                       press(w, "BevelButtonClear");
                   },
                   [&, slot](int k) {
                       const QString title = k == 1 ? exampleTitle : QString();
                       EXPECT_EQ(mytitle[slot], title);
                       EXPECT_EQ(record().section('\n', 0, 0), title) << record().toStdString();
                   }};
    };
    using namespace PlotTypes;
    const Row rows[] = {
        titled("master-ion window", "LogConc", Tool::K, "BevelButtonExample", TitleSlot::Master),
        titled("solubility window", "TitrateKs", Tool::Ks, "BevelButtonExample", TitleSlot::Precipitation),
        titled("reduction window", "LogConcE", Tool::E, "BevelButtonExample1", TitleSlot::Redox),
        titled("redox titration window", "TitrateE", Tool::R, "BevelButtonExample1", TitleSlot::RedoxTitration),
        titled("acid window", "DistributionKa", Tool::Ka, "BevelButtonExample1", TitleSlot::Acid),
    };
    for (const Row &row : rows)
        walk(row);
}

} // namespace
