#include "application.h"

#include "about.h"
#include "services/dialogs.h"
#include "state/messages.h"
#include "state/module1.h"
#include "window1.h"

#include "render/geometry.h"
#include "windows/common/screen_area.h"

#include <QScreen>
#include <algorithm>

namespace {
// Below this width the menus and plots no longer fit.
constexpr int smallestFittedWidth = 320;
} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavix"));
    setApplicationVersion(QStringLiteral("6.5.0"));
    // The program ends by its Quit, Exit and the main window's closing only.
    setQuitOnLastWindowClosed(false);
    Messages::setPresenter(Dialogs::message);
}

QSize fittedMainWindowSize(int screenWidth, QSize current)
{
    if (screenWidth - 400 >= current.width())
        return current;
    const int width = std::max(screenWidth - 400, smallestFittedWidth);
    const int height = static_cast<int>((width * 12) * 0.0625);
    return QSize(width, height);
}

void App::Event_Opening()
{
    Window1 *main = startUp();
    main->hide();
    Module1::about();
}

namespace {

void fitToFirstScreen(Window1 *main)
{
    const QList<QScreen *> displays = QGuiApplication::screens();
    if (displays.isEmpty())
        return;
    const QSize fitted =
        fittedMainWindowSize(displays.first()->geometry().width(), main->contentSize());
    main->resizeContent(fitted.width(), fitted.height());
    // Three quarters of the width, with the menu bar and the frame, can
    // reach past a short screen's bottom: once framed, the window is made
    // small enough for its frame to fit.
    new ScreenArea::FrameKeeper(main, ScreenArea::FrameKeeper::Size::FittedInside);
}

} // namespace

Window1 *startUp(std::optional<QSize> mainContentSize)
{
    Window1 *main = nullptr;
    Module1::startState([&main, mainContentSize] {
        main = mainWindow();
        if (!mainContentSize) {
            fitToFirstScreen(main);
            return;
        }
        main->resizeContent(mainContentSize->width(), mainContentSize->height());
        main->show();
        QApplication::processEvents();
    });
    return main;
}

namespace FileTypes {

const FileType &Text()
{
    static const FileType type{QStringLiteral("text/plain"), QStringLiteral("txt"), QString()};
    return type;
}

const FileType &png()
{
    static const FileType type{QStringLiteral("image/png"), QStringLiteral("png"), QString()};
    return type;
}

} // namespace FileTypes
