// The cells of a ruled table, driven in the materials dialog's soil table as a new user does: a
// click selects a cell's value so that typing replaces it, a double click or F2 edits in place, and
// a table pasted with Ctrl+V fills the cells from the one that has the focus, all or none, saying
// why when none.
#include "ui/dialogs/ruled_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <string>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/materials_dialog.h"

namespace {

// The materials dialog shown and active, holding the soil of a realistic wall.
class SoilTable : public ::testing::Test {
 protected:
  SoilTable() {
    dialog_.Open();
    for (int soil = 1; soil <= 2; ++soil) {
      dialog_.SetGs(soil, 18);
      dialog_.SetGsat(soil, 20);
      dialog_.SetGsd(soil, 10);
      dialog_.SetFai(soil, 35);
      dialog_.SetC(soil, 0);
    }
    dialog_.show();
    dialog_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  }
  QLineEdit* Cell(const char* name) { return Box(dialog_, QLatin1String(name))->Edit(); }
  // The soil table's values, backfill then front soil, row by row.
  std::array<double, 10> Soil() const {
    return {dialog_.Gs(1),  dialog_.Gs(2),  dialog_.Gsat(1), dialog_.Gsat(2), dialog_.Gsd(1),
            dialog_.Gsd(2), dialog_.Fai(1), dialog_.Fai(2),  dialog_.C(1),    dialog_.C(2)};
  }
  // Clicks into the cell, its whole text selected, and presses Ctrl+V.
  void PasteInto(QLineEdit* cell, const QString& clipboard) {
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    cell->selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }

  RecordingMessages messages_;
  frmInpZairyo dialog_{DialogEnvironment{"", &messages_}};
};

const std::array<double, 10> kLoaded = {18, 18, 20, 20, 10, 10, 35, 35, 0, 0};

}  // namespace

// "30" typed into the clicked φ cell holding 35.0 is 30, not "3035.0" (the caret where the click
// landed); a second click in the cell, a double click or F2 put the caret in the value to mend it.
TEST_F(SoilTable, TypingIntoAClickedCellReplacesItsValueDoubleClickAndF2EditInPlace) {
  QLineEdit* fai = Cell("numFai(1)");
  QTest::mouseClick(fai, Qt::LeftButton, {}, QPoint(fai->width() / 2, fai->height() / 2));
  ASSERT_TRUE(fai->hasFocus());
  EXPECT_EQ(fai->selectedText(), QStringLiteral("35.0")) << "the click selected the value";
  TypeText(fai, QStringLiteral("30"));
  QTest::keyClick(fai, Qt::Key_Tab);
  EXPECT_EQ(dialog_.Fai(1), 30);
  EXPECT_TRUE(messages_.shown.empty());

  // A click into a cell that has the focus already places the caret, as in any text.
  QLineEdit* c = Cell("numGsd(2)");
  QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 4, c->height() / 2));
  ASSERT_EQ(c->selectedText(), QStringLiteral("10.0"));
  QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 4, c->height() / 2));
  EXPECT_FALSE(c->hasSelectedText());

  QLineEdit* gs = Cell("numGs(1)");
  QTest::mouseDClick(gs, Qt::LeftButton, {}, QPoint(gs->width() - 4, gs->height() / 2));
  ASSERT_TRUE(gs->hasFocus());
  EXPECT_FALSE(gs->hasSelectedText()) << "a double click edits in place";
  EXPECT_EQ(gs->cursorPosition(), gs->text().size()) << "the caret where it landed: the end";
  QTest::keyClick(gs, Qt::Key_Backspace);
  TypeText(gs, QStringLiteral("5"));
  EXPECT_EQ(gs->text(), QStringLiteral("18.5")) << "mended in the value, not typed over it";
  QTest::keyClick(gs, Qt::Key_Tab);
  EXPECT_EQ(dialog_.Gs(1), 18.5);

  QLineEdit* gsat = Cell("numGsat(1)");
  ASSERT_TRUE(gsat->hasFocus());
  ASSERT_EQ(gsat->selectedText(), QStringLiteral("20.0")) << "Tab selects, as before";
  QTest::keyClick(gsat, Qt::Key_F2);
  EXPECT_FALSE(gsat->hasSelectedText()) << "F2 edits in place";
  EXPECT_EQ(gsat->cursorPosition(), gsat->text().size());
  QTest::keyClick(gsat, Qt::Key_Backspace);
  TypeText(gsat, QStringLiteral("5"));
  QTest::keyClick(gsat, Qt::Key_Tab);
  EXPECT_EQ(dialog_.Gsat(1), 20.5);
}

// A soil table copied from a spreadsheet (tab-separated, a line per row) into the first cell.
TEST_F(SoilTable, ATablePastedIntoACellFillsTheCellsToItsRightAndBelow) {
  PasteInto(Cell("numGs(1)"),
            QStringLiteral("19\t17\r\n21\t19.5\r\n11\t9.5\r\n30\t25\r\n5\t0\r\n"));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(Soil(), (std::array<double, 10>{19, 17, 21, 19.5, 11, 9.5, 30, 25, 5, 0}));
  EXPECT_EQ(Cell("numGs(1)")->text(), QStringLiteral("19.0")) << "shown in the format";
  EXPECT_TRUE(Box(dialog_, QStringLiteral("numFai(2)"))->IsTyped()) << "taken as typed";

  // From a cell in the middle: the block below and to the right of it.
  PasteInto(Cell("numFai(1)"), QStringLiteral("28\t26\n１０\t2"));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(dialog_.Fai(1), 28);
  EXPECT_EQ(dialog_.Fai(2), 26);
  EXPECT_EQ(dialog_.C(1), 10) << "full-width digits read as typing reads them";
  EXPECT_EQ(dialog_.C(2), 2);
  EXPECT_EQ(dialog_.Gs(1), 19) << "the cells above and to the left keep their values";
}

TEST_F(SoilTable, ATableThatDoesNotFitOrHoldsAValueACellRefusesPastesNothingAndSaysWhy) {
  const QString twelveRows = QStringLiteral(
      "18\t19\n20\t21\n10\t11\n30\t35\n0\t5\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n");
  const struct {
    const char* cell;
    QString clipboard;
    QString said;
    const char* catches;
  } cases[] = {
      {"numGs(1)", twelveRows,
       QStringLiteral(
           "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「裏込土」列から右下には5行"
           "2列しかありません。\n貼り付けるﾃﾞｰﾀは12行2列の表のため，貼り付けていません。"),
       "twelve rows into a table of five: nothing, one message"},
      {"numGs(2)", QStringLiteral("18\t19\n20\t21"),
       QStringLiteral(
           "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「前面土」列から右下には5行"
           "1列しかありません。\n貼り付けるﾃﾞｰﾀは2行2列の表のため，貼り付けていません。"),
       "a column too many from the last column"},
      {"numGs(1)", QStringLiteral("18\t19\n20\t21\n10\t11\n75\t35\n0\t5"),
       QStringLiteral("「土砂」の表の「内部摩擦角　φ(度)」行「裏込土」列に入力した「75」は入力範囲"
                      "の外です。\n入力範囲：0.0 ～ 60.0"),
       "φ 75: the cell named with the value and its range, nothing pasted"},
      {"numGs(1)", QStringLiteral("18,5\t19"),
       QStringLiteral(
           "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「裏込土」列に入力した「18,5」は"
           "数値ではありません。\n小数点は「.」で入力して下さい。\n入力範囲：0.0 ～ 99.9"),
       "a decimal comma"},
      {"numGs(1)", QStringLiteral("18.25\t19"),
       QStringLiteral(
           "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「裏込土」列に入力した「18.25」"
           "は小数点以下が1桁を超えています。\n入力範囲：0.0 ～ 99.9"),
       "more decimals than the cell takes typed"},
      {"numGc", QStringLiteral("24.5\t23"),
       QStringLiteral(
           "「単位体積重量　γｃ(ｋN/m3)」には値を一つだけ貼り付けられます。\n貼り付けるﾃﾞｰﾀは"
           "1行2列の表のため，貼り付けていません。"),
       "a table into a box that is no table's cell"},
      {"numGc", QStringLiteral("24.55"),
       QStringLiteral("「単位体積重量　γｃ(ｋN/m3)」に入力した「24.55」は小数点以下が1桁を超えて"
                      "います。\n入力範囲：0.0 ～ 99.9"),
       "one value the box cannot take typed is refused aloud, not dropped"},
  };
  for (const auto& c : cases) {
    messages_.shown.clear();
    const QString before = Cell(c.cell)->text();
    PasteInto(Cell(c.cell), c.clipboard);
    ASSERT_EQ(messages_.shown.size(), 1u) << c.catches;
    EXPECT_EQ(messages_.shown[0].text, c.said) << c.catches;
    EXPECT_EQ(messages_.shown[0].title, std::string(c.cell) == "numGc"
                                            ? QStringLiteral("単位体積重量　γｃ(ｋN/m3)")
                                            : QStringLiteral("材料条件の入力"))
        << c.catches;
    EXPECT_EQ(Soil(), kLoaded) << c.catches;
    EXPECT_EQ(dialog_.Gc(), 99.9) << c.catches << ": the box keeps what it held";
    EXPECT_EQ(Cell(c.cell)->text(), before) << c.catches;
  }
  // One value pastes into the cell's text as typing would put it.
  messages_.shown.clear();
  PasteInto(Cell("numFai(2)"), QStringLiteral("32.5\r\n"));
  EXPECT_TRUE(messages_.shown.empty());
  QTest::keyClick(Cell("numFai(2)"), Qt::Key_Tab);
  EXPECT_EQ(dialog_.Fai(2), 32.5);
}
