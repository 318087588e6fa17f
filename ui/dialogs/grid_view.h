// The grid of the grid dialogs (vaSpread1): a table view over a GridModel with an editor per
// column kind that refuses what the column cannot hold. A decimal editor takes digits, a minus
// sign and at most 2 decimals; a value out of its column's range, or a lone "-", is refused when
// the user tries to leave the editor (Enter, Tab, an arrow key, a click on another cell or another
// control of the dialog): a beep, a message titled with the dialog's caption that names the cell by
// its column and row with the text typed and the range, and the editor stays open with the typed
// text. A text editor refuses typing beyond its byte limit and the characters the input data file
// cannot store, and says which; a list cell offers its items. An editor whose
// text the user did not change writes nothing, so a loaded value stays exactly as it was. Ctrl+X,
// Ctrl+C and Ctrl+V are passed to the dialog's clipboard commands; in an open editor the paste key
// is passed on too (the dialog puts a single value into the editor, a table into the grid). A
// decimal editor reads full-width digits, point, minus and comma as ASCII (typed_number.h).
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

class GridModel;
class MessageService;

class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  GridCellDelegate(const GridModel& model, MessageService& messages, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

  // The open editor, if any, and its cell.
  QWidget* OpenEditor() const { return editor_; }
  QModelIndex EditedCell() const { return editing_; }
  // Checks the open editor's text: true when there is none or its text fits the column; otherwise
  // beeps, shows the range message and gives the editor the focus again.
  bool CheckOpenEditor();
  // Writes the open editor into its cell and closes it; false, with the range message, when its
  // text does not fit (the editor then stays open).
  bool CommitOpenEditor();
  // Closes the open editor without writing its text.
  void DropOpenEditor();

 signals:
  // The paste key (Ctrl+V, Shift+Ins) pressed in an open editor.
  void PasteKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Fits(QWidget* editor) const;

  const GridModel& model_;
  MessageService& messages_;
  mutable QPointer<QWidget> editor_;
  mutable QPersistentModelIndex editing_;
};

class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(GridModel& model, MessageService& messages, QWidget* parent);

  GridCellDelegate& Delegate() const { return *delegate_; }
  // The width that shows every column whole, with the row headers and the frame.
  int FullWidth() const;
  // The height of the column headers and `rows` rows, with the frame.
  int HeightFor(int rows) const;

 signals:
  void CutKey();
  void CopyKey();
  void PasteKey();

 protected:
  // Typing over the active cell replaces its value, as in a spreadsheet; a double click, a click on
  // the active cell or F2 edits the value in place: the caret where the click landed, or at the
  // end, nothing selected.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  GridCellDelegate* delegate_;
};
