#include "tool_window.h"

#include "caption_fit.h"

#include "state/module1.h"
#include "services/shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

ToolWindow::ToolWindow(bool *flag, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      openFlag(flag)
{
}

void ToolWindow::setUpButtons(QPushButton *button, QLabel *enterHint)
{
    setUpButtons(button, enterHint, findChildren<QPushButton *>());
}

void ToolWindow::setUpButtons(QPushButton *button, QLabel *enterHint,
                              const QList<QPushButton *> &enlarged)
{
    for (QPushButton *each : enlarged)
        each->resize(each->width(), 30);
    defaultPushButton = button;
    hint = enterHint;
    if (button != nullptr && hint != nullptr) {
        // As wide as its text, centred under the button, inside the window.
        hint->resize(std::max(hint->width(), hint->sizeHint().width()), hint->height());
        const int centred = button->x() + (button->width() - hint->width()) / 2;
        hint->move(std::clamp(centred, 0, std::max(0, width() - hint->width())), button->y() + 30);
    }
}

void ToolWindow::placeInsideMainRightEdge()
{
    const QRect main = Shell::mainWindowRect();
    const int left = main.left() + main.width() - width() - Module1::windowgapside;
    moveContentTo(left, geometry().top());
    // Never left of the screen, frame included.
    if (pos().x() < 0)
        move(0, pos().y());
}

void ToolWindow::moveContentTo(int left, int top)
{
    const QPoint frameOffset = geometry().topLeft() - pos();
    move(QPoint(left, top) - frameOffset);
}

bool ToolWindow::event(QEvent *event)
{
    // Every repaint, of the window or of one of its controls, starts here.
    if (event->type() == QEvent::UpdateRequest)
        fitCaptions();
    return QWidget::event(event);
}

void ToolWindow::fitCaptions()
{
    // Hidden ones too: a caption is ready before it shows.
    for (QWidget *control : findChildren<QWidget *>())
        CaptionFit::fit(control);
}

void ToolWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultPushButton != nullptr && defaultPushButton->isEnabled()) {
        defaultPushButton->click();
        return;
    }
    // Escape does not close a tool window.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void ToolWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && hint != nullptr)
        hint->setVisible(isActiveWindow());
    QWidget::changeEvent(event);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened) {
        opened = true;
        if (openFlag != nullptr)
            *openFlag = true;
        Event_Opening();
        Shell::refreshMenus();
    }
    // Before the first paint.
    fitCaptions();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    if (openFlag != nullptr)
        *openFlag = false;
    Event_Closing();
    Shell::refreshMenus();
    QWidget::closeEvent(event);
}
