// Runs a check under the light and then the dark desktop appearance, with
// the colour a warning label should have under each, and puts the
// application's palette back afterwards.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <functional>

inline void underEachAppearance(const std::function<void(bool dark, const QColor &warning)> &check)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(light);
    check(false, QColor(255, 0, 0));
    QApplication::setPalette(dark);
    check(true, QColor(255, 225, 0));
    QApplication::setPalette(light);
}
