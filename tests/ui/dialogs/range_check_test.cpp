// The range check over every numeric box of every dialog, with the ranges, formats and message
// titles the dialogs are designed with: the minimum and the maximum pass, one step of the format
// beyond either fails with a message that names the box (by its caption, a table cell by its
// table, row and column), the value as typed and "入力範囲：" min " ～ " max in the box's format,
// titled with its caption (a table cell with its dialog's caption); a box the user emptied fails
// saying it is empty, and digits with a decimal comma say that the point is written ".".
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/backfill_dialog.h"
#include "ui/dialogs/bearing_capacity_dialog.h"
#include "ui/dialogs/conditions_dialog.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"
#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/numbering_dialog.h"
#include "ui/dialogs/shear_key_dialog.h"
#include "ui/dialogs/wall_shape_dialog.h"

namespace {

// Drives the number boxes of the input dialogs from one table. Cases() pairs a factory with the
// boxes enabled in the state the factory leaves its dialog in. The first test opens each case,
// types six texts into each listed box and compares the result of CheckRange() and the recorded
// message with the row. The second compares the same table with the boxes found in the opened
// dialogs, so a box without a row is noticed. The third covers a box that is disabled while it
// holds a value out of range.
struct BoxRange {
  // The object name, used to find the box and compared with objectName() by the second test, so it
  // has to match exactly, case included: "NumFa(1)" but "numN(1)".
  const char* box;
  const char* title;    // "": a table cell, whose messages carry its dialog's caption
  // Written out rather than derived from title, because the two differ: the "■" before a caption
  // is dropped, "地震時 " loses its trailing space and gains the name of its group, and the "〃" in
  // the caption of numCB is replaced by the words it repeats.
  const char* name;     // how the message text names it
  // The number of decimals matters as much as the value, since StepBeyond() takes the step from
  // it: "1.0" is left by 0.1, "1.00" by 0.01.
  const char* minimum;  // as the message shows it
  const char* maximum;
};

// One dialog in the state that enables the listed boxes.
struct DialogCase {
  // The dialog's name, optionally followed by a space and the state it is in. The second test cuts
  // at the first space, so "InpMorido slope" and "InpMorido trapezoid" are counted as one dialog.
  const char* name;
  std::function<std::unique_ptr<InputDialog>(const DialogEnvironment&)> open;
  // A box that this state leaves disabled must go into another case of the same dialog, because
  // the first test stops at a disabled box.
  std::vector<BoxRange> boxes;
};

// Makes a factory that gives a new, opened dialog at each call, so no test sees values typed by
// another. The lambda keeps its own copy of prepare, since the parameter is gone by the time the
// factory is called. The declared return type turns the pointer to Dialog into one to InputDialog.
template <class Dialog>
std::function<std::unique_ptr<InputDialog>(const DialogEnvironment&)> Opened(
    std::function<void(Dialog&)> prepare = {}) {
  return [prepare](const DialogEnvironment& env) {
    auto dialog = std::make_unique<Dialog>(env);
    dialog->Open();
    // Runs after Open(), so it changes the state the opened dialog is in; a case without a prepare
    // function uses the dialog as it opens.
    if (prepare) prepare(*dialog);
    return dialog;
  };
}

// The text one step of the format beyond value: "0.00" − 0.01 gives "-0.01".
QString StepBeyond(const char* value, int direction) {
  const QString text = QString::fromUtf8(value);
  const int point = text.indexOf(QLatin1Char('.'));
  // "99.9" has its point at 2 and four characters, so 4 - 2 - 1 = 1 decimal and a step of 0.1;
  // "9999" has no point, so no decimals and a step of 1.
  const int decimals = point < 0 ? 0 : text.size() - point - 1;
  double step = 1;
  for (int i = 0; i < decimals; ++i) step /= 10;
  // Printing with the same number of decimals rounds away the binary error of the sum and keeps
  // the box's format: "99.9" upwards gives "100.0", "0.30" downwards "0.29".
  return QString::number(text.toDouble() + direction * step, 'f', decimals);
}

// Built on the first call and then shared by the tests. It holds factories, not dialogs, so
// nothing of Qt's widgets is created before a test asks for it.
const std::vector<DialogCase>& Cases() {
  static const std::vector<DialogCase> cases = {
      {"InpJyoken",
       Opened<frmInpJyoken>([](frmInpJyoken& d) { d.SetIsPp(2); }),
       {{"numKh", "ｋH", "「設計水平震度　ｋH」", "0.00", "1.00"},
        {"numN(1)", "", "「許容偏心距離　Ｂ／ｎ」の表の「常　時」行「ｎ」列", "1.0", "9.9"},
        {"numN(2)", "", "「許容偏心距離　Ｂ／ｎ」の表の「地震時」行「ｎ」列", "1.0", "9.9"},
        {"NumFa(1)", "", "「滑動に対する安全率」の表の「常　時」行「Ｆs」列", "1.0", "9.9"},
        {"NumFa(2)", "", "「滑動に対する安全率」の表の「地震時」行「Ｆs」列", "1.0", "9.9"},
        {"numMyu", "擁壁底版と基礎地盤の間の摩擦係数　μ", "「擁壁底版と基礎地盤の間の摩擦係数　μ」",
         "0.30", "1.00"},
        {"numCB", "　　　　　　　　　　〃　　　　　粘着力　ＣB（kN/m2）",
         "「擁壁底版と基礎地盤の間の粘着力　ＣB（kN/m2）」", "0.0", "999.9"},
        {"numD", "地表面から仮想地表面までの深さ（ｍ）", "「地表面から仮想地表面までの深さ（ｍ）」",
         "0.00", "9.99"}}},
      {"InpQa",
       Opened<frmInpQa>(),
       {{"numQa(1)", "常時", "「許容支持力度 ｑa(kN/m2)」の「常時」", "0", "9999"},
        {"numQa(2)", "地震時 ", "「許容支持力度 ｑa(kN/m2)」の「地震時」", "0", "9999"}}},
      {"InpZairyo",
       Opened<frmInpZairyo>(),
       {{"numGs(1)", "", "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「裏込土」列", "0.0",
         "99.9"},
        {"numGs(2)", "", "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「前面土」列", "0.0",
         "99.9"},
        {"numGsat(1)", "", "「土砂」の表の「飽和単位体積重量 γsat(kN/m3)」行「裏込土」列", "0.0",
         "99.9"},
        {"numGsat(2)", "", "「土砂」の表の「飽和単位体積重量 γsat(kN/m3)」行「前面土」列", "0.0",
         "99.9"},
        {"numGsd(1)", "", "「土砂」の表の「水中単位体積重量 γｓ’(kN/m3)」行「裏込土」列", "0.0",
         "99.9"},
        {"numGsd(2)", "", "「土砂」の表の「水中単位体積重量 γｓ’(kN/m3)」行「前面土」列", "0.0",
         "99.9"},
        {"numFai(1)", "", "「土砂」の表の「内部摩擦角　φ(度)」行「裏込土」列", "0.0", "60.0"},
        {"numFai(2)", "", "「土砂」の表の「内部摩擦角　φ(度)」行「前面土」列", "0.0", "60.0"},
        {"numC(1)", "", "「土砂」の表の「粘着力　C(kN/m2)」行「裏込土」列", "0.0", "999.9"},
        {"numC(2)", "", "「土砂」の表の「粘着力　C(kN/m2)」行「前面土」列", "0.0", "999.9"},
        {"numGc", "単位体積重量　γｃ(ｋN/m3)", "「単位体積重量　γｃ(ｋN/m3)」", "0.0", "99.9"},
        {"numSck", "設計基準強度　σｃｋ(N/mm2)", "「設計基準強度　σｃｋ(N/mm2)」", "0", "99"},
        {"numSca(1)", "", "「コンクリート」の表の「許容曲げ圧縮応力度 σca(N/mm2)」行「常　時」列",
         "0.00", "99.99"},
        {"numSca(2)", "", "「コンクリート」の表の「許容曲げ圧縮応力度 σca(N/mm2)」行「地震時」列",
         "0.00", "99.99"},
        {"numScat(1)", "", "「コンクリート」の表の「許容曲げ引張応力度 σcat(N/mm2)」行「常　時」列",
         "0.00", "99.99"},
        {"numScat(2)", "", "「コンクリート」の表の「許容曲げ引張応力度 σcat(N/mm2)」行「地震時」列",
         "0.00", "99.99"},
        {"numTca(1)", "", "「コンクリート」の表の「許容せん断応力度 τc(N/mm2)」行「常　時」列",
         "0.000", "99.999"},
        {"numTca(2)", "", "「コンクリート」の表の「許容せん断応力度 τc(N/mm2)」行「地震時」列",
         "0.000", "99.999"},
        {"numGw", "■ 水の単位体積重量 γw(ｋN/m3)", "「水の単位体積重量 γw(ｋN/m3)」", "0.0",
         "99.9"}}},
      {"InpKeijyo",
       Opened<frmInpKeijyo>(),
       {{"numH1", "Ｈ1　(m)", "「Ｈ1　(m)」", "0.00", "99.99"},
        {"numH2", "Ｈ2　(m)", "「Ｈ2　(m)」", "0.00", "99.99"},
        {"numB1", "Ｂ1　(m)", "「Ｂ1　(m)」", "0.00", "99.99"},
        {"numB2", "Ｂ2　(m)", "「Ｂ2　(m)」", "0.00", "99.99"},
        {"numB3", "Ｂ3　(m)", "「Ｂ3　(m)」", "0.00", "99.99"},
        {"numB4", "Ｂ4　(m)", "「Ｂ4　(m)」", "0.00", "99.99"},
        {"numHwf(1)", "", "「水位条件」の表の「常　時」行「前面側 （ｍ）」列", "0.00", "99.99"},
        {"numHwb(1)", "", "「水位条件」の表の「常　時」行「背面側 （ｍ）」列", "0.00", "99.99"},
        {"numHwf(2)", "", "「水位条件」の表の「地震時」行「前面側 （ｍ）」列", "0.00", "99.99"},
        {"numHwb(2)", "", "「水位条件」の表の「地震時」行「背面側 （ｍ）」列", "0.00", "99.99"},
        {"numHs", "■　前面土砂高さ　Ｈs(m)", "「前面土砂高さ　Ｈs(m)」", "0.00", "99.99"}}},
      {"InpMorido slope",
       Opened<frmInpMorido>([](frmInpMorido& d) { d.SetMorido(2); }),
       {{"numN", "盛土勾配(1:n)　ｎ", "「盛土勾配(1:n)　ｎ」", "0.0", "999.9"},
        {"numX(1)", "", "「載荷重」の表の「常　時」行「載荷位置X （ｍ）」列", "0.00", "99.99"},
        {"numQ(1)", "", "「載荷重」の表の「常　時」行「Q（ｋN/m2）」列", "0.0", "99.9"},
        {"numX(2)", "", "「載荷重」の表の「地震時」行「載荷位置X （ｍ）」列", "0.00", "99.99"},
        {"numQ(2)", "", "「載荷重」の表の「地震時」行「Q（ｋN/m2）」列", "0.0", "99.9"}}},
      {"InpMorido trapezoid",
       Opened<frmInpMorido>([](frmInpMorido& d) { d.SetMorido(3); }),
       {{"numX1", "壁背面からの盛土開始位置　X1(m)", "「壁背面からの盛土開始位置　X1(m)」", "0.00",
         "99.90"},
        {"numX2", "盛土傾斜部幅　X2(m)", "「盛土傾斜部幅　X2(m)」", "0.00", "99.90"},
        {"numHo", "盛土高　Ｈｏ(m)", "「盛土高　Ｈｏ(m)」", "0.00", "99.90"},
        {"numQ1(1)", "", "「載荷重」の表の「常　時」行「Q1」列", "0.0", "99.9"},
        {"numQ2(1)", "", "「載荷重」の表の「常　時」行「Q2」列", "0.0", "99.9"},
        {"numQ3(1)", "", "「載荷重」の表の「常　時」行「Q3」列", "0.0", "99.9"},
        {"numQ1(2)", "", "「載荷重」の表の「地震時」行「Q1」列", "0.0", "99.9"},
        {"numQ2(2)", "", "「載荷重」の表の「地震時」行「Q2」列", "0.0", "99.9"},
        {"numQ3(2)", "", "「載荷重」の表の「地震時」行「Q3」列", "0.0", "99.9"}}},
      {"InpTokki",
       Opened<frmInpTokki>(),
       {{"numB5", "擁壁前面側から突起までの距離 Ｂ5 (m)",
         "「擁壁前面側から突起までの距離 Ｂ5 (m)」", "0.00", "99.99"},
        {"numB6", "突起幅 Ｂ6 (m)", "「突起幅 Ｂ6 (m)」", "0.00", "9.99"},
        {"numH3", "突起高 Ｈ3 (m)", "「突起高 Ｈ3 (m)」", "0.00", "9.99"},
        {"numFai", "支持地盤のせん断抵抗角　φ(度)", "「支持地盤のせん断抵抗角　φ(度)」", "0.0",
         "60.0"},
        {"numC", "支持地盤の粘着力　C(kN/m2）", "「支持地盤の粘着力　C(kN/m2）」", "0.0", "999.9"},
        {"numMyu", "基礎底面と地盤との間の摩擦係数　tanφB",
         "「基礎底面と地盤との間の摩擦係数　tanφB」", "0.00", "1.00"}}},
      {"InpSpMethod",
       Opened<frmInpSpMethod>([](frmInpSpMethod& d) {
         // Both choices are needed together: the five boxes below belong to one case, so all of
         // them must be enabled at once.
         d.SetDeltaSW(2);
         d.SetKirido(1);
       }),
       {{"numDelta(1)", "常時", "「壁面摩擦角δ」の「常時」", "0.00", "60.00"},
        {"numDelta(2)", "地震時", "「壁面摩擦角δ」の「地震時」", "0.00", "60.00"},
        {"numX", "切土部境界面の位置ｘ(m)", "「切土部境界面の位置ｘ(m)」", "0.00", "9.99"},
        {"numTHT", "切土部の勾配θ（度）", "「切土部の勾配θ（度）」", "45.0", "90.0"},
        {"numFai", "切土部境界面の内部摩擦角φ’（度）", "「切土部境界面の内部摩擦角φ’（度）」",
         "0.0", "60.0"}}},
      {"InpRenban first tab",
       Opened<frmInpRenban>([](frmInpRenban& d) { d.ShowTab(0); }),
       {{"numInit", "（章）に対する初期値", "「（章）に対する初期値」", "0", "99"}}},
      {"InpRenban margins",
       Opened<frmInpRenban>([](frmInpRenban& d) { d.ShowTab(2); }),
       {{"numMargin(0)", "（章）レベルに対して", "「（章）レベルに対して」", "0", "10"},
        {"numMargin(1)", "（節）レベルに対して", "「（節）レベルに対して」", "0", "10"},
        {"numMargin(2)", "（項）レベルに対して", "「（項）レベルに対して」", "0", "10"},
        {"numMargin(3)", "（№）レベルに対して", "「（№）レベルに対して」", "0", "10"}}},
  };
  return cases;
}

}  // namespace

// Each box gets six typings: its two limits, one step beyond each, nothing, and a decimal comma.
// The message text is compared whole, so a change of wording in the dialogs has to be made here
// too.
TEST(RangeCheck, EveryBoxPassesItsLimitsAndFailsOneStepBeyondWithItsMessage) {
  // Declared before the dialogs, which report to it through the pointer in env, so that it
  // outlives them.
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  for (const DialogCase& c : Cases()) {
    std::unique_ptr<InputDialog> dialog = c.open(env);
    for (const BoxRange& range : c.boxes) {
      const std::string where = std::string(c.name) + " " + range.box;
      NumberBox* box = Box(*dialog, QString::fromUtf8(range.box));
      ASSERT_NE(box, nullptr) << where;
      // A disabled box passes CheckRange() without a message whatever it holds, so the failing
      // typings below would say nothing about its range.
      ASSERT_TRUE(box->isEnabled()) << where;
      const QString rangeLine =
          QStringLiteral("入力範囲：%1 ～ %2")
              .arg(QString::fromUtf8(range.minimum), QString::fromUtf8(range.maximum));
      const QString name = QString::fromUtf8(range.name);
      const auto outside = [&](const QString& typed) {
        return name + "に入力した「" + typed + "」は入力範囲の外です。\n" + rangeLine;
      };
      // For numKh, with the limits "0.00" and "1.00", these are "-0.01" and "1.01". The same
      // strings are typed and expected back in the message.
      const QString below = StepBeyond(range.minimum, -1);
      const QString above = StepBeyond(range.maximum, +1);
      const struct {
        QString typed;
        bool passes;
        QString said;
      } typings[] = {
          {QString::fromUtf8(range.minimum), true, QString()},
          {QString::fromUtf8(range.maximum), true, QString()},
          {below, false, outside(below)},
          {above, false, outside(above)},
          {QString(), false, name + "に値が入力されていません。\n" + rangeLine},
          {QStringLiteral("1,5"), false,
           name + "に入力した「1,5」は数値ではありません。\n小数点は「.」で入力して下さい。\n" +
               rangeLine},
      };
      for (const auto& t : typings) {
        // Cleared before typing, not just before the check, so a message raised by the typing
        // itself would also be counted below.
        messages.shown.clear();
        Type(*box, t.typed);
        EXPECT_EQ(box->CheckRange(), t.passes) << where << " typed " << t.typed.toStdString();
        if (t.passes) {
          EXPECT_TRUE(messages.shown.empty()) << where;
        } else {
          // Stops the test here when the count is wrong, because the next lines read shown[0].
          ASSERT_EQ(messages.shown.size(), 1u) << where;
          EXPECT_EQ(messages.shown[0].text, t.said) << where;
          // An empty title marks a table cell, which has no caption of its own.
          const QString title =
              *range.title ? QString::fromUtf8(range.title) : dialog->windowTitle();
          EXPECT_EQ(messages.shown[0].title, title) << where;
        }
      }
    }
  }
}

// Keeps the table complete: a number box added to one of these dialogs without a row here fails,
// and so does a row whose box has gone. Sets are used because a dialog opened in two states finds
// the same boxes twice.
TEST(RangeCheck, TheTableListsEveryBoxOfEveryDialog) {
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  std::map<std::string, std::set<QString>> listed;
  std::map<std::string, std::set<QString>> present;
  for (const DialogCase& c : Cases()) {
    // Without a space find() gives npos and substr() keeps the whole name.
    const std::string dialogName = std::string(c.name).substr(0, std::string(c.name).find(' '));
    for (const BoxRange& range : c.boxes) listed[dialogName].insert(QString::fromUtf8(range.box));
    const std::unique_ptr<InputDialog> dialog = c.open(env);
    // The search goes through all levels of children and takes hidden and disabled boxes too, so
    // each state yields the dialog's full set.
    for (NumberBox* box : dialog->findChildren<NumberBox*>()) {
      present[dialogName].insert(box->objectName());
    }
  }
  EXPECT_EQ(listed, present);
}

// The value goes in while the box is enabled and the box is disabled afterwards, as when the user
// changes an option after typing.
TEST(RangeCheck, ADisabledBoxIsSkipped) {
  RecordingMessages messages;
  const DialogEnvironment env{"", &messages};
  frmInpJyoken dialog(env);
  dialog.Open();
  dialog.SetIsPp(2);
  NumberBox* numD = Box(dialog, QStringLiteral("numD"));
  // One step above the maximum of 9.99, so an enabled numD would fail the check and leave a
  // message.
  Type(*numD, QStringLiteral("10.00"));
  dialog.SetIsPp(1);
  EXPECT_FALSE(numD->isEnabled());
  EXPECT_TRUE(numD->CheckRange());
  EXPECT_TRUE(messages.shown.empty());
}
