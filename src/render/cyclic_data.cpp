/*
 * Keeps the table as numbers in one static store and makes a cell's text only when it is asked
 * for. add() notes the row where each block's heading falls, and cell() searches those rows to
 * turn a table row into a block and a time step; text() goes through cell() too. A rebuild has to
 * run clear(), then add() for each block, then finished(). The listener survives clear(), which
 * empties only the rows.
 */
#include "cyclic_data.h"

#include "numerics/text.h"

#include <algorithm>

namespace Render::CyclicData {

namespace {

struct Table {
    std::vector<Block> blocks;
    std::vector<int> firstRow; // row of each block's heading
    int rows = 0;
    const void *owner = nullptr;
    std::function<void()> listener;
};

Table &table()
{
    static Table t;
    return t;
}

QString step(const Block &block, int a, int column)
{
    switch (column) {
    case 0:
        return QString::number(a);
    case 1:
        return Module1::str(block.seconds[a]);
    case 2:
        return Module1::str(block.volts[a]);
    default:
        return a == 0 ? QString() : Module1::str(block.current[a]);
    }
}

} // namespace

QString heading(int series, int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Index") + QString::number(series);
    case 1:
        return QStringLiteral("Seconds");
    case 2:
        return QStringLiteral("Applied volts");
    default:
        // The simulation's sign: reduction current is positive, whichever
        // convention the plot is drawn in.
        return QStringLiteral("Reduction \u00b5A");
    }
}

const std::vector<Block> &blocks()
{
    return table().blocks;
}

int rowCount()
{
    return table().rows;
}

QString cell(int row, int column)
{
    const Table &t = table();
    if (row < 0 || row >= t.rows || column < 0 || column > 3)
        return QString();
    // The block sought is the last whose heading row is not past `row`. With blocks of 3 and 5
    // steps, firstRow is 0, 4: row 6 gives k = 1 and offset 2, which is step 1.
    const auto after = std::upper_bound(t.firstRow.begin(), t.firstRow.end(), row);
    const std::size_t k = std::size_t(after - t.firstRow.begin()) - 1;
    const int offset = row - t.firstRow[k];
    const Block &block = t.blocks[k];
    return offset == 0 ? heading(block.series, column) : step(block, offset - 1, column);
}

QString text()
{
    QString all;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < 4; ++column) {
            if (column > 0)
                all += QLatin1Char('\t');
            all += cell(row, column);
        }
        all += QLatin1Char('\n');
    }
    return all;
}

void clear()
{
    Table &t = table();
    t.blocks.clear();
    t.firstRow.clear();
    t.rows = 0;
}

void add(Block block)
{
    Table &t = table();
    t.firstRow.push_back(t.rows);
    // seconds alone sets the row count, so volts and current must be as long: step() indexes them
    // unchecked.
    t.rows += 1 + int(block.seconds.size());
    t.blocks.push_back(std::move(block));
}

void finished()
{
    if (table().listener)
        table().listener();
}

void setListener(const void *owner, std::function<void()> listener)
{
    table().owner = owner;
    table().listener = std::move(listener);
}

void removeListener(const void *owner)
{
    if (table().owner == owner)
        setListener(nullptr, nullptr);
}

} // namespace Render::CyclicData
