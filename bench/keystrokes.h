// Keystrokes as the user types them, for the benchmarks of the windows.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

// A digit typed at the end of `field`, then taken back, in turn, with its
// window active as the user's is, and the repaint each asks for (which the
// screen would run at its next frame): of the part of the window the
// keystroke changed, as the event loop runs it.
inline void typeAndTakeBack(benchmark::State &state, QWidget *window, QLineEdit *field)
{
    QApplication::setActiveWindow(window);
    field->setFocus();
    field->end(false);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, typed ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                      typed ? QString() : QStringLiteral("1"));
        QApplication::sendEvent(field, &key);
        QApplication::processEvents();
        typed = !typed;
    }
    benchmark::DoNotOptimize(field->text());
}
