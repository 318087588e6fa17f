// What the two grid dialogs (other loads, earth-pressure distribution) share beyond the dialog
// protocol: the grid over its GridModel, the Edit menu and toolbar with the six row and clipboard
// commands, the row limit UsrRecMax, the hint of the active cell in the status bar, the layout
// rule applied as the dialog is resized, and the placement with its size ("Width", "Height").
// Add and Insert act while the grid holds fewer rows than UsrRecMax and are disabled otherwise;
// Insert and Delete act on the active row, which stays inside the grid. Cut, copy and paste move
// a block of cells through the system clipboard as tab-separated text, one line per row. A paste
// adds the rows it needs up to UsrRecMax and says how many lines it left out beyond it; an empty
// grid takes it from its first cell; it is refused whole, naming the cell by its column and row
// with the text and why, when a cell would not take its text. In an open cell editor a single value
// is pasted into the editor, a table into the grid from that cell. OK refuses a grid with an empty
// number or list cell, or a number cell holding a loaded value outside its column's range, naming
// its column and row, before anything is stored. Layout lengths are in twips (1/1440 inch),
// converted at the screen's resolution.
#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "ui/dialogs/input_dialog.h"

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;
class GridModel;
class GridView;
struct GridColumn;

namespace grid_layout {

// The sizes the layout rule reads, in twips; grid origin and heights inside the dialog's inner
// area (below its menu bar).
struct Metrics {
  long scaleWidth = 0;   // inner width
  long scaleHeight = 0;  // inner height
  long okWidth = 0;      // width of the OK button
  long gridTop = 0;      // the grid's designed top
  long notesHeight = 0;  // height of the notes frame
  long statusHeight = 0;
};

struct Placement {
  long gridWidth = 0;
  long gridHeight = 0;
  long notesTop = 0;     // the notes frame follows directly under the grid
  long buttonsLeft = 0;  // left edge of the buttons at the right
};

// m = OK width + 240: the buttons stand at ScaleWidth − m, the grid is ScaleWidth − (m + 360)
// wide, and as high as leaves the notes frame and a gap of 60 above the status bar; never
// negative, however small the dialog.
Placement Arrange(const Metrics& m);

}  // namespace grid_layout

class GridDialog : public InputDialog {
  Q_OBJECT

 public:
  // The most rows Add and Insert make (the protocol's UsrRecMax); 0 until the main window sets it.
  long UsrRecMax = 0;

  ~GridDialog() override;

  long RowCount() const;
  // Sets the number of rows; new rows hold the new-row values, rows beyond it are dropped.
  void SetRowCount(long rows);

 protected:
  // columns: the column design, left to right.
  GridDialog(const QString& ownCaption, const std::string& section, const DialogEnvironment& env,
             const std::vector<GridColumn>& columns, QWidget* parent);

  // What the dialog adds around the grid, each set once from its constructor: a block of controls
  // between the toolbar and the grid, the notes frame under the grid, and buttons under Help (the
  // first at the grid's top). FinishDesign then gives the dialog its designed size.
  void SetHead(QWidget* head);
  void SetNotes(QFrame* notes);
  void AddButton(QPushButton* button);
  void FinishDesign();
  // A label of the notes frame, lblBikou<index>.
  static QLabel* MakeNote(int index, const QString& text, QWidget* parent);

  // Cell values by row and column, both counted from 1 as the collections count them. A value the
  // column cannot hold (a list index without item) leaves the cell as it was.
  void SetCell(long row, int column, const QVariant& value);
  QVariant Cell(long row, int column) const;
  // A number cell's value; 0 for an empty cell (OK refuses those before anything is read).
  double Number(long row, int column) const;

  void BeforeLoad() override;
  void AfterLoad() override;
  bool CheckOtherControls() override;
  void StorePlacement(SettingsStore& settings) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildCommands();
  void mnuEditCut_Click();
  void mnuEditCopy_Click();
  void mnuEditPaste_Click();
  void mnuEditAdd_Click();
  void mnuEditIns_Click();
  void mnuEditDel_Click();
  void CopyBlock(bool cut);
  // A single value into the open cell editor; false when the editor is no text editor.
  bool PasteIntoEditor(const QString& value);
  // The clipboard's cells from (top, left), 0-based, adding the rows they need.
  void PasteBlock(int top, int left, const std::vector<QStringList>& cells);
  void MakeCurrent(int row, int column);
  void UpdateCommands();
  void ShowCellHint();
  void Layout();
  int GridTop() const;  // the grid's top in the inner area, pixels
  QSize ButtonSize() const;

  GridModel* model_;
  GridView* grid_;
  QMenuBar* menuBar_;
  QToolBar* toolbar_;
  QStatusBar* status_;
  QLabel* hint_;
  QWidget* head_ = nullptr;
  QFrame* notes_ = nullptr;
  std::vector<QPushButton*> extraButtons_;
  std::vector<QAction*> addCommands_;  // Add and Insert, in the menu and on the toolbar
};
