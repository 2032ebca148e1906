#include "window_intro.h"

#include "services/resources.h"
#include "services/shell.h"
#include "window1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

// The program icon drawn at the display's scale.
class IconCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (const PictureSet *icon = tavix64()) {
            QPainter painter(this);
            painter.drawPixmap(rect(), icon->forScale(devicePixelRatioF()));
        }
    }
};

QLabel *blackLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    QPushButton *push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(geometry);
    return push;
}

} // namespace

WindowIntro *windowIntro()
{
    static QPointer<WindowIntro> window;
    if (window.isNull() || window->isHidden()) {
        window = new WindowIntro();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window.data();
}

WindowIntro::WindowIntro()
{
    setObjectName(QStringLiteral("WindowIntro"));
    setWindowTitle(QStringLiteral("Tavix"));
    setFixedSize(475, 520);

    Canvas1 = new IconCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(30, 20, 64, 64);

    Label1 = blackLabel(this, "Label1", QRect(120, 18, 325, 80));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = blackLabel(this, "Label2", QRect(30, 96, 425, 364));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = blackLabel(this, "Label3", QRect(0, 479, 475, 38));
    QFont small = Label3->font();
    small.setPointSize(12);
    Label3->setFont(small);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), QRect(385, 440, 60, 20));
    PushButton2 = button(this, "PushButton2", QStringLiteral("Quit"), QRect(305, 440, 60, 20));

    LabelEnter = blackLabel(this, "LabelEnter", QRect(359, 463, 109, 15));
    LabelEnter->setText(QStringLiteral("(keyboard = enter)"));
    QFont hintFont = LabelEnter->font();
    hintFont.setPointSize(10);
    LabelEnter->setFont(hintFont);
    LabelEnter->setAlignment(Qt::AlignCenter);

    connect(PushButton1, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);
    followAppearance();
}

void WindowIntro::followAppearance()
{
    // The labels are black: on a dark desktop the window takes a light
    // background of its own so that they stay readable.
    if (Shell::isDarkAppearance()) {
        QPalette light = palette();
        light.setColor(QPalette::Window, QColor(236, 236, 236));
        setPalette(light);
    } else {
        setPalette(QPalette());
    }
}

void WindowIntro::changeEvent(QEvent *event)
{
    // A change of the desktop's palette reaches the window as a palette
    // change; setting the same palette again raises none.
    if (event->type() == QEvent::PaletteChange)
        followAppearance();
    ToolWindow::changeEvent(event);
}

void WindowIntro::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowIntro.Opening"));
    setUpButtons(PushButton1, LabelEnter);
    placeInsideMainRightEdge();
}

void WindowIntro::PushButton1_Pressed()
{
    // From the about command the main window is already visible: it comes
    // to the front and takes the keyboard.
    Window1 *main = mainWindow();
    main->show();
    main->raise();
    main->activateWindow();
    close();
}

void WindowIntro::PushButton2_Pressed()
{
    QCoreApplication::exit(0);
}

void WindowIntro::closeEvent(QCloseEvent *event)
{
    // Closed by its close box before the main window was ever shown, the
    // intro shows it, so that the program never runs without a window.
    Window1 *main = mainWindow();
    if (main->isHidden())
        main->show();
    ToolWindow::closeEvent(event);
}
