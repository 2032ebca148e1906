/*
 * Registers both windows after the base set-up; openFromMenu gives null if the tool found is no
 * WindowKf.
 */
#include "metal_fixture.h"

#include "windows/acid/window_ka.h"

#include <QApplication>

void MetalWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowKf::registerWindow();
    WindowKa::registerWindow();
}

WindowKf *MetalWindowTest::openFromMenu(const char *item)
{
    chooseAnew(item);
    return qobject_cast<WindowKf *>(Tools::existing(Tool::Kf));
}
