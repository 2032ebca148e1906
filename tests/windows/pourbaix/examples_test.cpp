// The two built-in examples and clear, and each row shown as a reduction
// half-reaction while it is typed.
#include "pourbaix_fixture.h"

#include "windows/common/drawn_texts.h"

#include "support/desktop_font.h"

#include "numerics/text.h"
#include "render/surface.h"
#include "state/module1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <set>

using namespace Module1;

namespace {

using PourbaixExamples = PourbaixWindowTest;

struct ExampleRow {
    const char *species;
    const char *other;
    const char *master;
    const char *electrons;
    const char *E0;
    const char *halfReaction;
};

struct Example {
    int button;
    const char *note;
    const char *element;
    int noteLeft;
    std::array<ExampleRow, 5> rows;
};

const Example examples[] = {
    {1, "Sulfur", "S(s)", 447,
     {{{"HSO4-", "4", "-7", "-6", "0.333", "HSO4- \\+ \\7 H+ \\+ \\6 e- = S(s) \\+ \\4 H2O"},
       {"SO4-2", "4", "-8", "-6", "0.353", "SO4-2 \\+ \\8 H+ \\+ \\6 e- = S(s) \\+ \\4 H2O"},
       {"H2S", "0", "2", "2", "0.144", "S(s) \\+ \\2 H+ \\+ \\2 e- = H2S"},
       {"HS-", "0", "1", "2", "-0.062", "S(s) \\+ H+ \\+ \\2 e- = HS-"},
       {"S-2", "0", "0", "2", "-0.444", "S(s) \\+ \\2 e- = S-2"}}}},
    {2, "Iron", "Fe(s)", 527,
     {{{"Fe+2", "0", "0", "-2", "-.440", "Fe+2 \\+ \\2 e- = Fe(s)"},
       {"Fe+3", "0", "0", "-3", "-.0363", "Fe+3 \\+ \\3 e- = Fe(s)"},
       {"Fe(OH)2(s)", "2", "-2", "-2", "-0.049", "Fe(OH)2(s) \\+ \\2 H+ \\+ \\2 e- = Fe(s) \\+ \\2 H2O"},
       {"Fe(OH)3(s)", "3", "-3", "-3", "0.0547", "Fe(OH)3(s) \\+ \\3 H+ \\+ \\3 e- = Fe(s) \\+ \\3 H2O"},
       {"FeO4-2", "4", "-8", "-6", "1.08", "FeO4-2 \\+ \\8 H+ \\+ \\6 e- = Fe(s) \\+ \\4 H2O"}}}},
};

TEST_F(PourbaixExamples, EachExampleFillsItsRowsAndIsStoredAsTheSeries)
{
    for (const Example &example : examples) {
        SCOPED_TRACE(example.note);
        WindowP *w = openFromMenu();
        // Whatever was typed in the rows the example leaves empty, and in
        // the names it sets, is replaced.
        type(w->EditField1[7], "junk");
        type(w->EditField5[6], "9");
        type(w->EditField1[8], "OH-");
        iscale = 1;
        press(example.button == 1 ? w->BevelButtonExample1 : w->BevelButtonExample2);
        EXPECT_EQ(w->EditField1[0]->text(), example.element);
        for (int i = 1; i <= 5; ++i) {
            const ExampleRow &row = example.rows[i - 1];
            EXPECT_EQ(w->EditField1[i]->text(), row.species);
            EXPECT_EQ(w->EditField2[i]->text(), row.other);
            EXPECT_EQ(w->EditField3[i]->text(), row.master);
            EXPECT_EQ(w->EditField4[i]->text(), row.electrons);
            EXPECT_EQ(w->EditField5[i]->text(), row.E0);
            EXPECT_TRUE(w->usedRow(i));
            EXPECT_EQ(w->halfReactionText(i), row.halfReaction) << i;
        }
        for (int i = 6; i <= 7; ++i) {
            for (QLineEdit *field : {w->EditField1[i], w->EditField2[i], w->EditField3[i],
                                     w->EditField4[i], w->EditField5[i]})
                EXPECT_TRUE(field->text().isEmpty());
            EXPECT_FALSE(w->usedRow(i));
        }
        EXPECT_EQ(w->EditField1[8]->text(), "H+");
        EXPECT_EQ(w->EditField1[9]->text(), "H2O");
        EXPECT_EQ(w->EditField6->text(), "1.0");
        EXPECT_EQ(w->EditField7->text(), "2");
        EXPECT_EQ(w->EditField8->text(), "-2");
        EXPECT_EQ(name[3], example.note);
        EXPECT_EQ(mytitle[7], example.note);
        EXPECT_EQ(nameleft[3], example.noteLeft);
        EXPECT_EQ(iscale, 1);
        // Stored as series 1 at once, for the diagram.
        EXPECT_EQ(nK[1], 5);
        EXPECT_EQ(speciesname[0][1], example.element);
        EXPECT_EQ(EHtext[4][1][1], example.rows[0].E0);
        EXPECT_FLOAT_EQ(EH[0][1][1], static_cast<float>(val(example.rows[0].E0)));
        EXPECT_FLOAT_EQ(maxy, 2);
        EXPECT_FLOAT_EQ(miny, -2);
        EXPECT_EQ(EHtext[0][0][1], example.note);
        iscale = 0;
    }
}

TEST_F(PourbaixExamples, ClearEmptiesTheRowsAndKeepsTheMasterIonAndTheOtherSpecies)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    type(w->EditField1[8], "OH-");
    type(w->EditField1[9], "H2O2");
    type(w->EditField7, "5");
    press(w->BevelButtonClear);
    for (int i = 0; i <= WindowP::rows; ++i)
        EXPECT_TRUE(w->EditField1[i]->text().isEmpty()) << i;
    for (int i = 1; i <= WindowP::rows; ++i) {
        for (QLineEdit *field : {w->EditField2[i], w->EditField3[i], w->EditField4[i], w->EditField5[i]})
            EXPECT_TRUE(field->text().isEmpty());
    }
    EXPECT_EQ(w->EditField1[8]->text(), "OH-");
    EXPECT_EQ(w->EditField1[9]->text(), "H2O2");
    EXPECT_EQ(w->EditField6->text(), "1");
    EXPECT_EQ(w->EditField7->text(), "2");
    EXPECT_EQ(w->EditField8->text(), "-2");
    EXPECT_TRUE(name[3].isEmpty());
    EXPECT_TRUE(mytitle[7].isEmpty());
    EXPECT_EQ(nameleft[3], 527);
    EXPECT_EQ(nK[1], 0);
    EXPECT_EQ(speciesname[8][1], "OH-");
}

// A row typed with the element "S(s)", other species "H2O" and master ion
// "H+", and the half-reaction the window shows beside it.
TEST_F(PourbaixExamples, ARowIsShownAsAReductionWithItsCoefficientsWritten)
{
    struct Row {
        const char *species, *other, *master, *electrons;
        const char *shown;
    };
    const Row rows[] = {
        {"H2S", "", "", "", "S(s) = H2S"},
        {"", "", "", "", "S(s)"},
        {"HS-", "0", "-1", "2", "S(s) \\+ \\2 e- = HS- \\+ H+"},
        {"X", "1.5", "-1.5", "1", "S(s) \\+ 1.5 H2O \\+ e- = X \\+ 1.5 H+"},
        {"X", "2.0", "+3", "", "S(s) \\+ 2.0 H2O \\+ \\+3 H+ = X"},
        // Fractional coefficients are written, not dropped.
        {"SO2", "0.5", "-0.5", "-0.25", "SO2 \\+ 0.5 H+ \\+ 0.25 e- = S(s) \\+ 0.5 H2O"},
        {"S2O3-2", ".5", "", "1", "S(s) \\+ .5 H2O \\+ e- = S2O3-2"},
        {"X", "-1", "abc", "-7", "X \\+ H2O \\+ \\7 e- = S(s)"},
    };
    WindowP *w = openFromMenu();
    type(w->EditField1[0], "S(s)");
    type(w->EditField1[8], "H+");
    type(w->EditField1[9], "H2O");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.shown);
        type(w->EditField1[1], row.species);
        type(w->EditField2[1], row.other);
        type(w->EditField3[1], row.master);
        type(w->EditField4[1], row.electrons);
        EXPECT_EQ(w->halfReactionText(1), row.shown);
    }
    type(w->EditField1[0], "");
    type(w->EditField4[1], "-2");
    EXPECT_TRUE(w->halfReactionText(1).endsWith(" = "));
}

// A half-reaction with a name too long for the column is cut in that name:
// the name keeps its charge, and every term before and after it shows.
TEST_F(PourbaixExamples, ALongNameIsCutInsideTheHalfReactionKeepingItsChargeAndTheOtherTerms)
{
    struct Row {
        QString species;
        const char *other, *master, *electrons;
        const char *contains;
        const char *ends;
    };
    const Row rows[] = {
        // The product, with water after it.
        {QStringLiteral("S4O6").repeated(10).left(38) + "-2", "-4", "", "2", "…-2+4H2O", "=S4O6"},
        // The reactant, with the protons and electrons after it.
        {QStringLiteral("HSO4").repeated(10).left(39) + "-", "4", "-7", "-6", "…-+7H++6e-=S(s)+4H2O", "HSO4"},
    };
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.contains);
        type(w->EditField1[3], row.species);
        type(w->EditField2[3], row.other);
        type(w->EditField3[3], row.master);
        type(w->EditField4[3], row.electrons);
        RecordingSurface g;
        w->paintOn(g);
        // Row 3's texts in the half-reaction column, in their order across.
        constexpr double reactionLeft = 365;
        const int top = w->EditField5[3]->mapTo(w, QPoint(0, 0)).y();
        std::multimap<double, QString> byX;
        for (const RecordingSurface::Item &item : g.items) {
            if (item.kind == RecordingSurface::Item::Text && item.rect.left() >= reactionLeft - 1 &&
                item.rect.top() > top && item.rect.top() < top + 35)
                byX.emplace(item.rect.left(), item.text);
        }
        QString drawn;
        for (const auto &[x, text] : byX)
            drawn += text;
        drawn.remove(QLatin1Char(' '));
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(row.contains))) << drawn.toStdString();
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(row.ends))) << drawn.toStdString();
        EXPECT_TRUE(drawn.endsWith(QStringLiteral("4H2O"))) << drawn.toStdString();
    }
}

TEST_F(PourbaixExamples, AnotherMasterIonIsWrittenByItsOwnName)
{
    WindowP *w = openFromMenu();
    type(w->EditField1[0], "Ag(s)");
    type(w->EditField1[2], "AgCl(s)");
    type(w->EditField1[8], "Cl-");
    type(w->EditField3[2], "-1");
    type(w->EditField4[2], "-1");
    EXPECT_EQ(w->halfReactionText(2), "AgCl(s) \\+ Cl- \\+ e- = Ag(s)");
}

// The names and half-reactions drawn between a row's fields, the iron
// example's long ones too, end clear of the controls beside them.
TEST_F(PourbaixExamples, EveryDrawnRowTextStaysClearOfTheControlsOfItsRow)
{
    atEachDesktopFont([this](double) {
        Tools::reset();
        WindowP::registerWindow();
        WindowP *w = openFromMenu();
        press(w->BevelButtonExample2);
        RecordingSurface g;
        w->paintOn(g);
        int checked = 0;
        for (const RecordingSurface::Item &item : g.items) {
            if (item.kind != RecordingSurface::Item::Text)
                continue;
            const double left = item.rect.x();
            const double right = left + 0.6 * item.fontSize * item.text.size();
            for (const QWidget *control : w->findChildren<QWidget *>()) {
                // The controls of the text's row: those its baseline crosses.
                const QRect box = control->geometry();
                if (!control->isVisible() || item.rect.y() < box.top() || item.rect.y() > box.bottom())
                    continue;
                ++checked;
                EXPECT_TRUE(right <= box.left() || left >= box.right())
                    << item.text.toStdString() << " runs into " << control->objectName().toStdString();
            }
        }
        EXPECT_GT(checked, 100) << "texts beside controls of their row";
    });
}

// The half-reactions read as one column: each example's rows, the long ones
// of iron too, show at one size.
TEST_F(PourbaixExamples, TheHalfReactionsShowAtOneSize)
{
    // Where the column starts; a row's half-reaction starts with a name,
    // drawn at the row's size (its subscripts smaller).
    constexpr double reactionLeft = 365;
    atEachDesktopFont([this](double) {
        Tools::reset();
        WindowP::registerWindow();
        WindowP *w = openFromMenu();
        for (QPushButton *example : {w->BevelButtonExample1, w->BevelButtonExample2}) {
            SCOPED_TRACE(example->objectName().toStdString());
            press(example);
            DrawnTexts drawn(w->font());
            w->paintOn(drawn);
            std::set<double> sizes;
            QStringList starts;
            for (const DrawnTexts::Text &text : drawn.texts) {
                // The ink starts within a pixel or two of where it is drawn.
                if (text.rect.left() > reactionLeft - 2 && text.rect.left() < reactionLeft + 3) {
                    sizes.insert(text.pixels);
                    starts << QStringLiteral("%1 at %2 px").arg(text.text).arg(text.pixels);
                }
            }
            EXPECT_EQ(starts.size(), 5) << starts.join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(sizes.size(), 1u) << starts.join(QStringLiteral(", ")).toStdString();
        }
    });
}

} // namespace
