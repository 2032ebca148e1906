// The master ion window opened from the menus: the controls of each plot
// type, the rows painted as equations beside their fields, the example,
// clear, the series of an overlay and the view switch.
#include "master_fixture.h"

#include "state/module1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <utility>

using namespace Module1;

namespace {

using MasterIonOpening = MasterIonWindowTest;

TEST_F(MasterIonOpening, EachPlotTypeShowsItsControls)
{
    struct Row {
        const char *item;
        int style; // dlc of series 1 before the choice
        int type;
        int selected; // the radio member selected
        QStringList shownControls;
        QStringList hiddenControls;
    };
    const QStringList solveControls{"EditField10", "StaticText40", "PushButton6"};
    const Row rows[] = {
        {"Distribution", 1, 21, 1, {"EditField1", "StaticText1", "Separator2"},
         QStringList{"GroupBox1", "RadioButton1"} + solveControls},
        {"LogConc", -1, 22, 0, {},
         QStringList{"EditField1", "StaticText1", "Separator2", "GroupBox1"} + solveControls},
        {"SolveMaster", -1, 25, 0, {"GroupBox1", "RadioButton1", "EditField1"}, solveControls},
        {"SolveMaster", 1, 26, 1, {"GroupBox1"}, QStringList{"EditField1", "StaticText1"} + solveControls},
        {"SolveMaster", 0, 25, 0, {"GroupBox1", "EditField1"}, solveControls},
        {"SolveSpecies", -1, 27, 0, QStringList{"GroupBox1", "EditField1"} + solveControls, {}},
        {"SolveSpecies", 1, 28, 1, QStringList{"GroupBox1"} + solveControls, {"EditField1", "Separator2"}},
    };
    expectControlsOfEachType(
        rows,
        [this](const Row &row) {
            dlc[1] = row.style;
            return openFromMenu(row.item);
        },
        [](WindowK *w, const Row &row) {
            EXPECT_TRUE(windowKisopen);
            // The view selected and the plot code agree.
            EXPECT_TRUE(w->RadioButton1[row.selected]->isChecked());
            EXPECT_EQ(w->width(), 370);
            for (const char *constant : {"EditField7", "StaticText37", "StaticText38", "EditField8"})
                EXPECT_FALSE(shown(w, constant)) << constant;
        });
}

TEST_F(MasterIonOpening, OpensWithTheSeriesStoredAndTheHintUnderApply)
{
    masterion[1] = "Cl-";
    constantspeciesname[1] = "CO2(g)";
    constantspeciesvalue[1] = 0.5f;
    Ktext[3][0][1] = "-9.7";
    Ktext[2][0][1] = "Ag+";
    Ktext[0][0][1] = "silver";
    Kslog[1] = 0;
    WindowK *w = openFromMenu("LogConc");
    EXPECT_EQ(w->EditField5->text(), "Cl-");
    EXPECT_EQ(w->EditField7->text(), "0.5");
    EXPECT_EQ(w->EditField3[0]->text(), "-9.7");
    EXPECT_FALSE(w->CheckboxExp->isChecked());
    EXPECT_EQ(mytitle[2], "silver");
    // A constant species widens the window and shows its value and m column.
    EXPECT_EQ(w->width(), 490);
    for (const char *constant : {"EditField7", "StaticText37", "StaticText38", "EditField8"})
        EXPECT_TRUE(shown(w, constant)) << constant;
    EXPECT_EQ(w->PushButton4->height(), 30);
    EXPECT_EQ(w->BevelButtonKeep->height(), 20);
    EXPECT_EQ(w->LabelEnter->y(), w->PushButton4->y() + 30);
}

// The control Tab moves to from `from`: the next in the focus chain that
// takes the focus by Tab and is shown.
QWidget *nextTabStop(const WindowK *w, QWidget *from)
{
    for (QWidget *next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisibleTo(w))
            return next;
    }
    return from;
}

TEST_F(MasterIonOpening, TabGoesAlongTheRowsAndSkipsHiddenFields)
{
    WindowK *w = openFromMenu("Distribution");
    EXPECT_EQ(nextTabStop(w, w->EditField2[3]), w->EditField3[3]);
    EXPECT_EQ(nextTabStop(w, w->EditField4[3]), w->EditField1[4]);
    EXPECT_EQ(nextTabStop(w, w->EditField6), w->EditField1[0]);
    type(w->EditField6, "CO2(g)");
    EXPECT_EQ(nextTabStop(w, w->EditField4[3]), w->EditField8[3]);
    EXPECT_EQ(nextTabStop(w, w->EditField6), w->EditField7);
    // Past the last row: the chosen ionic strength only while it is shown.
    EXPECT_EQ(nextTabStop(w, w->EditField8[9]), w->EditField5);
    w->Checkboxf->click();
    EXPECT_EQ(nextTabStop(w, w->EditField8[9]), w->Editfield9);
}

using MasterIonPainting = MasterIonWindowTest;

TEST_F(MasterIonPainting, EachRowIsDrawnAsItsEquationBesideItsFields)
{
    WindowK *w = openFromMenu("LogConc");
    type(w->EditField5, "Cl-");
    typeRow(w, 2, {"1", "AgCl2-", "-4.4", "1"});
    QApplication::processEvents();
    EXPECT_EQ(paintedRow(w, 2), "[]=10x[Cl-]");
    // Every row is drawn, filled or not.
    EXPECT_EQ(paintedRow(w, 9), "[]=10x[Cl-]");

    // The texts stand in the gaps between the fields.
    const QLineEdit *name = w->EditField2[2];
    const QLineEdit *K = w->EditField3[2];
    const QLineEdit *n = w->EditField4[2];
    EXPECT_EQ(name->x(), 62);
    EXPECT_EQ(name->width(), 90);
    EXPECT_LT(name->x() + name->width(), K->x());
    EXPECT_EQ(K->y(), name->y() - 11); // raised as an exponent
    EXPECT_EQ(K->width(), 65);
    EXPECT_LT(K->x() + K->width(), n->x());

    // The K form, and a constant species with its factor and m field.
    w->CheckboxExp->click();
    type(w->EditField6, "CO2(g)");
    QApplication::processEvents();
    EXPECT_EQ(paintedRow(w, 2), "[]=x[Cl-]x[CO2(g)]");
    EXPECT_EQ(K->y(), name->y());
    EXPECT_EQ(K->width(), 70);
    EXPECT_LT(n->x() + n->width(), w->EditField8[2]->x());
    EXPECT_EQ(w->width(), 490);

    // Emptied again, the factor goes and the window narrows.
    type(w->EditField6, "");
    QApplication::processEvents();
    EXPECT_EQ(paintedRow(w, 2), "[]=x[Cl-]");
    EXPECT_EQ(w->width(), 370);
    EXPECT_FALSE(shown(w, "EditField8"));
}

TEST_F(MasterIonPainting, ALongNameIsCutShortInTheRowsAndTheWindowStaysOnTheScreen)
{
    WindowK *w = openFromMenu("LogConc");
    type(w->EditField5, QString(1000, QLatin1Char('A')));
    w->PushButton4->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    // Each row's factor ends in the cut name: " x [AAA…]".
    const QString row = paintedRow(w, 2);
    EXPECT_TRUE(row.endsWith(QStringLiteral("…]"))) << row.left(40).toStdString();
    EXPECT_LT(row.size(), 60);
    // The fields after it stay in the window, which grows by the cut name
    // at most.
    const QLineEdit *n = w->EditField4[2];
    EXPECT_LE(n->x() + n->width(), w->width());
    EXPECT_LE(w->width(), 370 + 90);
    EXPECT_LE(w->width(), QGuiApplication::primaryScreen()->geometry().width());
    // The name field shows the name's start.
    EXPECT_EQ(w->EditField5->cursorPosition(), 0);
}

// A formula cut short in the rows keeps its charge, so that the master ion
// and the constant species still read apart from names that differ only
// in their charge.
TEST_F(MasterIonPainting, ANameCutShortInTheRowsKeepsItsCharge)
{
    struct Row {
        const char *field;
        const char *charge;
    };
    const Row rows[] = {{"EditField5", "-3"}, {"EditField6", "-4"}, {"EditField5", "+"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.field << " ending " << row.charge);
        WindowK *w = openFromMenu("LogConc");
        type(w->findChild<QLineEdit *>(QString::fromLatin1(row.field)),
             QStringLiteral("Fe(C2O4)3").repeated(20) + QString::fromLatin1(row.charge));
        w->PushButton4->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        const QString painted = paintedRow(w, 2);
        EXPECT_TRUE(painted.contains(QStringLiteral("…") + QString::fromLatin1(row.charge) + QLatin1Char(']')))
            << painted.toStdString();
        w->close();
    }
}

// The rows as the screen shows them: read from the window's backing store,
// where a repaint of part of the window leaves the rest as it was.
QImage shownRows(WindowK *w)
{
    const int top = w->EditField2[0]->y() - 15;
    const int bottom = w->EditField2[WindowK::rows - 1]->geometry().bottom() + 15;
    return w->screen()->grabWindow(w->winId()).toImage().copy(0, top, w->width(), bottom - top);
}

TEST_F(MasterIonPainting, AKeystrokeInTheMasterNameShowsInEveryRowAsAFullRepaintDrawsIt)
{
    for (const char *constant : {"", "CO2(g)"}) {
        WindowK *w = openFromMenu("LogConc");
        pressExample(w);
        type(w->EditField6, constant);
        QApplication::setActiveWindow(w);
        w->EditField5->setFocus();
        w->EditField5->end(false);
        QApplication::processEvents();
        // A longer name, then a shorter one: the factor and what follows
        // it move right, then left.
        for (const auto &[key, text] : {std::pair{Qt::Key_W, "W"}, std::pair{Qt::Key_Backspace, ""}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
            QApplication::sendEvent(w->EditField5, &press);
            QApplication::processEvents();
            const QImage afterKeystroke = shownRows(w);
            w->repaint();
            EXPECT_TRUE(afterKeystroke == shownRows(w)) << "constant \"" << constant << "\", key " << key;
        }
        w->close();
    }
}

TEST_F(MasterIonPainting, ChosenValueCaptionFollowsTheMasterIon)
{
    struct Case {
        const char *ion;
        const char *caption;
    };
    const Case cases[] = {
        {"Cl-", "Chosen pCl"}, {"H+", "Chosen pH"},      {"OH-", "Chosen pOH"},
        {"Ca+2", "Chosen pCa"}, {"SO4-2", "Chosen pSO4"}, {"A-B+", "Chosen pA-B"},
        {"Cu 2+", "Chosen pCu 2"}, {"NH3", "Chosen pNH3"}, {"+", "Chosen p"}, {"", "Chosen pX"},
    };
    WindowK *w = openFromMenu("SolveSpecies");
    for (const Case &c : cases) {
        type(w->EditField5, c.ion);
        EXPECT_EQ(w->StaticText40->text(), c.caption) << c.ion;
    }
    type(w->EditField5, "Cl-");
    w->Checkboxf->click();
    QApplication::processEvents();
    EXPECT_EQ(w->StaticText40->text(), "Chosen -log[Cl]");
}

using MasterIonCommands = MasterIonWindowTest;

TEST_F(MasterIonCommands, TheExampleFillsKOrLogKAsTheExponentsBoxSays)
{
    WindowK *w = openFromMenu("Distribution");
    const QStringList logK{"-9.7", "-6.4", "-4.4", "-3.4", "-3.7", "-2"};
    const QStringList K{"1.8e-10", "4.0e-7", "4.0e-5", "4.0e-4", "2.0e-4", ".01"};
    for (const bool exponents : {true, false}) {
        w->CheckboxExp->setChecked(exponents);
        pressExample(w);
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(w->EditField3[j]->text(), j < 6 ? (exponents ? logK : K)[j] : QString());
    }
    EXPECT_EQ(name[2], "AgCl(s) with 0.01 M K+");
    EXPECT_EQ(mytitle[2], "AgCl(s) with 0.01 M K+");
    EXPECT_EQ(nameleft[2], w->BevelButtonExample->x() + 2);
    EXPECT_EQ(nK[1], 5);
    // K+ (number 0) is left out of the distribution; its constant stays.
    EXPECT_EQ(speciesname[5][1], "");
    EXPECT_FLOAT_EQ(Ks[1][5][1], 0.01f);
    EXPECT_EQ(speciesname[2][1], "AgCl2-");
    EXPECT_FLOAT_EQ(Ks[2][4][1], 3);
}

TEST_F(MasterIonCommands, TogglingExponentsRereadsTheSameTextsAtTheNextApply)
{
    WindowK *w = openFromMenu("LogConc");
    typeRow(w, 0, {"", "", "2", "1"});
    apply(w);
    EXPECT_FLOAT_EQ(Ks[1][0][1], 100);
    // An empty name and number are filled in.
    EXPECT_EQ(speciesname[0][1], "Eqn \\1");
    EXPECT_EQ(w->EditField1[0]->text(), "1");
    w->CheckboxExp->click();
    EXPECT_EQ(Kslog[1], 0);
    EXPECT_EQ(w->EditField3[0]->text(), "2");
    EXPECT_FLOAT_EQ(Ks[1][0][1], 100); // nothing recomputed yet
    apply(w);
    EXPECT_FLOAT_EQ(Ks[1][0][1], 2);
}

TEST_F(MasterIonCommands, ClearEmptiesTheRowsAndKeepsTheMasterIonAndBoxes)
{
    WindowK *w = openFromMenu("SolveSpecies");
    pressExample(w);
    w->Checkboxf->click();
    type(w->EditField6, "CO2(g)");
    w->BevelButtonClear->click();
    QApplication::processEvents();
    EXPECT_EQ(w->EditField5->text(), "Cl-");
    EXPECT_EQ(w->Editfield9->text(), "0.1");
    EXPECT_TRUE(w->Checkboxf->isChecked());
    EXPECT_TRUE(w->CheckboxExp->isChecked());
    EXPECT_EQ(w->EditField10->text(), "");
    EXPECT_EQ(w->width(), 370);
    EXPECT_EQ(nK[1], 0);
    EXPECT_EQ(name[2], "");
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(speciesname[j][1], "");
        EXPECT_EQ(Ks[1][j][1], 0);
    }
}

TEST_F(MasterIonCommands, ShowTableProcessesThenOpensTheSpeciesTable)
{
    WindowK *w = openFromMenu("SolveSpecies");
    pressExample(w);
    FakeCompanion *table = openCompanion(Tool::Fraction, "Fraction");
    companionLog.clear();
    type(w->Editfield9, "0.05");
    type(w->EditField10, "3");
    w->PushButton6->click();
    // Refilled once by the process; open already, so not opened again.
    EXPECT_EQ(companionLog, (QStringList{"Fraction.retrieve 1", "Fraction.process"}));
    EXPECT_EQ(table->text("EditField1"), "0.05");
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "3");
}

using MasterIonSeries = MasterIonWindowTest;

TEST_F(MasterIonSeries, OverlaySeriesKeepTheirOwnRowsAndShareTheMasterIon)
{
    WindowK *w = openFromMenu("LogConc");
    pressExample(w);
    run("FileOverlay");
    QApplication::processEvents();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 2");
    EXPECT_TRUE(shown(w, "PushButton2"));
    EXPECT_FALSE(shown(w, "PushButton3"));
    for (int j = 0; j < 6; ++j)
        type(w->EditField3[j], "");
    typeRow(w, 0, {"1", "HCl", "0.5", "1"});
    type(w->EditField5, "Br-");
    apply(w);
    EXPECT_EQ(nK[2], 0);
    EXPECT_EQ(masterion[1], "Br-");

    w->PushButton2->click();
    QApplication::processEvents();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w->EditField2[3]->text(), "AgCl3-2");
    EXPECT_EQ(w->EditField5->text(), "Br-");
    EXPECT_TRUE(shown(w, "PushButton3"));
    EXPECT_FALSE(shown(w, "PushButton2"));
    w->PushButton3->click();
    EXPECT_EQ(w->EditField2[0]->text(), "HCl");
    EXPECT_FLOAT_EQ(Ks[1][0][2], std::pow(10.0f, 0.5f));
}

TEST_F(MasterIonSeries, ANewSeriesTakesTheFBoxAsTheWindowShowsIt)
{
    // K+ at 0.01 mol/L, n = 0: corrected, K / f1 at I = 0.1.
    const double f1 = SilverChloride::davies(1, 0.1);
    struct Row {
        bool ticked;
        int corrected;
        double potassium;
    };
    for (const Row &row : {Row{true, 1, 0.01 / f1}, Row{false, 0, 0.01}}) {
        SCOPED_TRACE(row.ticked);
        WindowK *w = openFromMenu("LogConc");
        pressExample(w);
        w->Checkboxf->setChecked(true);
        run("FileOverlay");
        QApplication::processEvents();
        w->Checkboxf->setChecked(row.ticked);
        apply(w);
        EXPECT_EQ(iDavies[1], 1);
        EXPECT_EQ(iDavies[2], row.corrected);
        EXPECT_NEAR(Ks[1][5][2], row.potassium, 1e-7);
    }
}

TEST_F(MasterIonSeries, TheSeriesOfAMasterIonSolveShareTheirCorrections)
{
    WindowK *w = openFromMenu("SolveMaster");
    ASSERT_EQ(itype, 26);
    pressExample(w);
    run("FileOverlay");
    QApplication::processEvents();
    type(w->Editfield9, "0.05");
    w->Checkboxf->click();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(iDavies[k], 1) << k;
        EXPECT_FLOAT_EQ(ionicstrength[k], 0.05f) << k;
    }
    w->Checkboxf->click();
    EXPECT_EQ(iDavies[1], 0);
    EXPECT_FLOAT_EQ(Ks[1][5][1], 0.01f); // uncorrected again
}

TEST_F(MasterIonSeries, TheViewSwitchIsRecordedForTheSeriesShown)
{
    WindowK *w = openFromMenu("SolveMaster");
    ASSERT_EQ(itype, 26);
    pressExample(w);
    run("FileOverlay");
    QApplication::processEvents();
    w->PushButton2->click();
    ASSERT_EQ(no2, 1);
    dlc[2] = 1;
    w->RadioButton1[0]->click();
    EXPECT_EQ(itype, 25);
    EXPECT_EQ(dlc[1], -1);
    EXPECT_EQ(dlc[2], 1);
    EXPECT_TRUE(shown(w, "EditField1"));
    w->RadioButton1[1]->click();
    EXPECT_EQ(itype, 26);
    EXPECT_EQ(dlc[1], 1);
    EXPECT_FALSE(shown(w, "EditField1"));
}

} // namespace
