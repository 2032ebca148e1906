#include "window_message.h"

#include "help_page.h"
#include "render/surface.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int windowWidth = 475;
constexpr int windowHeight = 700;
// Room kept free at the right of the longest line.
constexpr int rightPadding = 8;

} // namespace

WindowMessage::WindowMessage() : ToolWindow(&Module1::windowMessageisopen)
{
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(windowWidth, windowHeight);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 16, 64, 64);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    if (const PictureSet *icon = tavix64())
        Canvas1->setPixmap(icon->forScale(devicePixelRatioF()));
    Canvas1->setScaledContents(true);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(390, 660, 60, 20);
    connect(PushButton1, &QPushButton::clicked, this, &WindowMessage::PushButton1_Pressed);

    LabelEnter = new QLabel(QStringLiteral("(keyboard = enter)"), this);
    LabelEnter->setObjectName(QStringLiteral("LabelEnter"));
    LabelEnter->setGeometry(365, 683, 109, 15);
    LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // 10 points on a desktop whose system font has 13.
    QFont hintFont = LabelEnter->font();
    hintFont.setPointSizeF(std::max(1.0, hintFont.pointSizeF() * 10 / 13));
    LabelEnter->setFont(hintFont);
    LabelEnter->hide();
}

void WindowMessage::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowMessage.Opening"));
    setUpButtons(PushButton1, LabelEnter);
    // Centred on the screen of the main window, then against its right edge.
    const QWidget *main = Shell::mainWindow();
    const QScreen *screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    moveContentTo(geometry().left(), area.top() + (area.height() - height()) / 2);
    placeInsideMainRightEdge();
}

void WindowMessage::PushButton1_Pressed()
{
    close();
}

void WindowMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PainterSurface g(painter);
    Event_Paint(g);
}

void WindowMessage::Event_Paint(Surface &g)
{
    const int type = Module1::itype;
    if (Help::closesHelp(type)) {
        // Closed once the paint has returned.
        if (Module1::windowMessageisopen)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    const Help::Page *page = Help::pageFor(type);
    if (page == nullptr)
        return;
    g.setColor(Shell::isDarkAppearance() ? QColor(255, 255, 255) : QColor(0, 0, 0));
    const Help::Layout layout = Help::fit(g, *page, type, QFontInfo(font()).pixelSize(),
                                          width() - rightPadding, PushButton1->y());
    Help::draw(g, layout);
}
