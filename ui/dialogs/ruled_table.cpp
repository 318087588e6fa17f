/*
 * Arranges number boxes in a table with headings, draws its rules and lets a block of copied cells
 * be pasted into it. SetCell places a box, records it in cells_ and installs the event filter
 * through which clicks and keys in the cell pass. A pasted block goes from there to PasteTable,
 * which checks all its cells before filling them. Cell indexes count from 0 without the headings,
 * so the layout position is one more in each direction.
 */
#include "ui/dialogs/ruled_table.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/dialogs/clipboard_table.h"
#include "ui/dialogs/message_service.h"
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

// cells_ starts with a null pointer at every position, and a position without a box keeps it;
// CellOf and PasteTable test for that.
RuledTable::RuledTable(const QStringList& columnHeadings, const QStringList& rowLabels,
                       MessageService& messages, QWidget* parent)
    : QWidget(parent),
      grid_(new QGridLayout(this)),
      columns_(columnHeadings),
      rows_(rowLabels),
      messages_(messages),
      cells_(rowLabels.size(), std::vector<NumberBox*>(columnHeadings.size(), nullptr)) {
  // Without spacing the cell rectangles touch and one line separates neighbours. The margin of 1
  // leaves room for the closing rules, which lie one pixel beyond the last cells.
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
  // The table draws the rules around the cell, so a frame of the edit's own would double them.
  box->Edit()->setFrame(false);
  box->setContentsMargins(kCellPadding, 2, kCellPadding, 2);
  // 「土砂」の表の「内部摩擦角　φ(度)」行「裏込土」列
  const QString table = name_.isEmpty() ? QString() : "「" + name_ + "」の表の";
  box->SetName(table + "「" + rows_.value(row) + "」行「" + columns_.value(column) + "」列");
  grid_->addWidget(box, row + 1, column + 1, Qt::AlignCenter);
  // Row and column must lie inside the table: at() throws for any other index.
  cells_.at(row).at(column) = box;
  // Installed after the box's own filter, so this one sees the events first.
  box->Edit()->installEventFilter(this);
}

// Finds the box by its edit, since the filter receives the edit and not the box; null for an
// object that belongs to no cell.
NumberBox* RuledTable::CellOf(const QObject* edit) const {
  for (const auto& row : cells_) {
    for (NumberBox* box : row) {
      if (box != nullptr && box->Edit() == edit) return box;
    }
  }
  return nullptr;
}

// Returning false passes the event on to the box's own filter and the edit; true ends it here.
bool RuledTable::eventFilter(QObject* watched, QEvent* event) {
  NumberBox* box = CellOf(watched);
  if (box == nullptr) return QWidget::eventFilter(watched, event);
  QLineEdit* edit = box->Edit();
  switch (event->type()) {
    case QEvent::FocusIn:
      // A click that gives the cell the focus selects its value once the click is done: the
      // edit places the caret where the click landed, as it would in a text.
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) clicked_ = edit;
      return false;
    case QEvent::MouseButtonRelease:
      // Selects only after the click that brought the focus. A selection made by dragging is kept,
      // and since clicked_ is cleared below, further clicks in the same cell just move the caret.
      if (clicked_ == edit && edit->hasFocus() && !edit->hasSelectedText()) edit->selectAll();
      clicked_ = nullptr;
      return false;
    case QEvent::MouseButtonDblClick: {
      // Edits in place: the caret where the double click landed, nothing selected.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      edit->deselect();
      edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
      // Ends the event, as the edit would otherwise select the word under the double click.
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
        edit->deselect();
        // Puts the caret behind the last character with nothing selected, so typing adds to the
        // value instead of replacing it.
        edit->end(false);
        return true;
      }
      if (!key->matches(QKeySequence::Paste)) return false;
      const std::vector<QStringList> cells = ClipboardCells(QGuiApplication::clipboard()->text());
      if (!IsTable(cells)) return false;  // one value: the box pastes it into its text
      // The event ends here even when the block is refused; passed on, the whole text would be
      // pasted into this one edit.
      PasteTable(*box, cells);
      return true;
    }
    default:
      return false;
  }
}

// Fills the table from the given cell to the right and downward, or shows one message and changes
// nothing.
void RuledTable::PasteTable(NumberBox& from, const std::vector<QStringList>& cells) {
  int top = 0;
  int left = 0;
  for (int r = 0; r < static_cast<int>(cells_.size()); ++r) {
    for (int c = 0; c < static_cast<int>(cells_[r].size()); ++c) {
      if (cells_[r][c] == &from) {
        top = r;
        left = c;
      }
    }
  }
  const QString title = window()->windowTitle();
  // The starting cell counts as well: from row 2, column 1 of a table with 5 rows and 3 columns, 3
  // rows and 2 columns are left, and a block of 4 rows is refused.
  const int rowsBelow = static_cast<int>(cells_.size()) - top;
  const int columnsRight = static_cast<int>(columns_.size()) - left;
  qsizetype widest = 0;
  // The copied rows may differ in length. The longest has to fit, which keeps every index in the
  // loops below inside cells_.
  for (const QStringList& row : cells) widest = std::max(widest, row.size());
  if (static_cast<int>(cells.size()) > rowsBelow || widest > columnsRight) {
    messages_.RangeMessage(window(), title,
                           from.Name() +
                               QStringLiteral("から右下には%1行%2列しかありません。\n"
                                              "貼り付けるﾃﾞｰﾀは")
                                   .arg(rowsBelow)
                                   .arg(columnsRight) +
                               TableSize(cells) +
                               QStringLiteral("の表のため，貼り付けていません。"));
    return;
  }
  // Every cell is checked before any is filled: the table is taken whole or not at all.
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    for (int c = 0; c < cells[r].size(); ++c) {
      NumberBox* box = cells_[top + r][left + c];
      QString refusal;
      // A position without a box and a disabled box both refuse the whole block, and just the
      // first refusal is reported.
      if (box == nullptr || !box->isEnabled()) {
        refusal = (box ? box->Name() : QStringLiteral("表の外")) +
                  QStringLiteral("には入力できないため，表を貼り付けていません。");
      } else {
        refusal = box->Refusal(cells[r][c]);
      }
      if (!refusal.isEmpty()) {
        messages_.RangeMessage(window(), title, refusal);
        return;
      }
    }
  }
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    // The boxes are known to exist from the check above. A short row leaves the cells to its right
    // as they were.
    for (int c = 0; c < cells[r].size(); ++c) cells_[top + r][left + c]->TakeTyped(cells[r][c]);
  }
  from.Edit()->selectAll();
}

void RuledTable::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int lastRow = grid_->rowCount() - 1;
  const int lastColumn = grid_->columnCount() - 1;
  // Starts at 1 so the headings keep the window's background. The filling comes before the rules,
  // which run along the cell edges and would be painted over.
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
      // QRect's right edge is the last pixel inside: a cell at x = 0 of width 10 ends at 9, so the
      // added 1 takes the line to 10, where the next cell begins.
      painter.drawLine(cell.topLeft(), cell.topRight() + QPoint(1, 0));
      painter.drawLine(cell.topLeft(), cell.bottomLeft() + QPoint(0, 1));
      if (c == lastColumn)
        painter.drawLine(cell.topRight() + QPoint(1, 0), cell.bottomRight() + QPoint(1, 1));
      if (r == lastRow)
        painter.drawLine(cell.bottomLeft() + QPoint(0, 1), cell.bottomRight() + QPoint(1, 1));
    }
  }
}
