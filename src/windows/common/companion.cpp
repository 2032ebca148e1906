#include "companion.h"

#include "input_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace Companions {

namespace {

QWidget *openWindow(Tool tool)
{
    return Tools::isOpen(tool) ? Tools::existing(tool) : nullptr;
}

} // namespace

Companion *open(Tool tool)
{
    return dynamic_cast<Companion *>(openWindow(tool));
}

void setText(Tool tool, const char *control, const QString &text)
{
    QWidget *window = openWindow(tool);
    if (window == nullptr)
        return;
    const QString name = QString::fromLatin1(control);
    if (auto *field = window->findChild<QLineEdit *>(name))
        field->setText(text);
    else if (auto *label = window->findChild<QLabel *>(name))
        label->setText(text);
}

void requestRepaint(Tool tool)
{
    if (auto *window = dynamic_cast<InputWindow *>(openWindow(tool)))
        window->requestRepaint();
    else if (QWidget *other = openWindow(tool))
        other->update();
}

} // namespace Companions
