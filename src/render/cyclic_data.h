// The rows of the cyclic voltammetry data table: the drawing of plot type
// 36 fills it, while the data window is open, with one block per simulated
// series (its time, applied potential and current of every time step); the
// data window shows it and is told when a drawing has rebuilt it.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace Render::CyclicData {

struct Block {
    int series = 0;
    std::vector<float> seconds, volts, current; // by time step; current[0] is not shown
};

const std::vector<Block> &blocks();

// Rows of the table: a heading row per block and one row per time step.
int rowCount();

// The heading of a column in the block of a series.
QString heading(int series, int column);

// Text of a cell: column 0 index, 1 seconds, 2 applied volts, 3 microamps
// (reduction current positive).
QString cell(int row, int column);

// Every cell, tab between columns, a line feed after each row.
QString text();

// The drawing empties the table, adds its blocks and ends with finished(),
// which tells the listener (the data window).
void clear();
void add(Block block);
void finished();
// One listener at a time; removing it by an owner that has since been
// replaced leaves the new one in place.
void setListener(const void *owner, std::function<void()> listener);
void removeListener(const void *owner);

} // namespace Render::CyclicData
