/*
 * Sets up the help window's picture, Close button and key hint, places the window when it opens,
 * and draws the help text. A paint takes the plot type from Module1::itype, looks up its page, has
 * Help::fit lay it out in the room left of the padding and above the button, and draws that
 * layout. No layout is kept between paints, so each one starts from the current type.
 */
#include "window_message.h"

#include "help_page.h"
#include "render/surface.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int windowWidth = 475;
constexpr int windowHeight = 700;
// Room kept free at the right of the longest line.
constexpr int rightPadding = 8;

} // namespace

WindowMessage::WindowMessage()
    : ToolWindow(Tool::Message, QStringLiteral("Help"), windowWidth, windowHeight, Keyboard::AsUsual)
{
    build({
        {Canvas1, {"Canvas1", {20, 16, 64, 64}, QString(), Shown}},
        {PushButton1, {"PushButton1", {390, 660, 60, 20}, "Close", Shown}},
        {LabelEnter, {"LabelEnter", {365, 683, 109, 15}, "(keyboard = enter)", Centred | Top, 10}},
    });
    showPicture(Canvas1, tavix64());
    connect(PushButton1, &QPushButton::clicked, this, &WindowMessage::PushButton1_Pressed);
}

void WindowMessage::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowMessage.Opening"));
    setUpButtons(PushButton1, LabelEnter);
    // Centred on the screen of the main window, then against its right edge.
    const QWidget *main = Shell::mainWindow();
    const QScreen *screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Half the spare height goes above the window: in an area 1040 high, a window 700 high starts
    // 170 below the top. The left edge is kept here, as the next call sets it.
    moveContentTo(geometry().left(), area.top() + (area.height() - height()) / 2);
    placeInsideMainRightEdge();
}

void WindowMessage::PushButton1_Pressed()
{
    close();
}

void WindowMessage::paint(Surface &g)
{
    const int type = Module1::itype;
    if (Help::closesHelp(type)) {
        // Closed once the paint has returned.
        if (Module1::windowMessageisopen)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // A type without a page leaves just the controls showing.
    const Help::Page *page = Help::pageFor(type);
    if (page == nullptr)
        return;
    const Help::Layout layout = Help::fit(g, *page, type, fontPixels(),
                                          width() - rightPadding, PushButton1->y());
    Help::draw(g, layout);
}
