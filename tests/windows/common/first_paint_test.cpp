// Every window opened from the menus paints first at its final size: what it
// holds (its data note's strip among it) is known before it shows, so it
// never paints at its design size and then grows.
#include "window_fixture.h"

#include "support/desktop_font.h"

#include "app/menu.h"
#include "windows/all_windows.h"
#include "windows/common/tool_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <map>

namespace {

// The size each tool window had when it first painted.
class FirstPaints : public QObject {
public:
    FirstPaints() { QApplication::instance()->installEventFilter(this); }
    ~FirstPaints() override { QApplication::instance()->removeEventFilter(this); }
    FirstPaints(const FirstPaints &) = delete;
    FirstPaints &operator=(const FirstPaints &) = delete;

    std::map<QPointer<ToolWindow>, QSize> sizes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<ToolWindow *>(watched);
        if (window != nullptr && event->type() == QEvent::Paint && !sizes.count(window))
            sizes[window] = window->size();
        return false;
    }
};

using FirstPaint = InputWindowFixture;

} // namespace

TEST_F(FirstPaint, EveryWindowFirstPaintsAtItsFinalSize)
{
    atEachDesktopFont([&](double) {
        Windows::registerAll();
        for (const char *menu : {"PlotMenu", "SolveMenu", "OptionsMenu"}) {
            for (QAction *item : menuItem(QString::fromLatin1(menu))->menu()->actions()) {
                if (!item->isCheckable())
                    continue;
                const FirstPaints painted;
                chooseAnew(item->objectName().toLatin1().constData());
                for (int i = 0; i < 3; ++i) {
                    QApplication::processEvents();
                    QApplication::sendPostedEvents();
                }
                for (const auto &[window, first] : painted.sizes) {
                    if (window != nullptr && window->isVisible()) {
                        EXPECT_EQ(first, window->size()) << window->windowTitle().toStdString() << " from "
                                                         << item->objectName().toStdString();
                    }
                }
            }
        }
        Tools::reset();
    });
}
