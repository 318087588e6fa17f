// A small ruled table of numeric boxes: a heading row over the value cells, the row labels at the
// left, every cell ruled. The value cells hold boxes without caption, shown without their own
// frame on the window background colour, so that the table reads as one grid.
#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;
class NumberBox;

class RuledTable : public QWidget {
  Q_OBJECT

 public:
  RuledTable(const QStringList& columnHeadings, const QStringList& rowLabels, QWidget* parent);

  // The table's name in the messages that must name one of its cells; set before SetCell.
  void SetName(const QString& name) { name_ = name; }
  // Places box in the value cell of row and column, both counted from 0, and names it after the
  // table's name, its column heading and its row label.
  void SetCell(int row, int column, NumberBox* box);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QGridLayout* grid_;
  QStringList columns_;
  QStringList rows_;
  QString name_;
};
