// The frame keepers of the running program: the main window's, which the
// program's own start-up gives it, makes the window small enough for its
// frame on a screen too short for it (the test runs again on such a
// screen); and every keeper leaves a place the user chose, whatever the
// window does next.
#include "window_fixture.h"

#include "app/about.h"
#include "app/application.h"
#include "app/window1.h"
#include "app/window_intro.h"
#include "windows/master/window_k.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace {

// The program as it starts: the main window fitted to the first screen and
// hidden, the intro shown with the about text, and the intro's OK showing
// the main window.
class ProgramStart : public InputWindowFixture {
protected:
    void SetUp() override
    {
        InputWindowFixture::SetUp();
        WindowK::registerWindow();
    }

    void startProgram() override
    {
        window = startUp();
        window->hide();
        Module1::about();
        windowIntro()->PushButton1->click();
        QApplication::processEvents();
    }

    // Moves the window as the user drags it: its frame by `by`, no keeper
    // asked.
    static void drag(QWidget *dragged, QPoint by)
    {
        dragged->move(dragged->pos() + by);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(ProgramStart, TheMainWindowIsMadeSmallEnoughForItsFrame)
{
    ASSERT_TRUE(window->isVisible());
    const QRect area = window->screen()->availableGeometry();
    const QSize fitted = fittedMainWindowSize(window->screen()->geometry().width(), QSize(1024, 768));
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "frame " << window->frameGeometry().height() << " high on " << area.height();
    // Only what reaches past the screen is taken off: the fitted width stays.
    EXPECT_EQ(window->contentSize().width(), fitted.width());
}

TEST_F(ProgramStart, APlaceTheUserChoseStays)
{
    const QRect area = window->screen()->availableGeometry();
    struct Row {
        const char *what;
        // Opens the window and drags it where the user wants it.
        std::function<QWidget *()> placeByHand;
        // What the window does next.
        std::function<void(QWidget *)> next;
    };
    const auto mainPastTheBottom = [&] {
        drag(window, {0, area.bottom() + 100 - window->frameGeometry().bottom()});
        return static_cast<QWidget *>(window);
    };
    const auto masterIonPastTheRightEdge = [&] {
        chooseAnew("LogConc");
        QWidget *k = Tools::existing(Tool::K);
        drag(k, {area.right() + k->frameGeometry().width() / 2 - k->frameGeometry().right(), 0});
        return k;
    };
    // Maximised or full screen, then restored.
    const auto restoredFrom = [](void (QWidget::*state)()) {
        return [state](QWidget *w) {
            (w->*state)();
            QApplication::processEvents();
            w->showNormal();
            QApplication::processEvents();
        };
    };
    // A name typed into a field of the master ion window, which grows.
    const auto grownByTyping = [](QLineEdit *WindowK::*field, const char *name) {
        return [field, name](QWidget *w) {
            const int width = w->width();
            type(qobject_cast<WindowK *>(w)->*field, QString::fromUtf8(name));
            QApplication::processEvents();
            EXPECT_GT(w->width(), width) << "the window grows";
        };
    };
    const Row rows[] = {
        {"the main window 100 px past the bottom, maximised and restored", mainPastTheBottom,
         restoredFrom(&QWidget::showMaximized)},
        {"the main window 100 px past the bottom, full screen and back", mainPastTheBottom,
         restoredFrom(&QWidget::showFullScreen)},
        {"the master ion window half past the right edge, grown by a long master ion's name",
         masterIonPastTheRightEdge, grownByTyping(&WindowK::EditField5, "Fe(C2O4)3-3")},
        {"the master ion window half past the right edge, widened by a constant species' name",
         masterIonPastTheRightEdge, grownByTyping(&WindowK::EditField6, "CO2(g)")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *placed = row.placeByHand();
        const QPoint chosen = placed->geometry().topLeft();
        ASSERT_FALSE(area.contains(placed->frameGeometry())) << "the user's place reaches past the screen";
        row.next(placed);
        EXPECT_EQ(placed->geometry().topLeft(), chosen);
    }
}
