// A dark desktop for the length of a test: the application's palette turns
// dark (light text on dark windows) and comes back afterwards.
#pragma once

#include <QApplication>
#include <QPalette>

class DarkDesktop {
public:
    // The colours a dark desktop gives windows and their text.
    struct Colours {
        QColor window;
        QColor text;
    };

    explicit DarkDesktop(const Colours &colours = {QColor(45, 45, 45), QColor(230, 230, 230)})
        : previous(QApplication::palette())
    {
        QPalette dark;
        dark.setColor(QPalette::Window, colours.window);
        dark.setColor(QPalette::WindowText, colours.text);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, colours.text);
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::ButtonText, colours.text);
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(previous); }
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette previous;
};
