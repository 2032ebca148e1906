/*
 * Reaches from one window into another, touching the receiver only while it is open. The port
 * functions look up the owner, find its control by object name and change it; a closed owner
 * counts as success, a missing control is reported and gives false. Functions that run a window's
 * own methods go through open instead. The report function is state shared by all callers.
 */
#include "companion.h"

#include "tool_window.h"
#include "processing_guard.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace Companions {

namespace {

std::function<void(const Port &)> missingControlReport;

QWidget *openWindow(Tool tool)
{
    return Tools::isOpen(tool) ? Tools::existing(tool) : nullptr;
}

void reportMissing(const Port &port)
{
    if (missingControlReport)
        missingControlReport(port);
    else
        qWarning() << "An open window has no control" << port.control;
}

} // namespace

Companion *open(Tool tool)
{
    // Companion is no QObject, so qobject_cast cannot find it. A closed window and an open one
    // that does not implement Companion both give nullptr.
    return dynamic_cast<Companion *>(openWindow(tool));
}

void show(Tool tool)
{
    if (!Tools::isOpen(tool))
        Tools::instance(tool);
}

void processOpen(std::initializer_list<Tool> tools)
{
    for (Tool tool : tools) {
        if (Companion *companion = open(tool))
            companion->process();
    }
}

QWidget *control(const QWidget *window, const char *name)
{
    const QString controlName = QString::fromLatin1(name);
    // A field wins over a label of the same name; `window` must not be null.
    if (auto *field = window->findChild<QLineEdit *>(controlName))
        return field;
    return window->findChild<QLabel *>(controlName);
}

bool setText(const Port &port, const QString &text)
{
    QWidget *window = openWindow(port.owner);
    if (window == nullptr)
        return true;
    QWidget *target = control(window, port.control);
    if (auto *field = qobject_cast<QLineEdit *>(target)) {
        // The same text again changes nothing: no relayout, no repaint.
        if (field->text() != text)
            field->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(target)) {
        if (auto *tool = qobject_cast<ToolWindow *>(window))
            tool->setLabelText(label, text);
        else
            label->setText(text);
    } else {
        reportMissing(port);
        return false;
    }
    return true;
}

bool setVisible(const Port &port, bool shown)
{
    QWidget *window = openWindow(port.owner);
    if (window == nullptr)
        return true;
    QWidget *target = control(window, port.control);
    if (target == nullptr) {
        reportMissing(port);
        return false;
    }
    target->setVisible(shown);
    return true;
}

bool setTexts(const QString &text, std::initializer_list<Port> ports)
{
    bool all = true;
    // setText stands before && so that a failure does not stop the rest: with the first of two
    // ports missing, the second is still set and the result is false.
    for (const Port &port : ports)
        all = setText(port, text) && all;
    return all;
}

bool mirror(const QString &text, std::initializer_list<Port> ports)
{
    // Lives until the return, so the guard covers every setText below.
    ProcessingOff mirroring;
    return setTexts(text, ports);
}

void refresh(Tool tool)
{
    if (Companion *companion = open(tool)) {
        // Retrieving comes first, so that process works on the retrieved series.
        companion->retrieve(Module1::no2);
        companion->process();
    }
}

void setMissingControlReport(std::function<void(const Port &)> report)
{
    missingControlReport = std::move(report);
}

void requestRepaint(Tool tool)
{
    if (auto *window = dynamic_cast<ToolWindow *>(openWindow(tool)))
        window->requestRepaint();
    else if (QWidget *other = openWindow(tool))
        other->update();
}

} // namespace Companions
