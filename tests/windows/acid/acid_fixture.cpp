/*
 * Opens the acid window by menu item or by a plot type set directly.
 */
#include "acid_fixture.h"

#include "state/module1.h"

#include <QApplication>

void AcidWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowKa::registerWindow();
}

WindowKa *AcidWindowTest::openFromMenu(const char *item)
{
    chooseAnew(item);
    // Null when no acid window is open, so a test would fail at its first use.
    return qobject_cast<WindowKa *>(Tools::existing(Tool::Ka));
}

WindowKa *AcidWindowTest::openForType(int plotType)
{
    Module1::itype = plotType;
    WindowKa *w = WindowKa::instance();
    QApplication::processEvents();
    return w;
}
