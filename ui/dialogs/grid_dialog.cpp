/*
 * Runs the frame shared by dialogs whose input is a table: menu, toolbar and keys that edit rows
 * and blocks of cells, a hint in the status bar, and a layout that gives spare room to the grid. A
 * derived dialog passes its columns, sets its head, notes and extra buttons, and then calls
 * FinishDesign. Menu items, toolbar buttons and grid keys end in the same handlers, where an open
 * cell editor is committed, pasted into or dropped before the model changes. Callers count rows
 * and columns from 1, the model from 0. At OK, CheckOtherControls makes a last pass over the
 * cells.
 */
#include "ui/dialogs/grid_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <limits>

#include "core/input_ranges.h"
#include "ui/dialogs/clipboard_table.h"
#include "ui/dialogs/grid_model.h"
#include "ui/dialogs/grid_view.h"
#include "ui/dialogs/line_icon.h"
#include "ui/dialogs/message_service.h"
#include "ui/dialogs/typed_number.h"
#include "ui/dialogs/window_placement.h"

namespace grid_layout {

// Works in twips. The 360 covers the grid's left edge (120 at 96 dpi) and a gap of 240 before the
// buttons: with scaleWidth 9000 and okWidth 1200, margin is 1440, the grid is 7200 wide and ends
// at 7320, and the buttons start at 7560. In height, 60 stay free above the status bar. A window
// too small for the fixed parts gives a grid size of 0, never a negative one.
Placement Arrange(const Metrics& m) {
  const long margin = m.okWidth + 240;
  Placement p;
  p.gridWidth = std::max(0L, m.scaleWidth - (margin + 360));
  p.gridHeight = std::max(0L, m.scaleHeight - m.gridTop - m.notesHeight - m.statusHeight - 60);
  p.notesTop = m.gridTop + p.gridHeight;
  p.buttonsLeft = m.scaleWidth - margin;
  return p;
}

}  // namespace grid_layout

namespace {

// Gaps of the designed layout, in pixels: above the first button and the head block, between the
// buttons, and the grid's left edge.
constexpr int kTopGap = 12;
constexpr int kButtonGap = 8;
constexpr int kGridLeft = 8;
constexpr int kHeadLeft = 16;
// Rows the designed size shows whole: the row limit of both dialogs.
constexpr int kRowsShown = static_cast<int>(input_ranges::kMaxRows);

enum class GridPicture { Cut, Copy, Paste, Add, Insert, Delete };

// The toolbar pictures.
QIcon GridIcon(GridPicture picture) {
  return LineIcon([picture](QPainter& p) {
    const auto page = [&p](QRectF r) {
      p.setBrush(Qt::white);
      p.drawRect(r);
      for (double y = r.top() + 5; y < r.bottom() - 2; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    };
    // Draws with the pen that is current at the call, so the cases call it before switching to
    // their coloured pen. The table ends at y = 22, which leaves the space below it for the mark.
    const auto rows = [&p] {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3, 4, 26, 18));
      for (double y : {10.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(29, y));
      p.drawLine(QPointF(10, 4), QPointF(10, 22));
    };
    switch (picture) {
      case GridPicture::Cut:
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(11, 3), QPointF(20, 21));
        p.drawLine(QPointF(21, 3), QPointF(12, 21));
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2));
        p.drawEllipse(QPointF(10, 25), 4, 4);
        p.drawEllipse(QPointF(22, 25), 4, 4);
        break;
      case GridPicture::Copy:
        page(QRectF(4, 3, 15, 19));
        page(QRectF(13, 10, 15, 19));
        break;
      case GridPicture::Paste:
        p.setBrush(QColor(0xc8, 0x9b, 0x5a));
        p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
        p.setBrush(QColor(0x9a, 0xa3, 0xad));
        p.drawRect(QRectF(10, 2, 8, 5));
        page(QRectF(14, 12, 15, 18));
        break;
      case GridPicture::Add:
        rows();
        p.setPen(QPen(QColor(0x27, 0x8a, 0x3c), 3));
        p.drawLine(QPointF(22, 23), QPointF(22, 31));
        p.drawLine(QPointF(18, 27), QPointF(26, 27));
        break;
      case GridPicture::Insert:
        rows();
        p.setPen(QPen(QColor(0x27, 0x8a, 0x3c), 2.5));
        p.drawLine(QPointF(14, 28), QPointF(30, 28));
        p.drawPolyline(QPolygonF({QPointF(18, 24), QPointF(14, 28), QPointF(18, 32)}));
        break;
      case GridPicture::Delete:
        rows();
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 3));
        p.drawLine(QPointF(18, 23), QPointF(26, 31));
        p.drawLine(QPointF(26, 23), QPointF(18, 31));
        break;
    }
  });
}

}  // namespace

// C++ initializes members in the order the class declares them, not in the order listed here:
// model_ must be declared before grid_, which is built on *model_, and status_ before hint_, which
// takes it as parent.
GridDialog::GridDialog(const QString& ownCaption, const std::string& section,
                       const DialogEnvironment& env, const std::vector<GridColumn>& columns,
                       QWidget* parent)
    : InputDialog(ownCaption, section, env, parent, Frame::Resizable),
      model_(new GridModel(columns, this)),
      grid_(new GridView(*model_, Messages(), this)),
      menuBar_(new QMenuBar(this)),
      toolbar_(new QToolBar(this)),
      status_(new QStatusBar(this)),
      hint_(new QLabel(status_)) {
  setSizeGripEnabled(false);  // the status bar has its own
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setIconSize(QSize(20, 20));
  toolbar_->setFocusPolicy(Qt::NoFocus);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  hint_->setObjectName(QStringLiteral("Panel1"));
  hint_->setContentsMargins(4, 0, 0, 0);
  status_->addWidget(hint_, 1);
  BuildCommands();

  connect(grid_, &GridView::CutKey, this, &GridDialog::mnuEditCut_Click);
  connect(grid_, &GridView::CopyKey, this, &GridDialog::mnuEditCopy_Click);
  connect(grid_, &GridView::PasteKey, this, &GridDialog::mnuEditPaste_Click);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &GridDialog::UpdateCommands);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &GridDialog::UpdateCommands);
  // The hint follows the active cell while the grid (or its editor) has the focus.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &GridDialog::ShowCellHint);
  connect(qApp, &QApplication::focusChanged, this, &GridDialog::ShowCellHint);
}

// Qt's widget destructor deletes the children after this body but before QObject drops the
// connections, so without the disconnect a focus change at that moment would call ShowCellHint on
// an object whose own members are gone.
GridDialog::~GridDialog() {
  // The hint must not follow focus changes while the grid is being destroyed.
  disconnect(qApp, nullptr, this, nullptr);
}

void GridDialog::BuildCommands() {
  QMenu* mnuEdit = menuBar_->addMenu(QStringLiteral("編集(&E)"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  // Each command: menu item, its caption, its key with Shift (0 for none), toolbar key and tip.
  struct Command {
    const char* item;
    const char* caption;
    int shiftKey;
    const char* button;
    const char* tip;
    GridPicture picture;
    void (GridDialog::*handler)();
  };
  const Command commands[] = {
      {"mnuEditCut", "切り取り(&T)", 0, "Cut", "切り取り(Ctrl+X)", GridPicture::Cut,
       &GridDialog::mnuEditCut_Click},
      {"mnuEditCopy", "ｺﾋﾟｰ(&C)", 0, "Copy", "ｺﾋﾟｰ(Ctrl+C)", GridPicture::Copy,
       &GridDialog::mnuEditCopy_Click},
      {"mnuEditPaste", "貼り付け(&P)", 0, "Paste", "貼り付け(Ctrl+V)", GridPicture::Paste,
       &GridDialog::mnuEditPaste_Click},
      {"mnuEditAdd", "ﾃﾞｰﾀ行追加(&A)", 0, "Add", "ﾃﾞｰﾀ行追加", GridPicture::Add,
       &GridDialog::mnuEditAdd_Click},
      {"mnuEditIns", "ﾃﾞｰﾀ行挿入(&I)", Qt::Key_Insert, "Insert", "ﾃﾞｰﾀ行挿入(Shift+Ins)",
       GridPicture::Insert, &GridDialog::mnuEditIns_Click},
      {"mnuEditDel", "ﾃﾞｰﾀ行削除(&D) ", Qt::Key_Delete, "Delete", "ﾃﾞｰﾀ行削除(Shift+Del)",
       GridPicture::Delete, &GridDialog::mnuEditDel_Click},
  };
  for (const Command& c : commands) {
    if (c.picture == GridPicture::Add) {
      mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar1"));
      toolbar_->addSeparator();
    }
    QAction* item = mnuEdit->addAction(QString::fromUtf8(c.caption));
    item->setObjectName(QLatin1String(c.item));
    if (c.shiftKey != 0) {
      // The row keys work while the grid itself has the focus; in an open cell editor they keep
      // their text meaning (paste, cut).
      item->setShortcut(QKeySequence(Qt::SHIFT | c.shiftKey));
      item->setShortcutContext(Qt::WidgetShortcut);
      // With Qt::WidgetShortcut an action answers its key only while a widget it was added to has
      // the focus. Being in the menu is not enough, so the grid gets the action too.
      grid_->addAction(item);
    }
    const QString tip = QString::fromUtf8(c.tip);
    QAction* button = toolbar_->addAction(GridIcon(c.picture), tip);
    button->setObjectName(QLatin1String(c.button));
    button->setToolTip(tip);
    connect(item, &QAction::triggered, this, c.handler);
    connect(button, &QAction::triggered, this, c.handler);
    // Both forms of the commands that add a row are collected, so that UpdateCommands can grey
    // them together at the row limit; delete stays available there.
    if (c.picture == GridPicture::Add || c.picture == GridPicture::Insert) {
      addCommands_.push_back(item);
      addCommands_.push_back(button);
    }
  }
}

void GridDialog::SetHead(QWidget* head) { head_ = head; }
void GridDialog::SetNotes(QFrame* notes) {
  notes_ = notes;
  notes_->setObjectName(QStringLiteral("Frame1"));
}
// A push button in a QDialog is auto-default and would answer Enter once it has the focus;
// switching that off leaves Enter to the dialog's default button. Layout stacks these buttons in
// the order they are added.
void GridDialog::AddButton(QPushButton* button) {
  button->setAutoDefault(false);
  extraButtons_.push_back(button);
}

QLabel* GridDialog::MakeNote(int index, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("lblBikou%1").arg(index));
  return label;
}

// Call it last in a derived constructor: the sizes come from the size hints of the finished head
// and notes, and the tab order from the head's children. Whatever is added later is missing from
// both.
void GridDialog::FinishDesign() {
  // Tab order: the head's controls (made after the grid), then the grid; the buttons go last when
  // the dialog opens.
  QWidget* previous = nullptr;
  const auto chain = [&previous](QWidget* w) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  if (head_) {
    for (QWidget* w : head_->findChildren<QWidget*>()) {
      if (w->focusPolicy() & Qt::TabFocus) chain(w);
    }
  }
  chain(grid_);

  const int okWidth = ButtonSize().width();
  const int notesWidth = notes_ ? notes_->sizeHint().width() : 0;
  const int headWidth = head_ ? head_->sizeHint().width() + kHeadLeft - kGridLeft : 0;
  const int contentWidth = std::max({grid_->FullWidth(), notesWidth, headWidth});
  // The layout rule at 96 dpi: the grid is as wide as the dialog less OK + 240 + 360 twips
  // (OK + 16 + 24 pixels); the height left over from the fixed parts goes to the grid.
  const int fixedHeight = menuBar_->sizeHint().height() + GridTop() +
                          (notes_ ? notes_->sizeHint().height() : 0) +
                          status_->sizeHint().height() + 4;
  // The smallest window shows three rows and may be narrower than the columns; the opening size
  // fits the widest part and kRowsShown rows. With a content width of 400 and an OK button of 80
  // it is 520 wide, of which Arrange gives the grid 400 again.
  setMinimumSize(std::max(notesWidth, headWidth) + okWidth + 40, fixedHeight + grid_->HeightFor(3));
  resize(contentWidth + okWidth + 40, fixedHeight + grid_->HeightFor(kRowsShown));
}

// Measured from the lower edge of the menu bar, so the users of this value add the menu height
// themselves. A toolbar of 30 and a head of 100 give 30 + 12 + 100 + 12 = 154.
int GridDialog::GridTop() const {
  const int toolbarHeight = toolbar_->sizeHint().height();
  if (head_ == nullptr) return toolbarHeight + 4;
  return toolbarHeight + kTopGap + head_->sizeHint().height() + kTopGap;
}

QSize GridDialog::ButtonSize() const {
  const QPushButton* ok = Buttons()[0];
  return {std::max(ok->sizeHint().width(), ok->minimumWidth()), ok->sizeHint().height()};
}

long GridDialog::RowCount() const { return model_->rowCount(); }

// The row limit is not applied here, so a loaded design with more rows is shown whole. The clamp
// turns a negative count into 0 and keeps the conversion from long to int in range.
void GridDialog::SetRowCount(long rows) {
  model_->SetRowCount(
      static_cast<int>(std::clamp(rows, 0L, static_cast<long>(std::numeric_limits<int>::max()))));
}

void GridDialog::SetCell(long row, int column, const QVariant& value) {
  model_->SetValue(static_cast<int>(row - 1), column - 1, value);
}

QVariant GridDialog::Cell(long row, int column) const {
  return model_->Value(static_cast<int>(row - 1), column - 1);
}

// An empty cell is an invalid QVariant and reads as 0 here; use Cell to tell it from a stored 0.
double GridDialog::Number(long row, int column) const {
  const QVariant value = Cell(row, column);
  return value.isValid() ? value.toDouble() : 0;
}

void GridDialog::BeforeLoad() { window_placement::RestoreSize(*this, IniFile(), Section()); }

// The first cell becomes active because paste and insert do nothing in a filled grid without an
// active cell. The update is called outright, since loading an empty table inserts no row and so
// raises no signal.
void GridDialog::AfterLoad() {
  if (model_->rowCount() > 0 && !grid_->currentIndex().isValid()) MakeCurrent(0, 0);
  UpdateCommands();
}

// Goes row by row and stops at the first cell at fault, which it names and makes active. Only text
// cells may stay empty; other kinds need a value, and decimals must also lie in the column's
// range. An editor that cannot commit ends the check at once, before the model is read. A table
// without rows passes.
bool GridDialog::CheckOtherControls() {
  if (!grid_->Delegate().CommitOpenEditor()) return false;
  for (int r = 0; r < model_->rowCount(); ++r) {
    for (int c = 0; c < model_->columnCount(); ++c) {
      const GridColumn& column = model_->Column(c);
      if (column.kind == CellKind::Text) continue;
      const QVariant value = model_->Value(r, c);
      // A typed or pasted number is in its range already; a loaded one may not be.
      const bool outside = column.kind == CellKind::Decimal && value.isValid() &&
                           !column.range.Holds(value.toDouble());
      if (value.isValid() && !outside) continue;
      Messages().RangeMessage(
          this, windowTitle(),
          typed_number::RefusalMessage(model_->CellName(r, c), column.Display(value), false,
                                       column.RangeMessage()));
      MakeCurrent(r, c);
      grid_->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  return true;
}

void GridDialog::StorePlacement(SettingsStore& settings) const {
  window_placement::StoreSize(*this, settings, Section());
  InputDialog::StorePlacement(settings);
}

void GridDialog::resizeEvent(QResizeEvent* event) {
  InputDialog::resizeEvent(event);
  Layout();
}

// Pixels go to twips for Arrange and back, so its fixed gaps keep their physical size at other
// resolutions; at 96 dpi one pixel is 15 twips. The scale height leaves out the menu bar, which is
// why menuHeight is added to the vertical results.
void GridDialog::Layout() {
  const double dpiX = logicalDpiX();
  const double dpiY = logicalDpiY();
  const auto twipsX = [dpiX](int px) { return window_placement::PixelsToTwips(px, dpiX); };
  const auto twipsY = [dpiY](int px) { return window_placement::PixelsToTwips(px, dpiY); };
  const auto pixelsX = [dpiX](long tw) { return window_placement::TwipsToPixels(tw, dpiX); };
  const auto pixelsY = [dpiY](long tw) { return window_placement::TwipsToPixels(tw, dpiY); };

  const int menuHeight = menuBar_->sizeHint().height();
  const int toolbarHeight = toolbar_->sizeHint().height();
  const int statusHeight = status_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  toolbar_->setGeometry(0, menuHeight, width(), toolbarHeight);
  status_->setGeometry(0, height() - statusHeight, width(), statusHeight);

  // Inside the inner area, below the menu bar.
  if (head_) {
    head_->setGeometry(
        QRect(QPoint(kHeadLeft, menuHeight + toolbarHeight + kTopGap), head_->sizeHint()));
  }
  const int gridTop = GridTop();
  const std::array<QPushButton*, 3> buttons = Buttons();
  const QSize buttonSize = ButtonSize();
  const int notesHeight = notes_ ? notes_->sizeHint().height() : 0;
  const grid_layout::Placement p =
      grid_layout::Arrange({.scaleWidth = twipsX(width()),
                            .scaleHeight = twipsY(height() - menuHeight),
                            .okWidth = twipsX(buttonSize.width()),
                            .gridTop = twipsY(gridTop),
                            .notesHeight = twipsY(notesHeight),
                            .statusHeight = twipsY(statusHeight)});
  grid_->setGeometry(kGridLeft, menuHeight + gridTop, pixelsX(p.gridWidth), pixelsY(p.gridHeight));
  if (notes_) {
    notes_->setGeometry(kGridLeft, menuHeight + pixelsY(p.notesTop), notes_->sizeHint().width(),
                        notesHeight);
  }
  const int left = pixelsX(p.buttonsLeft);
  int y = menuHeight + toolbarHeight + kTopGap;
  for (QPushButton* b : buttons) {
    b->setGeometry(left, y, buttonSize.width(), buttonSize.height());
    y += buttonSize.height() + kButtonGap;
  }
  // Extra buttons start level with the grid, or below the standard ones when these reach further
  // down. With a menu of 22, a toolbar of 30, buttons 28 high and a head of 100, the stack gives
  // 172 and the grid starts at 176, so they start at 176.
  y = std::max(y, menuHeight + gridTop);
  for (QPushButton* b : extraButtons_) {
    b->setGeometry(left, y, buttonSize.width(), buttonSize.height());
    y += buttonSize.height() + kButtonGap;
  }
}

void GridDialog::mnuEditCut_Click() { CopyBlock(true); }

void GridDialog::mnuEditCopy_Click() { CopyBlock(false); }

// An editor that cannot commit stops the command, so the block is not copied without the text
// still being edited. The fields hold the text as displayed, not the full number, joined by tabs,
// with line feeds between rows. Of several selected ranges only the first is taken.
void GridDialog::CopyBlock(bool cut) {
  if (!grid_->Delegate().CommitOpenEditor()) return;
  const QItemSelection selection = grid_->selectionModel()->selection();
  QItemSelectionRange block;
  if (!selection.isEmpty()) {
    block = selection.first();
  } else if (grid_->currentIndex().isValid()) {
    block = QItemSelectionRange(grid_->currentIndex());
  } else {
    return;
  }
  QStringList lines;
  for (int r = block.top(); r <= block.bottom(); ++r) {
    QStringList fields;
    for (int c = block.left(); c <= block.right(); ++c) {
      fields << model_->Column(c).Display(model_->Value(r, c));
    }
    lines << fields.join(QLatin1Char('\t'));
  }
  QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
  if (cut) {
    // Cutting empties the cells but keeps their rows, so cells that need a value must be filled
    // again before OK. It has to follow the copy, which reads the same cells.
    for (int r = block.top(); r <= block.bottom(); ++r) {
      for (int c = block.left(); c <= block.right(); ++c) model_->SetValue(r, c, QVariant());
    }
  }
  // A selected block stays selected; the active cell alone leaves no selection behind.
  if (selection.isEmpty()) grid_->selectionModel()->clearSelection();
}

// The origin is the edited cell, else the top left of the selection, else the active cell. The
// editor is not committed here, because a single value goes into its text and a table replaces it.
void GridDialog::mnuEditPaste_Click() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return;
  const std::vector<QStringList> cells = ClipboardCells(text);
  const bool oneValue = !IsTable(cells);
  QModelIndex origin;
  if (grid_->Delegate().OpenEditor() != nullptr) {
    // In an open editor a single value is pasted as text, as typing would put it; a table goes
    // into the grid from the edited cell, which its first value replaces.
    if (oneValue && PasteIntoEditor(cells[0][0])) return;
    origin = grid_->Delegate().EditedCell();
  } else {
    const QItemSelection selection = grid_->selectionModel()->selection();
    origin = selection.isEmpty() ? grid_->currentIndex()
                                 : model_->index(selection.first().top(), selection.first().left());
    if (!origin.isValid() && model_->rowCount() > 0) return;  // no cell to paste at
  }
  // An empty grid takes the paste from its first cell.
  PasteBlock(origin.isValid() ? origin.row() : 0, origin.isValid() ? origin.column() : 0, cells);
}

// Returns true once the value is dealt with, even if it was refused; false means there is no line
// edit, and the caller pastes into the grid instead.
bool GridDialog::PasteIntoEditor(const QString& value) {
  auto* edit = qobject_cast<QLineEdit*>(grid_->Delegate().OpenEditor());
  if (edit == nullptr) return false;
  // The editor's own rule decides, as for typing: what it refuses is named, not dropped silently.
  QString after = edit->text();
  const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  // Builds the text the editor would hold: in "12.50" with "2.5" selected, pasting "3" gives "130"
  // with the cursor at 2. Without a selection nothing is removed and the value goes in at the
  // cursor.
  after.replace(from, edit->selectedText().size(), value);
  int cursor = from + static_cast<int>(value.size());
  // A text cell's own rule refuses what the file cannot store, and says so itself.
  const bool textCell =
      model_->Column(grid_->Delegate().EditedCell().column()).kind == CellKind::Text;
  if (!textCell && edit->validator() != nullptr &&
      edit->validator()->validate(after, cursor) == QValidator::Invalid) {
    const QModelIndex cell = grid_->Delegate().EditedCell();
    Messages().RangeMessage(
        this, windowTitle(),
        model_->Column(cell.column()).Refusal(model_->CellName(cell.row(), cell.column()), value));
    edit->setFocus(Qt::OtherFocusReason);
    return true;
  }
  edit->insert(value);
  return true;
}

void GridDialog::PasteBlock(int top, int left, const std::vector<QStringList>& cells) {
  // Rows are added up to the row limit (or the rows a loaded design already has); the lines
  // beyond it are left out and counted for the user.
  const long limit = std::max(RowCount(), std::max(UsrRecMax, 0L));
  const long room = std::max(limit - top, 0L);
  const long lines = static_cast<long>(cells.size());
  const long pasted = std::min(lines, room);
  // Every cell is checked before any is written or a row added: a paste is taken whole or not at
  // all.
  struct Write {
    int row, column;
    QVariant value;
  };
  std::vector<Write> writes;
  for (int i = 0; i < pasted; ++i) {
    const int r = top + i;
    for (qsizetype j = 0; j < cells[i].size(); ++j) {
      const int c = left + static_cast<int>(j);
      // Fields beyond the last column are dropped without a message; a line with fewer fields
      // leaves the rest of its row as it was.
      if (c >= model_->columnCount()) break;
      QVariant value;
      if (!model_->Column(c).Parse(cells[i][j], value)) {
        Messages().RangeMessage(this, windowTitle(),
                                model_->Column(c).Refusal(model_->CellName(r, c), cells[i][j]));
        return;
      }
      writes.push_back({r, c, value});
    }
  }
  // The editor is dropped only after every value has parsed, so a refused paste leaves the edit in
  // progress. It goes before the rows are written, so that its old text cannot be committed over
  // the pasted value.
  grid_->Delegate().DropOpenEditor();  // its cell is pasted over
  if (top + pasted > RowCount()) SetRowCount(top + pasted);
  for (const Write& w : writes) model_->SetValue(w.row, w.column, w.value);
  if (!grid_->currentIndex().isValid() && model_->rowCount() > 0) MakeCurrent(top, left);
  if (pasted < lines) {
    Messages().RangeMessage(this, windowTitle(),
                            QStringLiteral("ﾃﾞｰﾀ行は%1行までのため，貼り付けるﾃﾞｰﾀ%2行のうち"
                                           "%3行は貼り付けていません。")
                                .arg(limit)
                                .arg(lines)
                                .arg(lines - pasted));
  }
}

void GridDialog::mnuEditAdd_Click() {
  if (!grid_->Delegate().CommitOpenEditor()) return;
  if (RowCount() >= UsrRecMax) return;
  model_->InsertRow(model_->rowCount());
  if (!grid_->currentIndex().isValid()) MakeCurrent(0, 0);
}

// An empty grid gets its first row at index 0. Row and column are read before the insertion
// because Qt shifts the current index down with its old row.
void GridDialog::mnuEditIns_Click() {
  if (!grid_->Delegate().CommitOpenEditor()) return;
  if (RowCount() >= UsrRecMax) return;
  const QModelIndex active = grid_->currentIndex();
  if (model_->rowCount() > 0 && !active.isValid()) return;  // no active row to insert before
  const int row = active.isValid() ? active.row() : 0;
  const int column = active.isValid() ? active.column() : 0;
  model_->InsertRow(row);
  MakeCurrent(row, column);  // the active cell keeps its row index: it lies in the new row
}

// The row below moves up and becomes active in the same column; after the last row, the one above
// does. Deleting index 4 of 5 rows leaves 4, so min(4, 3) = 3. Deleting the only row leaves no
// active cell.
void GridDialog::mnuEditDel_Click() {
  if (!grid_->Delegate().CommitOpenEditor()) return;
  const QModelIndex active = grid_->currentIndex();
  if (model_->rowCount() == 0 || !active.isValid()) return;
  const int row = active.row();
  const int column = active.column();
  model_->RemoveRow(row);
  if (model_->rowCount() > 0) MakeCurrent(std::min(row, model_->rowCount() - 1), column);
}

// Selects the cell as well and clears the old selection: copy and paste prefer a selection to the
// active cell, so a leftover block would be used instead.
void GridDialog::MakeCurrent(int row, int column) {
  grid_->selectionModel()->setCurrentIndex(model_->index(row, column),
                                           QItemSelectionModel::ClearAndSelect);
}

void GridDialog::UpdateCommands() {
  const bool room = RowCount() < UsrRecMax;
  for (QAction* command : addCommands_) command->setEnabled(room);
}

// An open editor lies inside the grid, hence the ancestor test. With the focus elsewhere, or in
// another application, where focusWidget is null, the hint is cleared.
void GridDialog::ShowCellHint() {
  const QWidget* focus = QApplication::focusWidget();
  const bool inGrid = focus != nullptr && (focus == grid_ || grid_->isAncestorOf(focus));
  const QModelIndex active = grid_->currentIndex();
  hint_->setText(inGrid && active.isValid() ? model_->Column(active.column()).Hint() : QString());
}
