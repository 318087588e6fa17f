// The grid editing of the two grid dialogs: rows added, inserted and deleted up to the row limit,
// the values of a new row, the hint of the active cell, cells that refuse what their column cannot
// hold, cut, copy and paste through the system clipboard, the row keys, OK on an empty cell, the
// layout rule and the placement with its size.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/settings_file.h"
#include "tests/settings_writes.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "ui/dialogs/earth_pressure_distribution_binding.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/grid_dialog.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"

namespace {

using LoadsDialog = OpenGridDialog<frmInpSonota, CInpSonota>;
using LayersDialog = OpenGridDialog<frmInpSp, CInpSp>;

// Loads named "1" … "n", each with its number as PV.
CInpSonota NumberedLoads(int n) {
  CInpSonota in;
  // Only the name and PV are set, so the other members keep their defaults, which later tests rely
  // on when they expect a state code of 0. With n = 0 the loop does not run and the dialog opens
  // on an empty grid.
  for (int i = 1; i <= n; ++i) in.Gairyoku.Add({.Name = std::to_string(i), .Pv = double(i)});
  return in;
}

std::vector<std::string> Names(const frmInpSonota& dialog) {
  std::vector<std::string> names;
  // The dialog counts its rows from 1, so the loop includes RowCount() itself. Comparing the whole
  // list checks the order of the rows as well as their number.
  for (long i = 1; i <= dialog.RowCount(); ++i) names.push_back(dialog.Name(i));
  return names;
}

// Whether Add and Insert are offered, in the menu and on the toolbar alike.
bool AddOffered(const QWidget& dialog) {
  // The menu's Add is the reference and the other three are compared with it, so a caller needs
  // only one answer. The checks are EXPECT and not ASSERT because gtest's fatal assertions return
  // without a value and cannot be used in a function that returns bool.
  const bool menu = CommandOf(dialog, "mnuEditAdd")->isEnabled();
  EXPECT_EQ(CommandOf(dialog, "mnuEditIns")->isEnabled(), menu);
  EXPECT_EQ(CommandOf(dialog, "Add")->isEnabled(), menu);
  EXPECT_EQ(CommandOf(dialog, "Insert")->isEnabled(), menu);
  return menu;
}

QString Hint(const QWidget& dialog) {
  return Find<QLabel>(*Find<QStatusBar>(dialog, QStringLiteral("StatusBar1")),
                      QStringLiteral("Panel1"))
      ->text();
}

// The name a freshly added row shows. The row tests put it in their expected lists, so it tells
// the new row from the loaded ones, which are named by number.
const std::string kNew = "(未定義)";

}  // namespace

// Each case runs its commands in order on one dialog and then compares the names, the active row
// and the state of Add and Insert. In the 12-row case Add changes nothing, Delete takes row 12,
// and the active row falls back to 11, the last one left. Eleven rows are still over the limit of
// 10, so Add stays off.
TEST(GridEditing, RowCommandsKeepToTheRowLimitAndTheActiveRowInsideTheGrid) {
  const struct {
    int rows;     // loaded rows "1" … "n"
    long recMax;  // UsrRecMax
    int active;   // active row before the commands, 0 for none
    // Object names of menu and toolbar actions may be mixed here: "mnuEditAdd" and "Add" are two
    // actions for the same command, so the cases check that both routes keep to the limit.
    std::vector<const char*> commands;
    std::vector<std::string> want;
    int wantActive;
    bool wantAddOffered;
    const char* catches;
  } cases[] = {
      {9,
       10,
       1,
       {"mnuEditAdd"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", kNew},
       1,
       false,
       "the tenth row is added with its defaults and Add and Insert go off"},
      {9,
       10,
       1,
       {"Add", "Insert", "mnuEditIns"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", kNew},
       1,
       false,
       "at the limit neither the toolbar nor the menu adds a row"},
      {10,
       10,
       1,
       {"mnuEditAdd"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       1,
       false,
       "ten loaded rows are all shown and nothing is added"},
      {10,
       10,
       1,
       {"mnuEditDel", "mnuEditAdd"},
       {"2", "3", "4", "5", "6", "7", "8", "9", "10", kNew},
       1,
       false,
       "Delete makes room again; Add takes it and goes off"},
      {12,
       10,
       12,
       {"mnuEditAdd", "Delete"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       11,
       false,
       "more rows than the limit load whole; a Delete leaves the active row inside the grid"},
      {5,
       10,
       3,
       {"mnuEditIns"},
       {"1", "2", kNew, "3", "4", "5"},
       3,
       true,
       "Insert puts the new row before the active one, which keeps its index"},
      {4, 10, 2, {"mnuEditDel"}, {"1", "3", "4"}, 2, true, "Delete takes the active row"},
      {4,
       10,
       4,
       {"Delete", "Delete"},
       {"1", "2"},
       2,
       true,
       "deleting the last row leaves the row above it active"},
      {0,
       10,
       0,
       {"mnuEditDel", "mnuEditIns"},
       {kNew},
       1,
       true,
       "Delete on an empty grid does nothing; Insert makes the first row"},
      {0, 10, 0, {"mnuEditAdd"}, {kNew}, 1, true, "Add makes the first row, active"},
      {2,
       0,
       1,
       {"mnuEditAdd", "mnuEditIns"},
       {"1", "2"},
       1,
       false,
       "a dialog never given a row limit adds nothing"},
  };
  for (const auto& c : cases) {
    // A new dialog for every case keeps rows and active cell from leaking into the next one. The
    // second argument is the row limit, and 0 stands for a dialog that was never given one.
    LoadsDialog dialog(NumberedLoads(c.rows), c.recMax);
    if (c.active > 0) MakeActive(*dialog, c.active, 2);
    for (const char* command : c.commands) CommandOf(*dialog, command)->trigger();
    EXPECT_EQ(Names(*dialog), c.want) << c.catches;
    // Only the row is compared. The column was set to 2 for cases with loaded rows and is not part
    // of what these cases check.
    EXPECT_EQ(ActiveCell(*dialog).first, c.wantActive) << c.catches;
    EXPECT_EQ(AddOffered(*dialog), c.wantAddOffered) << c.catches;
  }
}

TEST(GridEditing, ANewRowHoldsItsColumnsDefaults) {
  LoadsDialog loads(CInpSonota{});
  CommandOf(*loads, "mnuEditAdd")->trigger();
  ASSERT_EQ(loads->RowCount(), 1);
  // All six cells are gathered before comparing, so a failure prints the whole row at once. The
  // list column shows its item's text, while the stored code behind it is checked separately
  // below.
  const QStringList shown = {Shown(*loads, 1, 1), Shown(*loads, 1, 2), Shown(*loads, 1, 3),
                             Shown(*loads, 1, 4), Shown(*loads, 1, 5), Shown(*loads, 1, 6)};
  EXPECT_EQ(shown, (QStringList{"(未定義)", "0.00", "0.00", "0.00", "0.00", "常時のみ"}));
  EXPECT_EQ(loads->Tekiyou(1), 0) << "normal state only";

  LayersDialog layers(CInpSp{});
  CommandOf(*layers, "mnuEditAdd")->trigger();
  ASSERT_EQ(layers->RowCount(), 1);
  // Zero would be the obvious default, but it lies below this column's minimum of 0.10, so a new
  // layer starts at 1.00. The two pressure columns accept 0 and start there.
  EXPECT_EQ(Shown(*layers, 1, 1), "1.00") << "a thickness inside the column's range 0.10 … 99.99";
  EXPECT_EQ(Shown(*layers, 1, 2), "0.00");
  EXPECT_EQ(Shown(*layers, 1, 3), "0.00");
}

TEST(GridEditing, TheStatusBarHintsAtTheActiveCellWhileTheGridHasTheFocus) {
  LoadsDialog loads(NumberedLoads(2));
  const char* loadHints[] = {"入力範囲：24ﾊﾞｲﾄ以内の文字列", "入力範囲：-999.99～999.99",
                             "入力範囲：-999.99～999.99",    "入力範囲：-99.99～99.99",
                             "入力範囲：-99.99～99.99",      "入力範囲：(選択ﾘｽﾄ一覧より選択)"};
  // Columns count from 1 and the array from 0, hence column - 1. The loop ends with column 6
  // active, which the focus check below depends on.
  for (int column = 1; column <= 6; ++column) {
    MakeActive(*loads, 2, column);
    EXPECT_EQ(Hint(*loads), QString::fromUtf8(loadHints[column - 1])) << "column " << column;
  }
  Find<QPushButton>(*loads, QStringLiteral("cmdOK"))->setFocus();
  // Pending events are run after each change of focus, so the panel is read only once the dialog
  // has had the chance to react.
  QApplication::processEvents();
  EXPECT_EQ(Hint(*loads), QString()) << "leaving the grid empties the panel";
  GridOf(*loads)->setFocus();
  QApplication::processEvents();
  // Index 5 is the hint of column 6, the cell left active by the loop: moving the focus to OK and
  // back must not have changed the active cell.
  EXPECT_EQ(Hint(*loads), QString::fromUtf8(loadHints[5])) << "coming back shows it again";

  LayersDialog layers(TenLayerDistribution(5, 20));
  // The hint writes the limits without trailing zeros (0.1), whereas the refusal message writes
  // them with two decimals (0.10). A change to one format should not be carried over to the other
  // unnoticed.
  const char* layerHints[] = {"入力範囲：0.1～99.99", "入力範囲：0～999.99", "入力範囲：0～999.99"};
  for (int column = 1; column <= 3; ++column) {
    MakeActive(*layers, 1, column);
    EXPECT_EQ(Hint(*layers), QString::fromUtf8(layerHints[column - 1])) << "column " << column;
  }
}

// Limits are tested on both sides: 999.99 is accepted and 1000 refused, so the ends belong to the
// range. A lone "-" gets a different message, since it is no number at all and not a number out of
// range.
TEST(GridEditing, CellsRefuseWhatTheirColumnCannotHold) {
  const struct {
    int column;
    const char* typed;
    const char* wantShown;  // "" when refused: the cell keeps 1.00 / its name
    // A null message marks an accepted value, and the loop below branches on it: accepted cases
    // check the shown text, refused ones check the message, the open editor and the old value.
    const char* message;
  } loadCases[] = {
      {2, "-999.99", "-999.99", nullptr},
      {2, "999.99", "999.99", nullptr},
      {2, "1000", nullptr,
       "「PV(kN/m)」列の1行目に入力した「1000」は入力範囲の外です。\n入力範囲：-999.99 ～ 999.99"},
      {3, "-1000", nullptr,
       "「PH(kN/m)」列の1行目に入力した「-1000」は入力範囲の外です。\n入力範囲：-999.99 ～ 999.99"},
      {4, "99.99", "99.99", nullptr},
      {4, "100", nullptr,
       "「X(m)」列の1行目に入力した「100」は入力範囲の外です。\n入力範囲：-99.99 ～ 99.99"},
      {5, "-", nullptr,
       "「Y(m)」列の1行目に入力した「-」は数値ではありません。\n入力範囲：-99.99 ～ 99.99"},
  };
  for (const auto& c : loadCases) {
    CInpSonota one;
    // Every number starts at 1 and not at the default 0, so the final check for 1.00 proves that
    // the old value came back and not that the cell was reset.
    one.Gairyoku.Add({.Name = "A", .Pv = 1, .Ph = 1, .X = 1, .y = 1});
    LoadsDialog dialog(one);
    TypeInCell(*dialog, 1, c.column, QString::fromUtf8(c.typed));
    if (c.message == nullptr) {
      EXPECT_EQ(Shown(*dialog, 1, c.column), QString::fromUtf8(c.wantShown)) << c.typed;
      EXPECT_TRUE(dialog.Messages().shown.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(dialog.Messages().shown.size(), 1u) << c.typed;
    EXPECT_EQ(dialog.Messages().shown[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle())
        << "a table cell has no caption: its dialog's";
    // A refused value must leave the editor open with the focus in it, so the editor is found
    // through the focus widget. Without the ASSERT the key clicks below would go to a null
    // pointer.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << c.typed << ": the editor stays open";
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed)) << "the typed text remains";
    QTest::keyClick(editor, Qt::Key_Tab);
    // The count is 2 because the first message is still in the list: Tab tries to commit the same
    // text and is refused again. Escape then drops the text without a further commit, which is the
    // way out for the user.
    EXPECT_EQ(dialog.Messages().shown.size(), 2u) << "Tab is held back the same way";
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Shown(*dialog, 1, c.column), QStringLiteral("1.00")) << "the cell kept its value";
  }

  // The name column: 24 bytes of code page 932, nothing the input data file cannot store.
  CInpSonota one;
  one.Gairyoku.Add({.Name = "A"});
  LoadsDialog dialog(one);
  // A full-width character takes two bytes in code page 932, so 12 of them fill the 24 bytes
  // exactly. The typed name has 13, and the last one is dropped while the rest is kept.
  TypeInCell(*dialog, 1, 1, QStringLiteral("擁壁天端の防護柵と遮音壁等"));
  EXPECT_EQ(dialog->Name(1), "擁壁天端の防護柵と遮音壁")
      << "12 full-width characters; the 13th refused";
  // The bad characters are dropped one by one and the typing goes on, so the good ones around them
  // survive. Unlike a number out of range, this does not hold the editor open.
  TypeInCell(*dialog, 1, 1, QStringLiteral("柵\"A\tB한C"));
  EXPECT_EQ(dialog->Name(1), "柵ABC") << "a double quote, a tab and Hangul refused";

  const struct {
    int column;
    const char* typed;
    bool refused;
  } layerCases[] = {
      {1, "0.1", false}, {1, "0.09", true}, {2, "0", false}, {3, "999.99", false}, {3, "-1", true}};
  // The number of messages alone decides whether a value was refused. 0.1 and 0.09 lie on either
  // side of the minimum thickness, and 0 and -1 on either side of the minimum pressure.
  for (const auto& c : layerCases) {
    LayersDialog layers(TenLayerDistribution(5, 20));
    TypeInCell(*layers, 2, c.column, QString::fromUtf8(c.typed));
    EXPECT_EQ(layers.Messages().shown.size(), c.refused ? 1u : 0u) << c.typed;
  }
}

// The cell shows two decimals, but the editor opens with the full value. If it opened with the
// shown text, pressing Return without any change would store 12.35 in place of 12.345678, so the
// comparison is exact and has no tolerance.
TEST(GridEditing, AnEditorClosedUnchangedKeepsTheValueExactly) {
  CInpSonota one;
  one.Gairyoku.Add({.Name = "A", .Pv = 12.345678});
  LoadsDialog dialog(one);
  QLineEdit* editor = OpenEditor(*dialog, 1, 2);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("12.345678")) << "every digit the value has";
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(1), 12.345678);
}

TEST(GridEditing, TheProgramsWritesNeverMoveTheActiveCell) {
  LoadsDialog dialog(NumberedLoads(4));
  // The active cell is in row 3, while the first three writes go to rows 1, 4 and 2. A setter that
  // made its own target the active cell would therefore be noticed.
  MakeActive(*dialog, 3, 2);
  dialog->SetPv(1, 7.5);
  dialog->SetName(4, "書き換え");
  dialog->SetTekiyou(2, 2);
  EXPECT_EQ(ActiveCell(*dialog), std::pair(3, 2));
  EXPECT_EQ(Shown(*dialog, 1, 2), QStringLiteral("7.50"));
  EXPECT_EQ(Shown(*dialog, 2, 6), QStringLiteral("常時･地震時"));
  // The list knows the codes 0, 1 and 2, so 3 matches no item. Row 3 still holds its default 0,
  // and that must remain.
  dialog->SetTekiyou(3, 3);
  EXPECT_EQ(dialog->Tekiyou(3), 0) << "a code without item leaves the cell as it was";
}

TEST(GridEditing, CutCopyAndPasteMoveBlocksThroughTheClipboardAsTabSeparatedText) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  LoadsDialog dialog(TenOtherLoads());
  QTableView* grid = GridOf(*dialog);

  // The active cell alone: copied as it is shown, no selection left behind.
  MakeActive(*dialog, 2, 2);
  // Clearing the selection leaves the current cell as it is. The command then finds nothing
  // selected and has to fall back on the active cell.
  grid->clearSelection();
  CommandOf(*dialog, "mnuEditCopy")->trigger();
  EXPECT_EQ(clipboard->text(), QStringLiteral("12.25"));

  // A block: rows by line feeds, cells by tabs, the list cell as its item's text.
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(0, 3), grid->model()->index(1, 5)),
      QItemSelectionModel::ClearAndSelect);
  CommandOf(*dialog, "Copy")->trigger();
  // The model counts from 0, so the selection from (0, 3) to (1, 5) is rows 1 and 2, columns 4 to
  // 6. No line feed follows the last row.
  EXPECT_EQ(clipboard->text(), QStringLiteral("1.90\t4.60\t常時のみ\n1.75\t4.90\t常時･地震時"));

  // Cut empties the block, keeps it selected, and leaves the rows as they were.
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(2, 1), grid->model()->index(3, 2)),
      QItemSelectionModel::ClearAndSelect);
  CommandOf(*dialog, "mnuEditCut")->trigger();
  EXPECT_EQ(clipboard->text(), QStringLiteral("2.00\t0.00\n0.00\t1.20"));
  // Cut leaves the cell empty and not at 0.00. OK refuses an empty cell, so a cut value cannot
  // turn into a zero load by accident.
  EXPECT_EQ(Shown(*dialog, 3, 2), QString());
  EXPECT_EQ(Shown(*dialog, 4, 3), QString());
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 4);
  EXPECT_EQ(dialog->RowCount(), 10);

  // Paste at the active cell: a spreadsheet's block, clipped to the grid's columns and to its
  // row limit, the lines left out counted.
  grid->clearSelection();
  // The three lines pasted here would need rows 9, 10 and 11. With the limit at 10, two of them
  // fit and one is left out. Pasting starts at column 4, so the three cells of a line just reach
  // the last column.
  MakeActive(*dialog, 9, 4);
  grid->clearSelection();
  // The lines end with CR LF as a spreadsheet writes them. The last line end must not count as a
  // fourth, empty line, and the message below confirms this by speaking of 3 lines.
  clipboard->setText(
      QStringLiteral("0.5\t1.25\t地震時のみ\r\n-3\t2\t常時のみ\r\n7\t8\t常時のみ\r\n"));
  CommandOf(*dialog, "mnuEditPaste")->trigger();
  EXPECT_EQ(dialog->X(9), 0.5);
  EXPECT_EQ(dialog->Y(9), 1.25);
  EXPECT_EQ(dialog->Tekiyou(9), 1);
  EXPECT_EQ(dialog->X(10), -3);
  EXPECT_EQ(dialog->Tekiyou(10), 0);
  EXPECT_EQ(dialog->RowCount(), 10) << "the third line falls beyond the row limit";
  ASSERT_EQ(dialog.Messages().shown.size(), 1u) << "and is not dropped silently";
  EXPECT_EQ(
      dialog.Messages().shown[0].text,
      QStringLiteral("ﾃﾞｰﾀ行は10行までのため，貼り付けるﾃﾞｰﾀ3行のうち1行は貼り付けていません。"));
  // The recorded messages are emptied so that the next check for exactly one message counts only
  // the following paste.
  dialog.Messages().shown.clear();

  // A paste with a cell its column refuses is refused whole, naming the cell.
  MakeActive(*dialog, 1, 2);
  grid->clearSelection();
  // The block starts at row 1, column 2, so 1000 falls on column 3 of row 2, the cell the message
  // names. The 5 before it would be valid for PV, yet row 1 keeps its 1.5: the whole block has to
  // be checked before anything is written.
  clipboard->setText(QStringLiteral("5\t6\n7\t1000"));
  CommandOf(*dialog, "Paste")->trigger();
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
  EXPECT_EQ(dialog.Messages().shown[0].text,
            QStringLiteral("「PH(kN/m)」列の2行目に入力した「1000」は入力範囲の外です。\n"
                           "入力範囲：-999.99 ～ 999.99"));
  EXPECT_EQ(dialog->Pv(1), 1.5) << "nothing of the refused paste was written";

  // A loaded value shows, copies and pastes back with every digit it has.
  dialog->SetPv(1, 12.345678);
  MakeActive(*dialog, 1, 2);
  grid->clearSelection();
  // The cell shows 12.35, so copying only the shown text would lose the other digits. The copied
  // text must carry the full value to arrive unchanged in row 5.
  CommandOf(*dialog, "mnuEditCopy")->trigger();
  MakeActive(*dialog, 5, 2);
  grid->clearSelection();
  CommandOf(*dialog, "mnuEditPaste")->trigger();
  EXPECT_EQ(dialog->Pv(5), 12.345678);

  // The grid's own keys.
  MakeActive(*dialog, 1, 1);
  grid->clearSelection();
  // From here the keys are sent to the grid itself, with no editor open. Name(3) goes from the
  // copied name to an empty string, so paste and cut are each seen to act on the active cell.
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("防護柵"));
  MakeActive(*dialog, 3, 1);
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dialog->Name(3), "防護柵");
  QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(dialog->Name(3), "");
}

TEST(GridEditing, ShiftInsAndShiftDelWorkOnRowsOnlyWhileNoCellEditorIsOpen) {
  LoadsDialog dialog(NumberedLoads(3));
  QTableView* grid = GridOf(*dialog);
  MakeActive(*dialog, 2, 1);
  QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"1", kNew, "2", "3"}));
  // The inserted row took index 2 and the active cell kept that index. Delete therefore removes
  // the new row, and the list is as it was at the start.
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"1", "2", "3"}));

  // In an open editor they keep their text meaning: Shift+Ins pastes the clipboard's text.
  QGuiApplication::clipboard()->setText(QStringLiteral("柵"));
  QLineEdit* editor = OpenEditor(*dialog, 2, 1);
  ASSERT_NE(editor, nullptr);
  // The caret goes to the end with nothing selected, so the pasted text is added to "2". With the
  // text selected it would replace it, and the check could not tell the two apart.
  editor->end(false);
  QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("2柵"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Names(*dialog), (std::vector<std::string>{"1", "2柵", "3"}));

  // At the row limit Shift+Ins inserts nothing, and pastes nothing either.
  LoadsDialog full(NumberedLoads(10));
  MakeActive(*full, 1, 1);
  // The clipboard still holds the text set above. If the key fell through to a paste when no row
  // can be inserted, the name in row 1 would change from "1".
  QTest::keyClick(GridOf(*full), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(full->RowCount(), 10);
  EXPECT_EQ(full->Name(1), "1");
}

TEST(GridEditing, OkWithAnEmptyCellNamesItAndStoresNothing) {
  LoadsDialog dialog(TenOtherLoads());
  QTableView* grid = GridOf(*dialog);
  MakeActive(*dialog, 4, 3);
  grid->clearSelection();
  // Cutting the active cell is the way to an empty number cell: row 4, column 3 held 1.20 before.
  CommandOf(*dialog, "mnuEditCut")->trigger();
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
  EXPECT_EQ(dialog.Messages().shown[0].text,
            QStringLiteral("「PH(kN/m)」列の4行目に値が入力されていません。\n"
                           "入力範囲：-999.99 ～ 999.99"))
      << "an empty cell says it is empty, not only its range";
  // The refused OK must also lead the user to the cell, and the second half of the test relies on
  // the dialog having stayed usable: 2.5 is typed there and the same button then closes it.
  EXPECT_EQ(ActiveCell(*dialog), std::pair(4, 3)) << "the empty cell is shown to the user";
  EXPECT_EQ(dialog.Stored(), TenOtherLoads()) << "the loads were kept as they were";
  EXPECT_FALSE(dialog.Changed());

  TypeInCell(*dialog, 4, 3, QStringLiteral("2.5"));
  Press(*dialog, "cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog.Stored().Gairyoku.Item(4)->Ph, 2.5);
}

TEST(GridEditing, OkWritesAnOpenEditorFirstOrKeepsItOpenWhenItsValueIsRefused) {
  LoadsDialog dialog(TenOtherLoads());
  QLineEdit* editor = OpenEditor(*dialog, 1, 2);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  TypeText(editor, QStringLiteral("1000"));
  // The editor is still open when OK is pressed, so 1000 has not reached the grid yet. OK has to
  // commit it first. If it stored the grid as it stood, the old 1.5 would be saved and the typed
  // value lost without a word.
  Press(*dialog, "cmdOK");
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Stored(), TenOtherLoads());

  // The editor is looked up again by focus and not taken from the old pointer, which also proves
  // that the refused OK gave the focus back to it.
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the editor is still open";
  editor->selectAll();
  TypeText(editor, QStringLiteral("33"));
  Press(*dialog, "cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog.Stored().Gairyoku.Item(1)->Pv, 33) << "the open editor's value was stored";
}

TEST(GridLayout, TheGridTakesTheRoomLeftOfTheButtonsAndAboveTheNotes) {
  const struct {
    grid_layout::Metrics m;
    grid_layout::Placement want;
    const char* catches;
  } cases[] = {
      // Other loads as designed: OK 1335 wide, m = 1575; grid 10950 − 1935 = 9015 wide,
      // 6570 − 480 − 2535 − 375 − 60 = 3120 high; the notes frame at 480 + 3120 = 3600, its
      // designed top; the buttons at 10950 − 1575.
      {{10950, 6570, 1335, 480, 2535, 375}, {9015, 3120, 3600, 9375}, "other loads as designed"},
      // The distribution as designed (grid top 2160 under the four boxes): the notes frame comes
      // to 5280, its designed top, and ends at 7935, 60 above the status bar.
      {{7770, 8370, 1335, 2160, 2655, 375},
       {5835, 3120, 5280, 6195},
       "the notes frame ends above the status bar, not under it"},
      {{12000, 9000, 1335, 480, 2535, 375}, {10065, 5550, 6030, 10425}, "enlarged"},
      {{1000, 2000, 1335, 2160, 2655, 375},
       {0, 0, 2160, -575},
       "too small: the grid shrinks to nothing, never to a negative size"},
  };
  for (const auto& c : cases) {
    // Arrange works on plain numbers, so no dialog is needed. Enlarged case: 12000 − 1935 = 10065
    // wide, 9000 − 480 − 2535 − 375 − 60 = 5550 high, notes at 480 + 5550 = 6030, buttons at 12000
    // − 1575 = 10425. In the smallest case width and height stop at 0, but the buttons' left edge
    // is not limited: 1000 − 1575 = −575.
    const grid_layout::Placement p = grid_layout::Arrange(c.m);
    EXPECT_EQ(p.gridWidth, c.want.gridWidth) << c.catches;
    EXPECT_EQ(p.gridHeight, c.want.gridHeight) << c.catches;
    EXPECT_EQ(p.notesTop, c.want.notesTop) << c.catches;
    EXPECT_EQ(p.buttonsLeft, c.want.buttonsLeft) << c.catches;
  }
}

TEST(GridLayout, ResizingTheDialogResizesTheGridAndMovesTheNotesAndButtons) {
  LoadsDialog dialog(TenOtherLoads());
  QTableView* grid = GridOf(*dialog);
  auto* ok = Find<QPushButton>(*dialog, QStringLiteral("cmdOK"));
  auto* notes = Find<QFrame>(*dialog, QStringLiteral("Frame1"));
  // The second size is wider but lower than the first, so width and height are seen to follow the
  // dialog independently, in both directions.
  for (const QSize size : {QSize(900, 700), QSize(1100, 560)}) {
    dialog->resize(size);
    QApplication::processEvents();
    // A pixel is 15 twips here, so 240 twips are 16 pixels. QRect::right() is left + width − 1,
    // hence the + 1; the same holds for bottom() below.
    EXPECT_EQ(ok->geometry().right() + 1, size.width() - 16) << "240 twips from the right edge";
    EXPECT_EQ(grid->width(), size.width() - (ok->width() + 40))
        << "ScaleWidth − (OK + 240 + 360 twips)";
    EXPECT_EQ(notes->y(), grid->geometry().bottom() + 1) << "the notes directly under the grid";
    // The 4 pixels are the 60 twips that the layout rule keeps free between the notes and the
    // status bar.
    EXPECT_EQ(notes->geometry().bottom() + 1 + 4,
              Find<QStatusBar>(*dialog, QStringLiteral("StatusBar1"))->y());
  }
  // A request for 10 × 10 pixels is held back by the dialog's minimum size, so the grid keeps at
  // least the height of its header.
  dialog->resize(10, 10);
  QApplication::processEvents();
  EXPECT_GE(grid->height(), GridOf(*dialog)->horizontalHeader()->height())
      << "the dialog keeps a usable minimum size";
  EXPECT_EQ(dialog->RowCount(), 10) << "no row lost";
}

TEST(GridPlacement, BothDistributionDialogsShareOnePlacementWithItsSize) {
  TempIni ini;
  QPoint where;
  QSize size;
  {
    LayersDialog normal(TenLayerDistribution(5, 20), 10, ini.path());
    // Size and position are both moved away from what the dialog opened with. Otherwise the second
    // dialog would match by its defaults even if nothing had been stored.
    normal->resize(normal->size() + QSize(120, 80));
    normal->move(normal->pos() + QPoint(30, 45));
    where = normal->pos();
    size = normal->size();
    // The watch starts only now, so it counts just the writes made on closing. Cancel is used on
    // purpose: it discards the layers but still keeps the placement.
    SettingsWrites writes(ini.path());
    ASSERT_TRUE(writes.Watching());
    Press(*normal, "cmdCancel");
    EXPECT_EQ(writes.Count(), 1) << "placement and size in one write";
  }
  EXPECT_NE(CPrivateProfile::GetValueLong(ini.path(), "InpSp", "Width"), 0);
  EXPECT_NE(CPrivateProfile::GetValueLong(ini.path(), "InpSp", "Height"), 0);
  // Other data and a new dialog object, but the same settings file: only the shared section
  // "InpSp" can carry the placement over.
  LayersDialog seismic(TenLayerDistribution(8, 15), 10, ini.path());
  EXPECT_EQ(seismic->Section(), "InpSp");
  EXPECT_EQ(seismic->pos(), where) << "where the normal one was closed";
  EXPECT_EQ(seismic->size(), size) << "with its size";
}

TEST(GridPlacement, AStoredWidthOfZeroKeepsTheDesignedSize) {
  TempIni ini;
  QSize designed;
  {
    LoadsDialog first(TenOtherLoads(), 10, ini.path());
    // The designed size is read from a dialog opened on a new settings file, so the test holds no
    // fixed pixel numbers that would depend on fonts or platform.
    designed = first->size();
  }
  CPrivateProfile::SetValueString(ini.path(), "InpSonota", "Width", "0");
  CPrivateProfile::SetValueString(ini.path(), "InpSonota", "Height", "0");
  LoadsDialog second(TenOtherLoads(), 10, ini.path());
  EXPECT_EQ(second->size(), designed);
}

TEST(GridPlacement, AStoredSizeBeyondTheScreenOpensWithinItAboveTheMinimum) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* width;
    const char* height;
    const char* catches;
  } cases[] = {
      {"100000", "100000", "6667 pixels each way: the buttons beyond the screen's edge"},
      {"2147483647", "2147483647", "the integer limit: a 32767-pixel window and gigabytes"},
      {"9223372036854775807", "1", "beyond any pixel count; a height below the minimum"},
  };
  for (const auto& c : cases) {
    TempIni ini;
    // The same sizes go into the sections of both dialogs, since each reads its own one.
    for (const char* section : {"InpSonota", "InpSp"}) {
      CPrivateProfile::SetValueString(ini.path(), section, "Width", c.width);
      CPrivateProfile::SetValueString(ini.path(), section, "Height", c.height);
    }
    LoadsDialog loads(TenOtherLoads(), 10, ini.path());
    LayersDialog layers(TenLayerDistribution(5, 20), 10, ini.path());
    for (const QDialog* dialog : std::initializer_list<const QDialog*>{&*loads, &*layers}) {
      const QSize size = dialog->size();
      // The minimum size wins over the screen: on a screen smaller than the dialog's minimum, the
      // upper limit is that minimum. Without the max this check and the lower limit below could
      // contradict each other.
      EXPECT_LE(size.width(), std::max(room.width(), dialog->minimumWidth())) << c.catches;
      EXPECT_LE(size.height(), std::max(room.height(), dialog->minimumHeight())) << c.catches;
      EXPECT_GE(size.width(), dialog->minimumWidth()) << c.catches;
      EXPECT_GE(size.height(), dialog->minimumHeight()) << c.catches;
    }
  }
}

TEST(GridLayout, AtItsDesignedSizeTheGridShowsEveryColumnWholeAndTenRows) {
  LoadsDialog loads(TenOtherLoads());
  LayersDialog layers(TenLayerDistribution(5, 20));
  for (QTableView* grid : {GridOf(*loads), GridOf(*layers)}) {
    const QWidget* viewport = grid->viewport();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
      // The right edge of each column, measured inside the viewport, must not go past it, so no
      // horizontal scrolling is needed to see the last column.
      EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), viewport->width())
          << "column " << c << " whole";
      const QString header = grid->model()->headerData(c, Qt::Horizontal).toString();
      EXPECT_LT(metrics.horizontalAdvance(header), grid->columnWidth(c)) << header.toStdString();
      // Every cell is measured in the grid's font, the header in its own. The designs fill the
      // columns with their widest contents, so a narrower column or a longer header fails here.
      for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QString shown = grid->model()->index(r, c).data().toString();
        EXPECT_LT(QFontMetrics(grid->font()).horizontalAdvance(shown), grid->columnWidth(c))
            << shown.toStdString();
      }
    }
    // Rows count from 0 here, so 9 is the tenth. Both designs have exactly ten rows, which the
    // index relies on.
    EXPECT_LE(grid->rowViewportPosition(9) + grid->rowHeight(9), viewport->height())
        << "the tenth row whole";
  }
}

TEST(GridEditing, TheEditMenuAndTheToolbarOfferTheSixCommandsInOrder) {
  LoadsDialog dialog(NumberedLoads(1));
  auto* menu = Find<QMenu>(*dialog, QStringLiteral("mnuEdit"));
  EXPECT_EQ(menu->title(), QStringLiteral("編集(&E)"));
  QStringList items;
  for (QAction* a : menu->actions()) {
    // Text, ampersand and shortcut are joined into one string, so a single comparison covers
    // captions, order, separators and keys. Cut, copy and paste have no shortcut on their menu
    // items; their keys appear only in the toolbar's tips.
    items << (a->isSeparator() ? QStringLiteral("-")
                               : a->text() + QLatin1Char('|') + a->shortcut().toString());
  }
  EXPECT_EQ(items,
            (QStringList{"切り取り(&T)|", "ｺﾋﾟｰ(&C)|", "貼り付け(&P)|", "-", "ﾃﾞｰﾀ行追加(&A)|",
                         "ﾃﾞｰﾀ行挿入(&I)|Shift+Ins", "ﾃﾞｰﾀ行削除(&D) |Shift+Del"}));
  QStringList buttons;
  for (QAction* a : Find<QToolBar>(*dialog, QStringLiteral("Toolbar1"))->actions()) {
    if (!a->isSeparator()) buttons << a->objectName() + QLatin1Char('|') + a->toolTip();
  }
  EXPECT_EQ(buttons, (QStringList{"Cut|切り取り(Ctrl+X)", "Copy|ｺﾋﾟｰ(Ctrl+C)",
                                  "Paste|貼り付け(Ctrl+V)", "Add|ﾃﾞｰﾀ行追加",
                                  "Insert|ﾃﾞｰﾀ行挿入(Shift+Ins)", "Delete|ﾃﾞｰﾀ行削除(Shift+Del)"}));
}

// As in a spreadsheet: typing over the active cell replaces its value; F2, a double click or a
// click on the active cell open it to be mended in place, the caret at the end or where the click
// landed and nothing selected, so that what is typed joins the value instead of replacing it.
TEST(GridEditing, TypingOverTheActiveCellReplacesItsValueF2AndADoubleClickEditInPlace) {
  LoadsDialog dialog(TenOtherLoads());
  QTableView* grid = GridOf(*dialog);
  // Takes rows and columns from 1, as the dialogs do, and turns them into the model's indexes from
  // 0.
  const auto centre = [grid](int row, int column) {
    return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
  };
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(2, 2));
  ASSERT_EQ(ActiveCell(*dialog), (std::pair{2, 2}));
  // The first key goes to the grid and has to open the editor by itself, replacing the 12.25. The
  // second goes to the editor, which by then has the focus, and must join the first: 3, then 30.
  TypeText(grid, QStringLiteral("3"));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  TypeText(editor, QStringLiteral("0"));
  EXPECT_EQ(editor->text(), QStringLiteral("30")) << "12.25 replaced";
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(2), 30);

  editor = OpenEditor(*dialog, 3, 2);  // F2 on 2.00
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->hasSelectedText());
  EXPECT_EQ(editor->cursorPosition(), editor->text().size()) << "the caret at the end";
  // The editor starts with 2.00. Backspace leaves 2.0 and the typed 5 makes 2.05, which comes out
  // only if the caret was at the end and nothing was selected.
  QTest::keyClick(editor, Qt::Key_Backspace);
  TypeText(editor, QStringLiteral("5"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(3), 2.05);

  // A double click at the right edge of the right-aligned 7.50 (or a click on the active cell).
  QPoint end = centre(6, 2);
  // The index (5, 1) is the same cell as row 6, column 2. The point lies 3 pixels inside its right
  // edge, to the right of the digits, so the caret lands after the last one: 7.50 becomes 7.5 and
  // then 7.51.
  end.setX(grid->visualRect(grid->model()->index(5, 1)).right() - 3);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, end);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, end);
  QApplication::processEvents();
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the double click opened the cell";
  EXPECT_FALSE(editor->hasSelectedText());
  EXPECT_EQ(editor->cursorPosition(), editor->text().size()) << "the caret where the click landed";
  QTest::keyClick(editor, Qt::Key_Backspace);
  TypeText(editor, QStringLiteral("1"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(6), 7.51);
  EXPECT_TRUE(dialog.Messages().shown.empty());
}
