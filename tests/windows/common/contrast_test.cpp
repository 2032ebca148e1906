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

TEST(ContrastInk, EachGroundTakesTheInkAndWarningColourThatReadBestOnIt)
{
    // Ratios by hand: on #808080 black 5.32, white 3.95, red 1.01 and
    // yellow 3.01; on #efefef red 3.48, yellow 1.14; on #323232 red 3.21,
    // yellow 9.78; on #3c3f41 #bbbbbb 5.53, black 1.98, yellow 8.09.
    const QColor red(255, 0, 0);
    const QColor yellow(255, 225, 0);
    const struct {
        const char *desktop;
        QColor ground;
        QColor text;
        QColor ink;
        QColor warning;
    } rows[] = {
        {"light", QColor(0xef, 0xef, 0xef), Qt::black, Qt::black, red},
        {"white", Qt::white, QColor(0x2e, 0x34, 0x36), Qt::black, red},
        {"dark", QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0xf0, 0xf0, 0xf0), yellow},
        {"dark grey, grey text", QColor(0x3c, 0x3f, 0x41), QColor(0xbb, 0xbb, 0xbb), QColor(0xbb, 0xbb, 0xbb), yellow},
        // Black reads best, but so does yellow of the two warning colours:
        // neither reads, and a warning takes the ink.
        {"mid-grey", QColor(0x80, 0x80, 0x80), Qt::white, Qt::black, Qt::black},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.desktop);
        EXPECT_EQ(Contrast::ink(row.ground, row.text).name().toStdString(), row.ink.name().toStdString());
        EXPECT_EQ(Contrast::warning(row.ground, row.text).name().toStdString(), row.warning.name().toStdString());
    }
}
