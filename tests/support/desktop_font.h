// A desktop whose system font has another size, for the length of a test:
// the application's font takes the size and comes back afterwards.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <functional>
#include <gtest/gtest.h>

class DesktopFont {
public:
    explicit DesktopFont(double points) : previous(QApplication::font())
    {
        QFont sized = previous;
        sized.setPointSizeF(points);
        QApplication::setFont(sized);
    }
    ~DesktopFont() { QApplication::setFont(previous); }
    DesktopFont(const DesktopFont &) = delete;
    DesktopFont &operator=(const DesktopFont &) = delete;

private:
    QFont previous;
};

// Runs a check on the desktop's own font, then on a usual desktop font of
// 11 points and a larger one of 13, each named in a failure.
inline void atEachDesktopFont(const std::function<void(double points)> &check)
{
    const double own = QFontInfo(QApplication::font()).pointSizeF();
    for (const double points : {own, 11.0, 13.0}) {
        SCOPED_TRACE(testing::Message() << points << " pt desktop font");
        const DesktopFont desktop(points);
        check(points);
    }
}
