// A small ruled table of numeric boxes: a heading row over the value cells, the row labels at the
// left, every cell ruled. The value cells hold boxes without caption, shown without their own
// frame on the window background colour, so that the table reads as one grid, and they behave as
// a spreadsheet's cells: a click into a cell selects its value, so that what is typed replaces it
// (as when the cell is reached with Tab); a double click or F2 edits the value in place. A table
// pasted into a cell (tab-separated text of several cells) fills the cells to its right and below
// as if each were typed, or, when it does not fit the table or a cell would not take its value,
// fills none and says why.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QGridLayout;
class QLineEdit;
class MessageService;
class NumberBox;

class RuledTable : public QWidget {
  Q_OBJECT

 public:
  RuledTable(const QStringList& columnHeadings, const QStringList& rowLabels,
             MessageService& messages, QWidget* parent);

  // The table's name in the messages that must name one of its cells; set before SetCell.
  void SetName(const QString& name) { name_ = name; }
  // Places box in the value cell of row and column, both counted from 0, and names it by the
  // table's name, its row label and its column heading.
  void SetCell(int row, int column, NumberBox* box);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cell whose edit field is edit, or null.
  NumberBox* CellOf(const QObject* edit) const;
  // Pastes the clipboard's table from the cell `from`, all cells or none.
  void PasteTable(NumberBox& from, const std::vector<QStringList>& cells);

  QGridLayout* grid_;
  QStringList columns_;
  QStringList rows_;
  QString name_;
  MessageService& messages_;
  std::vector<std::vector<NumberBox*>> cells_;  // [row][column], null where no box stands
  QPointer<QLineEdit> clicked_;                 // a cell's edit a click is giving the focus
};
