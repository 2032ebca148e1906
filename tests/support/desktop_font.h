// A desktop font of a chosen pixel size for the length of a test: the
// application's font changes, as a user's larger desktop font does, and
// comes back afterwards.
#pragma once

#include <QApplication>
#include <QFont>

class DesktopFont {
public:
    explicit DesktopFont(int pixels) : previous(QApplication::font())
    {
        QFont font = previous;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(previous); }
    DesktopFont(const DesktopFont &) = delete;
    DesktopFont &operator=(const DesktopFont &) = delete;

private:
    QFont previous;
};
