#include "window_edata.h"

#include "cyclic_table_model.h"

#include "render/cyclic_data.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

// Shares of the list's width taken by the four columns.
constexpr double columnShares[] = {0.15, 0.27, 0.29, 0.29};

// The pixels an item of the list keeps either side of its text.
int cellMargins(const QTableView *list)
{
    return 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// The width of the list's columns together beside the scroll bar, at the
// least its design width, at which every column's share holds the widest
// heading it can carry (that of the last series) whole.
int headedListWidth(const QTableView *list, int designWidth)
{
    double width = designWidth;
    for (int column = 0; column < 4; ++column) {
        const QString heading = Render::CyclicData::heading(Module1::maxSeries, column);
        const int needed = list->fontMetrics().horizontalAdvance(heading) + cellMargins(list);
        // A pixel more, which the share's rounding down may take.
        width = std::max(width, std::ceil(needed / columnShares[column]) + 1);
    }
    return int(width);
}

// Distances the Close button keeps from the right and bottom edges: the
// button opens 30 pixels high and ends inside the window.
constexpr int closeRight = 370 - 281, closeBottom = 30 + 4;

} // namespace

WindowEData::WindowEData() : ToolWindow(&Module1::WindowEDataisopen)
{
    setObjectName(QStringLiteral("WindowEData"));
    setWindowTitle(QStringLiteral("Cyclic Voltammetry Data"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setMinimumSize(64, 64);

    model = new CyclicTableModel(this);
    Listbox1 = new QTableView(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setModel(model);
    Listbox1->horizontalHeader()->hide();
    Listbox1->verticalHeader()->hide();
    Listbox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->verticalHeader()->setDefaultSectionSize(Listbox1->fontMetrics().height() + 4);
    Listbox1->setShowGrid(false);
    Listbox1->setWordWrap(false);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setGeometry(0, 0, 370, 180);

    PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAutoDefault(false);
    PushButton1->setGeometry(281, 183, 80, 20);
    // As wide as its headings ask, at a larger desktop font too.
    const int besideList = 2 * Listbox1->frameWidth() + Listbox1->verticalScrollBar()->sizeHint().width();
    resize(headedListWidth(Listbox1, 370 - besideList) + besideList, 210);
    connect(PushButton1, &QPushButton::clicked, this, &WindowEData::PushButton1_Pressed);
}

QString WindowEData::text() const
{
    return model->text();
}

void WindowEData::Event_Opening()
{
    using namespace Module1;
    Shell::trace(QStringLiteral("WindowEData.Opening"));
    PushButton1->resize(PushButton1->width(), buttonHeight);
    if (!windowCyclicisopen)
        return;
    const QWidget *cyclic = Tools::existing(Tool::Cyclic);
    if (cyclic == nullptr)
        return;
    const QRect partner = cyclic->geometry();
    moveContentTo(partner.left(), partner.top() + partner.height() + windowgaptop);
}

// A closed window ends with its rows: a new one is empty until the next drawing.
void WindowEData::Event_Closing()
{
    Render::CyclicData::clear();
}

void WindowEData::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    Listbox1->setGeometry(0, 0, width(), std::max(0, height() - closeBottom - 3));
    PushButton1->move(width() - closeRight, height() - closeBottom);
    // From the list's own width, the scroll bar set aside: the viewport has
    // no width of its own yet when the window is first shown.
    const int listWidth = Listbox1->width() - 2 * Listbox1->frameWidth() -
                          Listbox1->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < 4; ++column)
        Listbox1->setColumnWidth(column, int(columnShares[column] * listWidth));
}

void WindowEData::PushButton1_Pressed()
{
    close();
}
