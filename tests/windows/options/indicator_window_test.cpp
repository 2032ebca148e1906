// The indicator window: the transition value of each plot family edited
// live, its captions and place under the titration's input window, and the
// indicator state as the window, its menu item and the plot commands move it.
#include "option_fixture.h"

#include "windows/options/window_indicator.h"

#include "services/shell.h"
#include "state/module1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <utility>

using namespace Module1;

namespace {

class IndicatorWindowTest : public OptionWindowTest {
protected:
    void SetUp() override
    {
        OptionWindowTest::SetUp();
        registerFakeWindows({Tool::Ka, Tool::Kf, Tool::Ks, Tool::R});
    }

    WindowIndicator *indicator() const
    {
        return qobject_cast<WindowIndicator *>(Tools::existing(Tool::Indicator));
    }

    WindowIndicator *chooseItem()
    {
        run("OptionIndicatorRange");
        settle();
        return indicator();
    }
};

TEST_F(IndicatorWindowTest, ServesEachTitrationFamily)
{
    // With a series corrected, the value on a titration's p axis is -log of
    // a concentration, and the caption names it as the axis does; the
    // precipitation titrations take no corrections.
    struct Row {
        int type;
        Tool input;
        int slot;
        const char *caption;
        const char *range;
        const char *value;
        bool corrected = false;
    };
    const Row rows[] = {
        {3, Tool::Ka, 0, "Indicator pH", "range = \u00b11 p-units", "5"},
        {10, Tool::Ka, 1, "Indicator pH", "range = \u00b11 p-units", "5"},
        {13, Tool::Kf, 1, "Indicator pM", "range = \u00b11 p-units", "5"},
        {24, Tool::Ks, 2, "Indicator pX", "range = \u00b11 p-units", "5"},
        {33, Tool::R, 3, "Indicator E", "range = \u00b10.06 volts", "0.5"},
        {40, Tool::R, 4, "Indicator E", "range = \u00b10.06 volts", "0.5"},
        {3, Tool::Ka, 0, "Indicator \u2212log[H+]", "range = \u00b11 p-units", "5", true},
        {9, Tool::Ka, 0, "Indicator \u2212log[H+]", "range = \u00b11 p-units", "5", true},
        {13, Tool::Kf, 1, "Indicator \u2212log[M]", "range = \u00b11 p-units", "5", true},
        {19, Tool::Kf, 1, "Indicator \u2212log[M]", "range = \u00b11 p-units", "5", true},
        {24, Tool::Ks, 2, "Indicator pX", "range = \u00b11 p-units", "5", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        ndicator = {5.0f, 5.0f, 5.0f, 0.5f, 0.5f};
        itype = row.type;
        // Series 2 corrected: any corrected series makes the axis -log.
        no = 2;
        iDavies[1] = 0;
        iDavies[2] = row.corrected ? 1 : 0;
        QWidget *input = Tools::instance(row.input);
        settle();
        WindowIndicator *w = chooseItem();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Indicator");
        EXPECT_EQ(w->StaticText1->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(w->StaticText2->text(), QString::fromUtf8(row.range));
        EXPECT_EQ(w->EditField1->text(), row.value);
        const QRect under = input->geometry();
        EXPECT_EQ(w->geometry().top(),
                  std::min(under.top() + under.height() + windowgaptop, placesOnScreen(w).bottom()));
        type(w->EditField1, "7.5");
        EXPECT_FLOAT_EQ(ndicator[row.slot], 7.5f);
        EXPECT_EQ(ind, 1);
        run("OptionIndicatorRange");
        settle();
        Tools::close(row.input);
        settle();
    }
}

TEST_F(IndicatorWindowTest, AClosedInputWindowIsNotReopenedToPlaceIt)
{
    itype = 3;
    WindowIndicator *w = chooseItem();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(windowKaisopen);
    EXPECT_EQ(toolLog.opened.size(), 0u);
    const QRect main = Shell::mainWindowRect();
    EXPECT_EQ(w->geometry().left(), std::min(main.left() + main.width(), placesOnScreen(w).right()));
    EXPECT_EQ(w->geometry().top(), main.top());
}

TEST_F(IndicatorWindowTest, TheFieldSwitchesTheBand)
{
    itype = 3;
    WindowIndicator *w = chooseItem();
    struct Row {
        const char *text;
        int ind;
        float value;
    };
    const Row rows[] = {{"", 0, 5.0f}, {"4.2", 1, 4.2f}, {"", 0, 4.2f}, {"9", 1, 9.0f},
                        // Beyond the range of numbers: no band, the value kept.
                        {"1e999", 0, 9.0f}, {"1e308", 0, 9.0f}, {"-1e999", 0, 9.0f},
                        // Far off the axis, yet numbers: kept, and drawn where on the axis.
                        {"-2147483648", 1, -2147483648.0f}, {"99999999999999999999", 1, 1e20f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        type(w->EditField1, row.text);
        EXPECT_EQ(ind, row.ind);
        EXPECT_FLOAT_EQ(ndicator[0], row.value);
    }
    // Closed while empty, the band stays off.
    type(w->EditField1, "");
    w->close();
    settle();
    EXPECT_EQ(ind, 0);
}

TEST_F(IndicatorWindowTest, StateFollowsTheWindowTheItemAndThePlotCommands)
{
    itype = 3;
    WindowIndicator *w = chooseItem();
    EXPECT_EQ(ind, 1);
    EXPECT_TRUE(checked("OptionIndicatorRange"));
    EXPECT_TRUE(windowIndicatorisopen);
    EXPECT_EQ(w->EditField1->text(), "5");

    // Chosen while open it closes with the band off.
    chooseItem();
    EXPECT_FALSE(windowIndicatorisopen);
    EXPECT_EQ(ind, 0);

    // A plot command closes it and hides the band.
    chooseItem();
    run("TitrateAcid");
    settle();
    EXPECT_FALSE(windowIndicatorisopen);
    EXPECT_FALSE(checked("OptionIndicatorRange"));
    EXPECT_EQ(ind, 2);
}

TEST_F(IndicatorWindowTest, EveryWayTheUserClosesItClearsTheMark)
{
    // So the next choice of the item brings the band back at once.
    const std::pair<const char *, std::function<void(WindowIndicator *)>> ways[] = {
        {"close box", [](WindowIndicator *w) { w->close(); }},
        {"Close button", [](WindowIndicator *w) { w->PushButton1->click(); }},
        {"Enter", [](WindowIndicator *w) {
             pressEnter(w->EditField1);
         }},
    };
    itype = 3;
    for (const auto &[way, closeIt] : ways) {
        SCOPED_TRACE(way);
        WindowIndicator *w = chooseItem();
        ASSERT_NE(w, nullptr);
        type(w->EditField1, "6.5");
        closeIt(w);
        settle();
        EXPECT_FALSE(windowIndicatorisopen);
        EXPECT_EQ(ind, 2);
        EXPECT_FALSE(checked("OptionIndicatorRange"));
        w = chooseItem();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(windowIndicatorisopen);
        EXPECT_TRUE(checked("OptionIndicatorRange"));
        EXPECT_EQ(w->EditField1->text(), "6.5");
        EXPECT_EQ(ind, 1);
        chooseItem();
        settle();
    }
}

} // namespace
