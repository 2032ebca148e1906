// The second-ligand window opened by the metal window's "Calc": the buffer
// pH against the Henderson-Hasselbalch value, the other formation function
// against the complexes worked out by hand, the Apply chain among the acid,
// metal and second-ligand windows, its examples and layout by plot type, and
// what it does with a buffer that gives no pH, a charge beyond the activity
// table and a series it never stored.
#include "windows/common/chain_fixture.h"

#include "keep/writer.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "state/text_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cmath>

using namespace Module1;

namespace {

const QString noPH = QStringLiteral("Buffer pH =");

class SecondLigand : public WindowChainTest {
protected:
    WindowKf *metal = nullptr;
    WindowKa *acid = nullptr;
    WindowBufferKf *buffer = nullptr;

    // The pMetal titration with its ligand acid window and the buffer open.
    void openTitration()
    {
        metal = openMetal("TitrateKf");
        metal->PushButton6->click();
        QApplication::processEvents();
        acid = qobject_cast<WindowKa *>(Tools::existing(Tool::Ka));
        ASSERT_NE(acid, nullptr);
        buffer = openBuffer(metal);
        ASSERT_NE(buffer, nullptr);
    }

    void typeBuffer(const QString &base, const QString &acidForm, const QString &logKa)
    {
        type(buffer->EditField1, base);
        type(buffer->EditField2, acidForm);
        type(buffer->EditField3, logKa);
        apply(buffer);
    }
};

TEST_F(SecondLigand, AnAmmoniaBufferSetsTheHendersonHasselbalchPH)
{
    openTitration();
    EXPECT_EQ(buffer->windowTitle(), "Metal and Buffer Equilibria");
    ASSERT_TRUE(buffer->CheckboxLogK->isChecked());
    struct Row {
        const char *base;
        const char *acidForm;
    };
    for (const Row &row : {Row{"0.1", "0.1"}, Row{"0.1", "0.2"}, Row{"0.2", "0.05"}}) {
        SCOPED_TRACE(row.acidForm);
        typeBuffer(row.base, row.acidForm, "-9.244");
        // pH = pKa + log([NH3] / [NH4+]).
        const double pH = 9.244 + std::log10(val(row.base) / val(row.acidForm));
        const QString shown = buffer->StaticText10->text();
        ASSERT_TRUE(shown.startsWith("Buffer pH = "));
        const QString pHText = shown.mid(12);
        EXPECT_NEAR(val(pHText), pH, 0.0006);
        EXPECT_EQ(pHText.indexOf('.'), pHText.size() - 4); // three decimals
        EXPECT_EQ(acid->EditField11->text(), pHText);
        EXPECT_EQ(metal->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH " + pHText);
        // As the acid window reads it back from the pH text.
        const double hydrogen = std::pow(10.0, -9.244) * val(row.acidForm) / val(row.base);
        EXPECT_NEAR(H[1], hydrogen, 2e-3 * hydrogen);
    }
    EXPECT_FALSE(acid->Label10->isHidden()); // "Solution pH controlled by buffer."
    buffer->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowBufferKfisopen);
    EXPECT_TRUE(acid->Label10->isHidden());
}

TEST_F(SecondLigand, TheExampleGivesTheOtherFormationFunctionOfCobaltAmmonia)
{
    openTitration();
    name[1] = "Co+2 with H2NCH2CH2NH2 PLUS more, 0.1 M";
    buffer->BevelButtonExample->click();
    QApplication::processEvents();
    EXPECT_EQ(buffer->EditField3->text(), "-9.244");
    EXPECT_EQ(buffer->EditField9->text(), "-0.74");
    EXPECT_EQ(name[5], "Co+2 with NH3");
    EXPECT_EQ(name[1], "Co+2 with H2NCH2CH2NH2");
    EXPECT_EQ(mytitle[1], "Co+2 with H2NCH2CH2NH2, Co+2 with NH3 buffer complexation");
    // F0 = 1 + sum of beta_i [NH3]^i at [NH3] = 0.1.
    const double logK[] = {1.99, 1.51, 0.93, 0.64, 0.06, -0.74};
    double beta = 1, F0 = 1;
    for (int i = 1; i <= 6; ++i) {
        beta *= std::pow(10.0, logK[i - 1]);
        F0 += beta * std::pow(0.1, i);
    }
    EXPECT_NEAR(val(buffer->StaticText13->text().mid(28)), F0, 1e-6 * F0);
    EXPECT_TRUE(buffer->StaticText13->text().startsWith("Buffer formation function = "));
    // The metal window reads it back in full single precision.
    EXPECT_FLOAT_EQ(static_cast<float>(val(metal->EditField10->text())), static_cast<float>(F0));
    EXPECT_NEAR(F0prime[1], F0, 1e-6 * F0);
    EXPECT_EQ(buffer->StaticText10->text(), "Buffer pH = 9.244");
    // Plain constants while the box is off; the box itself is kept.
    buffer->CheckboxLogK->setChecked(false);
    buffer->BevelButtonExample->click();
    EXPECT_EQ(buffer->EditField3->text(), "5.70e-10");
    EXPECT_FALSE(buffer->CheckboxLogK->isChecked());
}

TEST_F(SecondLigand, ApplyRunsTheThreeWindowsInTheOrderOfTheOneThatWasPressed)
{
    openTitration();
    struct Row {
        QWidget *pressed;
        QStringList order;
    };
    const Row rows[] = {
        {buffer, {"WindowBufferKf.process", "WindowKa.process", "WindowKf.process"}},
        {metal, {"WindowKa.process", "WindowBufferKf.process", "WindowKf.process"}},
        {acid, {"WindowKa.process", "WindowKf.process", "WindowBufferKf.process"}},
    };
    track = true;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.pressed->objectName().toStdString());
        clearTraces();
        apply(row.pressed);
        EXPECT_EQ(processed().filter(".process"), row.order);
    }
}

TEST_F(SecondLigand, ABufferWithoutAHydrogenIonConcentrationShowsNoPHAndPushesNone)
{
    openTitration();
    type(acid->EditField11, "7.5");
    apply(acid);
    const double hydrogen = H[1];
    struct Row {
        const char *base;
        const char *acidForm;
        const char *logKa;
    };
    // No acid form, no base form (0 or empty), no Ka.
    for (const Row &row : {Row{"0.1", "0", "-9.244"}, Row{"0", "0.1", "-9.244"},
                           Row{"", "0.1", "-9.244"}, Row{"0.1", "0.1", ""}}) {
        SCOPED_TRACE(std::string(row.base) + "/" + row.acidForm + "/" + row.logKa);
        typeBuffer("0.1", "0.1", "-9.244");
        type(acid->EditField11, "7.5");
        typeBuffer(row.base, row.acidForm, row.logKa);
        EXPECT_EQ(buffer->StaticText10->text(), noPH);
        EXPECT_EQ(acid->EditField11->text(), "7.5");
        EXPECT_NEAR(H[1], hydrogen, 1e-12 * hydrogen);
    }
    // The Ka field left empty is no constant, never the one typed before.
    EXPECT_EQ(Ka[0][0], 0.0f);
}

TEST_F(SecondLigand, AFormationFunctionOutsideItsMeaningShowsNoneAndHandsNoneOn)
{
    // Six constants of 1e38 and a base form of 1e30 mol/L: beta6 [L]^6 =
    // 1e228 x 1e180 lies beyond the numbers. K 10, -100, 1 at 1 mol/L
    // (betas 10, -1000, -1000): F0 = 1 + 10 - 1000 - 1000 = -1989, no
    // formation function. K 1, -2, 1 at 0.5 mol/L (betas 1, -2, -2): F0 =
    // 1 + 0.5 - 0.5 - 0.25 = 0.75, below the 1 of no complexes. (A
    // concentration below 0 is refused before any formation function.)
    struct Row {
        const char *what;
        bool typedAsLog;
        QStringList constants;
        const char *base;
    };
    const Row rows[] = {
        {"beyond the numbers", true, {"38", "38", "38", "38", "38", "38"}, "1e30"},
        {"below zero", false, {"10", "-100", "1", "", "", ""}, "1"},
        {"below the 1 of no complexes", false, {"1", "-2", "1", "", "", ""}, "0.5"},
    };
    openTitration();
    buffer->BevelButtonExample->click();
    QApplication::processEvents();
    const QString handedOn = metal->EditField10->text();
    const double formation = F0prime[1];
    ASSERT_GT(formation, 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const std::array<QLineEdit *, 6> constants{buffer->EditField4, buffer->EditField5, buffer->EditField6,
                                                   buffer->EditField7, buffer->EditField8, buffer->EditField9};
        for (int i = 0; i < 6; ++i)
            type(constants[i], row.constants[i]);
        type(buffer->EditField1, row.base);
        buffer->CheckboxLogK->setChecked(row.typedAsLog);
        apply(buffer);
        EXPECT_EQ(buffer->StaticText13->text(), "Buffer formation function =");
        EXPECT_EQ(metal->EditField10->text(), handedOn);
        EXPECT_EQ(F0prime[1], formation);
        apply(metal);
        EXPECT_EQ(F0prime[1], formation);
    }
}

TEST_F(SecondLigand, ANegativeConcentrationIsRefusedWithAWarningAndTheRecordWritesTheOneInUse)
{
    // Cl- at 0.1 mol/L with log K1 0.4: F0 = 1 + 10^0.4 x 0.1 = 1.2512. An
    // ammonia buffer of 0.1 mol/L of each form: pH = pKa = 9.244. A
    // concentration below 0, or a text that reads as no number, is refused:
    // the window asks for mol/L, and the field, the window's line and the
    // record show the concentration whose formation function and pH are
    // still in use.
    struct Case {
        const char *what;
        const char *item;
        QLineEdit *WindowBufferKf::*field;
        QLabel *WindowBufferKf::*warning;
        const char *refused;
        QStringList recorded;
    };
    const Case cases[] = {
        {"other ligand", "DistributionKf", &WindowBufferKf::EditField1, &WindowBufferKf::Label4, "-0.01",
         {"\nOther formation function = 1.251189\n", "\nOther ligand, mol/L = 0.1\n"}},
        {"other ligand as no number", "DistributionKf", &WindowBufferKf::EditField1, &WindowBufferKf::Label4, "abc",
         {"\nOther formation function = 1.251189\n", "\nOther ligand, mol/L = 0.1\n"}},
        {"buffer base form as no number", "TitrateKf", &WindowBufferKf::EditField1, &WindowBufferKf::Label4, "abc",
         {"\nBuffer base form, mol/L = 0.1\n", "\nBuffer -log[H+] = 9.244\n"}},
        {"buffer acid form as no number", "TitrateKf", &WindowBufferKf::EditField2, &WindowBufferKf::Label5, "abc",
         {"\nBuffer acid form, mol/L = 0.1\n", "\nBuffer -log[H+] = 9.244\n"}},
        {"other ligand beyond the numbers", "DistributionKf", &WindowBufferKf::EditField1, &WindowBufferKf::Label4,
         "-1e999", {"\nOther formation function = 1.251189\n", "\nOther ligand, mol/L = 0.1\n"}},
        {"buffer base form", "TitrateKf", &WindowBufferKf::EditField1, &WindowBufferKf::Label4, "-0.1",
         {"\nBuffer base form, mol/L = 0.1\n", "\nBuffer -log[H+] = 9.244\n"}},
        {"buffer acid form", "TitrateKf", &WindowBufferKf::EditField2, &WindowBufferKf::Label5, "-0.1",
         {"\nBuffer acid form, mol/L = 0.1\n", "\nBuffer -log[H+] = 9.244\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        metal = openMetal(c.item);
        buffer = openBuffer(metal);
        ASSERT_NE(buffer, nullptr);
        const bool otherLigand = QLatin1String(c.item) == QLatin1String("DistributionKf");
        if (otherLigand) {
            buffer->BevelButtonExample->click();
            QApplication::processEvents();
        } else {
            typeBuffer("0.1", "0.1", "-9.244");
        }
        QLabel *warning = buffer->*c.warning;
        EXPECT_TRUE(warning->isHidden());
        type(buffer->*c.field, c.refused);
        apply(buffer);
        EXPECT_FALSE(warning->isHidden());
        EXPECT_EQ(warning->text(), "mol/L required");
        // The field shows the concentration in use.
        EXPECT_EQ((buffer->*c.field)->text(), "0.1");
        EXPECT_EQ(otherLigand ? buffer->StaticText13->text() : buffer->StaticText10->text(),
                  otherLigand ? "Other formation function = 1.251189" : "Buffer pH = 9.244");
        const QString record = KeepRecord::recordText(itype);
        for (const QString &line : c.recorded)
            EXPECT_TRUE(record.contains(line)) << line.toStdString() << " in:\n" << record.toStdString();
        EXPECT_FALSE(record.contains(c.refused)) << record.toStdString();
        // A usable concentration is taken again.
        type(buffer->*c.field, "0.2");
        apply(buffer);
        EXPECT_TRUE(warning->isHidden());
        EXPECT_EQ(Kfbtext[c.field == &WindowBufferKf::EditField1 ? 1 : 2][1], "0.2");
        buffer->PushButton1->click();
        QApplication::processEvents();
    }
}

// A concentration refused (no number among them) leaves the one in use,
// which its field shows, and the buffer pH comes from those: 0.2 mol/L of
// NH3 over 0.05 of NH4+ gives pH = 9.244 + log(0.2 / 0.05) = 9.846, in the
// buffer's line, the acid window's fixed pH, the metal window's caption and
// the record.
TEST_F(SecondLigand, ARefusedConcentrationLeavesThePHOfTheConcentrationsInUse)
{
    struct Row {
        QLineEdit *WindowBufferKf::*field;
        const char *refused;
    };
    const Row rows[] = {
        {&WindowBufferKf::EditField1, "1e39"},   {&WindowBufferKf::EditField1, "3.5e38"},
        {&WindowBufferKf::EditField1, "-0.1"},   {&WindowBufferKf::EditField2, "1e39"},
        {&WindowBufferKf::EditField2, "3.5e38"}, {&WindowBufferKf::EditField2, "-1e999"},
        {&WindowBufferKf::EditField1, "abc"},    {&WindowBufferKf::EditField2, "abc"},
    };
    const double pH = 9.244 + std::log10(0.2 / 0.05);
    ASSERT_NEAR(pH, 9.846, 0.0005);
    const QString pHText = QStringLiteral("9.846");
    openTitration();
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.field == &WindowBufferKf::EditField1 ? "base " : "acid ") + row.refused);
        typeBuffer("0.2", "0.05", "-9.244");
        type(buffer->*row.field, row.refused);
        apply(buffer);
        EXPECT_EQ((buffer->*row.field)->text(), row.field == &WindowBufferKf::EditField1 ? "0.2" : "0.05");
        EXPECT_EQ(buffer->StaticText10->text(), "Buffer pH = " + pHText);
        EXPECT_EQ(acid->EditField11->text(), pHText);
        EXPECT_EQ(metal->StaticText10->text(), "Fraction of free ligand fully deprotonated at pH " + pHText);
        const QString record = KeepRecord::recordText(itype);
        for (const QString line : {"\nBuffer base form, mol/L = 0.2\n", "\nBuffer acid form, mol/L = 0.05\n",
                                   "\nBuffer -log[H+] = 9.846"})
            EXPECT_TRUE(record.contains(line)) << line.toStdString() << " in:\n" << record.toStdString();
    }
}

TEST_F(SecondLigand, AChargeBeyondTheActivityTableTurnsTheCorrectionsOff)
{
    openTitration();
    typeBuffer("0.1", "0.1", "-9.244");
    struct Row {
        const char *ligandCharge;
        QString message;
    };
    const Row rows[] = {
        {"11", "A ligand charge of 11 is too large for activity corrections!"},
        {"10", "A buffer acid charge of 11 is too large for activity corrections!"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.ligandCharge);
        messages.clear();
        type(buffer->EditField11, row.ligandCharge);
        buffer->Checkboxf->setChecked(true);
        QApplication::processEvents();
        EXPECT_EQ(messages, QStringList{row.message});
        EXPECT_EQ(iDavies[1], 0);
        EXPECT_FALSE(buffer->Checkboxf->isChecked());
        EXPECT_FALSE(metal->Checkboxf->isChecked());
        // Uncorrected: the Henderson-Hasselbalch pH.
        EXPECT_EQ(buffer->StaticText10->text(), "Buffer pH = 9.244");
    }
    // Without corrections any charge gives coefficients of 1.
    messages.clear();
    type(buffer->EditField11, "50");
    apply(buffer);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(buffer->StaticText10->text(), "Buffer pH = 9.244");
}

TEST_F(SecondLigand, WithCorrectionsAChargedBaseFormLowersThePH)
{
    openTitration();
    typeBuffer("0.1", "0.1", "-9.244");
    type(buffer->EditField11, "-1");
    type(buffer->EditField12, "0.1");
    buffer->Checkboxf->setChecked(true);
    QApplication::processEvents();
    ASSERT_EQ(iDavies[1], 1);
    EXPECT_FALSE(buffer->EditField12->isHidden());
    // pH = pKa + 2 log f1, Davies: log f1 = -(0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I).
    const double root = std::sqrt(0.1);
    const double logf1 = -(0.51 * root / (1 + root) - 0.15 * 0.1);
    // A -log[H+], and named so.
    const QString line = buffer->StaticText10->text();
    EXPECT_TRUE(line.startsWith("Buffer " + symbol_minus + "log[H+] = ")) << line.toStdString();
    EXPECT_NEAR(val(line.section(" = ", 1)), 9.244 + 2 * logf1, 0.0006);
    // The ionic strength reached both partners.
    EXPECT_EQ(metal->EditField16->text(), "0.1");
    EXPECT_EQ(acid->EditField13->text(), "0.1");
}

// With activity corrections the pH the buffer works out, and the one the
// metal window's caption names, is -log[H+], and is named so wherever it
// is written: the buffer's line, the caption the buffer hands on, and the
// metal window's own caption after its example and on opening.
TEST_F(SecondLigand, WithCorrectionsTheBufferPHIsNamedMinusLogH)
{
    struct Row {
        const char *what;
        bool corrected;
    };
    for (const Row &row : {Row{"uncorrected", false}, Row{"corrected at I 0.1", true}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        openTitration();
        const QString named = row.corrected ? symbol_minus + "log[H+]" : QStringLiteral("pH");
        const QString fraction = "Fraction of free ligand fully deprotonated at " + named + " ";
        if (row.corrected) {
            type(buffer->EditField11, "-1");
            type(buffer->EditField12, "0.1");
            buffer->Checkboxf->setChecked(true);
            QApplication::processEvents();
            ASSERT_EQ(iDavies[1], 1);
            // The caption's pH, from before, renamed as the box is ticked.
            EXPECT_EQ(metal->StaticText10->text(), fraction + "14.000");
        }
        typeBuffer("0.1", "0.1", "-9.244");
        const QString line = buffer->StaticText10->text();
        EXPECT_TRUE(line.startsWith("Buffer " + named + " = ")) << line.toStdString();
        EXPECT_EQ(metal->StaticText10->text(), fraction + line.section(" = ", 1));
        // The metal window alone: its example, then its opening.
        buffer->PushButton1->click();
        acid->PushButton1->click();
        metal->BevelButtonExample1->click();
        QApplication::processEvents();
        EXPECT_EQ(metal->StaticText10->text(), fraction + "14.000");
        metal->PushButton1->click();
        Kftext[KfText::LigandpH][1] = "9.500";
        metal = openMetal("TitrateKf");
        EXPECT_EQ(metal->StaticText10->text(), fraction + "9.500");
        TearDown();
    }
}

TEST_F(SecondLigand, OpeningForANeverStoredSeriesKeepsTheMetalChargeAndIonicStrength)
{
    metal = openMetal("TitrateKf");
    metal->Checkboxf->setChecked(true);
    type(metal->EditField14, "+2");
    type(metal->EditField16, "0.1");
    apply(metal);
    ASSERT_EQ(chargeM[1], 2);
    buffer = openBuffer(metal);
    EXPECT_EQ(val(metal->EditField14->text()), 2);
    EXPECT_EQ(metal->EditField16->text(), "0.1");
    EXPECT_EQ(chargeM[1], 2);
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
    EXPECT_EQ(val(buffer->EditField10->text()), 2);
    EXPECT_EQ(buffer->EditField12->text(), "0.1");
}

TEST_F(SecondLigand, ThePlotsAgainstPLTakeAnotherLigandWithoutABufferAcid)
{
    metal = openMetal("DistributionKf");
    buffer = openBuffer(metal);
    EXPECT_EQ(buffer->windowTitle(), "Other Metal Formation Constants");
    EXPECT_EQ(buffer->StaticText1->text(), "Other ligand, mol/L");
    EXPECT_EQ(buffer->StaticText24->text(), "Charge on          other ligand");
    for (QWidget *hidden : std::initializer_list<QWidget *>{buffer->StaticText10, buffer->Label9, buffer->StaticText9,
                                                             buffer->EditField2, buffer->EditField3})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    buffer->BevelButtonExample->click();
    QApplication::processEvents();
    EXPECT_TRUE(buffer->EditField2->text().isEmpty());
    // F0 = 1 + K1 [Cl-] with log K1 0.4 at 0.1 mol/L.
    const double F0 = 1 + std::pow(10.0, 0.4) * 0.1;
    EXPECT_TRUE(buffer->StaticText13->text().startsWith("Other formation function = "));
    EXPECT_NEAR(val(buffer->StaticText13->text().mid(27)), F0, 1e-6);
    EXPECT_EQ(mytitle[1], name[1] + ", Cu+2 with Cl- additional complexation");
    // Beside the metal window, the only partner open.
    EXPECT_EQ(buffer->geometry().left(),
              std::max(0, metal->geometry().left() - buffer->width() - windowgapside));
}

TEST_F(SecondLigand, ClearEmptiesTheLigandAndTurnsTheSeriesCorrectionsOff)
{
    openTitration();
    buffer->BevelButtonExample->click();
    buffer->Checkboxf->setChecked(true);
    buffer->BevelButtonClear->click();
    QApplication::processEvents();
    for (QLineEdit *field : {buffer->EditField1, buffer->EditField3, buffer->EditField9})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(buffer->EditField10->text(), "+2");
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_TRUE(name[5].isEmpty());
    EXPECT_EQ(mytitle[1], name[1]);
    EXPECT_EQ(val(metal->EditField10->text()), 1);
}

TEST_F(SecondLigand, EachSeriesKeepsItsOwnTextsAndTheMetalWindowsStepsBringThemBack)
{
    metal = openMetal("DistributionKf");
    type(metal->EditField14, "+2");
    buffer = openBuffer(metal);
    buffer->BevelButtonExample->click();
    run("FileOverlay");
    QApplication::processEvents();
    ASSERT_EQ(no2, 2);
    ASSERT_TRUE(windowBufferKfisopen);
    metal->PushButton2->click(); // "<": series 1, stored by the step
    metal->PushButton3->click(); // ">": series 2, never stored here
    QApplication::processEvents();
    EXPECT_TRUE(buffer->EditField1->text().isEmpty());
    EXPECT_TRUE(name[5].isEmpty());
    metal->PushButton2->click();
    QApplication::processEvents();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(buffer->EditField1->text(), "0.1");
    EXPECT_EQ(buffer->EditField4->text(), "0.4");
    EXPECT_EQ(name[5], "Cu+2 with Cl-");
    EXPECT_EQ(Kfbtext[4][1], "0.4");
}

TEST_F(SecondLigand, ASeriesTypedAsKOpensWithTheBoxOffAndItsCaption)
{
    metal = openMetal("TitrateKf");
    metal->CheckboxLogK->setChecked(false);
    ASSERT_EQ(Kflog[1], 0);
    buffer = openBuffer(metal);
    EXPECT_FALSE(buffer->CheckboxLogK->isChecked());
    EXPECT_EQ(buffer->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
    type(buffer->EditField4, "98");
    apply(buffer);
    EXPECT_EQ(Kf[1][0], 98);
}

TEST_F(SecondLigand, TheRecordReadsTheConstantsAsItsLogKBoxSaysAndTheChargesAsWholeNumbers)
{
    openTitration();
    struct Row {
        bool typedAsLog;
        QStringList constants; // Kf1 to Kf3
        std::array<double, 4> Kf; // Kf(1..3, 0)
        int nK;
    };
    const Row rows[] = {
        {true, {"0", "-2", ""}, {0, 1, 0.01, 0}, 2},
        {true, {"1", "", "2"}, {0, 10, 0, 100}, 3},
        {false, {"5", "-3", "0"}, {0, 5, -3, 0}, 1},
        {false, {"-3", "5", ""}, {0, -3, 5, 0}, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.constants.join(',').toStdString());
        buffer->CheckboxLogK->setChecked(row.typedAsLog);
        type(buffer->EditField4, row.constants[0]);
        type(buffer->EditField5, row.constants[1]);
        type(buffer->EditField6, row.constants[2]);
        apply(buffer);
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(Kf[j][0], row.Kf[j], 1e-12) << j;
        EXPECT_EQ(nK[0], row.nK);
        EXPECT_EQ(F0prime[0], 1);
    }
    type(buffer->EditField10, "2.7");
    type(buffer->EditField11, "-1.5");
    apply(buffer);
    EXPECT_EQ(chargeM[0], 2);
    EXPECT_EQ(chargeL[0], -1);
}

} // namespace
