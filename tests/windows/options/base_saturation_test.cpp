// The base-saturation calculator: the exchange model solved from the typed
// base saturation and constants, checked against the cubic
// HX^3 + p HX + (BS - 1) p = 0, p = sqrt(K3^3 / (K2 K1^2)), solved by
// bisection outside the program; its example, clear, entry mode, warning,
// the results drawn and kept, the texts kept between openings, and the
// answer line readable at the desktop's font.
#include "option_fixture.h"

#include "windows/options/window_base_saturation.h"

#include "keep/writer.h"
#include "render/surface.h"
#include "services/dialogs.h"
#include "state/module1.h"
#include "support/desktop_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

using namespace Module1;

namespace {

// NaN compares unequal even to itself, so an expected value of none has to be tested with
// std::isnan and never with ==.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// What the user types: the entry mode, the base saturation and the three constants.
struct Typed {
    // True reads the three constants as base-10 logarithms, so "4.62" means 10^4.62, about 41700;
    // false reads it as 4.62. The base saturation is a plain fraction in both modes.
    bool logK;
    const char *bs, *k1, *k2, *k3;
};

// The worked values can be cross-checked by hand: hx + alx3 = 1 - BS, and with all constants
// present exponent = log(K3 BS / HX^2).
struct Case {
    const char *what;
    Typed typed;
    double hx, alx3, exponent; // NaN: not worked out, nothing shown
    bool warning;
};

// An empty constant is not a logarithm of 0. In "no third constant" K3 is absent, so p = 0 and HX
// is exactly 0; read as log K = 0 it would give HX near 0.004. An empty base saturation does count
// as 0, hence the same numbers as "no calcium", where log 0 leaves the exponent undefined.
// "percentage typed" still solves: 1 - 50 = -49 is split into -3.41155 and -45.5885, and only the
// warning tells the user.
const Case cases[] = {
    {"log example", {true, ".5", "6.5", "0.98", "4.62"}, 0.416841, 0.083159, 5.07903, false},
    {"K example", {false, ".5", "3e6", "9.6", "4.2e4"}, 0.419995, 0.080005, 5.07573, false},
    {"log texts read as K", {false, ".5", "6.5", "0.98", "4.62"}, 0.443482, 0.056518, 1.06986, false},
    {"no third constant", {true, ".5", "6.5", "0.98", ""}, 0, 0.5, 4.55966, false},
    {"percentage typed", {true, "50", "6.5", "0.98", "4.62"}, -3.41155, -45.5885, 5.25307, true},
    {"no calcium", {true, "0", "6.5", "0.98", "4.62"}, 0.663949, 0.336051, none, false},
    {"empty base saturation", {true, "", "6.5", "0.98", "4.62"}, 0.663949, 0.336051, none, false},
    {"first constant empty", {true, ".5", "", "0.98", "4.62"}, none, none, none, false},
    {"second constant empty", {true, ".5", "6.5", "", "4.62"}, none, none, none, false},
    {"only the third constant", {true, ".5", "", "", "4.62"}, none, none, none, false},
    {"negative constant as K", {false, ".5", "3e6", "-9.6", "4.2e4"}, none, none, none, false},
    {"nothing typed", {true, "", "", "", ""}, 0, 1, none, false},
};

class BaseSaturationTest : public OptionWindowTest {
protected:
    // Goes through the menu command, as a user would, and settles before looking the window up.
    // The cast yields null if no such window exists, which is why some tests assert on the result.
    WindowBaseSaturation *open()
    {
        run("OptionBaseSaturation");
        settle();
        return qobject_cast<WindowBaseSaturation *>(Tools::existing(Tool::BaseSaturation));
    }

    // Types all four fields, the empty ones too, so that nothing from the preceding case stays
    // behind when one window serves a whole table.
    void typeCase(WindowBaseSaturation *w, const Typed &c)
    {
        w->CheckboxLogK->setChecked(c.logK);
        type(w->EditField1, c.bs);
        type(w->EditField3, c.k1);
        type(w->EditField4, c.k2);
        type(w->EditField5, c.k3);
    }

    static void expectResult(float value, double expected)
    {
        // NaN needs its own branch because EXPECT_NEAR fails whenever either side is NaN.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_NEAR(value, expected, 2e-5 * std::max(1.0, std::abs(expected)));
    }

    // Collects the texts the window paints itself, without pixels or a screen. Results are painted
    // rather than held in labels, so this is how the tests read them.
    static QStringList drawn(WindowBaseSaturation *w)
    {
        RecordingSurface g;
        w->paintOn(g);
        return drawnTexts(g);
    }
};

// The ink of what the window draws itself, on a picture larger than the
// window so that ink beyond its edges shows too.
QImage paintedInk(WindowBaseSaturation *w)
{
    QImage ink(w->width() + 200, w->height() + 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting fully transparent lets the caller take a
    // nonzero alpha as ink.
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    // A painter on an image does not take over the window's font, and the measured line heights
    // depend on it.
    painter.setFont(w->font());
    {
        PainterSurface g(painter);
        // Calling paintOn directly leaves the child controls out of the picture, so their own
        // pixels cannot be mistaken for the drawn lines.
        w->paintOn(g);
    }
    return ink;
}

TEST_F(BaseSaturationTest, SolvesTheExchangeModel)
{
    WindowBaseSaturation *w = open();
    ASSERT_NE(w, nullptr);
    // The cases share one window in table order, so a result left from one case would show up as a
    // failure in the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        typeCase(w, c.typed);
        expectResult(CaX[1], c.hx);
        expectResult(CaX[2], c.alx3);
        expectResult(CaX[3], c.exponent);
        // isHidden tells whether the label itself was hidden, whereas isVisible would also depend
        // on its parent being on screen.
        EXPECT_EQ(!w->StaticText26->isHidden(), c.warning);
    }
}

TEST_F(BaseSaturationTest, AnEmptiedConstantIsNoConstant)
{
    WindowBaseSaturation *w = open();
    w->BevelButtonExample->click();
    // The example is complete before this, so valid results exist that must be withdrawn, both
    // from CaX and from the drawing.
    type(w->EditField3, "");
    EXPECT_EQ(KBS[1], 0.0f);
    EXPECT_TRUE(std::isnan(CaX[1]));
    EXPECT_TRUE(std::isnan(CaX[3]));
    const QStringList texts = drawn(w);
    EXPECT_FALSE(texts.contains("0.417"));
    EXPECT_FALSE(texts.contains("+5.079"));
}

TEST_F(BaseSaturationTest, ExamplesFillTheirModeAndShowTheResults)
{
    struct Row {
        bool logK;
        QStringList texts;
        QStringList shown;
    };
    // Both rows describe nearly the same soil: log 3e6 = 6.477 against 6.5 and log 4.2e4 = 4.623
    // against 4.62. The results therefore differ only slightly, 0.420 against 0.417, and the third
    // decimal tells the modes apart.
    const Row rows[] = {
        {true, {".5", "6.5", "0.98", "4.62"}, {"0.417", "0.083", "+5.079"}},
        {false, {".5", "3e6", "9.6", "4.2e4"}, {"0.420", "0.080", "+5.076"}},
    };
    WindowBaseSaturation *w = open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.logK);
        // The mode comes first because the Example button fills in the texts that belong to the
        // mode in force at the click.
        w->CheckboxLogK->setChecked(row.logK);
        w->BevelButtonExample->click();
        EXPECT_EQ(QStringList({w->EditField1->text(), w->EditField3->text(), w->EditField4->text(),
                               w->EditField5->text()}),
                  row.texts);
        EXPECT_EQ(w->LabelExample->text(),
                  "Peat soil, O Horizon. See menu Definitions/Base saturation for details.");
        EXPECT_TRUE(namesADefinitionsItem(w->LabelExample->text()));
        const QStringList texts = drawn(w);
        for (const QString &result : row.shown)
            EXPECT_TRUE(texts.contains(result)) << result.toStdString();
    }
}

TEST_F(BaseSaturationTest, ClearEmptiesTheFieldsAndShowsNoExponent)
{
    WindowBaseSaturation *w = open();
    w->BevelButtonExample->click();
    w->BevelButtonClear->click();
    for (QLineEdit *field : {w->EditField1, w->EditField3, w->EditField4, w->EditField5})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(w->LabelExample->text(), "See menu Definitions/Base saturation for details.");
    const QStringList texts = drawn(w);
    // With everything empty the solver gives HX = 0 and AlX3 = 1, which are still drawn. The
    // exponent is NaN and must be left out, not drawn as a zero.
    EXPECT_TRUE(texts.contains("0.000"));
    EXPECT_TRUE(texts.contains("1.000"));
    EXPECT_FALSE(texts.contains("+0.000"));
}

TEST_F(BaseSaturationTest, EntryModeIsTheCalculatorsOwn)
{
    // Kflog gets a known value before the window opens; it must still be 1 after the box is
    // unticked, since this calculator may not touch that shared switch.
    Kflog.fill(1);
    WindowBaseSaturation *w = open();
    EXPECT_TRUE(w->CheckboxLogK->isChecked());
    EXPECT_EQ(w->StaticText8->text(), "Log K values (leave blank if no value)");
    w->BevelButtonExample->click();
    w->CheckboxLogK->setChecked(false);
    EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
    EXPECT_EQ(w->EditField3->text(), "6.5");
    // Switching the mode keeps the texts and reads them anew: p = sqrt(4.62^3 / (0.98 x 6.5^2)) =
    // 1.543, which gives this HX instead of 0.416841.
    EXPECT_NEAR(CaX[1], 0.443482, 2e-5);
    EXPECT_EQ(Kflog[no2], 1);
    const QStringList texts = drawn(w);
    // QStringList::contains compares whole entries, so a drawn "Log K" does not satisfy the search
    // for "K".
    EXPECT_TRUE(texts.contains("K"));
    EXPECT_FALSE(texts.contains("Log K"));
}

TEST_F(BaseSaturationTest, TextsAndModeOutliveTheWindow)
{
    WindowBaseSaturation *w = open();
    w->CheckboxLogK->setChecked(false);
    w->BevelButtonExample->click();
    w->PushButton1->click();
    settle();
    EXPECT_FALSE(checked("OptionBaseSaturation"));
    EXPECT_FALSE(windowBaseSaturationisopen);
    // Wiping the results makes sure that the value checked after reopening was computed again from
    // the kept texts and is not a leftover.
    CaX = {};
    w = open();
    EXPECT_FALSE(w->CheckboxLogK->isChecked());
    EXPECT_EQ(w->EditField3->text(), "3e6");
    EXPECT_NEAR(CaX[1], 0.419995, 2e-5);
}

TEST_F(BaseSaturationTest, TheRecordWritesWhatTheWindowShows)
{
    // The example: log(10^4.62 x 0.5 / 0.4168^2) = 5.079 by the H/Ca
    // exchange. log 3e6 = 6.477, log 4.2e4 = 4.623; with no third constant the
    // exponent is (2 x 6.5 + 0.98 + 3 log 0.5 - 2 log 0.5) / 3 = 4.560. An
    // absent constant, one with no logarithm and an undefined result
    // write nothing, as the window shows nothing for them.
    struct Row {
        const char *what;
        Typed typed;
        // The lines of the record in file order, without their line ends.
        QStringList lines;
    };
    const Row rows[] = {
        {"log example", {true, ".5", "6.5", "0.98", "4.62"},
         {"Base saturation = 0.5", "log KAl  = 6.500", "log KAl/Ca = 0.980", "log KH/Ca = 4.620",
          "HX = 0.417", "AlX3 = 0.083", "[Ca+2] = 10^+5.079 [H+]2"}},
        {"no calcium", {true, "0", "6.5", "0.98", "4.62"},
         {"Base saturation = 0", "log KAl  = 6.500", "log KAl/Ca = 0.980", "log KH/Ca = 4.620",
          "HX = 0.664", "AlX3 = 0.336", "[Ca+2] = 10^ [H+]2"}},
        {"first constant emptied", {true, ".5", "", "0.98", "4.62"},
         {"Base saturation = 0.5", "log KAl  = ", "log KAl/Ca = 0.980", "log KH/Ca = 4.620",
          "HX = ", "AlX3 = ", "[Ca+2] = 10^ [H+]2"}},
        {"no third constant", {true, ".5", "6.5", "0.98", ""},
         {"Base saturation = 0.5", "log KAl  = 6.500", "log KAl/Ca = 0.980", "log KH/Ca = ",
          "HX = 0.000", "AlX3 = 0.500", "[Ca+2] = 10^+4.560 [H+]2"}},
        {"negative constant as K", {false, ".5", "3e6", "-9.6", "4.2e4"},
         {"Base saturation = 0.5", "log KAl  = 6.477", "log KAl/Ca = ", "log KH/Ca = 4.623",
          "HX = ", "AlX3 = ", "[Ca+2] = 10^ [H+]2"}},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.txt"));
    KeepRecord::registerWriter();
    Dialogs::Answers replies;
    replies.saveFile = [path](const QString &, const QString &) { return path; };
    // The answers hold for the lifetime of this object, so it needs a name: an unnamed temporary
    // would end with its own statement, before any Keep click.
    const Dialogs::ScopedAnswers answering(replies);
    WindowBaseSaturation *w = open();
    ASSERT_NE(w, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        typeCase(w, row.typed);
        w->BevelButtonKeep->click();
        QFile record(path);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        // join puts a line end only between entries, so the one closing the last line is added
        // here.
        const QString expected = row.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        // Every row keeps to the same path, so comparing the whole content also shows that a new
        // record replaces the old one instead of being appended.
        EXPECT_EQ(QString::fromUtf8(record.readAll()).toStdString(), expected.toStdString());
    }
}

TEST_F(BaseSaturationTest, TheAnswerStandsClearOfTheButtonsAndTheFractions)
{
    // Below the picture the window draws two lines, the fractions and the
    // answer; no control may cover them, and they must not run together.
    atEachDesktopFont([&](double) {
        WindowBaseSaturation *w = open();
        ASSERT_NE(w, nullptr);
        w->BevelButtonExample->click();
        const QImage ink = paintedInk(w);
        // Only direct children have their geometry in the window's coordinates, which are also
        // those of the picture.
        const QList<QWidget *> controls = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QStringList covering;
        int lines = 0;
        bool inLine = false;
        // QRect::bottom() is the last row inside the picture, so the scan begins one row below it.
        for (int y = w->ImageWell1->geometry().bottom() + 1; y < ink.height(); ++y) {
            bool rowInked = false;
            for (int x = 0; x < ink.width(); ++x) {
                if (qAlpha(ink.pixel(x, y)) == 0)
                    continue;
                rowInked = true;
                if (!w->rect().contains(x, y))
                    covering << QStringLiteral("the window's edge");
                for (const QWidget *control : controls) {
                    // A control that is hidden covers nothing, even if its rectangle lies over the
                    // ink.
                    if (control->isVisible() && control->geometry().contains(x, y))
                        covering << control->objectName();
                }
            }
            // A line is counted where an inked row follows a blank one. Ink in rows 10 to 20 and
            // 24 to 34 gives 2; without a blank row between them the count stays 1 and the check
            // fails.
            lines += rowInked && !inLine;
            inLine = rowInked;
        }
        // Names are added once per covered pixel, so they are reduced to one each before the
        // message is built.
        covering.removeDuplicates();
        EXPECT_TRUE(covering.isEmpty()) << covering.join(", ").toStdString();
        EXPECT_EQ(lines, 2);
        run("OptionBaseSaturation");
        settle();
    });
}

} // namespace
