#include "shell_fixture.h"

#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"
#include "windows/common/tool_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

namespace {

class FakeToolWindow : public ToolWindow {
public:
    FakeToolWindow(Tool which, FakeToolLog &log)
        : ToolWindow(Tools::openFlag(which)), tool(which), log(log)
    {
        resize(200, 100);
    }

protected:
    void Event_Opening() override { log.opened.push_back(tool); }
    void Event_Closing() override { log.closed.push_back(tool); }

private:
    Tool tool;
    FakeToolLog &log;
};

} // namespace

void ShellFixture::startProgram()
{
    window = startUp(QSize(1024, 768));
    for (QAction *action : window->menuBar()->commandItems()) {
        action->setChecked(false);
        action->setEnabled(true);
    }
    window->ScrollBar1()->setValue(0);
    window->hidescrollbar();
}

void ShellFixture::TearDown()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("WindowIntro"))
            top->close();
    }
    PlotFixture::TearDown();
}

void ShellFixture::registerFakeWindows(std::initializer_list<Tool> tools)
{
    for (Tool tool : tools)
        Tools::registerWindow(tool, [this, tool] { return new FakeToolWindow(tool, toolLog); });
}

void ShellFixture::choose(const char *item)
{
    menuItem(QString::fromLatin1(item))->trigger();
}

void ShellFixture::run(const char *item)
{
    window->runCommand(menuItem(QString::fromLatin1(item)));
}

bool ShellFixture::checked(const char *item) const
{
    return menuItem(QString::fromLatin1(item))->isChecked();
}

bool ShellFixture::namesADefinitionsItem(const QString &note)
{
    static const QRegularExpression pointer(QStringLiteral("See menu Definitions/(.+) for details\\.$"));
    const QRegularExpressionMatch match = pointer.match(note);
    if (!match.hasMatch())
        return false;
    const QList<QAction *> items = menuItem(QStringLiteral("DefinitionsMenu"))->menu()->actions();
    return std::any_of(items.begin(), items.end(),
                       [&](const QAction *item) { return item->text() == match.captured(1); });
}

std::vector<QString> ShellFixture::checkedItems() const
{
    std::vector<QString> names;
    for (QAction *action : window->menuBar()->commandItems()) {
        if (action->isChecked())
            names.push_back(action->objectName());
    }
    return names;
}
