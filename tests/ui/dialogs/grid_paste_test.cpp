// Pasting a table into a grid dialog as an engineer copies it from a spreadsheet: the rows it needs
// are added up to the row limit and the lines beyond it counted in a message; an empty grid takes
// it from its first cell; in an open cell editor a single value goes into the editor and a table
// into the grid from that cell; a cell that is no number is named and nothing is pasted.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "tests/ui/dialogs/grid_designs.h"
#include "tests/ui/dialogs/grid_test_support.h"
#include "ui/dialogs/earth_pressure_distribution_binding.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"
#include "ui/dialogs/other_loads_binding.h"
#include "ui/dialogs/other_loads_dialog.h"

namespace {

using LayersDialog = OpenGridDialog<frmInpSp, CInpSp>;
using LoadsDialog = OpenGridDialog<frmInpSonota, CInpSonota>;

// n layers i = 1 … n of thickness 0.5 with the pressures 10·i and 10·i + 5.
CInpSp Layers(int n) {
  CInpSp in;
  for (int i = 1; i <= n; ++i) in.Pa.Add({.H = 0.5, .PU = 10.0 * i, .PL = 10.0 * i + 5});
  return in;
}

// n lines of a spreadsheet block "0.25 <tab> 10 + i <tab> 20 + i" (i = 1 … n), CR LF after each.
QString Table(int n) {
  QString text;
  for (int i = 1; i <= n; ++i) text += QStringLiteral("0.25\t%1\t%2\r\n").arg(10 + i).arg(20 + i);
  return text;
}

// The pressures PU of the grid, row by row.
std::vector<double> PUs(const frmInpSp& dialog) {
  std::vector<double> pu;
  for (long i = 1; i <= dialog.RowCount(); ++i) pu.push_back(dialog.PU(i));
  return pu;
}

void Paste(QWidget& dialog, const QString& clipboard, int row, int column) {
  QGuiApplication::clipboard()->setText(clipboard);
  MakeActive(dialog, row, column);
  GridOf(dialog)->clearSelection();
  CommandOf(dialog, "mnuEditPaste")->trigger();
}

}  // namespace

TEST(GridPaste, AddsTheRowsItNeedsUpToTheLimitAndCountsTheLinesLeftOut) {
  const struct {
    int rows;      // loaded layers
    int lines;     // pasted lines
    int at;        // row pasted at
    int wantRows;  // rows afterwards
    int leftOut;   // lines left out
    const char* catches;
  } cases[] = {
      {2, 3, 2, 4, 0, "two rows added for a table that runs past the grid"},
      {2, 12, 1, 10, 2, "12 lines into 2 rows kept 2, silently"},
      {10, 12, 5, 10, 6, "a full grid: the lines from its last row on are left out"},
      {5, 2, 1, 5, 0, "a table inside the grid adds nothing"},
  };
  for (const auto& c : cases) {
    LayersDialog dialog(Layers(c.rows));
    Paste(*dialog, Table(c.lines), c.at, 1);
    ASSERT_EQ(dialog->RowCount(), c.wantRows) << c.catches;
    for (int row = 1; row <= c.wantRows; ++row) {
      const int line = row - c.at + 1;  // the pasted line in this row, if any
      const bool pasted = line >= 1 && line <= c.lines;
      EXPECT_EQ(dialog->LayerH(row), pasted ? 0.25 : 0.5) << c.catches << ", row " << row;
      EXPECT_EQ(dialog->PU(row), pasted ? 10.0 + line : 10.0 * row) << c.catches;
      EXPECT_EQ(dialog->PL(row), pasted ? 20.0 + line : 10.0 * row + 5) << c.catches;
    }
    if (c.leftOut == 0) {
      EXPECT_TRUE(dialog.Messages().shown.empty()) << c.catches;
      continue;
    }
    ASSERT_EQ(dialog.Messages().shown.size(), 1u) << c.catches;
    EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
    EXPECT_EQ(dialog.Messages().shown[0].text,
              QStringLiteral("ﾃﾞｰﾀ行は10行までのため，貼り付けるﾃﾞｰﾀ%1行のうち%2行は貼り付けて"
                             "いません。")
                  .arg(c.lines)
                  .arg(c.leftOut))
        << c.catches;
    EXPECT_FALSE(CommandOf(*dialog, "mnuEditAdd")->isEnabled()) << "the grid is at its limit";
  }
}

TEST(GridPaste, AnEmptyGridTakesAPasteFromItsFirstCell) {
  LayersDialog dialog(CInpSp{});
  ASSERT_EQ(dialog->RowCount(), 0);
  QGuiApplication::clipboard()->setText(
      QStringLiteral("１．５\t０\t１２．５\n２\t１２．５\t２５\n"));
  CommandOf(*dialog, "Paste")->trigger();
  ASSERT_EQ(dialog->RowCount(), 2) << "an empty grid did nothing";
  EXPECT_EQ(dialog->LayerH(1), 1.5);
  EXPECT_EQ(dialog->PL(1), 12.5);
  EXPECT_EQ(dialog->PU(2), 12.5);
  EXPECT_EQ(dialog->PL(2), 25);
  EXPECT_EQ(ActiveCell(*dialog), std::pair(1, 1)) << "the grid has an active cell to go on from";
  EXPECT_TRUE(dialog.Messages().shown.empty());

  // A paste on a 2-row grid at its limit of 2 rows says what it left out, also with no row added.
  LayersDialog two(Layers(2), 2);
  Paste(*two, Table(3), 1, 1);
  EXPECT_EQ(two->RowCount(), 2);
  ASSERT_EQ(two.Messages().shown.size(), 1u);
  EXPECT_EQ(
      two.Messages().shown[0].text,
      QStringLiteral("ﾃﾞｰﾀ行は2行までのため，貼り付けるﾃﾞｰﾀ3行のうち1行は貼り付けていません。"));
}

// Ctrl+V while a cell is being edited used to do nothing.
TEST(GridPaste, InAnOpenEditorAValueGoesIntoTheEditorAndATableIntoTheGrid) {
  LoadsDialog dialog(TenOtherLoads());
  QClipboard* clipboard = QGuiApplication::clipboard();

  // A single value copied from a spreadsheet cell (with its line end) replaces the selected text.
  QLineEdit* editor = OpenEditor(*dialog, 1, 2);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  clipboard->setText(QStringLiteral("１２．７５\r\n"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("12.75"));
  EXPECT_EQ(QApplication::focusWidget(), editor) << "the editor stays open for more typing";
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(1), 12.75);

  // A value the cell cannot take is named, and the editor keeps its text.
  editor = OpenEditor(*dialog, 2, 3);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  TypeText(editor, QStringLiteral("7"));
  clipboard->setText(QStringLiteral("abc"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle());
  EXPECT_EQ(dialog.Messages().shown[0].text,
            QStringLiteral("「PH(kN/m)」列の2行目に入力した「abc」は数値ではありません。\n"
                           "入力範囲：-999.99 ～ 999.99"));
  EXPECT_EQ(editor->text(), QStringLiteral("7"));
  QTest::keyClick(editor, Qt::Key_Escape);
  QApplication::processEvents();

  // A table goes into the grid from the edited cell; its first value replaces what was typed.
  editor = OpenEditor(*dialog, 3, 2);
  ASSERT_NE(editor, nullptr);
  TypeText(editor, QStringLiteral("99"));
  clipboard->setText(QStringLiteral("1\t2\n3\t4\n"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Pv(3), 1);
  EXPECT_EQ(dialog->Ph(3), 2);
  EXPECT_EQ(dialog->Pv(4), 3);
  EXPECT_EQ(dialog->Ph(4), 4);
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "editor closed";
  EXPECT_EQ(dialog.Messages().shown.size(), 1u);
}

TEST(GridPaste, ACellThatIsNoNumberIsNamedAndNothingIsPasted) {
  const struct {
    const char* clipboard;
    const char* said;  // the first line of the message: the cell, the text, why
    const char* catches;
  } cases[] = {
      {"0.5\t10\t20\nabc\t10\t20\n0.5\t10\t20",
       "「区分厚Ｈ(m)」列の2行目に入力した「abc」は数値ではありません。",
       "a word in a number column"},
      {"0.5\t10\t20\n0.5\t1,0\t20",
       "「PUi(kN/m2)」列の2行目に入力した「1,0」は数値ではありません。\n小数点は「.」で入力して"
       "下さい。",
       "a decimal comma"},
      {"0.5\t10\t-", "「PLi(kN/m2)」列の1行目に入力した「-」は数値ではありません。",
       "a lone minus"},
  };
  for (const auto& c : cases) {
    LayersDialog dialog(Layers(1));
    Paste(*dialog, QString::fromUtf8(c.clipboard), 1, 1);
    ASSERT_EQ(dialog.Messages().shown.size(), 1u) << c.catches;
    EXPECT_EQ(dialog.Messages().shown[0].title, dialog->windowTitle()) << c.catches;
    EXPECT_TRUE(dialog.Messages().shown[0].text.startsWith(QString::fromUtf8(c.said) + "\n"))
        << c.catches << ": " << dialog.Messages().shown[0].text.toStdString();
    EXPECT_EQ(dialog->RowCount(), 1) << c.catches << ": no row added";
    EXPECT_EQ(PUs(*dialog), std::vector<double>{10}) << c.catches << ": nothing written";
  }
  // A value out of its column's range is a number: the range alone.
  LayersDialog dialog(Layers(1));
  Paste(*dialog, QStringLiteral("0.05\t10\t20"), 1, 1);
  ASSERT_EQ(dialog.Messages().shown.size(), 1u);
  EXPECT_EQ(dialog.Messages().shown[0].text,
            QStringLiteral("「区分厚Ｈ(m)」列の1行目に入力した「0.05」は入力範囲の外です。\n"
                           "入力範囲：0.10 ～ 99.99"));
}
