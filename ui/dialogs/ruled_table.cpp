#include "ui/dialogs/ruled_table.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "ui/dialogs/number_box.h"

namespace {

constexpr int kCellPadding = 4;

QLabel* HeadingCell(const QString& text, Qt::Alignment alignment, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(alignment);
  label->setContentsMargins(kCellPadding * 2, kCellPadding, kCellPadding * 2, kCellPadding);
  return label;
}

}  // namespace

RuledTable::RuledTable(const QStringList& columnHeadings, const QStringList& rowLabels,
                       QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)), columns_(columnHeadings), rows_(rowLabels) {
  grid_->setSpacing(0);
  grid_->setContentsMargins(1, 1, 1, 1);
  for (int c = 0; c < columns_.size(); ++c)
    grid_->addWidget(HeadingCell(columns_[c], Qt::AlignCenter, this), 0, c + 1);
  for (int r = 0; r < rows_.size(); ++r)
    grid_->addWidget(HeadingCell(rows_[r], Qt::AlignLeft | Qt::AlignVCenter, this), r + 1, 0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RuledTable::SetCell(int row, int column, NumberBox* box) {
  if (box->parentWidget() != this)
    box->setParent(this);  // a new parent would reorder the tab chain
  box->Edit()->setFrame(false);
  box->setContentsMargins(kCellPadding, 2, kCellPadding, 2);
  box->SetName(QStringList{name_, columns_.value(column), rows_.value(row)}
                   .join(QStringLiteral("　"))
                   .trimmed());
  grid_->addWidget(box, row + 1, column + 1, Qt::AlignCenter);
}

void RuledTable::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int lastRow = grid_->rowCount() - 1;
  const int lastColumn = grid_->columnCount() - 1;
  for (int r = 1; r <= lastRow; ++r) {
    for (int c = 1; c <= lastColumn; ++c) painter.fillRect(grid_->cellRect(r, c), palette().base());
  }
  painter.setPen(palette().color(QPalette::WindowText));
  // Each cell but the empty corner draws its top and left rule; the table closes at the right and
  // the bottom.
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastColumn; ++c) {
      if (r == 0 && c == 0) continue;
      const QRect cell = grid_->cellRect(r, c);
      painter.drawLine(cell.topLeft(), cell.topRight() + QPoint(1, 0));
      painter.drawLine(cell.topLeft(), cell.bottomLeft() + QPoint(0, 1));
      if (c == lastColumn)
        painter.drawLine(cell.topRight() + QPoint(1, 0), cell.bottomRight() + QPoint(1, 1));
      if (r == lastRow)
        painter.drawLine(cell.bottomLeft() + QPoint(0, 1), cell.bottomRight() + QPoint(1, 1));
    }
  }
}
