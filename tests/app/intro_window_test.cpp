// The intro and about window: placement, texts, and its two buttons.
#include "support/shell_fixture.h"

#include "dark_desktop.h"
#include "support/desktop_font.h"

#include "app/about.h"
#include "state/module1.h"
#include "app/window1.h"
#include "app/window_intro.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>

using namespace Module1;

using IntroWindow = ShellFixture;

// Opens the intro with about(), reaches it through windowIntro() and checks its place beside the
// main window, its texts, its colours and what its buttons do. Colours are judged from a picture
// of the window, by the lightness of its pixels, while DarkDesktop changes the application's
// palette around it. Moving, activating and closing windows take effect through events, so these
// are processed before the results are read. Tests that open the intro several times close it
// after each pass, so that the next one starts afresh.
TEST_F(IntroWindow, StandsInsideTheMainWindowsRightEdge)
{
    // Left edges and widths are those of the windows' content, frames
    // aside; the intro's frame never leaves the screen.
    constexpr int atLeftEdge = -1;
    // Like the marker above, a negative number that cannot be mistaken for the plain coordinate in
    // the table; the real edge depends on the screen and the frame and is looked up in the loop.
    constexpr int atRightEdge = -2;
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    struct Row { int left; int width; int expected; };
    // In the first row the main window ends at 100 + 600 = 700 and the intro starts 479 pixels
    // before that, at 221. The same distance would give 10 + 460 - 479 = -9 in the second row and
    // a start only 55 pixels before the screen's right edge in the third, so both are held at the
    // limit.
    const Row rows[] = {{100, 600, 221}, {10, 460, atLeftEdge}, {screen - 600, 1024, atRightEdge}};
    for (const Row &row : rows) {
        window->resizeContent(row.width, 600);
        // move() places the frame while geometry() tells where the content is. Moving by the
        // difference puts the content at row.left whatever the width of the frame.
        window->move(window->pos() + QPoint(row.left - window->geometry().x(), 0));
        QApplication::processEvents();
        // The expected places hold only if the main window really stands where the row says.
        ASSERT_EQ(window->geometry().x(), row.left);
        about();
        WindowIntro *intro = windowIntro();
        const QRect onScreen = placesOnScreen(intro);
        // The left and right of onScreen serve as the smallest and largest left edge the intro's
        // content may take.
        const int expected = row.expected == atLeftEdge    ? onScreen.left()
                             : row.expected == atRightEdge ? onScreen.right()
                                                           : row.expected;
        EXPECT_EQ(intro->geometry().x(), expected) << "main window at " << row.left;
        EXPECT_EQ(intro->PushButton1->height(), 30);
        EXPECT_EQ(intro->PushButton2->height(), 30);
        EXPECT_EQ(intro->LabelEnter->y(), 470);
        intro->close();
        QApplication::processEvents();
    }
}

TEST_F(IntroWindow, TextsOfTheAboutWindow)
{
    const QStringList notes = aboutNotes().split('\n');
    EXPECT_EQ(notes.size(), 19);
    EXPECT_EQ(notes.count(QString()), 4);
    // A newline at the end would give the split one more empty entry and upset both counts above.
    EXPECT_FALSE(aboutNotes().endsWith('\n'));
    EXPECT_EQ(notes[0], "To begin choose a plot type from the Plot menu, ");
    EXPECT_EQ(notes[16], "This program does not solve for ionic strength but if you check f");
    EXPECT_TRUE(aboutSummary().startsWith("Logarithmic concentration, distribution, and titration plots for acid-base"));

    // Set here so that the expected endings are known; the argument of aboutVersionLines only
    // decides whether the last line ends with the dark mode note.
    version = "6.50 March 7, 2024";
    EXPECT_TRUE(aboutVersionLines(false).endsWith("\nVersion 6.50 March 7, 2024 (32 bit)."));
    EXPECT_TRUE(aboutVersionLines(true).endsWith("\nVersion 6.50 March 7, 2024 (32 bit) dark mode."));
    EXPECT_TRUE(aboutVersionLines(false).startsWith(QChar(0x00A9)));
}

TEST_F(IntroWindow, OkShowsTheMainWindowAndClosesTheIntro)
{
    window->hide();
    about();
    WindowIntro *intro = windowIntro();
    EXPECT_EQ(intro->Label1->text(), aboutSummary());
    // Sent straight to the intro, so the test does not depend on which window is active; Return
    // must do what OK does.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(intro, &enter);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(intro->isHidden());
}

TEST_F(IntroWindow, ClosingItWhileTheMainWindowIsHiddenShowsTheMainWindow)
{
    window->hide();
    about();
    // Closed without OK, the intro would otherwise leave the user with no window at all.
    windowIntro()->close();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(IntroWindow, TheEnterHintShowsOnlyWhileTheIntroIsActive)
{
    about();
    WindowIntro *intro = windowIntro();
    QApplication::setActiveWindow(intro);
    QApplication::processEvents();
    EXPECT_TRUE(intro->LabelEnter->isVisible());
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    EXPECT_FALSE(intro->LabelEnter->isVisible());
}

namespace {

// The lightness of the window's plain background and of the darkest ink in
// the summary label, as the user sees them.
struct Contrast {
    int background;
    int ink;
};

// The ground is read from the one pixel at (10, 300), which must stay clear of labels and buttons.
// The ink starts at 255 and falls to the darkest pixel found in the label, so the paler edges of
// smoothed letters do not count.
Contrast contrastOf(WindowIntro *intro)
{
    const QImage shot = intro->grab().toImage();
    Contrast seen{shot.pixelColor(10, 300).lightness(), 255};
    const QRect label = intro->Label1->geometry();
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x)
            seen.ink = std::min(seen.ink, shot.pixelColor(x, y).lightness());
    }
    return seen;
}

// Where the label's text stands in the window, laid out as the label lays it out.
QRect textArea(const QLabel *label)
{
    // Without the label's own alignment and wrapping the text would be measured as if on other
    // lines, and its height would be wrong.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect laidOut = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    // From the label's coordinates to those of the window, in which the buttons' geometry is
    // given.
    return laidOut.translated(label->pos());
}

} // namespace

TEST_F(IntroWindow, TheLabelsShowWholeAndReadableOnALightAndADarkDesktopAtEachFont)
{
    atEachDesktopFont([](double) {
        for (bool darkDesktop : {false, true}) {
            SCOPED_TRACE(darkDesktop ? "dark desktop" : "light desktop");
            // Empty on the light pass. On the dark one it is filled before about(), so the intro
            // opens on the dark palette, and its end at the close of the loop body brings the
            // light one back.
            std::optional<DarkDesktop> dark;
            if (darkDesktop)
                dark.emplace();
            about();
            WindowIntro *intro = windowIntro();
            QApplication::processEvents();
            QApplication::sendPostedEvents();
            const Contrast seen = contrastOf(intro);
            EXPECT_LT(seen.ink, 60) << "black labels";
            // The darkest ink alone is not enough: black on a ground of lightness 45 would pass
            // the line above but differ by 45 at most.
            EXPECT_GT(seen.background - seen.ink, 150);
            EXPECT_EQ(intro->Label3->text().contains("dark mode"), darkDesktop);
            for (const QLabel *label : {intro->Label1, intro->Label2, intro->Label3}) {
                const QRect text = textArea(label);
                // Sizes are whole pixels rounded up: a pixel more is still inside.
                EXPECT_TRUE(label->geometry().adjusted(-1, -1, 1, 1).contains(text))
                    << label->objectName().toStdString() << " needs " << text.height() << " of " << label->height();
                for (const QPushButton *button : {intro->PushButton1, intro->PushButton2})
                    EXPECT_FALSE(text.intersects(button->geometry())) << label->objectName().toStdString();
            }
            intro->close();
            QApplication::processEvents();
        }
    });
}

TEST_F(IntroWindow, TheDesktopTurningDarkWhileItIsOpenKeepsItReadable)
{
    about();
    // Made after about(), so the window already open has to answer the change of palette.
    DarkDesktop dark;
    QApplication::processEvents();
    const Contrast seen = contrastOf(windowIntro());
    EXPECT_GT(seen.background - seen.ink, 150);
}

TEST_F(IntroWindow, TakesALightGroundOnlyWhereBlackReadsWorseThanTheDesktopsText)
{
    // Its labels are black: where the desktop's text stands out more from
    // the desktop's ground than black does, the window takes a light ground
    // of its own; elsewhere it keeps the desktop's.
    const QColor light(236, 236, 236);
    struct Row {
        const char *desktop;
        DarkDesktop::Colours colours;
        QColor ground;
    };
    // On the first desktop black reaches a contrast of about 1.5:1 and the desktop's text about
    // 11:1, so the light ground is taken. On the last one black is ahead and the grey stays.
    const Row rows[] = {
        {"dark", {QColor(45, 45, 45), QColor(230, 230, 230)}, light},
        {"dark grey, grey text", {QColor(0x3c, 0x3f, 0x41), QColor(0xbb, 0xbb, 0xbb)}, light},
        {"mid-grey, white text (black 5.3:1, white 3.9:1)", {QColor(128, 128, 128), QColor(255, 255, 255)},
         QColor(128, 128, 128)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.desktop);
        const DarkDesktop desktop(row.colours);
        about();
        WindowIntro *intro = windowIntro();
        QApplication::processEvents();
        EXPECT_EQ(intro->palette().color(QPalette::Window).name().toStdString(), row.ground.name().toStdString());
        // The labels stay black in every row; only the ground gives way.
        EXPECT_EQ(intro->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
        intro->close();
        QApplication::processEvents();
    }
}

TEST_F(IntroWindow, OkInTheAboutWindowBringsTheMainWindowToTheFront)
{
    about();
    WindowIntro *intro = windowIntro();
    QApplication::setActiveWindow(intro);
    QApplication::processEvents();
    // Unless the intro is in front first, finding the main window active at the end would prove
    // nothing.
    ASSERT_EQ(QApplication::activeWindow(), intro);
    intro->PushButton1->click();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window);
}
