/*
 * Puts the process-wide stores back one after another, then runs the resets that higher floors
 * registered, in the order they were added.
 */
#include "process_stores.h"

#include "render/cyclic_data.h"
#include "render/cyclic_voltammetry.h"
#include "render/plots.h"
#include "services/keep.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/messages.h"
#include "state/module1.h"

#include <QWidget>

#include <vector>

namespace {

std::vector<void (*)()> &storesAbove()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void addProcessStoreReset(void (*reset)())
{
    storesAbove().push_back(reset);
}

void resetProcessStores()
{
    Tools::reset();
    // Deleted before the hooks are cleared, since clearing them first would lose the pointer;
    // deleting null does nothing.
    delete Shell::mainWindow();
    Shell::clearMainWindow();
    Keep::setWriter(nullptr);
    Messages::reset();
    Render::setDefinitionPageRenderer(nullptr);
    Render::Cyclic::setTimeSlider({});
    Render::Cyclic::setSpeciesCaptionSink(nullptr);
    Render::CyclicData::clear();
    Render::CyclicData::setListener(nullptr, nullptr);
    for (void (*reset)() : storesAbove())
        reset();
    Resources::setFolder(QString());
    // Last, so that anything the resets above write to the shared state is undone too.
    Module1::resetToInitial();
}
