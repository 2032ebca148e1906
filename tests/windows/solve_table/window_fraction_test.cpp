// The species table driven as its owners drive it: the master-ion window
// (species solve, types 27 and 28) and the reduction window (redox-fraction
// solve, 37 and 38) store their series in the shared state, ask the table to
// refresh and open it with "Show Table"; here stand-in owners do the same.
// Concentrations and fractions are worked out by hand from the constants.
#include "windows/common/window_fixture.h"

#include "windows/solve_table/window_fraction.h"
#include "windows/common/caption_fit.h"

#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

// Silver chloride against pCl: [Ag+] = Ksp/[Cl-], [AgCl(aq)] = Ksp β1,
// [AgCl2-] = Ksp β2 [Cl-], [AgCl3-2] = Ksp β3 [Cl-]^2 with Ksp = 1.8e-10,
// log β1 = 3.31, log β2 = 5.25, log β3 = 5.2.
struct Species {
    const char *name;
    double K;
    float n;
};
const Species silverChloride[] = {
    {"Ag+", 1.8e-10, -1},
    {"AgCl(aq)", 1.8e-10 * 2041.738, 0},
    {"AgCl2-", 1.8e-10 * 177827.94, 1},
    {"AgCl3-2", 1.8e-10 * 158489.32, 2},
};

class SpeciesTable : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        WindowFraction::registerWindow();
    }

    // Series k of the master-ion window as its store leaves it.
    static void storeMasterIonSeries(int k, int type = 27)
    {
        itype = type;
        masterion[k] = QStringLiteral("Cl-");
        nK[k] = 3;
        Kslog[k] = 0;
        for (int j = 0; j <= 3; ++j) {
            Ktext[1][j][k] = QStringLiteral("1");
            Ktext[2][j][k] = QString::fromLatin1(silverChloride[j].name);
            Ktext[3][j][k] = QString::number(silverChloride[j].K);
            Ktext[4][j][k] = QString::number(silverChloride[j].n);
            Ks[1][j][k] = static_cast<float>(silverChloride[j].K);
            Ks[2][j][k] = silverChloride[j].n;
            Ks[3][j][k] = 0;
        }
    }

    // The owner's processing: the chosen value, then the open table refreshed.
    static void ownerProcess(const QString &chosen)
    {
        cursor_pos = chosen;
        icursor = 1;
        Companions::refresh(Tool::Fraction);
        QApplication::processEvents();
    }

    // The owner's "Show Table": its processing, then the table shown.
    WindowFraction *showTable(const QString &chosen)
    {
        ownerProcess(chosen);
        Companions::show(Tool::Fraction);
        QApplication::processEvents();
        return qobject_cast<WindowFraction *>(Tools::existing(Tool::Fraction));
    }

    static double row(const WindowFraction *w, int i) { return w->EditField2[i]->text().toDouble(); }

    static void expectEmptyFrom(const WindowFraction *w, int first)
    {
        for (int i = first; i < WindowFraction::rowCount; ++i)
            EXPECT_EQ(w->EditField2[i]->text(), "") << "row " << i;
    }

    // The iron couples with iron metal as the lowest species: Fe+2 + 2e- =
    // Fe(s), E° = -0.44 V; Fe+3 + e- = Fe+2, E° = 0.771 V.
    static void storeIronSeries(int k)
    {
        itype = 37;
        nK[k] = 2;
        iMs[k] = 1;
        pH[k] = 0;
        const QString names[] = {"Fe(s)", "Fe+2", "Fe+3"};
        for (int s = 0; s < 3; ++s)
            speciesname[s][k] = names[s];
        EE[0][1][k] = -0.44f;
        EE[1][1][k] = 2;
        EE[0][2][k] = 0.771f;
        EE[1][2][k] = 1;
    }
};

TEST_F(SpeciesTable, RowsHoldTheSilverChlorideConcentrationsAtTheChosenPCl)
{
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(windowFractionisopen);
    EXPECT_EQ(w->EditField3->text(), "2");
    // At pCl 2, [Cl-] = 0.01 mol/L.
    const double expected[] = {1.8e-8, 3.6751e-7, 3.2009e-7, 2.8528e-9, 0.01};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(row(w, i), expected[i], expected[i] * 1e-4) << "row " << i;
    expectEmptyFrom(w, 5);
    EXPECT_EQ(w->StaticText3->text(), "Chosen pCl");
    EXPECT_TRUE(w->EditField1->isHidden());
    EXPECT_EQ(w->windowTitle(), "Species Concentrations");
    EXPECT_EQ(icursor, 1);
}

// In either mode: a master-ion solve that found nothing leaves its message
// as the chosen pX, and a chosen pX or E may be empty or not a number.
TEST_F(SpeciesTable, AChosenValueThatIsNotANumberListsNothingAndMarksNothing)
{
    struct Mode {
        const char *what;
        void (*store)(int k);
        const char *chosen;
        int row;
        double value;
    };
    const Mode modes[] = {
        {"master ion", [](int k) { storeMasterIonSeries(k); }, "2", 4, 0.01},
        // At E° of Fe+3/Fe+2 the two ions are half and half.
        {"redox", storeIronSeries, "0.771", 1, 0.5},
    };
    for (const Mode &mode : modes) {
        SCOPED_TRACE(mode.what);
        mode.store(1);
        WindowFraction *w = showTable(QString::fromLatin1(mode.chosen));
        for (const char *chosen : {" No answer found.", "abc", ""}) {
            SCOPED_TRACE(chosen);
            ownerProcess(QString::fromLatin1(chosen));
            expectEmptyFrom(w, 0);
            EXPECT_EQ(icursor, 0);
        }
        ownerProcess(QString::fromLatin1(mode.chosen));
        EXPECT_NEAR(row(w, mode.row), mode.value, 1e-4);
        EXPECT_EQ(icursor, 1);
    }
}

TEST_F(SpeciesTable, AChosenValueBeyondTheNumbersListsNothing)
{
    // A pCl or an E beyond the single-precision numbers: no [Cl-], no
    // fraction of any couple. The owner's plot says the value cannot be used.
    struct Owner {
        const char *what;
        void (*store)(int k);
        const char *usable;
    };
    const Owner owners[] = {
        {"species solve", [](int k) { storeMasterIonSeries(k); }, "2"},
        {"redox fractions", storeIronSeries, "0.771"},
    };
    for (const Owner &owner : owners) {
        SCOPED_TRACE(owner.what);
        owner.store(1);
        WindowFraction *w = showTable(owner.usable);
        for (const QString &chosen : {QString("1e999"), QString("-1e999"), QString(40000, '9'), QString("1e39")}) {
            SCOPED_TRACE(chosen.left(20).toStdString());
            ownerProcess(owner.usable);
            ASSERT_FALSE(w->EditField2[1]->text().isEmpty());
            type(w->EditField3, chosen);
            expectEmptyFrom(w, 0);
        }
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(SpeciesTable, ARowThatTakesNoPartIsLeftOut)
{
    // AgCl(aq) emptied, as the owner's store leaves it: its name stays,
    // its K text and numbers go. At pCl 2 the others are as before.
    storeMasterIonSeries(1);
    Ktext[3][1][1].clear();
    for (int row = 0; row < 4; ++row)
        Ks[row][1][1] = 0;
    WindowFraction *w = showTable("2");
    const double expected[] = {1.8e-8, 3.2009e-7, 2.8528e-9, 0.01};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(row(w, i), expected[i], expected[i] * 1e-4) << "row " << i;
    expectEmptyFrom(w, 4);
}

TEST_F(SpeciesTable, TenSpeciesTheMasterIonAndAHeldSpeciesEachHaveARow)
{
    // Ten cations at 10^-3 beside chloride, with Cd+2 held at 1e-3 by no
    // row of its own: at pCl 2 the ten rows, [Cl-] = 0.01, then [Cd+2].
    itype = 27;
    masterion[1] = QStringLiteral("Cl-");
    constantspeciesname[1] = QStringLiteral("Cd+2");
    constantspeciesvalue[1] = 1e-3f;
    nK[1] = 9;
    for (int j = 0; j <= 9; ++j) {
        Ktext[2][j][1] = QString(QChar('A' + j)) + QStringLiteral("+");
        Ktext[3][j][1] = QStringLiteral("0.001");
        Ks[1][j][1] = 1e-3f;
    }
    WindowFraction *w = showTable("2");
    for (int i = 0; i <= 9; ++i)
        EXPECT_NEAR(row(w, i), 1e-3, 1e-9) << "row " << i;
    EXPECT_NEAR(row(w, 10), 0.01, 1e-9);
    EXPECT_NEAR(row(w, 11), 1e-3, 1e-10);
    RecordingSurface g;
    w->paintOn(g);
    QString drawn;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind == RecordingSurface::Item::Text)
            drawn += item.text;
    }
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("[J+][Cl-][Cd+2]"))) << drawn.toStdString();
    // The last row stands inside the window, above its buttons.
    const QRect last = w->EditField2[11]->geometry();
    EXPECT_LT(last.bottom(), w->PushButton1->y());
    EXPECT_LT(last.bottom(), w->BevelButtonKeep->y());
}

TEST_F(SpeciesTable, LiveEditsRoundTripWithTheMasterIonWindow)
{
    FakeCompanion *owner = openCompanion(Tool::K, "K");
    storeMasterIonSeries(1);
    iDavies[1] = 1;
    ionicstrength[1] = 0.05f;
    WindowFraction *w = showTable("2");
    EXPECT_EQ(w->EditField1->text(), "0.05");
    EXPECT_FALSE(w->EditField1->isHidden());
    EXPECT_EQ(w->StaticText3->text(), "Chosen -log[Cl]");
    EXPECT_EQ(w->StaticText1->text(), "Ionic strength");

    type(w->EditField3, "3");
    EXPECT_EQ(cursor_pos, "3");
    EXPECT_EQ(owner->text("EditField10"), "3");
    // At pCl 3: [Ag+] = 1.8e-7, [AgCl2-] = 3.2009e-8, [Cl-] = 0.001.
    EXPECT_NEAR(row(w, 0), 1.8e-7, 1.8e-11);
    EXPECT_NEAR(row(w, 2), 3.2009e-8, 3.2e-12);
    EXPECT_NEAR(row(w, 4), 0.001, 1e-10);

    type(w->EditField1, "0.1");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.1f);
    EXPECT_EQ(owner->text("Editfield9"), "0.1");
    // The owner works the series out again, as its Apply does, and the rows
    // take the constants corrected at the new strength: f1 = 0.780676 at
    // I = 0.1, [Ag+] = Ksp / (f1^2 [Cl-]) = 1.8e-10 / (0.609455 x 0.001).
    EXPECT_EQ(companionLog, QStringList{"K.process"});
    EXPECT_NEAR(row(w, 0), 2.95346e-7, 3e-12);
    EXPECT_TRUE(doprocess);

    // The owner's processing refills the live-edit fields without recomputing them.
    cursor_pos = QStringLiteral("4");
    ionicstrength[1] = 0.2f;
    w->retrieve(1);
    EXPECT_EQ(w->EditField3->text(), "4");
    EXPECT_EQ(w->EditField1->text(), "0.2");
    EXPECT_NEAR(row(w, 0), 2.95346e-7, 3e-12) << "retrieve alone does not recompute";
}

TEST_F(SpeciesTable, ALiveIonicStrengthThatCannotBeUsedIsNotStoredAndListsNothing)
{
    // The Davies equation holds from 0 to 1 mol/L; beyond it, though f2 of
    // AgCl3-2 is a number up to about I = 20, a strength is refused.
    openCompanion(Tool::K, "K");
    storeMasterIonSeries(1);
    iDavies[1] = 1;
    ionicstrength[1] = 0.05f;
    WindowFraction *w = showTable("2");
    for (const char *typed : {"-5", "1.5", "2", "20", "50", "1e38", "1e20", "1e999"}) {
        SCOPED_TRACE(typed);
        type(w->EditField1, typed);
        EXPECT_FLOAT_EQ(ionicstrength[1], 0.05f);
        expectEmptyFrom(w, 0);
    }
    type(w->EditField1, "1");
    EXPECT_FLOAT_EQ(ionicstrength[1], 1.0f);
    EXPECT_NE(w->EditField2[0]->text(), "");
}

TEST_F(SpeciesTable, APXTypedWhileTheOwnerIsClosedChangesOnlyTheTable)
{
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    type(w->EditField3, "1");
    EXPECT_EQ(cursor_pos, "1");
    EXPECT_NEAR(row(w, 0), 1.8e-9, 1.8e-13);
    // Emptying the chosen value empties every row.
    type(w->EditField3, "");
    expectEmptyFrom(w, 0);
    EXPECT_TRUE(doprocess);
}

TEST_F(SpeciesTable, ProductsOfZeroShowZeroAndNegativeOnesNoNumber)
{
    storeMasterIonSeries(1);
    nK[1] = 5;
    // Row 4: a K of 0. Row 5: a constant species of 0 raised to m = 1.
    Ktext[2][4][1] = QStringLiteral("X");
    Ktext[3][4][1] = QStringLiteral("0");
    Ks[1][4][1] = 0;
    Ks[2][4][1] = 2;
    Ktext[2][5][1] = QStringLiteral("Y");
    Ktext[3][5][1] = QStringLiteral("1e-3");
    Ks[1][5][1] = 1e-3f;
    Ks[2][5][1] = 1;
    Ks[3][5][1] = 1;
    constantspeciesvalue[1] = 0;
    WindowFraction *w = showTable("2");
    EXPECT_EQ(w->EditField2[4]->text(), "0");
    EXPECT_EQ(w->EditField2[5]->text(), "0");
    // A negative K, and a constant species of -1 raised to m = 1.
    Ks[1][4][1] = -1e-3f;
    constantspeciesvalue[1] = -1;
    ownerProcess("2");
    EXPECT_EQ(w->EditField2[4]->text(), "");
    EXPECT_EQ(w->EditField2[5]->text(), "");
    EXPECT_NEAR(row(w, 6), 0.01, 1e-9) << "the free master ion";
    // A row whose m is 0 takes K alone, also when C is 0.
    Ks[3][5][1] = 0;
    constantspeciesvalue[1] = 0;
    ownerProcess("2");
    EXPECT_NEAR(row(w, 5), 1e-5, 1e-10);
}

TEST_F(SpeciesTable, TheShownSeriesIsComputedNotTheLast)
{
    storeMasterIonSeries(1);
    storeMasterIonSeries(2);
    Ks[1][0][2] = 1e-3f; // series 2's Ag+ row differs
    masterion[2] = QStringLiteral("Br-");
    no = 2;
    no2 = 1;
    WindowFraction *w = showTable("2");
    EXPECT_NEAR(row(w, 0), 1.8e-8, 1.8e-12);
    EXPECT_EQ(w->StaticText3->text(), "Chosen pCl");
    no2 = 2;
    ownerProcess("2");
    EXPECT_NEAR(row(w, 0), 1e-1, 1e-6);
    QApplication::processEvents();
    EXPECT_EQ(w->StaticText3->text(), "Chosen pBr");
}

TEST_F(SpeciesTable, RowsBeyondTheOwnersSpeciesAreEmptiedOnEveryRecompute)
{
    storeMasterIonSeries(1);
    nK[1] = 9;
    for (int j = 4; j <= 9; ++j) {
        Ktext[2][j][1] = QStringLiteral("S") + QString::number(j);
        Ktext[3][j][1] = QStringLiteral("1");
        Ks[1][j][1] = 1;
        Ks[2][j][1] = 0;
    }
    WindowFraction *w = showTable("2");
    EXPECT_EQ(w->EditField2[9]->text(), "1");
    EXPECT_NEAR(row(w, 10), 0.01, 1e-9);
    nK[1] = 5;
    ownerProcess("2");
    EXPECT_NEAR(row(w, 6), 0.01, 1e-9);
    expectEmptyFrom(w, 7);
}

TEST_F(SpeciesTable, AClosedTableIsNotReopenedByItsOwnersProcessing)
{
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    w->PushButton1->click();
    QApplication::processEvents();
    EXPECT_FALSE(windowFractionisopen);
    ownerProcess("3");
    Companions::requestRepaint(Tool::Fraction);
    QApplication::processEvents();
    EXPECT_FALSE(windowFractionisopen);
    EXPECT_EQ(Tools::existing(Tool::Fraction), nullptr);
    // Show Table opens it again, filled from the shared state.
    w = showTable("3");
    EXPECT_NEAR(row(w, 0), 1.8e-7, 1.8e-11);
}

TEST_F(SpeciesTable, OpensLeftOfItsOwnerOrBesideTheMainWindow)
{
    windowgapside = 4;
    FakeCompanion *owner = openCompanion(Tool::K, "K");
    owner->moveContentTo(300, 50);
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    EXPECT_EQ(w->geometry().topLeft(), QPoint(46, 50));
    EXPECT_EQ(w->LabelExample->text(), "");
    EXPECT_EQ(w->PushButton1->height(), 30);
    EXPECT_EQ(w->BevelButtonKeep->height(), 20);
    w->close();
    // Beside the master-ion window also when the reduction window is open,
    // and never left of the screen.
    openCompanion(Tool::E, "E")->moveContentTo(600, 80);
    owner->moveContentTo(100, 50);
    w = showTable("2");
    EXPECT_EQ(w->pos().x(), 0) << "its frame at the screen's left edge";
    EXPECT_EQ(w->geometry().top(), 50);
    EXPECT_EQ(w->LabelExample->text(), "");
    w->close();
    owner->close();
    Tools::close(Tool::E);
    QApplication::processEvents();
    w = showTable("2");
    const QRect main = Shell::mainWindowRect();
    EXPECT_EQ(w->geometry().top(), main.top());
    EXPECT_GE(w->geometry().left(), 0);
}

TEST_F(SpeciesTable, KeepWritesTheRowsAsTheyStand)
{
    QStringList rowsWhenWritten;
    QList<int> kinds;
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    Keep::setWriter([&](int kind) {
        kinds << kind;
        rowsWhenWritten << w->EditField2[0]->text();
    });
    const QString shown = w->EditField2[0]->text();
    Ks[1][0][1] = 1; // changed in the state, not yet in the table
    w->BevelButtonKeep->click();
    EXPECT_EQ(kinds, QList<int>{27});
    EXPECT_EQ(rowsWhenWritten, QStringList{shown});
    Keep::setWriter(nullptr);
}

TEST_F(SpeciesTable, AnotherPlotTypeStoresNothingAndShowsNoRows)
{
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    itype = 21;
    ionicstrength[1] = 0.3f;
    type(w->EditField1, "0.7");
    EXPECT_FLOAT_EQ(ionicstrength[1], 0.3f);
    expectEmptyFrom(w, 0);
}

TEST_F(SpeciesTable, RedoxModeListsTheIronFractionsBesideTheSolid)
{
    FakeCompanion *owner = openCompanion(Tool::E, "E");
    storeIronSeries(1);
    // At E = E° of Fe+3/Fe+2 the two ions are half and half.
    WindowFraction *w = showTable("0.771");
    EXPECT_EQ(w->EditField2[0]->text(), "solid");
    EXPECT_NEAR(row(w, 1), 0.5, 1e-4);
    EXPECT_NEAR(row(w, 2), 0.5, 1e-4);
    expectEmptyFrom(w, 3);
    EXPECT_EQ(w->windowTitle(), "Species Fractions");
    EXPECT_EQ(w->StaticText3->text(), "Chosen E");
    EXPECT_EQ(w->StaticText1->text(), "Chosen pH");
    EXPECT_FALSE(w->EditField1->isHidden());
    EXPECT_EQ(w->EditField1->text(), "0");
    EXPECT_EQ(w->LabelExample->text(), "See menu Definitions/Redox fractions for details.");
    EXPECT_TRUE(namesADefinitionsItem(w->LabelExample->text()));
    // The design note, replaced at every opening, points to an item too.
    EXPECT_TRUE(namesADefinitionsItem(WindowFraction().LabelExample->text()));

    // At 0.8 V: [Fe+3]/[Fe+2] = 10^(0.029/0.05916) = 3.0917, so Fe+3 is
    // 3.0917/4.0917 = 0.7556 and Fe+2 0.2444.
    type(w->EditField3, "0.8");
    EXPECT_EQ(owner->text("EditField6"), "0.8");
    EXPECT_NEAR(row(w, 1), 0.2444, 2e-4);
    EXPECT_NEAR(row(w, 2), 0.7556, 2e-4);
    type(w->EditField1, "2");
    EXPECT_FLOAT_EQ(pH[1], 2);
    EXPECT_EQ(owner->text("EditField5"), "2");
    // A pH beyond the range of numbers keeps the series' own.
    type(w->EditField1, "1e99");
    EXPECT_FLOAT_EQ(pH[1], 2);
    EXPECT_NEAR(row(w, 2), 0.7556, 2e-4);
}

TEST_F(SpeciesTable, APHTypedInRecomputesTheFractionsAtOnce)
{
    // MnO4- + 8 H+ + 5 e- = Mn+2 + 4 H2O, E° = 1.51 V: at 1.51 V and pH 0
    // half and half; at pH 1 the permanganate side gains eight decades.
    itype = 38;
    nK[1] = 1;
    iMs[1] = 0;
    pH[1] = 0;
    speciesname[0][1] = QStringLiteral("Mn+2");
    speciesname[1][1] = QStringLiteral("MnO4-");
    EE[0][1][1] = 1.51f;
    EE[1][1][1] = 5;
    EE[2][1][1] = 8;
    WindowFraction *w = showTable("1.51");
    EXPECT_NEAR(row(w, 0), 0.5, 1e-4);
    type(w->EditField1, "1");
    EXPECT_NEAR(row(w, 0), 1e-8, 1e-10);
    EXPECT_NEAR(row(w, 1), 1, 1e-7);
}

TEST_F(SpeciesTable, SevenCouplesWithoutASolidFillRowsZeroToSeven)
{
    // Eight species, each couple at E° = 0 with one electron: at E = 0 all
    // are equal, 1/8 each.
    itype = 37;
    nK[1] = 7;
    iMs[1] = 0;
    for (int k = 1; k <= 7; ++k) {
        EE[0][k][1] = 0;
        EE[1][k][1] = 1;
    }
    speciesname[0][1] = QStringLiteral("(s)A");
    WindowFraction *w = showTable("0");
    for (int i = 0; i <= 7; ++i)
        EXPECT_NEAR(row(w, i), 0.125, 1e-6) << "row " << i;
    expectEmptyFrom(w, 8);
}

TEST_F(SpeciesTable, TheMasterIonCaptionNamesTheIonWithoutItsCharge)
{
    struct Row {
        const char *ion;
        int corrected;
        const char *caption;
    };
    const Row rows[] = {
        {"Cl-", 0, "Chosen pCl"},    {"H+", 0, "Chosen pH"},       {"SO4-2", 0, "Chosen pSO4"},
        {"OH-", 1, "Chosen -log[OH]"}, {"", 0, "Chosen pX"},       {"", 1, "Chosen -log[X]"},
        {"NH3", 0, "Chosen pNH3"},
    };
    storeMasterIonSeries(1);
    WindowFraction *w = showTable("2");
    for (const Row &r : rows) {
        masterion[1] = QString::fromLatin1(r.ion);
        iDavies[1] = r.corrected;
        ownerProcess("2");
        EXPECT_EQ(w->StaticText3->text(), r.caption) << r.ion;
        EXPECT_EQ(w->EditField1->isHidden(), r.corrected == 0) << r.ion;
    }
}

TEST_F(SpeciesTable, ALongNameIsCutShortBeforeItsValueFieldKeepingItsCharge)
{
    storeMasterIonSeries(1);
    masterion[1] = QStringLiteral("Fe+2abcdefghijklmnopqrstuvwxyz");
    Ktext[2][1][1] = QStringLiteral("AgCl2").repeated(400) + QStringLiteral("-3");
    WindowFraction *w = showTable("2");
    RecordingSurface g;
    w->paintOn(g);
    QString drawn;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind != RecordingSurface::Item::Text)
            continue;
        drawn += item.text;
        // Stepped down to the smallest read size, and cut there.
        EXPECT_EQ(item.fontSize, CaptionFit::smallestReadPixels) << item.text.toStdString();
        const double right = item.rect.left() + 0.6 * item.fontSize * item.text.size();
        EXPECT_LE(right, w->EditField2[0]->x()) << item.text.toStdString();
    }
    EXPECT_TRUE(drawn.contains(QStringLiteral("[Fe+2abc"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("…]"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("…-3]"))) << drawn.toStdString();
    EXPECT_LT(drawn.size(), 200);
}

QStringList traced;

void recordTrace(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("Tracking on: ")))
        traced << message;
}

TEST_F(SpeciesTable, TheTraceSwitchLogsOpeningRetrieveAndProcess)
{
    storeMasterIonSeries(1);
    track = true;
    traced.clear();
    const QtMessageHandler kept = qInstallMessageHandler(recordTrace);
    showTable("2");
    qInstallMessageHandler(kept);
    track = false;
    const QStringList expected{"Tracking on: WindowFraction.Opening",
                               "Tracking on: WindowFraction.retrieve, 1",
                               "Tracking on: WindowFraction.process"};
    ASSERT_GE(traced.size(), 3);
    EXPECT_EQ(traced.mid(0, 3), expected);
    EXPECT_TRUE(traced.contains("Tracking on: WindowFraction.Paint"));
}

} // namespace
