// The fraction table opened by "Show Table" of the acid and metal windows:
// its rows, labels and values against fractions worked out by hand, its
// live fields, its place and its closing.
#include "windows/common/chain_fixture.h"
#include "windows/common/drawn_texts.h"

#include "support/desktop_font.h"

#include "keep/writer.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "state/module1.h"
#include "windows/all_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace Module1;

namespace {

// Alpha fractions of an acid HnA at [H+] = H from its stepwise constants:
// term i = K1 ... Ki / H^i relative to the fully protonated form.
std::vector<double> acidTerms(const std::vector<double> &K, double H)
{
    std::vector<double> terms{1.0};
    for (double k : K)
        terms.push_back(terms.back() * k / H);
    return terms;
}

// Terms beta_i L^i of the complexes ML_i relative to the free metal.
std::vector<double> complexTerms(const std::vector<double> &logK, double L)
{
    std::vector<double> terms{1.0};
    for (double logk : logK)
        terms.push_back(terms.back() * std::pow(10.0, logk) * L);
    return terms;
}

double sum(const std::vector<double> &terms)
{
    return std::accumulate(terms.begin(), terms.end(), 0.0);
}

// Chosen values that give no concentration the fractions can take: beyond
// the numbers, as many digits as a paste may hold, a concentration of 0 or
// one beyond the numbers.
const QStringList unusableChosen{"1e999", "-1e999", QString(40000, '9'), "400", "-400"};

// Every field empty and none showing a value beyond the numbers.
void expectEmpty(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields)
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString() << " "
                                             << field->text().toStdString();
}

void expectRelative(const QString &text, double expected)
{
    EXPECT_NEAR(val(text), expected, 2e-6 * std::fabs(expected)) << text.toStdString();
}

// The fraction table beside the window of its solve.
class FractionTable : public WindowChainTest {
protected:
    WindowAlpha *table = nullptr;

    // The chosen value typed into `chosen`, of the solve's window `owner`
    // and applied there, or of the table itself (no owner), where it takes
    // effect as it is typed, is marked on the plot and listed in the table
    // only where it is a number; `number` is one, marked with `label`.
    void expectOnlyANumberMarkedAndListed(QLineEdit *chosen, QWidget *owner, const char *number,
                                          const char *label)
    {
        struct Case {
            const char *chosen;
            const char *label; // of the cursor; none where nothing is marked
        };
        const Case cases[] = {{number, label}, {"", nullptr}, {"abc", nullptr}, {number, label}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.chosen);
            type(chosen, QString::fromLatin1(c.chosen));
            if (owner != nullptr)
                apply(owner);
            const bool marked = c.label != nullptr;
            EXPECT_EQ(icursor, marked ? 1 : 0);
            paint();
            EXPECT_EQ(cursorLabels(), marked ? c.label : "");
            bool listed = false;
            for (const QLineEdit *cell : table->findChildren<QLineEdit *>()) {
                if (cell != table->EditField3 && cell != table->EditField4 && cell != table->Editfield10)
                    listed = listed || !cell->text().isEmpty();
            }
            EXPECT_EQ(listed, marked);
        }
    }
};

class AlphaTable : public FractionTable {
protected:
    WindowKa *acid = nullptr;
    const std::vector<double> K{7.11e-3, 6.32e-8, 4.5e-13};

    void openPhosphoricAcid(const QString &pH)
    {
        dlc[1] = 1;
        acid = openAcid("SolveAlpha");
        ASSERT_EQ(itype, 8);
        acid->CheckboxLogK->setChecked(false);
        typeConstants(acid, {"7.11e-3", "6.32e-8", "4.5e-13"});
        type(acid->EditField1, "0.1");
        type(acid->EditField9, "0");
        type(acid->EditField11, pH);
        apply(acid);
        table = showTable(acid->PushButton6);
        ASSERT_NE(table, nullptr);
    }

    void expectAlphaRows(double H, double total)
    {
        const std::vector<double> terms = acidTerms(K, H);
        const double D0 = sum(terms);
        double lost = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            expectRelative(table->EditField1[i]->text(), terms[i] / D0);
            expectRelative(table->EditField2[i]->text(), total * terms[i] / D0);
            lost += i * terms[i] / D0;
        }
        for (int i = 4; i < 8; ++i)
            EXPECT_TRUE(table->EditField1[i]->text().isEmpty() && table->EditField2[i]->text().isEmpty());
        expectRelative(table->EditField5->text(), D0);
        EXPECT_NEAR(val(table->EditField6->text()), lost, 1e-5);
    }
};

TEST_F(AlphaTable, ShowTableListsTheAlphaFractionsAtTheChosenPH)
{
    openPhosphoricAcid("7");
    EXPECT_TRUE(windowAlphaisopen);
    EXPECT_EQ(table->windowTitle(), "Acid Dissociation");
    EXPECT_EQ(table->EditField3->text(), "7");
    EXPECT_EQ(table->EditField4->text(), "0.1");
    EXPECT_EQ(table->StaticText3->text(), "Chosen pH");
    EXPECT_EQ(table->LabelExample->text(), "See menu Definitions/Acid alpha fractions for details.");
    EXPECT_TRUE(namesADefinitionsItem(table->LabelExample->text()));
    // The design note, replaced at every opening, points to an item too.
    EXPECT_TRUE(namesADefinitionsItem(WindowAlpha().LabelExample->text()));
    EXPECT_EQ(table->PushButton1->height(), 30);
    expectAlphaRows(1e-7, 0.1);
    // The species of the rows, as the keep record reads them.
    EXPECT_EQ(HA[3][1], "H3A");
    EXPECT_EQ(HA[2][1], "H2A-");
    EXPECT_EQ(HA[1][1], "HA-2");
    EXPECT_EQ(HA[0][1], "A-3");
    // Beside the acid window, windowgapside to its left, at its top.
    EXPECT_EQ(table->geometry().left(),
              std::max(0, acid->geometry().left() - table->width() - windowgapside));
    EXPECT_EQ(table->geometry().top(), acid->geometry().top());
}

TEST_F(AlphaTable, RowsAreNamedFromTheChargeOfTheFullyProtonatedForm)
{
    struct Row {
        const char *chargeH;
        QStringList constants;
        QStringList names; // HA(nK) down to HA(0)
    };
    const Row rows[] = {
        {"0", {}, {"A"}},
        {"1", {"1e-4"}, {"HA+", "A"}},
        {"2", {"0.1", "1e-2", "1e-3", "1e-4", "1e-5", "1e-6"},
         {"H6A+2", "H5A+", "H4A", "H3A-", "H2A-2", "HA-3", "A-4"}},
    };
    openPhosphoricAcid("7");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.chargeH);
        typeConstants(acid, row.constants);
        type(acid->EditField9, row.chargeH);
        apply(acid);
        const int n = static_cast<int>(row.constants.size());
        for (int i = 0; i <= n; ++i)
            EXPECT_EQ(HA[n - i][1], row.names[i]);
        EXPECT_FALSE(table->EditField1[n]->text().isEmpty());
        if (n < 7) {
            EXPECT_TRUE(table->EditField1[n + 1]->text().isEmpty());
        }
    }
}

TEST_F(AlphaTable, LiveFieldsWriteTheStateAndTheAcidWindowAndRecompute)
{
    openPhosphoricAcid("7");
    // At pH = pKa1 the first two forms are nearly equal.
    type(table->EditField3, "2.148");
    EXPECT_EQ(cursor_pos, "2.148");
    EXPECT_EQ(acid->EditField11->text(), "2.148");
    expectAlphaRows(std::pow(10.0, -2.148), 0.1);
    type(table->EditField4, "0.25");
    EXPECT_FLOAT_EQ(C[1], 0.25f);
    EXPECT_EQ(acid->EditField1->text(), "0.25");
    expectAlphaRows(std::pow(10.0, -2.148), 0.25);
    // Fields the program fills start nothing.
    {
        ProcessingOff filling;
        table->EditField3->setText("9");
        table->EditField4->setText("0.5");
    }
    EXPECT_EQ(cursor_pos, "2.148");
    EXPECT_FLOAT_EQ(C[1], 0.25f);
    EXPECT_EQ(acid->EditField11->text(), "2.148");
    // The acid window's Apply brings the table back to its own values.
    apply(acid);
    EXPECT_EQ(table->EditField3->text(), "2.148");
    EXPECT_EQ(table->EditField4->text(), "0.25");
}

TEST_F(AlphaTable, WithActivityCorrectionsTheTableShowsThePHOfTheActivity)
{
    openPhosphoricAcid("7");
    EXPECT_TRUE(table->Editfield10->isHidden());
    acid->Checkboxf->setChecked(true);
    QApplication::processEvents();
    EXPECT_FALSE(table->Editfield10->isHidden());
    EXPECT_EQ(table->StaticText3->text(), QStringLiteral("Chosen ") + symbol_minus + "log[H+]");
    type(table->Editfield10, "0.05");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.05f);
    EXPECT_EQ(acid->EditField13->text(), "0.05");
    // Davies: log f1 = -(0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I).
    const double root = std::sqrt(0.05);
    const double logf1 = -(0.51 * root / (1 + root) - 0.15 * 0.05);
    EXPECT_EQ(table->StaticText8->text(), "pH");
    EXPECT_NEAR(val(table->EditField8->text()), 7 - logf1, 1e-5);
    // Corrections off: the ionic strength and the pH row go again.
    acid->Checkboxf->setChecked(false);
    QApplication::processEvents();
    EXPECT_TRUE(table->Editfield10->isHidden());
    EXPECT_TRUE(table->EditField8->isHidden());
    EXPECT_EQ(table->StaticText3->text(), "Chosen pH");
}

TEST_F(AlphaTable, ALiveIonicStrengthThatCannotBeUsedIsNotStoredAndEmptiesTheTable)
{
    // Phosphate, charge 0 with three protons: its forms reach charge -3,
    // whose coefficient is a number up to about I = 20; the Davies equation
    // holds to 1 mol/L, and a strength beyond it is refused.
    openPhosphoricAcid("7");
    acid->Checkboxf->setChecked(true);
    QApplication::processEvents();
    type(table->Editfield10, "0.05");
    for (const char *typed : {"-5", "1.5", "2", "20", "50", "1e38", "1e20", "1e999"}) {
        SCOPED_TRACE(typed);
        type(table->Editfield10, typed);
        EXPECT_FLOAT_EQ(ionicstrength[1], 0.05f);
        for (QLineEdit *cell : table->findChildren<QLineEdit *>()) {
            if (cell != table->EditField3 && cell != table->EditField4 && cell != table->Editfield10) {
                EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
            }
        }
    }
    type(table->Editfield10, "1");
    EXPECT_FLOAT_EQ(ionicstrength[1], 1.0f);
    EXPECT_NE(table->EditField1[0]->text(), "");
}

TEST_F(AlphaTable, AConstantOrTotalBeyondNumbersIsRefusedAndNoCellShowsInfOrNaN)
{
    openPhosphoricAcid("7");
    const QRegularExpression notFinite(QStringLiteral("inf|nan"), QRegularExpression::CaseInsensitiveOption);
    struct Row { QLineEdit *field; const char *typed; };
    const Row rows[] = {{acid->EditField2[0], "1e39"}, {acid->EditField2[1], "1e999"}, {acid->EditField1, "1e999"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        type(row.field, row.typed);
        apply(acid);
        EXPECT_EQ(row.field->text(), "") << "refused: the field is emptied";
        for (int j = 1; j <= 6; ++j)
            EXPECT_TRUE(std::isfinite(Ka[j][1]));
        EXPECT_TRUE(std::isfinite(C[1]));
        for (const QLineEdit *cell : table->findChildren<QLineEdit *>())
            EXPECT_FALSE(cell->text().contains(notFinite)) << cell->objectName().toStdString();
    }
}

TEST_F(AlphaTable, AChosenPHWithoutAUsableHydrogenIonEmptiesTheRowsAndTheValuesBelow)
{
    openPhosphoricAcid("7");
    acid->Checkboxf->setChecked(true);
    QApplication::processEvents();
    ASSERT_FALSE(table->EditField8->text().isEmpty());
    for (const QString &pH : unusableChosen) {
        SCOPED_TRACE(pH.left(20).toStdString());
        type(table->EditField3, "7");
        type(table->EditField3, pH);
        QApplication::processEvents();
        for (int row = 0; row < 8; ++row)
            expectEmpty({table->EditField1[row], table->EditField2[row]});
        expectEmpty({table->EditField5, table->EditField6, table->EditField8});
    }
    type(table->EditField3, "7");
    QApplication::processEvents();
    EXPECT_FALSE(table->EditField8->text().isEmpty());
    expectAlphaRows(1e-7, 0.1);
}

TEST_F(AlphaTable, OnlyAChosenPHThatIsANumberIsMarkedAndListed)
{
    openPhosphoricAcid("7");
    expectOnlyANumberMarkedAndListed(acid->EditField11, acid, "7", "7.000");
    expectOnlyANumberMarkedAndListed(table->EditField3, nullptr, "7", "7.000");
}

TEST_F(AlphaTable, KeepWritesTheRecordOfThePlotTypeWithoutRecomputing)
{
    openPhosphoricAcid("7");
    QList<int> kinds;
    Keep::setWriter([&kinds](int kind) { kinds << kind; });
    track = true;
    clearTraces();
    table->BevelButtonKeep->click();
    EXPECT_EQ(kinds, QList<int>{8});
    EXPECT_TRUE(processed().isEmpty());
}

class DeltaTable : public FractionTable {
protected:
    WindowKf *metal = nullptr;
    // Copper with ammonia, the metal window's first example.
    const std::vector<double> logK{3.99, 3.34, 2.73, 1.97};

    void openCopperAmmonia()
    {
        dlc[1] = 1;
        metal = openMetal("SolveDelta");
        ASSERT_EQ(itype, 18);
        metal->CheckboxLogK->setChecked(true);
        metal->CheckboxpL->setChecked(true);
        metal->BevelButtonExample1->click();
        type(metal->EditField1, "0.01");
        type(metal->EditField13, "3");
        apply(metal);
        table = showTable(metal->PushButton7);
        ASSERT_NE(table, nullptr);
    }

    void expectDeltaRows(double L, double otherFormation)
    {
        const std::vector<double> terms = complexTerms(logK, L);
        const double F0 = otherFormation - 1 + sum(terms);
        double bound = 0;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            expectRelative(table->EditField1[i]->text(), terms[i] / F0);
            expectRelative(table->EditField2[i]->text(), 0.01 * terms[i] / F0);
            bound += i * terms[i] / F0;
        }
        expectRelative(table->EditField5->text(), F0);
        EXPECT_NEAR(val(table->EditField6->text()), bound, 1e-5);
        expectRelative(table->EditField7->text(), bound * 0.01 + L);
        expectRelative(table->EditField8->text(), L);
        expectRelative(table->EditField9->text(), L);
    }
};

TEST_F(DeltaTable, ShowTableListsTheDeltaFractionsAtTheChosenPL)
{
    openCopperAmmonia();
    EXPECT_EQ(table->windowTitle(), "Metal Ligand Formation");
    EXPECT_EQ(table->StaticText3->text(), "Chosen pL");
    EXPECT_EQ(table->StaticText4->text(), "Total M, mol/L");
    EXPECT_EQ(table->StaticText5->text(), "Formation Function, Fo");
    EXPECT_EQ(table->StaticText6->text(), "Ligands gained");
    EXPECT_EQ(table->LabelExample->text(), "See menu Definitions/Metal ligand delta fractions for details.");
    EXPECT_TRUE(namesADefinitionsItem(table->LabelExample->text()));
    EXPECT_LE(table->LabelExample->fontMetrics().horizontalAdvance(table->LabelExample->text()),
              table->LabelExample->width()) << "the note fits its line";
    EXPECT_EQ(table->EditField4->text(), "0.01");
    for (QWidget *shown : std::initializer_list<QWidget *>{table->EditField7, table->EditField8,
                                                            table->EditField9, table->StaticText11})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    expectDeltaRows(1e-3, 1);
    // No second ligand: the row after the complexes stays empty.
    EXPECT_TRUE(table->EditField1[5]->text().isEmpty());
}

TEST_F(DeltaTable, AFormationConstantBeyondNumbersIsRefusedAndF0StaysANumber)
{
    // Log Kf 399 is a K of 1e399, which no number holds; the field is
    // emptied and the series keeps no second constant.
    openCopperAmmonia();
    const QRegularExpression notFinite(QStringLiteral("inf|nan"), QRegularExpression::CaseInsensitiveOption);
    for (const char *typed : {"399", "1e30", "99999999999"}) {
        SCOPED_TRACE(typed);
        type(metal->EditField2[1], typed);
        apply(metal);
        EXPECT_EQ(metal->EditField2[1]->text(), "");
        EXPECT_EQ(Kf[2][1], 0.0);
        for (const QLineEdit *cell : table->findChildren<QLineEdit *>())
            EXPECT_FALSE(cell->text().contains(notFinite)) << cell->objectName().toStdString();
        EXPECT_TRUE(std::isfinite(val(table->EditField5->text())));
    }
    type(metal->EditField1, "1e999");
    apply(metal);
    EXPECT_EQ(metal->EditField1->text(), "");
    EXPECT_EQ(CM[1], 0.0f);
    EXPECT_FALSE(metal->Label4->isHidden()) << "mol/L required";
}

TEST_F(DeltaTable, ASecondLigandTakesTheRowAfterTheComplexes)
{
    openCopperAmmonia();
    type(metal->EditField10, "1.5");
    apply(metal);
    expectDeltaRows(1e-3, 1.5);
    const double F0 = 0.5 + sum(complexTerms(logK, 1e-3));
    expectRelative(table->EditField1[5]->text(), 0.5 / F0);
    expectRelative(table->EditField2[5]->text(), 0.01 * 0.5 / F0);
    EXPECT_TRUE(table->EditField1[6]->text().isEmpty());
}

TEST_F(DeltaTable, AChosenPLReachesTheMetalWindowAsItTakesIt)
{
    openCopperAmmonia();
    type(table->EditField3, "4");
    EXPECT_EQ(metal->EditField13->text(), "4");
    expectDeltaRows(1e-4, 1);
    // With the pL box off the metal window takes [L].
    metal->CheckboxpL->setChecked(false);
    type(table->EditField3, "3");
    EXPECT_EQ(cursor_pos, "3");
    EXPECT_EQ(metal->EditField13->text(), "0.001");
    expectDeltaRows(1e-3, 1);
    type(table->EditField4, "0.02");
    EXPECT_EQ(metal->EditField1->text(), "0.02");
    EXPECT_FLOAT_EQ(CM[1], 0.02f);
}

TEST_F(DeltaTable, AChosenPLThatIsNoNumberGivesTheMetalWindowNoFreeLigand)
{
    // With the pL box off the metal window takes [L] = 10^-pL: 0.001 at
    // pL 3. An empty field or a word is no pL, so no [L] (not 10^0 = 1,
    // pL 0) is handed on, and the metal window marks nothing either.
    struct Case {
        const char *pL;
        const char *ligand; // the metal window's [L]
    };
    const Case cases[] = {{"3", "0.001"}, {"", ""}, {"abc", ""}, {"3", "0.001"}};
    openCopperAmmonia();
    metal->CheckboxpL->setChecked(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pL);
        type(table->EditField3, QString::fromLatin1(c.pL));
        EXPECT_EQ(metal->EditField13->text(), c.ligand);
        apply(metal);
        EXPECT_EQ(icursor, *c.ligand != '\0' ? 1 : 0);
    }
}

TEST_F(DeltaTable, AChosenPLWithoutAUsableFreeLigandEmptiesTheRowsAndTheValuesBelow)
{
    openCopperAmmonia();
    const float ligand = L[1];
    for (const QString &pL : unusableChosen) {
        SCOPED_TRACE(pL.left(20).toStdString());
        // Typed in the table, and in the metal window's own pL field.
        for (QLineEdit *field : {table->EditField3, metal->EditField13}) {
            type(metal->EditField13, "3");
            apply(metal);
            type(field, pL);
            apply(metal);
            for (int row = 0; row < 8; ++row)
                expectEmpty({table->EditField1[row], table->EditField2[row]});
            expectEmpty({table->EditField5, table->EditField6, table->EditField7, table->EditField8,
                         table->EditField9});
            EXPECT_TRUE(std::isfinite(L[1]));
        }
    }
    type(metal->EditField13, "3");
    apply(metal);
    EXPECT_EQ(L[1], ligand);
    expectDeltaRows(1e-3, 1);
}

TEST_F(DeltaTable, OnlyAChosenPLThatIsANumberIsMarkedAndListed)
{
    openCopperAmmonia();
    expectOnlyANumberMarkedAndListed(metal->EditField13, metal, "3", "3.000");
    expectOnlyANumberMarkedAndListed(table->EditField3, nullptr, "3", "3.000");
    // With the pL box off the metal window's field holds [L]; the table's pL.
    metal->CheckboxpL->setChecked(false);
    expectOnlyANumberMarkedAndListed(metal->EditField13, metal, "0.001", "3.000");
    expectOnlyANumberMarkedAndListed(table->EditField3, nullptr, "3", "3.000");
}

TEST_F(DeltaTable, AFractionDeprotonatedOutsideZeroToOneLeavesTheTotalsOfTheFractionHeld)
{
    // Total L = nL CM + [L] / aN and Uncomplexed L = [L] / aN. A fraction
    // with no meaning (every one of these reads as aN <= 0 or aN > 1) is
    // refused by the metal window, which keeps aN = 0.5; the fractions stand.
    openCopperAmmonia();
    type(metal->EditField9, "0.5");
    apply(metal);
    const std::vector<double> terms = complexTerms(logK, 1e-3);
    double bound = 0;
    for (int i = 0; i < 5; ++i)
        bound += i * terms[i] / sum(terms);
    for (const char *fraction : {"0", "", "-", "nan", "-0.5", "2"}) {
        SCOPED_TRACE(fraction);
        type(metal->EditField9, fraction);
        apply(metal);
        EXPECT_TRUE(metal->EditField9->text().isEmpty());
        expectRelative(table->EditField7->text(), bound * 0.01 + 2e-3);
        expectRelative(table->EditField8->text(), 2e-3);
        expectRelative(table->EditField1[0]->text(), 1 / sum(terms));
        expectRelative(table->EditField5->text(), sum(terms));
        expectRelative(table->EditField9->text(), 1e-3);
    }
}

TEST_F(DeltaTable, BesideTheMetalWindowWhenBothPartnersAreOpenAndClosedForGood)
{
    dlc[1] = 1;
    metal = openMetal("SolveDelta");
    metal->PushButton6->click(); // "Calc": the ligand acid window
    QApplication::processEvents();
    ASSERT_TRUE(windowKaisopen);
    table = showTable(metal->PushButton7);
    EXPECT_EQ(table->LabelExample->text(), "See menu Definitions/Metal ligand delta fractions for details.");
    EXPECT_TRUE(namesADefinitionsItem(table->LabelExample->text()));
    EXPECT_EQ(table->geometry().top(), metal->geometry().top());
    table->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowAlphaisopen);
    apply(metal);
    EXPECT_FALSE(windowAlphaisopen);
    EXPECT_EQ(Tools::existing(Tool::Alpha), nullptr);
}

class LigandSolveTable : public DeltaTable {
protected:
    void SetUp() override
    {
        DeltaTable::SetUp();
        KeepRecord::registerWriter();
    }

    // The metal window's keep, its save dialog answered; the record written.
    QString keep()
    {
        const QString path = folder.filePath(QStringLiteral("ligand.txt"));
        QFile::remove(path);
        Dialogs::Answers replies;
        replies.saveFile = [path](const QString &, const QString &) { return path; };
        const Dialogs::ScopedAnswers answering(replies);
        metal->BevelButtonKeep->click();
        QApplication::processEvents();
        table = qobject_cast<WindowAlpha *>(Tools::existing(Tool::Alpha));
        QFile record(path);
        return record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()) : QString();
    }

    // What a record line that begins with `label` holds after it.
    static QString after(const QString &record, const QString &label)
    {
        const QRegularExpression line(QStringLiteral("\n") + QRegularExpression::escape(label) +
                                      QStringLiteral("([^\n]*)\n"));
        return line.match(record).captured(1);
    }

    QTemporaryDir folder;
};

// The delta solve's record from the metal window's keep.
using DeltaSolveRecord = LigandSolveTable;

// The record's pL is the one the plot marks and the table lists at: a
// chosen value that gives no cursor and no fractions gives no pL line
// either, not the series' earlier pL nor the pL 0 of [L] = 1 or of 0.
TEST_F(DeltaSolveRecord, NamesAPLOnlyWhereAChosenPLIsMarked)
{
    struct Case {
        const char *what;
        bool pLBox;
        const char *typed;
        const char *pL; // the pL line's value; none when null
    };
    const Case cases[] = {
        {"pL 3", true, "3", "3"},
        {"empty pL", true, "", nullptr},
        {"pL a word", true, "abc", nullptr},
        {"[L] 0 with the pL box off", false, "0", nullptr},
        {"[L] 0.0001 with the pL box off", false, "0.0001", "4"},
    };
    openCopperAmmonia();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        metal->CheckboxpL->setChecked(true);
        type(metal->EditField13, "3");
        apply(metal);
        metal->CheckboxpL->setChecked(c.pLBox);
        type(metal->EditField13, c.typed);
        apply(metal);
        const QString record = keep();
        ASSERT_FALSE(record.isEmpty());
        EXPECT_EQ(record.contains("\nChosen pL = "), c.pL != nullptr) << record.toStdString();
        EXPECT_EQ(record.contains("\npL = "), c.pL != nullptr) << record.toStdString();
        if (c.pL) {
            EXPECT_EQ(after(record, "pL = "), c.pL);
        }
    }
}

TEST_F(LigandSolveTable, TheRecordAndTheTableStandAtTheFoundPL)
{
    // Copper and ammonia, 0.1 mol/L of each. By hand at pL 3.709:
    // F0 = 3.8137, d0 = 0.26221, 0.99808 ligands per copper and a total
    // ligand of 0.1000, the typed total. Without any ligand the balance
    // has no answer, and nothing is listed.
    struct Case { const char *what; const char *totalLigand; bool found; };
    const Case cases[] = {{"ammonia balanced", "0.1", true}, {"no ammonia", "0", false}};
    dlc[1] = -1;
    metal = openMetal("SolveLigand");
    ASSERT_EQ(itype, 15);
    metal->CheckboxLogK->setChecked(true);
    metal->BevelButtonExample1->click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        type(metal->EditField8, c.totalLigand);
        const QString record = keep();
        ASSERT_FALSE(record.isEmpty());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->windowTitle(), "Metal Ligand Formation");
        EXPECT_EQ(table->StaticText3->text(), "Chosen pL");
        EXPECT_EQ(table->EditField3->text(), cursor_pos);
        // The typed total is what the solve worked from; the series' stored pL takes no part.
        EXPECT_EQ(after(record, "CL = "), c.totalLigand);
        EXPECT_FALSE(record.contains("\npL = ")) << record.toStdString();
        if (!c.found) {
            EXPECT_EQ(after(record, "Chosen pL = "), "No answer found.");
            EXPECT_FALSE(record.contains("\nd0 ")) << record.toStdString();
            EXPECT_FALSE(record.contains("Total L")) << record.toStdString();
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(table->EditField1[i]->text().isEmpty() && table->EditField2[i]->text().isEmpty());
            for (QLineEdit *result : {table->EditField5, table->EditField6, table->EditField7,
                                      table->EditField8, table->EditField9})
                EXPECT_TRUE(result->text().isEmpty()) << result->objectName().toStdString();
            continue;
        }
        EXPECT_NEAR(val(cursor_pos), 3.709, 0.0015);
        EXPECT_EQ(after(record, "Chosen pL = "), cursor_pos);
        const double L = std::pow(10.0, -val(cursor_pos));
        const std::vector<double> terms = complexTerms(logK, L);
        const double F0 = sum(terms);
        double bound = 0;
        for (int i = 0; i < 5; ++i)
            bound += i * terms[i] / F0;
        EXPECT_NEAR(F0, 3.814, 0.002);
        EXPECT_NEAR(1 / F0, 0.2622, 0.0002);
        EXPECT_NEAR(0.1 * bound + L, 0.1000, 0.0001);
        // The table shows the fractions at that pL ...
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            expectRelative(table->EditField1[i]->text(), terms[i] / F0);
            expectRelative(table->EditField2[i]->text(), 0.1 * terms[i] / F0);
        }
        expectRelative(table->EditField5->text(), F0);
        EXPECT_NEAR(val(table->EditField6->text()), bound, 1e-5);
        expectRelative(table->EditField7->text(), 0.1 * bound + L);
        expectRelative(table->EditField8->text(), L);
        expectRelative(table->EditField9->text(), L);
        // ... and the record every one of them, as the table shows it.
        for (int i = 0; i < 5; ++i) {
            const QString index = QString::number(i);
            EXPECT_EQ(after(record, "d" + index + " "), table->EditField1[i]->text() + "    ML" + index + " " +
                                                             table->EditField2[i]->text());
        }
        EXPECT_EQ(after(record, "Formation function = "), table->EditField5->text());
        EXPECT_EQ(after(record, "Ligands gained = "), table->EditField6->text());
        EXPECT_EQ(after(record, "Total L = "), table->EditField7->text());
        EXPECT_EQ(after(record, "Uncomplexed L = "), table->EditField8->text());
        EXPECT_EQ(after(record, "[L] = "), table->EditField9->text());
    }
}

} // namespace

// The species names of the table stand between its fraction and
// concentration columns, whole, at the default and at larger desktop fonts,
// so that a charge reads as it is.
TEST_F(WindowChainTest, TheSpeciesNamesEndBeforeTheConcentrations)
{
    struct Case {
        const char *item;
        Tool owner;
        const char *showTable;
        const char *otherFormation; // the metal window's, where given
        double points;
        const char *name;
    };
    const Case cases[] = {
        {"SolveAlpha", Tool::Ka, "PushButton6", nullptr, 9, "[H2A+2]"},
        {"SolveAlpha", Tool::Ka, "PushButton6", nullptr, 11, "[H2A+2]"},
        {"SolveAlpha", Tool::Ka, "PushButton6", nullptr, 13, "[H2A+2]"},
        {"SolveDelta", Tool::Kf, "PushButton7", nullptr, 13, "[ML2]"},
        {"SolveDelta", Tool::Kf, "PushButton7", "1.5", 9, "[MBuffer]"},
        {"SolveDelta", Tool::Kf, "PushButton7", "1.5", 13, "[MBuffer]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.name << " at " << c.points << " pt");
        const DesktopFont desktop(c.points);
        Windows::registerAll();
        chooseAnew(c.item);
        QWidget *owner = Tools::existing(c.owner);
        ASSERT_NE(owner, nullptr);
        // The acid window's third example, the metal window's first.
        const char *example = c.owner == Tool::Ka ? "BevelButtonExample3" : "BevelButtonExample1";
        owner->findChild<QPushButton *>(QString::fromLatin1(example))->click();
        if (c.otherFormation != nullptr)
            type(owner->findChild<QLineEdit *>(QStringLiteral("EditField10")), QString::fromLatin1(c.otherFormation));
        apply(owner);
        WindowAlpha *shown = showTable(owner->findChild<QPushButton *>(QString::fromLatin1(c.showTable)));
        ASSERT_NE(shown, nullptr);
        DrawnTexts drawn(shown->font());
        shown->paintOn(drawn);
        // The pieces of the row's name, right of the fractions' left edge.
        const QRect fraction = shown->EditField1[0]->geometry();
        bool found = false;
        for (const QLineEdit *concentration : shown->EditField2) {
            const QRect row = concentration->geometry();
            QString name;
            QRectF reach;
            for (const DrawnTexts::Text &text : drawn.texts) {
                const double middle = text.rect.center().y();
                if (text.rect.left() > fraction.left() && middle >= row.top() && middle <= row.bottom()) {
                    name += text.text;
                    reach |= text.rect;
                }
            }
            if (name.remove(QLatin1Char(' ')) != QLatin1String(c.name))
                continue;
            found = true;
            EXPECT_GT(reach.left(), fraction.left() + fraction.width());
            EXPECT_LT(reach.right(), row.left());
        }
        EXPECT_TRUE(found);
        Tools::reset();
    }
}
