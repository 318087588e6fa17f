// The rows of a grid dialog: one table of cells under a fixed column design, the only store of
// what the grid shows (the view, the editors, the clipboard commands and the dialog's typed getters
// and setters all go through it). A cell is empty (after a cut) or holds a value its column can
// hold: a text, a decimal number (shown with 2 decimals, kept exactly as given) or the 0-based
// index of a list item. Rows and columns are 0-based here, as the view counts them.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/input_ranges.h"

enum class CellKind { Text, Decimal, List };

// One column of the design: header, kind, limits and the value of a new row.
struct GridColumn {
  QString header;
  CellKind kind = CellKind::Decimal;
  int maxBytes = 0;    // text: the most code-page-932 bytes
  InputRange range;    // decimal: the range the user may enter
  QStringList items;   // list: the choices
  QVariant newValue;   // what a new row holds: a QString, a double or an int (list index)
  int widthChars = 0;  // the width the column needs, in characters of the digit width

  static GridColumn Text(const QString& header, int maxBytes, const QString& newText);
  static GridColumn Decimal(const QString& header, const InputRange& range, double newValue);
  static GridColumn List(const QString& header, const QStringList& items, int newIndex);

  // The status-bar hint: "入力範囲：" and the limits, numbers in their shortest form
  // ("入力範囲：-999.99～999.99", "入力範囲：24ﾊﾞｲﾄ以内の文字列",
  // "入力範囲：(選択ﾘｽﾄ一覧より選択)").
  QString Hint() const;
  // What the user is told when a cell refuses a value: a decimal column's range message
  // ("入力範囲：-999.99 ～ 999.99", the numeric boxes' form), the hint of the others.
  QString RangeMessage() const;
  // The value of a cell as the user types or pastes it: "" empties the cell; a text within the
  // byte limit without a double quote, a control character or a character code page 932 cannot
  // hold; a number within the range, read as typed (ui/dialogs/typed_number.h: full-width forms,
  // "1,234"); the text of a list item. False, and value untouched, for anything else.
  bool Parse(const QString& text, QVariant& value) const;
  // What the user is told when Parse refuses text typed or pasted into the cell that field names
  // (GridModel::CellName): for a decimal column typed_number::RefusalMessage, for a text column
  // which characters the file cannot store or its byte limit (TextRefusal), for a list that the
  // text is none of its items, with its hint.
  QString Refusal(const QString& field, const QString& text) const;
  // What the user may type into a decimal cell (a regular expression): the format's decimals.
  QString TypingPattern() const;
  // A value the program may set: a text of any length, a finite number (also outside the range,
  // kept as given), a list index that names an item; an empty QVariant empties the cell.
  bool Holds(const QVariant& value) const;
  // The text shown (and copied) for a cell's value: decimals with 2 places, the list item's text.
  QString Display(const QVariant& value) const;
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(std::vector<GridColumn> columns, QObject* parent = nullptr);

  const GridColumn& Column(int column) const { return columns_.at(column); }
  // How a message names a cell, both counted from 0: "「PV(kN/m)」列の3行目".
  QString CellName(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the shown text; EditRole: the value itself (empty QVariant for an empty cell).
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // EditRole only: a value the column Holds.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The program's access. A new row holds its columns' new-row values.
  void SetRowCount(int rows);
  QVariant Value(int row, int column) const;
  bool SetValue(int row, int column, const QVariant& value);
  void InsertRow(int row);  // before row; row = rowCount() appends
  void RemoveRow(int row);

 private:
  std::vector<QVariant> NewRow() const;
  bool Inside(int row, int column) const;

  std::vector<GridColumn> columns_;
  std::vector<std::vector<QVariant>> rows_;
};
