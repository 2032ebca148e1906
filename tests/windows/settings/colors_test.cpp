// The colour palettes window: the six palettes in either order, the order
// switch across choices, closing and reopening, the clamped colours, the
// swatch grid, and the plot drawn in the chosen colours.
#include "support/desktop_font.h"
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "windows/settings/window_color.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <set>

using namespace Module1;

namespace {

// Splits a 0xRRGGBB number into its bytes: 0xD1BBD7 gives red 209, green 187 and blue 215. Alpha
// stays at QColor's default of 255, so a palette colour must be opaque to compare equal.
QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

class Colors : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        WindowColor::registerWindow();
    }

    WindowColor *open() { return qobject_cast<WindowColor *>(Tools::instance(Tool::Color)); }

    void closeWindow()
    {
        Tools::close(Tool::Color);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(Colors, FirstOpeningKeepsTheDefaultPaletteAndFlipsTheSwitch)
{
    WindowColor *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Colors");
    EXPECT_TRUE(w->RadioButton1[0]->isChecked());
    EXPECT_EQ(kolor, defaultPalette());
    EXPECT_EQ(iflip, 1);
    EXPECT_EQ(icolor, 0);
    EXPECT_TRUE(windowColorisopen);
}

// The value of iflip before a click picks the order and the click then toggles it, so the steps
// must run in sequence from the 1 that opening leaves. Which value means reversed depends on the
// palette: 1 and 2 are reversed when the click finds 1, while 3 goes forward from 1, and 4 and 6
// are reversed from 0.
TEST_F(Colors, EachChoiceFlipsTheOrder)
{
    // From start-up: the worked sequence of choices and what each stores.
    struct Step {
        int button; // caption 1..6
        int iflipAfter;
        unsigned first, last; // kolor(0) and kolor(15)
    };
    const Step steps[] = {
        {3, 0, 0xD1BBD7, 0x72190E}, // palette 3 forward
        {4, 1, 0xFF66CC, 0x8B0000}, // palette 4 reversed
        {2, 0, 0xEE3377, 0x332288}, // palette 2 reversed
        {2, 1, 0x332288, 0xEE3377}, // again: palette 2 forward
        {1, 0, 0xDBC3A3, 0x808080}, // palette 1 reversed
        {6, 1, 0x5D813F, 0xB02418}, // palette 6 reversed
    };
    WindowColor *w = open();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        w->RadioButton1[step.button - 1]->click();
        EXPECT_EQ(icolor, step.button - 1);
        EXPECT_EQ(iflip, step.iflipAfter);
        EXPECT_EQ(kolor[0], rgb(step.first));
        EXPECT_EQ(kolor[15], rgb(step.last));
        EXPECT_TRUE(w->RadioButton1[step.button - 1]->isChecked());
    }
}

// Looks at entries away from the two ends. Reversing moves entry n to 15 - n, so the colour of
// palette 2 at 2 goes to 13 and the one at 3 goes to 12.
TEST_F(Colors, ReverseOrderWritesEveryIndex)
{
    WindowColor *w = open(); // iflip 1
    w->RadioButton1[0]->click();
    EXPECT_EQ(kolor[10], rgb(0x004D4D));
    EXPECT_EQ(kolor[5], rgb(0xFFE100));
    w->RadioButton1[1]->click(); // iflip 1: forward
    EXPECT_EQ(kolor[2], rgb(0x44AA99));
    EXPECT_EQ(kolor[3], rgb(0x117733));
    w->RadioButton1[1]->click(); // reversed
    EXPECT_EQ(kolor[13], rgb(0x44AA99));
    EXPECT_EQ(kolor[12], rgb(0x117733));
    // Two clicks give both orders of palette 5. The repeat survives the reversal, since entries 15
    // - i and 7 - i are equal too.
    for (int order = 0; order < 2; ++order) {
        w->RadioButton1[4]->click();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(kolor[i], kolor[i + 8]) << "palette 5 repeats its eight colours";
    }
}

// Reads the table itself, in its stored order, so no window is opened. QColor turns invalid when a
// channel is above 255, so an unclamped red would not compare equal.
TEST_F(Colors, RedsBeyondTheRangeAreClamped)
{
    EXPECT_EQ(WindowColor::palettes()[1][14], QColor(255, 0x33, 0x11));
    EXPECT_EQ(WindowColor::palettes()[5][14], QColor(255, 0x74, 0xAF));
}

TEST_F(Colors, ClosingAndReopeningKeepsTheChoice)
{
    WindowColor *w = open();
    w->RadioButton1[3]->click();
    w->RadioButton1[2]->click();
    const auto palette = kolor;
    const int flip = iflip;
    closeWindow();
    EXPECT_FALSE(windowColorisopen);
    w = open();
    EXPECT_EQ(kolor, palette);
    EXPECT_EQ(icolor, 2);
    EXPECT_EQ(iflip, flip);
    EXPECT_TRUE(w->RadioButton1[2]->isChecked());
    run("FileClose");
    EXPECT_FALSE(windowColorisopen);
    // A close and a reopen together leave iflip as it was, but this close by itself leaves it
    // toggled.
    EXPECT_EQ(iflip, 1 - flip);
}

TEST_F(Colors, SwatchGridShowsThePaletteNumbered)
{
    WindowColor *w = open();
    w->RadioButton1[3]->click();
    RecordingSurface g;
    w->Event_Paint(g);
    // Anything that is not a rectangle is taken for a number, so the two counts of 16 also show
    // that nothing else was drawn.
    std::vector<RecordingSurface::Item> rects, numbers;
    for (const auto &item : g.items)
        (item.kind == RecordingSurface::Item::Rect ? rects : numbers).push_back(item);
    ASSERT_EQ(rects.size(), 16u);
    ASSERT_EQ(numbers.size(), 16u);
    const double side = 68.75;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // The swatches run row by row, four to a row: number 6 is column 2 of row 1, so left is
        // 137.5 and top is 68.75.
        const double left = (i % 4) * side, top = (i / 4) * side;
        EXPECT_EQ(rects[i].rect, QRectF(left, top, side, side));
        EXPECT_EQ(rects[i].color, kolor[i]);
        EXPECT_EQ(numbers[i].text, QString::number(i));
        EXPECT_EQ(numbers[i].color, QColor(1, 1, 1));
        EXPECT_DOUBLE_EQ(numbers[i].rect.left(), left + side / 8);
    }
}

// The names under the palettes' buttons read as one set: where one steps
// down to fit, all do.
TEST_F(Colors, ThePaletteNamesShowAtOneSize)
{
    atEachDesktopFont([this](double) {
        WindowColor *w = open();
        QApplication::processEvents();
        std::set<int> sizes;
        QStringList shown;
        for (const QLabel *name : w->findChildren<QLabel *>(QStringLiteral("LabelPalette"))) {
            // QFontInfo reports the size really used, while QFont::pixelSize() is -1 for a font
            // set in points.
            const int pixels = QFontInfo(name->font()).pixelSize();
            sizes.insert(pixels);
            shown << QStringLiteral("%1 at %2 px").arg(name->text()).arg(pixels);
        }
        // Without this count, one shared size among fewer labels would pass as well.
        EXPECT_EQ(shown.size(), 6);
        EXPECT_EQ(sizes.size(), 1u) << shown.join(QStringLiteral(", ")).toStdString();
        closeWindow();
    });
}

// One dissociation constant gives two species, drawn in kolor[0] and kolor[1]. Palette 3 is
// forward here because opening leaves iflip at 1.
TEST_F(Colors, ThePlotTakesTheChosenColours)
{
    itype = 1;
    nK[1] = 1;
    Ka[1][1] = 1.8e-5f;
    C[1] = 0.1f;
    Kw[1] = 1e-14;
    open()->RadioButton1[2]->click(); // palette 3 forward
    paint();
    EXPECT_FALSE(linesIn(rgb(0xD1BBD7)).empty()) << "the first species in colour 1 of palette 3";
    EXPECT_FALSE(linesIn(rgb(0xBA8DB4)).empty()) << "the second in colour 2";
    EXPECT_TRUE(linesIn(rgb(0x808080)).empty()) << "nothing in the default palette's first colour";
}
