// A dark desktop for the length of a test: the application's palette turns
// dark (light text on dark windows) and comes back afterwards.
#pragma once

#include <QApplication>
#include <QPalette>

class DarkDesktop {
public:
    DarkDesktop() : previous(QApplication::palette())
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(previous); }
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette previous;
};
