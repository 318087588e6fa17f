#include "ui/dialogs/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "ui/dialogs/grid_model.h"
#include "ui/dialogs/message_service.h"
#include "ui/dialogs/number_box.h"
#include "ui/dialogs/text_box.h"
#include "ui/dialogs/typed_number.h"

namespace {

// A focus change that takes the focus from the editor to another control of its window, one that
// checks what it is given; a message box, a menu or another window is none, nor are OK and Cancel
// and the grid itself (a click into the grid checks the editor before it acts).
bool LeavesForCheckingControl(const QFocusEvent* event, const QWidget* editor,
                              const QWidget* grid) {
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
    return false;
  }
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != editor->window()) return false;
  if (next == grid || grid->isAncestorOf(next)) return false;
  return !next->property(kSkipsRangeCheck).toBool();
}

bool LeavesEditor(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

GridCellDelegate::GridCellDelegate(const GridModel& model, MessageService& messages,
                                   QObject* parent)
    : QStyledItemDelegate(parent), model_(model), messages_(messages) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  const GridColumn& column = model_.Column(index.column());
  QWidget* editor = nullptr;
  if (column.kind == CellKind::List) {
    auto* list = new QComboBox(parent);
    list->addItems(column.items);
    editor = list;
  } else {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (column.kind == CellKind::Text) {
      LimitToCp932(*edit, column.maxBytes, messages_, model_.CellName(index.row(), index.column()),
                   parent->window()->windowTitle());
    } else {
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      edit->setValidator(new TypedNumberValidator(column.TypingPattern().toStdString(), edit));
      edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
    editor = edit;
  }
  editor_ = editor;
  editing_ = index;
  return editor;
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor == editor_) {
    editor_ = nullptr;
    editing_ = QPersistentModelIndex();
  }
  QStyledItemDelegate::destroyEditor(editor, index);
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const GridColumn& column = model_.Column(index.column());
  const QVariant value = model_.data(index, Qt::EditRole);
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    list->setCurrentIndex(value.isValid() ? value.toInt() : -1);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(column.Display(value));  // not modified: closing it unchanged writes nothing
  }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const GridColumn& column = model_.Column(index.column());
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    if (list->currentIndex() >= 0) model->setData(index, list->currentIndex(), Qt::EditRole);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    QVariant value;
    if (edit->isModified() && column.Parse(edit->text(), value)) {
      model->setData(index, value, Qt::EditRole);
    }
  }
}

bool GridCellDelegate::Fits(QWidget* editor) const {
  const auto* edit = qobject_cast<QLineEdit*>(editor);
  if (edit == nullptr || !edit->isModified() || !editing_.isValid()) return true;
  QVariant ignored;
  return model_.Column(editing_.column()).Parse(edit->text(), ignored);
}

bool GridCellDelegate::CheckOpenEditor() {
  if (editor_ == nullptr || Fits(editor_)) return true;
  QPointer<QWidget> editor = editor_;
  const auto* edit = qobject_cast<QLineEdit*>(editor.data());
  messages_.RangeMessage(editor->window(), editor->window()->windowTitle(),
                         model_.Column(editing_.column())
                             .Refusal(model_.CellName(editing_.row(), editing_.column()),
                                      edit ? edit->text() : QString()));
  if (editor) {  // the typed text remains to be mended
    editor->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
  }
  return false;
}

bool GridCellDelegate::CommitOpenEditor() {
  if (editor_ == nullptr) return true;
  if (!CheckOpenEditor()) return false;
  QWidget* editor = editor_;
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

void GridCellDelegate::DropOpenEditor() {
  if (editor_ == nullptr) return;
  emit closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(watched);
  if (editor != nullptr && editor == editor_) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
      emit PasteKey();  // the dialog's paste: a value into the editor, a table into the grid
      return true;
    }
    if (event->type() == QEvent::KeyPress && LeavesEditor(static_cast<QKeyEvent*>(event))) {
      if (!CheckOpenEditor()) return true;
    } else if (event->type() == QEvent::FocusOut) {
      // The editor stays open while a message box or a menu is up, and when OK or Cancel takes
      // the focus (OK commits it first, Cancel drops it).
      const auto* grid = qobject_cast<const QWidget*>(parent());
      if (!LeavesForCheckingControl(static_cast<QFocusEvent*>(event), editor, grid)) return true;
      if (!CheckOpenEditor()) return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

GridView::GridView(GridModel& model, MessageService& messages, QWidget* parent)
    : QTableView(parent), delegate_(new GridCellDelegate(model, messages, this)) {
  setObjectName(QStringLiteral("vaSpread1"));
  connect(delegate_, &GridCellDelegate::PasteKey, this, &GridView::PasteKey);
  setModel(&model);
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // Rows keep their height, one line of text: the user cannot resize them.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 8);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  const QFontMetrics metrics(font());
  const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
  for (int c = 0; c < model.columnCount(); ++c) {
    const GridColumn& column = model.Column(c);
    int width = metrics.horizontalAdvance(QLatin1Char('0')) * column.widthChars;
    if (column.kind == CellKind::List) width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    width = std::max(width, metrics.horizontalAdvance(column.header));
    setColumnWidth(c, width + padding);
  }
  // Room for two-digit row numbers from the start, so the columns do not shift at the tenth row.
  verticalHeader()->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00")) + padding);
}

int GridView::FullWidth() const {
  int width = verticalHeader()->minimumWidth() + 2 * frameWidth() +
              style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < model()->columnCount(); ++c) width += columnWidth(c);
  return width;
}

int GridView::HeightFor(int rows) const {
  return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
         2 * frameWidth();
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!QTableView::edit(index, trigger, event)) return false;
  auto* editor = qobject_cast<QLineEdit*>(delegate_->OpenEditor());
  if (editor == nullptr || editor->text().isEmpty()) return true;
  if (trigger != EditKeyPressed && trigger != DoubleClicked && trigger != SelectedClicked) {
    return true;  // typed over: the editor holds what was typed
  }
  editor->deselect();
  editor->end(false);
  // A click opens it where it landed (the toolkit opens a clicked active cell late, without it).
  if (event != nullptr && (event->type() == QEvent::MouseButtonDblClick ||
                           event->type() == QEvent::MouseButtonRelease)) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    editor->setCursorPosition(editor->cursorPositionAt(editor->mapFrom(viewport(), at)));
  }
  return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::ControlModifier) {
    switch (event->key()) {
      case Qt::Key_X:
        emit CutKey();
        return;
      case Qt::Key_C:
        emit CopyKey();
        return;
      case Qt::Key_V:
        emit PasteKey();
        return;
      default:
        break;
    }
  }
  // Shift+Ins and Shift+Del are the row commands' keys; at the row limit they do nothing, and
  // never the clipboard's cut and paste they mean elsewhere.
  if (event->modifiers() == Qt::ShiftModifier &&
      (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  // A click anywhere in the grid first closes an open editor; a refused value keeps it open.
  if (!delegate_->CommitOpenEditor()) return;
  QTableView::mousePressEvent(event);
}
