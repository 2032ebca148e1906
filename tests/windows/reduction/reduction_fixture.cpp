/*
 * Registers the reduction window after the shared setup, opens it through the menu and lets
 * pending events run after each press.
 */
#include "reduction_fixture.h"

#include <QApplication>
#include <QPushButton>

void ReductionWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowE::registerWindow();
}

WindowE *ReductionWindowTest::openFromMenu(const char *item)
{
    chooseAnew(item);
    // Null if the tool's existing window is not a WindowE.
    return qobject_cast<WindowE *>(Tools::existing(Tool::E));
}

void ReductionWindowTest::press(QPushButton *button)
{
    button->click();
    QApplication::processEvents();
}
