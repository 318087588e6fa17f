/*
 * Cuts text into rows and fields without evening out their lengths, so rows may differ in width.
 */
#include "ui/dialogs/clipboard_table.h"

#include <algorithm>

std::vector<QStringList> ClipboardCells(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Only one line end is dropped, so a blank last row survives. Empty text gives one row with one
  // empty field, which IsTable rejects.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  std::vector<QStringList> cells;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    cells.push_back(line.split(QLatin1Char('\t')));
  }
  return cells;
}

bool IsTable(const std::vector<QStringList>& cells) {
  return cells.size() > 1 || (cells.size() == 1 && cells[0].size() > 1);
}

QString TableSize(const std::vector<QStringList>& cells) {
  qsizetype columns = 0;
  for (const QStringList& row : cells) columns = std::max(columns, row.size());
  return QStringLiteral("%1行%2列").arg(cells.size()).arg(columns);
}
