#include "shell.h"

#include "state/module1.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QtDebug>

namespace Shell {

namespace {
QPointer<QWidget> registeredWindow;
std::function<QSize()> registeredSize;
std::function<void()> registeredRepaint;
} // namespace

void setMainWindow(QWidget *window, std::function<QSize()> drawingSize,
                   std::function<void()> repaint)
{
    registeredWindow = window;
    registeredSize = std::move(drawingSize);
    registeredRepaint = std::move(repaint);
}

QWidget *mainWindow()
{
    return registeredWindow.data();
}

QSize mainWindowSize()
{
    return registeredWindow && registeredSize ? registeredSize() : QSize();
}

QRect mainWindowRect()
{
    if (!registeredWindow)
        return QRect();
    return registeredWindow->geometry();
}

void requestMainRepaint()
{
    if (registeredWindow && registeredRepaint)
        registeredRepaint();
}

void clearMenuMark(const QString &item)
{
    // The menu bar belongs to the main window once that window shows it.
    if (!registeredWindow)
        return;
    if (QAction *action = registeredWindow->findChild<QAction *>(item))
        action->setChecked(false);
}

void trace(const QString &handler)
{
    if (Module1::track)
        qDebug().noquote() << QStringLiteral("Tracking on: ") + handler;
}

bool isDarkAppearance()
{
    const QPalette palette = QApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace Shell
