// The preferences window: what it shows when it opens, how each control
// changes the shared state and the plot drawn next, the window-size list
// with the canvas geometry that follows it, and its menu mark.
#include "windows/common/window_fixture.h"

#include "app/window1.h"
#include "render/output.h"
#include "services/resources.h"
#include "services/shell.h"
#include "state/module1.h"
#include "windows/settings/window_color.h"
#include "windows/settings/window_preferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

using namespace Module1;

namespace {

// Counts into the test's own int, because the sound itself is handed over as a unique_ptr. The int
// must outlive the last play().
struct CountedSound : Sound {
    explicit CountedSound(int &plays) : plays(plays) {}
    void play() override { ++plays; }
    int &plays;
};

class Preferences : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        WindowPreferences::registerWindow();
        WindowColor::registerWindow();
        // Acetic acid, Ka = 1.8e-5, 0.1 mol/L: its distribution plot.
        itype = 1;
        nK[1] = 1;
        Ka[1][1] = 1.8e-5f;
        C[1] = 0.1f;
        Kw[1] = 1e-14;
    }

    // Goes through the menu command, which also closes the window when it is open, so this must be
    // called only while it is closed.
    WindowPreferences *open()
    {
        choose("OptionPreferences");
        return qobject_cast<WindowPreferences *>(Tools::existing(Tool::Preferences));
    }

    // Gives the index of the checked button, or -1 when none is checked, which fails against the
    // indices the tests expect.
    static int selected(const std::vector<QRadioButton *> &set)
    {
        const auto it = std::find_if(set.begin(), set.end(),
                                     [](const QRadioButton *b) { return b->isChecked(); });
        return it == set.end() ? -1 : static_cast<int>(it - set.begin());
    }

    // The pen sizes of the first curve as painted now.
    std::vector<double> curvePens()
    {
        paint();
        std::vector<double> pens;
        // A curve is a run of line items in its colour, so the size of the result also tells how
        // many segments were drawn. The resolution test relies on that.
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Line && item.color == kolor[0])
                pens.push_back(item.penSize);
        }
        return pens;
    }

    // The font size of the x axis title as painted now.
    double axisTitleSize()
    {
        paint();
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Text && item.text == "pH")
                return item.fontSize;
        }
        return 0;
    }

    // Saves through the real command with the file dialog answered, then reads the picture back.
    // The folder must last until QImage has read the file; if nothing was saved, the size is 0 x
    // 0.
    QSize savedPictureSize()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("plot.png");
        Dialogs::Answers replies;
        replies.saveFile = [path](const QString &, const QString &) { return path; };
        replies.message = [this](const QString &text) { messages << text; };
        Dialogs::ScopedAnswers saving(replies);
        saveplotpng();
        return QImage(path).size();
    }
};

} // namespace

TEST_F(Preferences, OpeningShowsTheDefaultsAndChangesNothing)
{
    WindowPreferences *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Settings Preferences");
    // Button indices and stored values differ for the first two sets: thickness 2 is index 1, and
    // a font step is index (ifont + 4) / 2, so 0 is index 2. Resolution and saving size are stored
    // as the index itself.
    EXPECT_EQ(selected(w->RadioButton1), 1);
    EXPECT_EQ(selected(w->RadioButton2), 2);
    EXPECT_EQ(selected(w->RadioButton3), 1);
    EXPECT_EQ(selected(w->RadioButton4), 4);
    EXPECT_EQ(w->PopupMenu1->currentText(), "1024x768 (16:12)*");
    EXPECT_TRUE(w->CheckBoxTimestamp->isChecked());
    EXPECT_FALSE(w->CheckBoxSilent->isChecked());
    EXPECT_FALSE(w->CheckBoxType->isChecked());
    EXPECT_TRUE(w->CheckBoxTrack->isHidden());
    EXPECT_EQ(w->PushButton1->height(), 30);
    EXPECT_EQ(w->LabelEnter->y(), w->PushButton1->y() + 30);
    EXPECT_EQ(linethickness, 2);
    EXPECT_EQ(ifont, 0);
    // 768 / 20 is 38 as a whole number, and half of that is 19.
    EXPECT_EQ(textfontsize, 19);
    EXPECT_EQ(ires, 1);
    EXPECT_EQ(ipf, 4);
    EXPECT_EQ(istamp, 1);
    EXPECT_FALSE(ibeep);
    EXPECT_EQ(window->contentSize(), QSize(1024, 768));
    EXPECT_TRUE(windowPreferencesisopen);
    EXPECT_TRUE(checked("OptionPreferences"));
    EXPECT_TRUE(doprocess);
}

TEST_F(Preferences, EachControlSetChangesItsSettingAndTheNextPaint)
{
    // The button is reached through a function because a fresh window is opened for the case, so a
    // pointer taken beforehand would not belong to it.
    struct Case {
        const char *what;
        std::function<QRadioButton *(WindowPreferences &)> member;
        std::function<void()> expect;
    };
    const std::vector<Case> cases = {
        {"line thickness 4", [](WindowPreferences &w) { return w.RadioButton1[3]; },
         [this] {
             EXPECT_EQ(linethickness, 4);
             const auto pens = curvePens();
             // all_of is true for an empty list, so a curve that was not painted has to stop here.
             ASSERT_FALSE(pens.empty());
             EXPECT_TRUE(std::all_of(pens.begin(), pens.end(), [](double p) { return p == 4; }));
         }},
        // The border unit of 1024 x 768 is 38: 19 + 4 and 19 - 4.
        {"font +2", [](WindowPreferences &w) { return w.RadioButton2[4]; },
         [this] {
             EXPECT_EQ(ifont, 4);
             EXPECT_EQ(textfontsize, 23);
             EXPECT_EQ(axisTitleSize(), 23);
         }},
        {"font -2", [](WindowPreferences &w) { return w.RadioButton2[0]; },
         [this] {
             // The step counts from the base size and not from the case before: 19 - 4 is 15,
             // though 23 was in force until now.
             EXPECT_EQ(ifont, -4);
             EXPECT_EQ(textfontsize, 15);
             EXPECT_EQ(axisTitleSize(), 15);
         }},
        {"saving size 1/2", [](WindowPreferences &w) { return w.RadioButton4[0]; },
         [this] {
             EXPECT_EQ(ipf, 0);
             // The canvas is 1024 x 768, so half of it is 512 x 384 and, in the next case, twice
             // it is 2048 x 1536.
             EXPECT_EQ(savedPictureSize(), QSize(512, 384));
         }},
        {"saving size 2", [](WindowPreferences &w) { return w.RadioButton4[2]; },
         [this] {
             EXPECT_EQ(ipf, 2);
             EXPECT_EQ(savedPictureSize(), QSize(2048, 1536));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WindowPreferences *w = open();
        ASSERT_NE(w, nullptr);
        c.member(*w)->click();
        c.expect();
        w->close();
        // Lets the close finish, so that the next open() finds no window to toggle shut.
        QApplication::processEvents();
    }
}

// Segment counts are compared with the one at index 1 instead of fixed numbers: index 4 must give
// more and index 0 fewer.
TEST_F(Preferences, ResolutionDrawsTheCurvesWithMorePoints)
{
    WindowPreferences *w = open();
    const std::size_t atDefault = curvePens().size();
    w->RadioButton3[4]->click();
    EXPECT_EQ(ires, 4);
    EXPECT_GT(curvePens().size(), atDefault);
    w->RadioButton3[0]->click();
    EXPECT_EQ(ires, 0);
    EXPECT_LT(curvePens().size(), atDefault);
}

TEST_F(Preferences, CheckBoxesWriteTheirSettings)
{
    WindowPreferences *w = open();
    w->CheckBoxTimestamp->click();
    EXPECT_EQ(istamp, 0);
    w->CheckBoxTimestamp->click();
    EXPECT_EQ(istamp, 1);
    w->CheckBoxSilent->click();
    // Despite the member's name, checking this box turns the beep on.
    EXPECT_TRUE(ibeep);
    w->CheckBoxSilent->click();
    EXPECT_FALSE(ibeep);

    // The code stands half a font size from the left edge.
    const auto typeCodeDrawn = [this] {
        paint();
        // An axis label could read "1" as well, so the left edge tells the two apart: 19 * 0.5 is
        // 9.5, which a double holds exactly.
        return std::any_of(recorded.items.begin(), recorded.items.end(), [](const Item &i) {
            return i.kind == Item::Text && i.text == "1" && i.rect.left() == textfontsize * 0.5;
        });
    };
    EXPECT_FALSE(typeCodeDrawn());
    w->CheckBoxType->click();
    EXPECT_TRUE(btype);
    EXPECT_TRUE(typeCodeDrawn());
}

TEST_F(Preferences, WindowSizeRowsResizeTheMainWindowAndTheCanvas)
{
    struct Case {
        int row;
        QSize size;
        int bord;
        int fontSize;
    };
    // bord = smaller side / 20; font = Round(bord / 2).
    const Case cases[] = {
        {0, {640, 480}, 24, 12},    {1, {800, 600}, 30, 15},   {3, {1200, 800}, 40, 20},
        {4, {1440, 900}, 45, 23},   {5, {1280, 720}, 36, 18},  {6, {1920, 1080}, 54, 27},
        {7, {1200, 600}, 30, 15},   {2, {1024, 768}, 38, 19},
    };
    // The window opens on row 2, and a combo box sends no change signal when set to the row it
    // already has, so that row is tried last. As worked numbers, 900 / 20 is 45 and its half,
    // 22.5, rounds up to 23, while 768 / 20 is 38.4 and is stored as 38.
    WindowPreferences *w = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        w->PopupMenu1->setCurrentIndex(c.row);
        EXPECT_EQ(window->contentSize(), c.size);
        EXPECT_EQ(canvaswidth, c.size.width());
        EXPECT_EQ(canvasheight, c.size.height());
        EXPECT_EQ(bord, c.bord);
        EXPECT_EQ(textfontsize, c.fontSize);
        // A new surface for the row makes front() the first thing painted at this size. The ground
        // has to come first, or it would cover the plot.
        RecordingSurface screen;
        window->Event_Paint(screen);
        EXPECT_EQ(screen.items.front().rect.width(), c.size.width()) << "the white ground";
    }
}

TEST_F(Preferences, NonStandardKeepsTheSizeButRecomputesTheCanvas)
{
    WindowPreferences *w = open();
    window->resizeContent(880, 660);
    // A wrong width put in after the resize, so that the 880 below shows the row's own
    // recomputing.
    canvaswidth = 1;
    w->PopupMenu1->setCurrentIndex(8);
    EXPECT_EQ(window->contentSize(), QSize(880, 660));
    EXPECT_EQ(canvaswidth, 880);
    EXPECT_EQ(bord, 33);
}

// An exact size keeps its row. Otherwise a row of the same width is taken and the window is
// resized to it, as 1200 x 700 becomes 1200 x 800 and not 1200 x 600. The width 880 is in no row,
// so that size counts as non-standard and is left alone.
TEST_F(Preferences, OpeningPicksTheRowOfTheMainWindowSize)
{
    struct Case {
        QSize before;
        const char *row;
        QSize after;
    };
    const Case cases[] = {
        {{1200, 600}, "1200x600 (16:8)", {1200, 600}},
        {{1200, 800}, "1200x800 (16:10)", {1200, 800}},
        {{1200, 700}, "1200x800 (16:10)", {1200, 800}},
        {{1024, 700}, "1024x768 (16:12)*", {1024, 768}},
        {{800, 500}, "800x600 (16:12)", {800, 600}},
        {{880, 660}, "non-standard", {880, 660}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        window->resizeContent(c.before.width(), c.before.height());
        WindowPreferences *w = open();
        EXPECT_EQ(w->PopupMenu1->currentText(), c.row);
        EXPECT_EQ(window->contentSize(), c.after);
        EXPECT_EQ(canvaswidth, c.after.width());
        w->close();
        QApplication::processEvents();
    }
}

// Every value set here differs from its default, so a control that ignores the state shows up.
// Thickness 5 is index 4, and font step -2 is (-2 + 4) / 2 = 1.
TEST_F(Preferences, OpeningShowsTheSettingsAsTheyStand)
{
    linethickness = 5;
    ifont = -2;
    ires = 3;
    ipf = 0;
    istamp = 0;
    ibeep = true;
    btype = true;
    WindowPreferences *w = open();
    EXPECT_EQ(selected(w->RadioButton1), 4);
    EXPECT_EQ(selected(w->RadioButton2), 1);
    EXPECT_EQ(selected(w->RadioButton3), 3);
    EXPECT_EQ(selected(w->RadioButton4), 0);
    EXPECT_FALSE(w->CheckBoxTimestamp->isChecked());
    EXPECT_TRUE(w->CheckBoxSilent->isChecked());
    EXPECT_TRUE(w->CheckBoxType->isChecked());
    // Filling in the controls must not write back to the settings they show.
    EXPECT_EQ(linethickness, 5);
    EXPECT_EQ(ifont, -2);
    EXPECT_EQ(ires, 3);
    EXPECT_EQ(ipf, 0);
}

TEST_F(Preferences, CheckingBeepPlaysASampleOnce)
{
    int plays = 0;
    Resources::setBeep(std::make_unique<CountedSound>(plays));
    // Set before opening, so the box starts checked: the first click unchecks it and the second
    // checks it again.
    ibeep = true;
    WindowPreferences *w = open();
    EXPECT_EQ(plays, 0) << "opening with the beep on plays nothing";
    w->CheckBoxSilent->click();
    EXPECT_FALSE(ibeep);
    EXPECT_EQ(plays, 0) << "unchecking plays nothing";
    w->CheckBoxSilent->click();
    EXPECT_TRUE(ibeep);
    EXPECT_EQ(plays, 1);
}

TEST_F(Preferences, EnterClosesAndClearsTheMarkKeepingTheSettings)
{
    WindowPreferences *w = open();
    w->RadioButton1[4]->click();
    pressEnter(w);
    QApplication::processEvents();
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(checked("OptionPreferences"));
    EXPECT_EQ(Tools::existing(Tool::Preferences), nullptr);
    EXPECT_EQ(linethickness, 5);
}

TEST_F(Preferences, TheMenuItemClosesTheWindowAgain)
{
    open();
    choose("OptionPreferences");
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(checked("OptionPreferences"));
}

// PushButton2 opens the colours window first, so the one command has two windows to close.
TEST_F(Preferences, CloseDialogWindowsClosesItAndClearsTheMark)
{
    open()->PushButton2->click();
    run("FileClose");
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(windowColorisopen);
    EXPECT_FALSE(checked("OptionPreferences"));
    EXPECT_TRUE(doprocess);
}

TEST_F(Preferences, ColorPaletteOpensTheColoursAndStaysOpen)
{
    WindowPreferences *w = open();
    w->PushButton2->click();
    EXPECT_TRUE(windowColorisopen);
    EXPECT_TRUE(windowPreferencesisopen);
}

TEST_F(Preferences, StandsAtTheMainWindowsBottomRight)
{
    WindowPreferences *w = open();
    const QRect main = Shell::mainWindowRect();
    const QRect onScreen = placesOnScreen(w);
    // QRect::right() is the last column inside, hence the + 1 for the first column beside the main
    // window. In the same way bottom() + 1 - height lines up the two lower edges: a bottom of 799
    // and a height of 390 give a top of 410. min() holds the window back where the screen ends.
    EXPECT_EQ(w->geometry().left(), std::min(main.right() + 1, onScreen.right()));
    EXPECT_EQ(w->geometry().top(), std::min(main.bottom() + 1 - w->height(), onScreen.bottom()));
}

TEST_F(Preferences, ALowMainWindowPutsTheWindowAboveItAsFarAsTheScreensTop)
{
    // 300 high in the middle of the screen: 390 - 300 = 90 above its top.
    window->move(0, 200);
    window->resize(880, 300);
    QApplication::processEvents();
    const QRect main = Shell::mainWindowRect();
    // The 90 below holds only for this height, so the test stops if the window was given another.
    ASSERT_EQ(main.height(), 300);
    WindowPreferences *w = open();
    EXPECT_EQ(w->geometry().top(), main.top() - 90);
    // At the top of the screen, its frame stays on the screen.
    Tools::close(Tool::Preferences);
    // With the lower edges lined up, the top would now lie 90 above the screen, so the screen's
    // limit decides. The window was closed first, so that open() places it afresh.
    window->move(0, 0);
    QApplication::processEvents();
    w = open();
    EXPECT_EQ(w->geometry().top(), placesOnScreen(w).top());
}
