/*
 * Adds tool windows to the plot fixture: fakes that only log their opening and closing, and the
 * reset of the window base's reports.
 */
#include "tool_fixture.h"

#include "process_stores.h"

#include "windows/common/companion.h"
#include "windows/common/layout_pass.h"
#include "windows/common/tool_window.h"

#include <QScreen>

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
    // Refers to the fixture's log, so the window must be gone before the fixture is.
    FakeToolLog &log;
};

} // namespace

ToolFixture::ToolFixture()
{
    // A static initialiser runs once per process, so the reset is added once however many tests
    // construct the fixture.
    static const bool added = [] {
        addProcessStoreReset([] {
            Companions::setMissingControlReport({});
            LayoutPass::setUnsettledReport({});
        });
        return true;
    }();
    (void)added;
}

void ToolFixture::registerFakeWindows(std::initializer_list<Tool> tools)
{
    for (Tool tool : tools)
        Tools::registerWindow(tool, [this, tool] { return new FakeToolWindow(tool, toolLog); });
}

QRect ToolFixture::placesOnScreen(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    const QPoint first = area.topLeft() + (content.topLeft() - frame.topLeft());
    // With the area ending at 1919, a frame from 100 to 309 and content from 105, the last x is
    // 1919 - 204 = 1715, which puts the frame's right edge at 1919.
    const QPoint last = area.bottomRight() - (frame.bottomRight() - content.topLeft());
    return QRect(first, last);
}
