#include "shell_fixture.h"

#include "app/application.h"
#include "app/menu.h"
#include "app/window1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

void ShellFixture::startProgram()
{
    window = startUp(QSize(1024, 768));
    // Each test begins with no item checked and all enabled, whatever the start-up left.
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
    ToolFixture::TearDown();
}

void ShellFixture::choose(const char *item)
{
    // trigger() does nothing on a disabled action; run() hands the item straight to the window
    // instead.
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
    // From "See menu Definitions/Activity for details." this captures "Activity", which must equal
    // an item's text exactly; words may precede "See".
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
