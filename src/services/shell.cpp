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
std::function<void()> registeredMenuRefresh;
std::function<void(QSize)> registeredResize;
std::function<void(const QString &, bool)> registeredMark;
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

void setMenuRefresh(std::function<void()> refresh)
{
    registeredMenuRefresh = std::move(refresh);
}

void refreshMenus()
{
    if (registeredMenuRefresh)
        registeredMenuRefresh();
}

void setMainWindowHooks(std::function<void(QSize)> resizeDrawing,
                        std::function<void(const QString &item, bool checked)> markItem)
{
    registeredResize = std::move(resizeDrawing);
    registeredMark = std::move(markItem);
}

void resizeMainWindow(QSize drawingSize)
{
    if (registeredWindow && registeredResize)
        registeredResize(drawingSize);
}

void setMenuMark(const QString &item, bool checked)
{
    if (registeredMark)
        registeredMark(item, checked);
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
