// The cyclic voltammetry data table window, filled by the drawing of the
// plot while it is open.
#include "windows/common/window_fixture.h"

#include "support/desktop_font.h"

#include "app/window1.h"
#include "render/surface.h"
#include "state/module1.h"
#include "numerics/cyclic_examples.h"
#include "windows/cv/window_edata.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

using namespace Module1;

namespace {

class DataWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        WindowEData::registerWindow();
        itype = 36;
        icyclic = 0;
        ires = 1;
    }

    // Series 1..count hold the examples in turn.
    static void examples(int count)
    {
        no = count;
        for (int i = 1; i <= count; ++i)
            CyclicExamples::store(CyclicExamples::examples[(i - 1) % 4], i);
    }

    void draw()
    {
        RecordingSurface g;
        window->Event_Paint(g);
    }

    static QString cell(WindowEData *w, int row, int column)
    {
        const QAbstractItemModel *model = w->Listbox1->model();
        return model->data(model->index(row, column)).toString();
    }

    static int rows(WindowEData *w) { return w->Listbox1->model()->rowCount(); }
};

} // namespace

TEST_F(DataWindow, OneBlockPerSeriesWithItsHeadingRow)
{
    WindowEData *table = WindowEData::instance();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(WindowEDataisopen);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Cyclic Voltammetry Data"));
    examples(2);
    draw();
    ASSERT_EQ(rows(table), 2 * 402);
    struct Cell {
        int row, column;
        const char *text;
    };
    const Cell cells[] = {
        {0, 0, "Index1"}, {0, 1, "Seconds"}, {0, 2, "Applied volts"}, {0, 3, "Reduction µA"},
        {1, 0, "0"},      {1, 1, "0"},       {1, 2, "-0.7"},          {1, 3, ""},
        {2, 0, "1"},      {2, 1, "0.1"},     {2, 2, "-0.69"},         {171, 2, "1"},
        {401, 0, "400"},  {401, 1, "40"},    {401, 2, "-0.7"},        {402, 0, "Index2"},
        {403, 2, "0.7"},
    };
    for (const Cell &c : cells)
        EXPECT_EQ(cell(table, c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    // Step 301 of example 1 carries the largest reduction current, about 50 µA.
    EXPECT_NEAR(cell(table, 302, 3).toDouble(), 50, 2);
    EXPECT_TRUE(table->text().startsWith(QStringLiteral("Index1\tSeconds\tApplied volts\tReduction µA\n0\t0\t-0.7\t\n")));
}

TEST_F(DataWindow, RedrawingReplacesTheRows)
{
    WindowEData *table = WindowEData::instance();
    examples(3);
    draw();
    no = 1;
    draw();
    EXPECT_EQ(rows(table), 402);
}

// In the profile view only the series shown is simulated and listed.
TEST_F(DataWindow, ProfileViewListsTheShownSeriesOnly)
{
    WindowEData *table = WindowEData::instance();
    examples(3);
    icyclic = 2;
    no2 = 2;
    draw();
    ASSERT_EQ(rows(table), 402);
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("Index2"));
}

// A series that cannot be simulated keeps only its heading and start rows:
// an initial potential outside the scan, no scan rate or one too small, or
// no couple that transfers electrons.
TEST_F(DataWindow, UnsimulatedSeriesGivesItsHeadingAndStartOnly)
{
    const std::vector<std::pair<int, const char *>> cases[] = {
        {{13, "1.5"}},
        {{12, "0"}},
        {{12, ""}},
        {{12, "1e-30"}},
        {{1, ""}, {3, ""}},
        {{2, "0"}, {4, "0"}},
    };
    WindowEData *table = WindowEData::instance();
    for (const auto &typed : cases) {
        SCOPED_TRACE(testing::PrintToString(typed));
        examples(2);
        for (const auto &[field, text] : typed)
            cyclic[field][1] = QString::fromLatin1(text);
        draw();
        ASSERT_EQ(rows(table), 2 + 402);
        EXPECT_EQ(cell(table, 1, 2), cyclic[13][1]);
        EXPECT_EQ(cell(table, 2, 0), QStringLiteral("Index2"));
    }
}

TEST_F(DataWindow, TwentySeriesAtTheFinestResolution)
{
    WindowEData *table = WindowEData::instance();
    ires = 4;
    examples(20);
    draw();
    ASSERT_EQ(rows(table), 20 * 1002);
    EXPECT_EQ(cell(table, 19 * 1002, 0), QStringLiteral("Index20"));
    EXPECT_EQ(cell(table, 20 * 1002 - 1, 0), QStringLiteral("1000"));
    table->Listbox1->scrollToBottom();
    QApplication::processEvents();
}

TEST_F(DataWindow, ClosedWindowIsNotFilledAndReopensEmpty)
{
    WindowEData::instance();
    examples(1);
    draw();
    Tools::close(Tool::EData);
    EXPECT_FALSE(WindowEDataisopen);
    draw();
    QApplication::processEvents();
    WindowEData *again = WindowEData::instance();
    EXPECT_EQ(rows(again), 0);
    draw();
    EXPECT_EQ(rows(again), 402);
}

TEST_F(DataWindow, CloseButtonClosesAndEnterDoesNot)
{
    WindowEData *table = WindowEData::instance();
    pressEnter(table);
    EXPECT_TRUE(WindowEDataisopen);
    EXPECT_EQ(table->PushButton1->text(), QStringLiteral("Close"));
    EXPECT_EQ(table->PushButton1->height(), 30);
    table->PushButton1->click();
    EXPECT_FALSE(WindowEDataisopen);
}

// Each column takes its share of the list as soon as the window shows:
// 15 %, 27 %, 29 % and 29 % of the width beside the scroll bar.
TEST_F(DataWindow, ColumnsTakeTheirSharesFromTheStart)
{
    WindowEData *table = WindowEData::instance();
    QApplication::processEvents();
    const int listWidth = table->Listbox1->width() - 2 * table->Listbox1->frameWidth() -
                          table->Listbox1->verticalScrollBar()->sizeHint().width();
    const double shares[] = {0.15, 0.27, 0.29, 0.29};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table->Listbox1->columnWidth(column), int(shares[column] * listWidth)) << column;
    EXPECT_GT(table->Listbox1->columnWidth(1), 80);
}

// The table has no header of its own: each block's heading row names the
// columns, and every heading shows whole in its column, at the desktop's
// font and at larger ones, with the columns still in their shares.
TEST_F(DataWindow, EveryHeadingShowsWholeAtTheDefaultAndLargerDesktopFonts)
{
    atEachDesktopFont([&](double) {
        WindowEData *table = WindowEData::instance();
        QApplication::processEvents();
        examples(maxSeries);
        draw();
        const QTableView *list = table->Listbox1;
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        int across = 0;
        for (int column = 0; column < 4; ++column) {
            for (int series : {1, maxSeries}) {
                const QString heading = cell(table, (series - 1) * 402, column);
                EXPECT_LE(list->fontMetrics().horizontalAdvance(heading) + margins, list->columnWidth(column))
                    << heading.toStdString();
            }
            across += list->columnWidth(column);
        }
        EXPECT_LE(across, list->viewport()->width()) << "every column inside the list";
        EXPECT_GE(table->width(), 370);
        Tools::close(Tool::EData);
        QApplication::processEvents();
    });
}

TEST_F(DataWindow, ResizingKeepsTheListFullAndCloseInTheCorner)
{
    WindowEData *table = WindowEData::instance();
    table->resize(500, 400);
    EXPECT_EQ(table->Listbox1->width(), 500);
    EXPECT_EQ(table->PushButton1->x(), 500 - (370 - 281));
    // The 30-pixel button ends 4 pixels above the bottom, the list 3 above it.
    EXPECT_EQ(table->PushButton1->height(), 30);
    EXPECT_EQ(table->PushButton1->y() + table->PushButton1->height(), 400 - 4);
    EXPECT_EQ(table->Listbox1->height(), table->PushButton1->y() - 3);
}

// Under the parameter window, 20 pixels lower than its bottom, left-aligned
// but with its frame never left of the screen, nor below it, nor past its
// right edge.
TEST_F(DataWindow, PlacedUnderTheParameterWindow)
{
    registerFakeWindows({Tool::Cyclic});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the frame meets the screen's left, right or bottom edge.
    constexpr int atLeftEdge = -1;
    constexpr int atRightEdge = -2;
    constexpr int atBottomEdge = -3;
    struct Case {
        int left, top;
        int expectedLeft, expectedTop;
    };
    const Case cases[] = {
        {100, 50, 100, 50 + 300 + 20},
        {-40, 50, atLeftEdge, 50 + 300 + 20},
        {100, screen.height() - 200, 100, atBottomEdge},
        {screen.width() - 370, 50, atRightEdge, 50 + 300 + 20},
    };
    for (const Case &c : cases) {
        QWidget *cyclicWindow = Tools::instance(Tool::Cyclic);
        cyclicWindow->setGeometry(c.left, c.top, 370, 300);
        WindowEData *table = WindowEData::instance();
        const QRect onScreen = placesOnScreen(table);
        const int left = c.expectedLeft == atLeftEdge    ? onScreen.left()
                         : c.expectedLeft == atRightEdge ? onScreen.right()
                                                         : c.expectedLeft;
        EXPECT_EQ(table->geometry().left(), left) << c.left << "," << c.top;
        EXPECT_EQ(table->geometry().top(), c.expectedTop == atBottomEdge ? onScreen.bottom() : c.expectedTop)
            << c.left << "," << c.top;
        Tools::close(Tool::EData);
        QApplication::processEvents();
    }
}
