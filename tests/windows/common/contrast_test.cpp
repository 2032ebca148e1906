// The contrast ratio of two colours, against values worked out by hand from
// the colours' relative luminances.
#include "windows/common/contrast.h"

#include <gtest/gtest.h>

TEST(ContrastRatio, MatchesRatiosWorkedOutByHand)
{
    const struct {
        QColor text;
        QColor ground;
        double expected;
    } rows[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // the grey just short of 4.5:1
        {QColor(0xf0, 0xf0, 0xf0), QColor(0xec, 0xec, 0xec), 1.04},
        {Qt::black, QColor(0xec, 0xec, 0xec), 17.78},
        {QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32), 11.25},
        {Qt::black, QColor(0x32, 0x32, 0x32), 1.64},
    };
    for (const auto &row : rows)
        EXPECT_NEAR(Contrast::ratio(row.text, row.ground), row.expected, 0.01)
            << row.text.name().toStdString() << " on " << row.ground.name().toStdString();
}
