// The option windows driven as a user drives them: chosen from the Options
// menu, typed into, their buttons pressed. Input windows that carry a data
// note are stood in for by windows that keep their open flags.
#pragma once

#include "windows/common/window_fixture.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class RecordingSurface;

class OptionWindowTest : public WindowFixture {
protected:
    void SetUp() override;

    // Types text into a field as a user does, replacing what it holds.
    static void type(QLineEdit *field, const QString &text);
    // The texts a window's paint drew, in drawing order.
    static QStringList drawnTexts(const RecordingSurface &g);
    // Lets queued events (deferred closes, repaints) run.
    static void settle();
};
