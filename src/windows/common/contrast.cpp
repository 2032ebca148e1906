/*
 * Picks text and warning colours by comparing contrast ratios built on luminance; ink and warning
 * share blackReadsBest, so that a warning suits the ink used on the same ground.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {
const QColor warningRed(255, 0, 0);
const QColor warningYellow(255, 225, 0);
} // namespace

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour goes on top, so the result is never below 1; white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool blackReadsBest(const QColor &ground, const QColor &text)
{
    return ratio(Qt::black, ground) >= ratio(text, ground);
}

QColor ink(const QColor &ground, const QColor &text)
{
    return blackReadsBest(ground, text) ? QColor(Qt::black) : text;
}

QColor warning(const QColor &ground, const QColor &text)
{
    const bool redReadsBest = ratio(warningRed, ground) > ratio(warningYellow, ground);
    // On white, red reaches about 4:1, more than yellow, and black is the ink: both are true, so
    // red is returned.
    if (redReadsBest == blackReadsBest(ground, text))
        return redReadsBest ? warningRed : warningYellow;
    return ink(ground, text);
}

} // namespace Contrast
