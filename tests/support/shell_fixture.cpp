#include "shell_fixture.h"

#include "services/defaults.h"
#include "app/menu.h"
#include "state/messages.h"
#include "state/module1.h"
#include "services/resources.h"
#include "app/window1.h"
#include "render/geometry.h"
#include "windows/common/tool_window.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>

namespace {

constexpr Tool allTools[] = {
    Tool::Ka, Tool::Kf, Tool::Alpha, Tool::BufferKf, Tool::BaseSaturation, Tool::K,
    Tool::Title, Tool::Indicator, Tool::Davies, Tool::Fraction, Tool::Ks, Tool::E, Tool::R,
    Tool::Cyclic, Tool::EData, Tool::P, Tool::Preferences, Tool::Color, Tool::Message,
    Tool::Download,
};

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

void ShellFixture::SetUp()
{
    Dialogs::Answers replies;
    replies.message = [this](const QString &text) { messages << text; };
    replies.choice = [](const QString &, const QString &, const QString &, const QString &,
                        const QString &) { return 1; };
    replies.saveFile = [](const QString &, const QString &) { return QString(); };
    replies.pageSetup = [](QPrinter &) { return false; };
    replies.print = [](QPrinter &) { return false; };
    answers = std::make_unique<Dialogs::ScopedAnswers>(replies);
    Messages::setPresenter(Dialogs::message);

    Resources::setFolder(QString());
    Module1::resetToInitial();
    Module1::setFirstDefaults();
    window = mainWindow();
    window->resizeContent(1024, 768);
    window->show();
    QApplication::processEvents();
    Module1::screen();
    Module1::setRemainingDefaults();
    for (QAction *action : window->menuBar()->commandItems()) {
        action->setChecked(false);
        action->setEnabled(true);
    }
    window->ScrollBar1()->setValue(0);
    window->hidescrollbar();
}

void ShellFixture::TearDown()
{
    for (Tool tool : allTools) {
        Tools::close(tool);
        Tools::registerWindow(tool, nullptr);
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("WindowIntro"))
            top->close();
    }
    QApplication::processEvents();
    answers.reset();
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

std::vector<QString> ShellFixture::checkedItems() const
{
    std::vector<QString> names;
    for (QAction *action : window->menuBar()->commandItems()) {
        if (action->isChecked())
            names.push_back(action->objectName());
    }
    return names;
}
