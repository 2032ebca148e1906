#include "process_stores.h"

#include "render/cyclic_voltammetry.h"
#include "render/plots.h"
#include "services/keep.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/messages.h"
#include "state/module1.h"

#include <QWidget>

void resetProcessStores()
{
    Tools::reset();
    delete Shell::mainWindow();
    Shell::setMainWindow(nullptr, {}, {});
    Keep::setWriter(nullptr);
    Messages::reset();
    Render::setDefinitionPageRenderer(nullptr);
    Render::Cyclic::setTimeSlider({});
    Render::Cyclic::setSpeciesCaptionSink(nullptr);
    Resources::setFolder(QString());
    Module1::resetToInitial();
}
