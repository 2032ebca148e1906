#include "window_intro.h"

#include "services/resources.h"
#include "services/shell.h"
#include "windows/common/contrast.h"
#include "window1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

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
    // The labels read black whatever the desktop (followAppearance); their
    // small texts keep their size whatever the desktop's font.
    constexpr unsigned text = Shown | MultiLine;
    build({
        {Canvas1, {"Canvas1", {30, 20, 64, 64}, QString(), Shown}},
        {Label1, {"Label1", {120, 18, 325, 80}, QString(), text | Bold}},
        {Label2, {"Label2", {30, 96, 425, 364}, QString(), text}},
        {Label3, {"Label3", {0, 479, 475, 38}, QString(), text | Centred | PointSize, 12}},
        {PushButton1, {"PushButton1", {385, 440, 60, 20}, "OK", Shown}},
        {PushButton2, {"PushButton2", {305, 440, 60, 20}, "Quit", Shown}},
        {LabelEnter, {"LabelEnter", {359, 463, 109, 15}, "(keyboard = enter)", Shown | Centred | PointSize, 10}},
    });
    showPicture(Canvas1, tavix64());

    connect(PushButton1, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);
    followAppearance();
}

void WindowIntro::followAppearance()
{
    // The labels are black: where the desktop's text reads better than black
    // on its ground, the window takes a light ground of its own so that they
    // stay readable.
    const QPalette desktop = QApplication::palette();
    if (!Contrast::blackReadsBest(desktop.color(QPalette::Window), desktop.color(QPalette::WindowText))) {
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
