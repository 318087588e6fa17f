/*
 * Checks, stores and displays the cells of an editable table whose columns each carry their own
 * kind, limits and new-row value. Typed or pasted text goes through GridColumn::Parse, which
 * applies the limits and yields a typed QVariant; SetValue then stores it if GridColumn::Holds
 * accepts its type. On the way out, data hands a view either the raw value or the text made by
 * Display. Changes to the rows or to a cell are bracketed or followed by the Qt model signals, so
 * attached views stay in step. Refusal words the message after Parse has returned false.
 */
#include "ui/dialogs/grid_model.h"

#include <cmath>

#include "core/number_text.h"
#include "ui/dialogs/number_format.h"
#include "ui/dialogs/text_box.h"
#include "ui/dialogs/typed_number.h"

namespace {

// Every decimal column shows and takes 2 decimals.
constexpr char kDecimalFormat[] = "#0.00";

QString General(double x) { return QString::fromStdString(number_text::General(x)); }

}  // namespace

GridColumn GridColumn::Text(const QString& header, int maxBytes, const QString& newText) {
  GridColumn c;
  c.header = header;
  c.kind = CellKind::Text;
  c.maxBytes = maxBytes;
  c.newValue = newText;
  c.widthChars = maxBytes;  // a full-width character is two digits wide
  return c;
}

// The width comes from the longer of the two formatted limits: for -999.99 to 999.99 the minimum
// wins with 7 characters. A loaded value outside the range, or with more decimals, can be wider
// than that.
GridColumn GridColumn::Decimal(const QString& header, const InputRange& range, double newValue) {
  GridColumn c;
  c.header = header;
  c.kind = CellKind::Decimal;
  c.range = range;
  c.newValue = newValue;
  c.widthChars =
      static_cast<int>(std::max(number_format::Format(range.Minimum, kDecimalFormat).size(),
                                number_format::Format(range.Maximum, kDecimalFormat).size()));
  return c;
}

// Counts two digit widths for each character, so an item of 3 characters asks for 6; the longest
// item decides. newIndex is kept as an int, the type Holds expects of a list value.
GridColumn GridColumn::List(const QString& header, const QStringList& items, int newIndex) {
  GridColumn c;
  c.header = header;
  c.kind = CellKind::List;
  c.items = items;
  c.newValue = newIndex;
  for (const QString& item : items) c.widthChars = std::max(c.widthChars, 2 * int(item.size()));
  return c;
}

QString GridColumn::Hint() const {
  const QString prefix = QStringLiteral("入力範囲：");
  switch (kind) {
    case CellKind::Text:
      return prefix + QString::number(maxBytes) + QStringLiteral("ﾊﾞｲﾄ以内の文字列");
    case CellKind::Decimal:
      return prefix + General(range.Minimum) + QStringLiteral("～") + General(range.Maximum);
    case CellKind::List:
      return prefix + QStringLiteral("(選択ﾘｽﾄ一覧より選択)");
  }
  return {};
}

QString GridColumn::RangeMessage() const {
  if (kind != CellKind::Decimal) return Hint();
  return QString::fromStdString(
      number_format::RangeMessage(range.Minimum, range.Maximum, kDecimalFormat));
}

// Empty text is handled before the kinds, so it clears a cell of any kind and a text cell never
// gets an empty string from here. The other paths assign value only after their check has passed,
// which keeps it untouched on a refusal.
bool GridColumn::Parse(const QString& text, QVariant& value) const {
  if (text.isEmpty()) {
    value = QVariant();
    return true;
  }
  switch (kind) {
    case CellKind::Text:
      if (!TextBox::Accepts(text, maxBytes)) return false;
      value = text;
      return true;
    case CellKind::Decimal: {
      // Any number within the range: typing is held to the format's decimals by the editor, but
      // a copied cell shows every digit a loaded value has, and pastes back whole.
      double x = 0;
      if (!typed_number::Parse(text, x) || !range.Holds(x)) return false;
      value = x;
      return true;
    }
    case CellKind::List: {
      // The match is exact, and if two items have the same text the first one wins. The cast to
      // int matters, because Holds refuses an index stored as any other integer type.
      const int index = static_cast<int>(items.indexOf(text));
      if (index < 0) return false;
      value = index;
      return true;
    }
  }
  return false;
}

// Expects text that Parse has already refused and does not check that itself; the list case leaves
// the switch for the message at the end.
QString GridColumn::Refusal(const QString& field, const QString& text) const {
  switch (kind) {
    case CellKind::Text:
      return TextRefusal(field, text, maxBytes);
    case CellKind::Decimal: {
      // A lone sign typed or pasted is no number here; only an empty cell is empty.
      double x = 0;
      // Parsing again tells the two decimal refusals apart: with a range of -999.99 to 999.99,
      // "abc" is no number, while "1000" is a number outside the range.
      if (!typed_number::Parse(text, x)) {
        return typed_number::NotNumberMessage(field, text, RangeMessage());
      }
      return typed_number::RefusalMessage(field, text, true, RangeMessage());
    }
    case CellKind::List:
      break;
  }
  return field + QStringLiteral("に「") + text + QStringLiteral("」は選べません。\n") + Hint();
}

QString GridColumn::TypingPattern() const {
  return QString::fromStdString(number_format::TypingPattern(kDecimalFormat));
}

// Compares the stored type strictly, without conversion: a decimal column takes 5.0 but refuses an
// int 5 or the string "5". Infinity and NaN are refused as well. The range and the byte limit are
// left to Parse.
bool GridColumn::Holds(const QVariant& value) const {
  if (!value.isValid()) return true;
  switch (kind) {
    case CellKind::Text:
      return value.typeId() == QMetaType::QString;
    case CellKind::Decimal:
      return value.typeId() == QMetaType::Double && std::isfinite(value.toDouble());
    case CellKind::List:
      return value.typeId() == QMetaType::Int && value.toInt() >= 0 && value.toInt() < items.size();
  }
  return false;
}

QString GridColumn::Display(const QVariant& value) const {
  if (!value.isValid()) return {};
  switch (kind) {
    case CellKind::Text:
      return value.toString();
    case CellKind::Decimal:
      // A loaded value shows every digit it has; a typed one has the format's decimals at most.
      return QString::fromStdString(number_format::Whole(value.toDouble(), kDecimalFormat));
    case CellKind::List:
      return items.value(value.toInt());
  }
  return {};
}

GridModel::GridModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

// Column uses at(), so a column outside the design throws; the row is not checked, only raised by
// 1 for the reader.
QString GridModel::CellName(int row, int column) const {
  return QStringLiteral("「") + Column(column).header + QStringLiteral("」列の") +
         QString::number(row + 1) + QStringLiteral("行目");
}

// A valid parent means a cell, and cells of a table have no children, hence 0; Qt expects this of
// table models.
int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Inside guards the unchecked subscripts below against an index that outlived its row.
QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Inside(index.row(), index.column())) return {};
  const QVariant& value = rows_[index.row()][index.column()];
  const GridColumn& column = columns_[index.column()];
  switch (role) {
    case Qt::DisplayRole:
      return column.Display(value);
    case Qt::EditRole:
      return value;
    case Qt::TextAlignmentRole:
      return column.kind == CellKind::Decimal ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  return columns_[section].header;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// The value must already have the column's type, so text for a decimal or list cell has to go
// through Parse first. SetValue makes the check and sends the signal.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid()) return false;
  return SetValue(index.row(), index.column(), value);
}

void GridModel::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  const int now = rowCount();
  if (rows > now) {
    // Qt wants the first and last new row, inclusive, announced before the data changes: growing
    // from 2 to 5 rows announces 2 to 4. An unchanged count sends no signal.
    beginInsertRows({}, now, rows - 1);
    while (rowCount() < rows) rows_.push_back(NewRow());
    endInsertRows();
  } else if (rows < now) {
    // Shrinking from 5 to 2 rows announces 2 to 4; the values in those rows are lost.
    beginRemoveRows({}, rows, now - 1);
    rows_.resize(rows);
    endRemoveRows();
  }
}

// An empty QVariant can mean an empty cell or a position outside the table; the caller cannot tell
// which.
QVariant GridModel::Value(int row, int column) const {
  return Inside(row, column) ? rows_[row][column] : QVariant();
}

// Inside has to come first, since columns_ is subscripted unchecked right after it. The signal is
// sent even when the new value equals the old one.
bool GridModel::SetValue(int row, int column, const QVariant& value) {
  if (!Inside(row, column) || !columns_[column].Holds(value)) return false;
  rows_[row][column] = value;
  const QModelIndex changed = index(row, column);
  emit dataChanged(changed, changed);
  return true;
}

// Accepts row = rowCount(), unlike RemoveRow, and ignores anything beyond. No upper limit on rows
// is applied here, so a caller with a limit must check it first.
void GridModel::InsertRow(int row) {
  if (row < 0 || row > rowCount()) return;
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, NewRow());
  endInsertRows();
}

void GridModel::RemoveRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

// Gives every row exactly one cell per column, in design order; data and SetValue rely on that
// when they subscript a row after Inside. The new-row values are copied without asking Holds.
std::vector<QVariant> GridModel::NewRow() const {
  std::vector<QVariant> row;
  row.reserve(columns_.size());
  for (const GridColumn& column : columns_) row.push_back(column.newValue);
  return row;
}

bool GridModel::Inside(int row, int column) const {
  return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}
