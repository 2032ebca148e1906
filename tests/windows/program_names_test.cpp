// The names by which windows reach what they do not own resolve in the
// program as built: each port in the window that owns it.
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "windows/all_windows.h"
#include "windows/common/companion.h"
#include "windows/common/ports.h"

using namespace Module1;

namespace {

using ProgramNames = ShellFixture;

TEST_F(ProgramNames, EveryPortOfAWindowBuiltIntoTheProgramResolves)
{
    Windows::registerAll();
    itype = 2;
    // The acid and metal-ligand windows own ports and are built in.
    ASSERT_TRUE(Tools::isRegistered(Tool::Ka));
    ASSERT_TRUE(Tools::isRegistered(Tool::Kf));
    int resolved = 0;
    for (const Port &port : Ports::all) {
        if (!Tools::isRegistered(port.owner))
            continue;
        QWidget *owner = Tools::instance(port.owner);
        ASSERT_NE(owner, nullptr);
        EXPECT_NE(Companions::control(owner, port.control), nullptr) << port.control;
        ++resolved;
    }
    // Those of the acid window and the three of the metal-ligand window.
    EXPECT_GE(resolved, 5);
}

} // namespace
