/*
 * Sets up what the option window tests share: the four option windows are registered, text is put
 * into fields through focus and selection as a user would, and a recorded paint is read back as
 * its texts.
 */
#include "option_fixture.h"

#include "render/surface.h"
#include "windows/options/window_base_saturation.h"
#include "windows/options/window_davies.h"
#include "windows/options/window_indicator.h"
#include "windows/options/window_title.h"

#include <QApplication>
#include <QLineEdit>

void OptionWindowTest::SetUp()
{
    WindowFixture::SetUp();
    WindowTitle::registerWindow();
    WindowIndicator::registerWindow();
    WindowDavies::registerWindow();
    WindowBaseSaturation::registerWindow();
}

void OptionWindowTest::type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // insert and del act on this selection, so the old text goes first.
    field->selectAll();
    if (text.isEmpty())
        field->del();
    else
        field->insert(text);
}

QStringList OptionWindowTest::drawnTexts(const RecordingSurface &g)
{
    QStringList texts;
    for (const RecordingSurface::Item &item : g.items) {
        if (item.kind == RecordingSurface::Item::Text)
            texts << item.text;
    }
    return texts;
}

void OptionWindowTest::settle()
{
    QApplication::processEvents();
}
