// The cyclic voltammetry parameter window opened from the menus and driven
// as a user drives it: its fields and series record, the input checks, the
// examples and clear, the views with the main window's time slider, the
// species buttons, overlay series, keep and the data table.
#include "windows/common/appearance.h"
#include "windows/common/window_fixture.h"

#include "support/desktop_font.h"

#include "app/window1.h"
#include "keep/writer.h"
#include "render/surface.h"
#include "render/cyclic_data.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "state/module1.h"
#include "numerics/cyclic_examples.h"
#include "windows/cv/window_cyclic.h"
#include "windows/cv/window_edata.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>

using namespace Module1;

namespace {

class CyclicWindow : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        WindowCyclic::registerWindow();
        WindowEData::registerWindow();
    }

    void TearDown() override
    {
        Keep::setWriter({});
        InputWindowFixture::TearDown();
    }

    WindowCyclic *open()
    {
        chooseAnew("CyclicVoltammetry");
        return qobject_cast<WindowCyclic *>(Tools::existing(Tool::Cyclic));
    }

    static void press(QAbstractButton *button)
    {
        button->click();
        QApplication::processEvents();
    }

    // Lines of the voltammogram itself: the axes are drawn with a thinner pen.
    int curveLines()
    {
        const RecordingSurface &drawn = paint();
        int lines = 0;
        for (const Item &item : drawn.items)
            lines += item.kind == Item::Line && item.penSize >= linethickness + 1 ? 1 : 0;
        return lines;
    }

    static QStringList speciesCaptions(const WindowCyclic *w)
    {
        return {w->RadioButton3[0]->text(), w->RadioButton3[1]->text(), w->RadioButton3[2]->text()};
    }
};

TEST_F(CyclicWindow, OpensFromThePlotMenuWithTheStartUpValuesStored)
{
    WindowCyclic *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(itype, 36);
    EXPECT_TRUE(windowCyclicisopen);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Electrochemical Parameters"));
    // At its design size, grown only to hold the data note below the controls.
    EXPECT_EQ(w->width(), 370);
    EXPECT_GE(w->height(), 520);
    const char *texts[] = {"", "1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "", "", ""};
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w->parameterField(n)->text(), QString::fromLatin1(texts[n - 1])) << n;
    EXPECT_TRUE(w->RadioButton1[0]->isChecked());
    EXPECT_TRUE(w->RadioButton2[0]->isChecked());
    EXPECT_TRUE(w->CheckBoxIUPAC->isChecked());
    // The opening stores the values at once.
    EXPECT_EQ(cyclic[16][1], QStringLiteral("rising"));
    EXPECT_EQ(cyclic[0][1], QString());
    // Beside the main window, at its top.
    const QRect main = window->geometry();
    EXPECT_EQ(w->geometry().left(), std::min(main.right() + 1, placesOnScreen(w).right()));
    EXPECT_EQ(w->geometry().top(), main.top());
    // The start-up values hold no potential range, which cannot be simulated.
    EXPECT_FALSE(w->Label3->isHidden());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Upper must be more positive than lower volts."));
    EXPECT_EQ(curveLines(), 0);
}

TEST_F(CyclicWindow, TabWalksTheFifteenFieldsRightColumnFirst)
{
    WindowCyclic *w = open();
    QList<QWidget *> order;
    for (int n : {12, 13, 14, 15, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11})
        order << w->parameterField(n);
    EXPECT_EQ(tabWalk(order.front()), order);
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>())
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << button->objectName().toStdString();
}

TEST_F(CyclicWindow, EnterInAFieldStoresTheSeries)
{
    WindowCyclic *w = open();
    type(w->EditField13, QStringLiteral("0.25"));
    pressEnter(w->EditField13);
    QApplication::processEvents();
    EXPECT_EQ(cyclic[13][1], QStringLiteral("0.25"));
}

// The first check that holds is shown; a series that cannot be simulated
// says why and draws no curve, while the warnings of checks that still
// allow a simulation leave the curve drawn.
TEST_F(CyclicWindow, InputChecksWarnInOrderAndUnusableValuesDrawNothing)
{
    struct Case {
        const char *rate, *upper, *lower, *initial, *e1, *e2, *diffusion;
        const char *message;
        bool draws;
    };
    const char *both = "Upper must be more positive than lower volts.";
    const char *noCouple = "Type E\u00b0 and n for at least one couple.";
    const Case cases[] = {
        {"0", "1", "-1", "0", ".337", "-.255", "0.00001", "Scan rate is required.\nTry 0.1 volts/sec.", false},
        {"abc", "1", "-1", "0", ".337", "-.255", "0.00001", "Scan rate is required.\nTry 0.1 volts/sec.", false},
        {"", "1", "-1", "0", ".337", "-.255", "0.00001", "Scan rate is required.\nTry 0.1 volts/sec.", false},
        {"0", "-1", "1", "0", ".337", "-.255", "0.00001", "Scan rate is required.\nTry 0.1 volts/sec.", false},
        {"0.1", "-1", "1", "0", ".337", "-.255", "0.00001", both, false},
        {"0.1", "1", "1", "1", "", "", "0.00001", both, false},
        {"0.1", "1", "1", "0", "", "", "0.00001", "Initial cannot be outside\nupper and lower range.", false},
        {"0.1", "1", "-1", "1.5", "", "", "0.00001", "Initial cannot be outside\nupper and lower range.", false},
        {"0.1", "2", "-1", "0", "", "", "0.00001", noCouple, false},
        {"0.1", "2.1", "-1", "0", "", "", "0.00001", noCouple, false},
        {"0.1", "2", "-1", "0", ".5", "", "0.00001", "", true},
        {"0.1", "2.1", "-1", "0", ".5", "", "0.00001", "Upper volts is too large\nfor a real solvent.", true},
        {"0.1", "1", "-2.5", "0", "", "-.5", "0.00001", "", true},
        {"0.1", "1", "-2.6", "0", "", "-.5", "0.00001", "Lower volts is too small\nfor a real solvent.", true},
        {"0.1", "1", "-1", "0.3", ".337", "", "0.00001", "Initial volts should not be\nclose to a redox potential.", true},
        {"0.1", "1", "-1", "0.3", "", ".35", "0.00001", "Initial volts should not be\nclose to a redox potential.", true},
        {"0.1", "1", "-1", "0.3", ".5", "-.5", "0.00001", "", true},
        {"0.1", "1", "-1", "", "0", "", "0.00001", "", true},
        {"-0.1", "1", "-1", "0", ".337", "-.255", "0.00001", "Scan rate must be more than 0.", false},
        {"1e-30", "1", "-1", "0", ".337", "-.255", "0.00001", "Scan rate is too small.", false},
        {"0.1", "1", "-1", "0", ".337", "-.255", "0", "The diffusion coefficient must be more than 0.", false},
        {"0.1", "1", "-1", "0", ".337", "-.255", "-1e-5", "The diffusion coefficient must be more than 0.", false},
    };
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    for (const Case &c : cases) {
        const std::pair<int, const char *> texts[] = {{12, c.rate}, {14, c.upper}, {15, c.lower}, {13, c.initial},
                                                      {1, c.e1},    {3, c.e2},     {7, c.diffusion}};
        for (const auto &[n, text] : texts)
            type(w->parameterField(n), QString::fromLatin1(text));
        apply(w);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(w->Label3->isHidden(), message.isEmpty()) << c.message;
        if (!message.isEmpty()) {
            EXPECT_EQ(w->Label3->text(), message);
        }
        EXPECT_EQ(curveLines() > 100, c.draws) << c.message;
        expectFiniteGeometry(c.message);
    }
}

// A negative scan rate, electron count or concentration would simulate a
// scan at another rate or a current of the wrong sign: the window says so,
// ahead of advice on the initial potential, and no curve is drawn.
TEST_F(CyclicWindow, NegativeValuesWarnAndDrawNothing)
{
    struct Case {
        int field;
        const char *text, *initial, *message;
    };
    const Case cases[] = {
        {12, "-0.1", "-0.7", "Scan rate must be more than 0."},
        {12, "-0.1", "0.3", "Scan rate must be more than 0."},
        {2, "-1", "-0.7", "n1 and n2 cannot be negative."},
        {4, "-1", "-0.7", "n1 and n2 cannot be negative."},
        {5, "-0.01", "-0.7", "Concentration cannot be negative."},
    };
    WindowCyclic *w = open();
    for (const Case &c : cases) {
        press(w->BevelButtonExample1);
        ASSERT_GT(curveLines(), 100);
        type(w->parameterField(c.field), QString::fromLatin1(c.text));
        type(w->EditField13, QString::fromLatin1(c.initial));
        apply(w);
        EXPECT_FALSE(w->Label3->isHidden()) << c.field;
        EXPECT_EQ(w->Label3->text(), QString::fromLatin1(c.message)) << c.field;
        EXPECT_EQ(curveLines(), 0) << c.field;
    }
}

// Values whose simulation leaves the range a plot can scale, or that cannot
// be read as a number: the window warns, the series is drawn in no view
// (neither curve nor profiles nor the inset's marker) and listed by its
// heading row alone. Large values short of that are drawn in full. Either
// way no label, table cell, record or plot text reads "inf" or "nan", and
// everything drawn lies at finite coordinates.
TEST_F(CyclicWindow, NumbersTooLargeAreWithheldFromPlotTableAndRecord)
{
    struct Case {
        std::vector<std::pair<int, const char *>> typed; // field, text
        const char *message;
        bool draws;
    };
    const char *tooLarge = "A number is too large.";
    const Case cases[] = {
        {{{2, "1e38"}}, tooLarge, false}, // n1: a current beyond every number
        {{{4, "1e38"}}, tooLarge, false}, // n2
        {{{5, "1e38"}}, tooLarge, false}, // concentration
        {{{5, "1e34"}}, tooLarge, false}, // a current of about 1e38 microamps
        {{{6, "1e38"}}, tooLarge, false}, // electrode area
        {{{14, "1e38"}}, tooLarge, false}, // upper volts: a cycle of 2e39 seconds
        {{{15, "-1e38"}}, tooLarge, false},
        // A short cycle over potentials whose span a float cannot hold.
        {{{14, "2e38"}, {15, "-2e38"}, {12, "1e10"}, {13, "0"}}, tooLarge, false},
        {{{2, "1e999"}}, tooLarge, false},
        {{{8, "1e999"}}, tooLarge, false},
        {{{13, "1e999"}}, "Initial cannot be outside\nupper and lower range.", false},
        // About 6e28 microamps; a scan to 1e29 V in 2e19 seconds.
        {{{5, "1e25"}}, "", true},
        {{{14, "1e29"}, {12, "1e10"}}, "Upper volts is too large\nfor a real solvent.", true},
    };
    const QRegularExpression notFinite(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.txt"));
    Dialogs::Answers replies;
    replies.saveFile = [path](const QString &, const QString &) { return path; };
    const Dialogs::ScopedAnswers answering(replies);
    KeepRecord::registerWriter();
    WindowCyclic *w = open();
    for (const Case &c : cases) {
        std::string what;
        press(w->RadioButton2[0]);
        press(w->BevelButtonExample1);
        press(w->PushButton7);
        for (const auto &[field, text] : c.typed) {
            type(w->parameterField(field), QString::fromLatin1(text));
            what += std::to_string(field) + " " + text + " ";
        }
        apply(w);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(w->Label3->isHidden(), message.isEmpty()) << what;
        EXPECT_EQ(w->Label3->text(), message) << what;
        for (int view : {0, 1, 2}) {
            const std::string seen = what + "view " + std::to_string(view);
            press(w->RadioButton2[view]);
            // The voltammogram, in the profile view its inset: lines wider
            // than the axes'.
            paint();
            const auto wide = std::count_if(recorded.items.begin(), recorded.items.end(), [](const Item &item) {
                return item.kind == Item::Line && item.penSize > linethickness * 0.5;
            });
            EXPECT_EQ(wide > 300, c.draws) << seen;
            if (!c.draws) {
                EXPECT_EQ(std::count_if(recorded.items.begin(), recorded.items.end(),
                                        [](const Item &item) { return item.kind == Item::Oval; }),
                          0)
                    << seen;
            }
            EXPECT_FALSE(allText().contains(notFinite)) << seen;
            expectFiniteGeometry(seen.c_str());
            if (view < 2) {
                ASSERT_TRUE(WindowEDataisopen) << seen;
                EXPECT_FALSE(Render::CyclicData::text().contains(notFinite)) << seen;
                EXPECT_EQ(Render::CyclicData::rowCount(), c.draws ? 402 : 1) << seen;
            }
        }
        press(w->RadioButton2[0]);
        QFile::remove(path);
        press(w->BevelButtonKeep);
        QFile record(path);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << what;
        const QString written = QString::fromUtf8(record.readAll());
        EXPECT_FALSE(written.contains(notFinite)) << what << ":\n" << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("\nIndex1\tSeconds\tApplied volts\tReduction µA\n"))) << what;
    }
}

// Each example fills every field, names the series, titles the plot, sets
// the direction and the species that names its bulk form under either sign
// convention, and shows no warning; pressing it again changes nothing.
TEST_F(CyclicWindow, ExamplesFillTheSeriesAndChooseTheirSpecies)
{
    struct Case {
        int iupac;
        int speciesMember[4];
    };
    const Case conventions[] = {{1, {0, 2, 1, 1}}, {0, {2, 0, 1, 1}}};
    WindowCyclic *w = open();
    const QList<QPushButton *> buttons = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3,
                                          w->BevelButtonExample4};
    for (const Case &convention : conventions) {
        if (w->CheckBoxIUPAC->isChecked() != (convention.iupac == 1))
            press(w->CheckBoxIUPAC);
        for (int k = 0; k < 4; ++k) {
            const CyclicExamples::Example &example = CyclicExamples::examples[k];
            for (int repeat = 0; repeat < 2; ++repeat) {
                iscale = 1;
                press(buttons[k]);
                for (int n = 1; n <= 15; ++n)
                    EXPECT_EQ(cyclic[n][1], QString::fromLatin1(example.fields[n - 1])) << k << "," << n;
                EXPECT_EQ(name[3], QString::fromLatin1(example.note));
                EXPECT_EQ(mytitle[6], name[3]);
                EXPECT_EQ(cyclic[0][1], name[3]);
                EXPECT_EQ(cyclic[16][1], example.direction == 1 ? QStringLiteral("falling") : QStringLiteral("rising"));
                EXPECT_EQ(icxbutton, convention.speciesMember[k]) << k;
                EXPECT_TRUE(w->RadioButton3[convention.speciesMember[k]]->isChecked());
                EXPECT_TRUE(w->Label3->isHidden()) << k;
                EXPECT_EQ(iscale, 1);
                EXPECT_TRUE(doprocess);
            }
        }
    }
}

// Example 1 as the plot draws it: V+2 is oxidised twice on the way up and
// VO+2 reduced back on the way down, the current axis rounded outwards from
// the extremes of about -66 and +50 to -70 and +60 (shown as oxidation
// current, -60 at the bottom to 70 at the top).
TEST_F(CyclicWindow, FirstExampleDrawsItsVoltammogram)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    EXPECT_GT(curveLines(), 390);
    EXPECT_FLOAT_EQ(maxy, 60);
    EXPECT_FLOAT_EQ(miny, -70);
    EXPECT_FLOAT_EQ(maxx, 1);
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_TRUE(drew(QStringLiteral("Oxidation Current, \u00b5A")));
}

TEST_F(CyclicWindow, ClearRestoresTheNewWindowTextsAndKeepsTheSwitches)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample2);
    press(w->RadioButton2[1]);
    mytitle[0] = QStringLiteral("acid title");
    press(w->BevelButtonClear);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w->parameterField(n)->text(), QString::fromLatin1(CyclicExamples::cleared[n - 1])) << n;
    EXPECT_EQ(name[3], QStringLiteral(" "));
    EXPECT_EQ(cyclic[0][1], QStringLiteral(" "));
    EXPECT_EQ(mytitle[6], QString());
    EXPECT_EQ(mytitle[0], QStringLiteral("acid title"));
    EXPECT_TRUE(w->RadioButton1[1]->isChecked());
    EXPECT_EQ(cyclic[16][1], QStringLiteral("falling"));
    EXPECT_TRUE(w->RadioButton2[1]->isChecked());
    EXPECT_EQ(icxbutton, 2);
}

// The view switch shows the controls of its view; the profile view shows
// the main window's time slider and its caption, focuses the slider and
// closes the data table.
TEST_F(CyclicWindow, ViewsShowTheirControlsAndTheTimeSlider)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    press(w->PushButton7);
    ASSERT_TRUE(WindowEDataisopen);
    struct Case {
        int view;
        bool profiles;
    };
    for (const Case c : {Case{2, true}, Case{0, false}, Case{1, false}, Case{2, true}}) {
        press(w->RadioButton2[c.view]);
        EXPECT_EQ(icyclic, c.view);
        const QList<QWidget *> profileControls = {w->Label5,          w->GroupBox6,       w->RadioButton3[0],
                                                  w->RadioButton3[3], window->Slider1(), window->Label1()};
        for (QWidget *control : profileControls)
            EXPECT_EQ(control->isHidden(), !c.profiles) << c.view << control->objectName().toStdString();
        EXPECT_EQ(w->Label11->isHidden(), c.profiles);
        EXPECT_EQ(w->PushButton7->isHidden(), c.profiles);
        EXPECT_FALSE(WindowEDataisopen);
        if (c.profiles) {
            EXPECT_EQ(window->focusWidget(), window->Slider1());
        }
    }
    // Closing in the profile view hides the slider and its caption.
    press(w->PushButton1);
    EXPECT_FALSE(windowCyclicisopen);
    EXPECT_TRUE(window->Slider1()->isHidden());
    EXPECT_TRUE(window->Label1()->isHidden());
}

// The captions of the species buttons name what each draws, seen from the
// species in the bulk, and trade places between the sign conventions.
TEST_F(CyclicWindow, ProfileViewNamesTheSpeciesButtons)
{
    struct Case {
        int example;
        int iupac;
        QStringList captions;
    };
    const Case cases[] = {
        {1, 1, {"Initial", "Oxidized", "Twice oxidized"}},
        {1, 0, {"Twice oxidized", "Oxidized", "Initial"}},
        {2, 1, {"Twice reduced", "Reduced", "Initial"}},
        {2, 0, {"Initial", "Reduced", "Twice reduced"}},
        {3, 1, {"Reduced", "Initial", "Oxidized"}},
        {4, 0, {"Oxidized", "Initial", "Reduced"}},
    };
    WindowCyclic *w = open();
    press(w->RadioButton2[2]);
    const QList<QPushButton *> buttons = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3,
                                          w->BevelButtonExample4};
    for (const Case &c : cases) {
        if (w->CheckBoxIUPAC->isChecked() != (c.iupac == 1))
            press(w->CheckBoxIUPAC);
        EXPECT_EQ(IUPAC, c.iupac);
        press(buttons[c.example - 1]);
        paint();
        EXPECT_EQ(speciesCaptions(w), c.captions) << c.example << "," << c.iupac;
        EXPECT_EQ(w->RadioButton3[3]->text(), QStringLiteral("All three species offset"));
    }
    press(w->RadioButton3[3]);
    EXPECT_EQ(icxbutton, 3);
}

// The slider picks the time of the profiles: its caption gives the time
// from the slider's own value and the potential of the profile drawn.
TEST_F(CyclicWindow, TimeSliderCaptionFollowsTheSlider)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    press(w->RadioButton2[2]);
    paint();
    QSlider *slider = window->Slider1();
    EXPECT_EQ(slider->maximum(), 400);
    EXPECT_EQ(slider->pageStep(), 10);
    struct Case {
        int value;
        const char *caption;
    };
    // Example 1: 0.1 s and 0.01 V a step, from -0.7 V rising to 1 V at step 170.
    const Case cases[] = {{0, "0 seconds, -0.7 volts"},  {14, "1 seconds, -0.6 volts"},
                          {16, "2 seconds, -0.5 volts"}, {170, "17 seconds, 1 volts"},
                          {400, "40 seconds, -0.7 volts"}};
    for (const Case &c : cases) {
        slider->setValue(c.value);
        QApplication::processEvents();
        paint();
        EXPECT_EQ(window->Label1()->text(), QString::fromLatin1(c.caption)) << c.value;
    }
    slider->setValue(0);
}

// Three overlay series: the series caption, < and > as the series shown
// allows, the species group named after the series; < keeps what was
// typed in the series left, and an example changes only the series shown.
TEST_F(CyclicWindow, OverlaySeriesStepAndKeepTheirOwnValues)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    EXPECT_TRUE(w->LabelOverlay->isHidden());
    EXPECT_EQ(w->GroupBox6->title(), QStringLiteral("Select species to appear in concentration plot"));
    choose("FileOverlay");
    choose("FileOverlay");
    QApplication::processEvents();
    ASSERT_EQ(no, 3);
    struct Case {
        int shown;
        bool previous, next;
    };
    const Case steps[] = {{3, true, false}, {2, true, true}, {1, false, true}};
    for (const Case &c : steps) {
        ASSERT_EQ(no2, c.shown);
        EXPECT_FALSE(w->LabelOverlay->isHidden());
        EXPECT_FALSE(w->Label8->isHidden());
        EXPECT_EQ(w->LabelOverlay->text(), QStringLiteral("Overlay series %1 of 3").arg(c.shown));
        EXPECT_EQ(w->GroupBox6->title(),
                  QStringLiteral("Select series %1 species to appear in concentration plot").arg(c.shown));
        EXPECT_EQ(!w->PushButton2->isHidden(), c.previous) << c.shown;
        EXPECT_EQ(!w->PushButton3->isHidden(), c.next) << c.shown;
        if (c.shown == 3)
            type(w->EditField13, QStringLiteral("0.1"));
        if (c.previous)
            press(w->PushButton2);
    }
    EXPECT_EQ(cyclic[13][3], QStringLiteral("0.1"));
    press(w->PushButton3);
    press(w->BevelButtonExample2);
    EXPECT_EQ(cyclic[13][2], QStringLiteral("0.7"));
    EXPECT_EQ(cyclic[13][1], QStringLiteral("-0.7"));
    EXPECT_EQ(cyclic[13][3], QStringLiteral("0.1"));
    EXPECT_EQ(w->EditField13->text(), QStringLiteral("0.7"));
}

// Keep opens and fills the data table in the current and potential views,
// then writes the record of plot type 36; the profile view has no table.
TEST_F(CyclicWindow, KeepFillsTheTableBeforeTheRecordIsWritten)
{
    struct Written {
        int kind = 0;
        bool tableOpen = false;
        int rows = 0;
    } written;
    Keep::setWriter([&written](int kind) {
        written = {kind, WindowEDataisopen, Render::CyclicData::rowCount()};
    });
    WindowCyclic *w = open();
    press(w->BevelButtonExample1);
    press(w->BevelButtonKeep);
    EXPECT_EQ(written.kind, 36);
    EXPECT_TRUE(written.tableOpen);
    EXPECT_EQ(written.rows, 402);
    Tools::close(Tool::EData);
    press(w->RadioButton2[2]);
    written = {};
    press(w->BevelButtonKeep);
    EXPECT_EQ(written.kind, 36);
    EXPECT_FALSE(written.tableOpen);
}

TEST_F(CyclicWindow, ShowDataOpensOneTableFilledByTheNextDrawing)
{
    WindowCyclic *w = open();
    press(w->BevelButtonExample3);
    press(w->PushButton7);
    QWidget *table = Tools::existing(Tool::EData);
    ASSERT_NE(table, nullptr);
    press(w->PushButton7);
    EXPECT_EQ(Tools::existing(Tool::EData), table);
    paint();
    EXPECT_EQ(Render::CyclicData::rowCount(), 402);
    // Below the parameter window.
    EXPECT_GT(table->geometry().top(), w->geometry().bottom());
}

// "IUPAC axes" processes even while the window fills itself: a window
// opened with the other convention stores during its own opening.
TEST_F(CyclicWindow, SignConventionIsGlobalAndRetrievedAtOpening)
{
    WindowCyclic *w = open();
    press(w->CheckBoxIUPAC);
    EXPECT_EQ(IUPAC, 0);
    press(w->PushButton1);
    ASSERT_FALSE(windowCyclicisopen);
    QApplication::processEvents();
    w = qobject_cast<WindowCyclic *>(Tools::instance(Tool::Cyclic));
    QApplication::processEvents();
    EXPECT_FALSE(w->CheckBoxIUPAC->isChecked());
    press(w->BevelButtonExample1);
    paint();
    EXPECT_TRUE(drew(QStringLiteral("Reduction Current, \u00b5A")));
}

// The drawn captions of the left column end before the fields beside them
// at the default and at a larger desktop font.
TEST_F(CyclicWindow, TheDrawnCaptionsEndBeforeTheirFields)
{
    atEachDesktopFont([this](double) {
        Tools::reset();
        WindowCyclic::registerWindow();
        WindowCyclic *w = open();
        RecordingSurface g;
        w->paintOn(g);
        const int fieldsLeft = w->EditField1->x() - 1;
        int captions = 0;
        for (const RecordingSurface::Item &item : g.items) {
            if (item.kind != RecordingSurface::Item::Text || item.rect.x() >= fieldsLeft)
                continue;
            ++captions;
            EXPECT_LE(item.rect.x() + 0.6 * item.fontSize * item.text.size(), fieldsLeft) << item.text.toStdString();
        }
        EXPECT_GE(captions, 15);
    });
}

TEST_F(CyclicWindow, DarkAppearanceRecoloursTheWarningAndLeavesTheSliderCaptionToTheCanvas)
{
    // The caption under the time slider lies on the white canvas, which
    // gives it its ink whatever the desktop.
    const QString canvasCaptionColour = window->Label1()->styleSheet();
    underEachAppearance([this, &canvasCaptionColour](bool dark, const QColor &warning) {
        WindowCyclic *w = open();
        EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), warning) << dark;
        EXPECT_EQ(window->Label1()->styleSheet(), canvasCaptionColour) << dark;
        Tools::close(Tool::Cyclic);
        QApplication::processEvents();
    });
}

} // namespace
