// A table on the clipboard as spreadsheets and the grid dialogs put it there: tab-separated text,
// one line per row.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The cells of text: lines, then the fields of each line; the line end after the last row, as
// spreadsheets write it, makes no row of its own.
std::vector<QStringList> ClipboardCells(QString text);

// True when cells hold more than one cell: a table, not a value.
bool IsTable(const std::vector<QStringList>& cells);

// "12行2列": the rows of cells and the fields of its widest row, as a message says its size.
QString TableSize(const std::vector<QStringList>& cells);
