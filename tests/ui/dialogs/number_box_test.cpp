// The numeric box: its display format, what typing makes of its value, the range check with its
// message, and the check before a dialog stores its boxes; one test shows it in a window and
// drives real focus changes and key presses.
#include "ui/dialogs/number_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "tests/ui/dialogs/recording_messages.h"
#include "ui/dialogs/number_format.h"
#include "ui/dialogs/wall_shape_dialog.h"

TEST(NumberFormat, ShowsTheFormatsDecimalsRoundedHalfUpOnTheDecimalValue) {
  const struct {
    double x;
    const char* pattern;
    const char* want;
    const char* catches;
  } cases[] = {
      {0.345, "#0.00", "0.35", "0.345 is 0.34499… in binary: a plain fixed format shows 0.34"},
      {1.005, "#0.00", "1.01", "the same for 1.005"},
      {0.495, "#0.000", "0.495", "three decimals keep the value"},
      {999.9, "##0.0", "999.9", "no digit lost at the maximum"},
      {9999, "###0", "9999", "a whole-number format has no point"},
      {1, "#0.00", "1.00", "decimals padded to the format"},
      {0, "#0", "0", "at least one digit before the point"},
      {-0.001, "#0.00", "0.00", "a small negative value shows no minus zero"},
      {-1.5, "#0.0", "-1.5", "a negative value keeps its sign"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_format::Format(c.x, c.pattern), c.want) << c.catches;
  }
  // Rounding scales by 10^decimals, which leaves the doubles near 1e308: such a value has no
  // decimal to round, and is written out whole.
  const std::string largest = number_format::Format(-1e308, "##0.000");
  EXPECT_EQ(largest.size(), 1 + 309 + 4u) << largest;
  EXPECT_TRUE(largest.starts_with("-1000000000000000010979") && largest.ends_with(".000"));
  EXPECT_EQ(number_format::RangeMessage(0, 1e308, "#0.00").size(),
            number_format::RangeMessage(0, 1, "#0.00").size() + 308);
  EXPECT_EQ(number_format::Decimals("##0.0"), 1);
  EXPECT_EQ(number_format::Decimals("###0"), 0);
}

class NumberBoxTest : public ::testing::Test {
 protected:
  RecordingMessages messages_;
  QWidget window_;
  NumberBox* box_ = new NumberBox(QStringLiteral("ｋH"), "#0.00", 0.00, 1.00, messages_, &window_);
};

TEST_F(NumberBoxTest, StartsAtItsMaximumAndKeepsAValueSetByTheProgramExactly) {
  EXPECT_EQ(box_->Value(), 1.00);
  box_->SetValue(0.345);
  EXPECT_EQ(box_->Value(), 0.345) << "never quantised to the format";
  box_->SetValue(35);  // outside the range: shown and kept
  EXPECT_EQ(box_->Value(), 35);
  EXPECT_TRUE(box_->CheckRange()) << "the focus leaves a value the user did not type";
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_FALSE(box_->CheckBeforeSave()) << "but OK does not store it while the user can edit it";
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("「ｋH」の値「35.00」は入力範囲の外です。\n入力範囲：0.00 ～ 1.00"))
      << "named, with the value it holds, not typed";
  EXPECT_EQ(box_->Value(), 35) << "nor changes it";
  messages_.shown.clear();
  EXPECT_FALSE(box_->SetValue(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(box_->Value(), 35) << "a refused value leaves the box as it was";
}

// What the engineer sees of a value the program set is what is stored and calculated: the format
// when it shows the value whole, every digit (as the input data file keeps them, 15 significant)
// when it would round.
TEST_F(NumberBoxTest, AValueSetByTheProgramShowsEveryDigitItHas) {
  const struct {
    double x;
    const char* shown;
    const char* catches;
  } cases[] = {
      {0.345, "0.345", "the format would show 0.35 while 0.345 is used"},
      {0.5, "0.50", "a value the format shows whole keeps the format's decimals"},
      {35, "35.00", "outside the range: shown whole as well"},
      {1.0 / 3, "0.333333333333333", "15 significant digits, as a saved file keeps it"},
      {1.5 * 0.33, "0.495", "0.49500000000000005 in binary: 0.495 at 15 digits, not 0.50"},
      {0.00005, "0.00005", "no exponent in a box"},
      {-0.125, "-0.125", "a negative value keeps its sign"},
      {-0.001, "-0.001", "the format would show 0.00, and no sign"},
      {123456789012345, "123456789012345.00", "15 whole digits are still written out"},
      {1e15, "1E+15", "written out the digits would fill no box"},
      {1e308, "1E+308", "its rounding overflowed and ended the program"},
      {-1e308, "-1E+308", "the same below"},
      {1e-7, "1E-07", "written out a box would show only zeros"},
      {1e-320, "1E-320",
       "the subnormal double a file's 1e-320 is: 9.99988867182683E-321 at 15 "
       "digits, which no box shows whole"},
  };
  for (const auto& c : cases) {
    box_->SetValue(c.x);
    EXPECT_EQ(box_->Edit()->text().toStdString(), c.shown) << c.catches;
    EXPECT_EQ(box_->Value(), c.x) << c.catches;
  }
}

TEST_F(NumberBoxTest, TypedTextBecomesTheValueAndRaisesChanged) {
  int changes = 0;
  QObject::connect(box_, &NumberBox::Changed, [&] { ++changes; });
  Type(*box_, QStringLiteral("0.5"));
  EXPECT_EQ(box_->Value(), 0.5);
  EXPECT_TRUE(box_->IsTyped());
  EXPECT_GT(changes, 0);
  changes = 0;
  box_->SetValue(0.25);
  EXPECT_EQ(changes, 1) << "a value set by the program raises Changed too";
  EXPECT_FALSE(box_->IsTyped());
  box_->SetValue(0.25);
  EXPECT_EQ(changes, 1) << "the same value again is no change";
  Type(*box_, QStringLiteral("0.123"));
  EXPECT_EQ(box_->Edit()->text(), QStringLiteral("0.12")) << "no more decimals than the format";
  Type(*box_, QStringLiteral("-"));
  EXPECT_FALSE(box_->IsReadable());
  EXPECT_FALSE(box_->Value().has_value());
}

TEST_F(NumberBoxTest, RangeCheckNeverCorrectsATypedValue) {
  Type(*box_, QStringLiteral("1.01"));
  EXPECT_FALSE(box_->CheckRange());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("ｋH"));
  EXPECT_EQ(
      messages_.shown[0].text,
      QStringLiteral("「ｋH」に入力した「1.01」は入力範囲の外です。\n入力範囲：0.00 ～ 1.00"));
  EXPECT_EQ(box_->Value(), 1.01) << "the typed value remains";
  EXPECT_EQ(box_->Edit()->text(), QStringLiteral("1.01"));
}

// A box the user emptied, or left holding only "-" or ".", holds no number: it says so, as the
// focus leaves it and at OK alike, instead of naming only the range (which it does not leave).
TEST_F(NumberBoxTest, AnEmptyOrUnreadableBoxSaysItIsEmptyAtFocusLossAndAtOk) {
  const QString range = QStringLiteral("入力範囲：0.00 ～ 1.00");
  const QString empty = QStringLiteral("「ｋH」に値が入力されていません。\n") + range;
  const struct {
    QString typed;
    bool passes;
    QString said;
    const char* catches;
  } cases[] = {
      {QString(), false, empty, "an empty box would store a number it does not hold"},
      {QStringLiteral("-"), false, empty, "half-typed text is no number"},
      {QStringLiteral("."), false, empty, "a lone point is no number"},
      {QStringLiteral("-."), false, empty, "nor a sign and a point"},
      {QStringLiteral("0.5"), true, QString(), "a number in range passes"},
      {QStringLiteral("2"), false,
       QStringLiteral("「ｋH」に入力した「2」は入力範囲の外です。\n") + range,
       "a typed value out of range names the range"},
  };
  for (const auto& c : cases) {
    for (const bool atOk : {false, true}) {
      messages_.shown.clear();
      Type(*box_, c.typed);
      EXPECT_EQ(atOk ? box_->CheckBeforeSave() : box_->CheckRange(), c.passes) << c.catches;
      ASSERT_EQ(messages_.shown.size(), c.passes ? 0u : 1u) << c.catches;
      if (c.passes) continue;
      EXPECT_EQ(messages_.shown[0].text, c.said) << c.catches << (atOk ? " at OK" : "");
      EXPECT_EQ(messages_.shown[0].title, QStringLiteral("ｋH")) << c.catches;
    }
  }
  // Empty as the program set it (never typed): the focus may leave, OK still needs a number.
  box_->SetValue(std::nullopt);
  messages_.shown.clear();
  EXPECT_TRUE(box_->CheckRange());
  EXPECT_FALSE(box_->CheckBeforeSave());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, empty);
  // A table cell has no caption: its messages name it by the name its table gave it, under its
  // window's caption.
  window_.setWindowTitle(QStringLiteral("設計条件の入力"));
  NumberBox cell(QString(), "#0.0", 1.0, 9.9, messages_, &window_);
  cell.SetName(QStringLiteral("「許容偏心距離　Ｂ／ｎ」の表の「常　時」行「ｎ」列"));
  Type(cell, QString());
  EXPECT_FALSE(cell.CheckBeforeSave());
  EXPECT_EQ(messages_.shown.back().title, QStringLiteral("設計条件の入力"));
  EXPECT_EQ(
      messages_.shown.back().text,
      QStringLiteral("「許容偏心距離　Ｂ／ｎ」の表の「常　時」行「ｎ」列に値が入力されていません。"
                     "\n入力範囲：1.0 ～ 9.9"));
}

// A box disabled while it holds what the user typed (its frame disabled when another tab is shown)
// skips the check of a focus change, which it can no longer have, but not the check at OK.
TEST_F(NumberBoxTest, ADisabledBoxSkipsTheFocusCheckButNotTheCheckBeforeSaving) {
  box_->SetValue(5);
  box_->setEnabled(false);
  EXPECT_TRUE(box_->CheckBeforeSave()) << "disabled, a loaded value out of range is stored as is";
  box_->setEnabled(true);
  Type(*box_, QStringLiteral("5"));
  box_->setEnabled(false);
  EXPECT_TRUE(box_->CheckRange());
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_FALSE(box_->PassesBeforeSave());
  EXPECT_FALSE(box_->CheckBeforeSave()) << "a typed 5 in a 0-1 box is never stored";
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            QStringLiteral("「ｋH」に入力した「5」は入力範囲の外です。\n入力範囲：0.00 ～ 1.00"));
  box_->setEnabled(true);
  Type(*box_, QString());
  box_->setEnabled(false);
  EXPECT_FALSE(box_->CheckBeforeSave()) << "disabled and empty: nothing to store";
  EXPECT_TRUE(messages_.shown.size() == 2 && messages_.shown[1].title == QStringLiteral("ｋH"));
}

// Shown in a window: Tab, Enter and a mouse click move the focus, and the range check keeps it
// in the box while the typed value is out of range.
TEST(NumberBoxInWindow, FocusLeavesOnlyWithAValueInRange) {
  RecordingMessages messages;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new NumberBox(QStringLiteral("Ｈ1　(m)"), "#0.00", 0, 99.99, messages, &window);
  auto* second = new NumberBox(QStringLiteral("Ｈ2　(m)"), "#0.00", 0, 99.99, messages, &window);
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), &window);
  cancel->setProperty(kSkipsRangeCheck, true);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addWidget(cancel);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->Edit()->setFocus();
  QApplication::processEvents();

  Type(*first, QStringLiteral("100"));
  QTest::keyClick(first->Edit(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_TRUE(first->Edit()->hasFocus()) << "out of range: the focus stays";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Ｈ1　(m)"));
  EXPECT_EQ(
      messages.shown[0].text,
      QStringLiteral("「Ｈ1　(m)」に入力した「100」は入力範囲の外です。\n入力範囲：0.00 ～ 99.99"));

  QTest::mouseClick(second->Edit(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(first->Edit()->hasFocus()) << "a click elsewhere is held back the same way";
  EXPECT_EQ(messages.shown.size(), 2u);

  QTest::mouseClick(cancel, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(messages.shown.size(), 2u) << "Cancel takes the focus without the check";
  first->Edit()->setFocus();
  QApplication::processEvents();

  Type(*first, QStringLiteral("5"));
  QTest::keyClick(first->Edit(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(second->Edit()->hasFocus()) << "Enter moves on like Tab";
  EXPECT_EQ(first->Edit()->text(), QStringLiteral("5.00")) << "shown in the format once left";
  EXPECT_EQ(first->Value(), 5.0);
  QTest::keyClick(second->Edit(), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_TRUE(first->Edit()->hasFocus()) << "Up goes back";
  EXPECT_EQ(messages.shown.size(), 2u);
}

// After a range message the focus is back in the box with its whole text selected, so that the
// value typed next replaces the refused one instead of joining it ("5" then "0.3" is not "50.3").
TEST(NumberBoxInWindow, AfterItsMessageTheBoxHoldsTheFocusWithItsTextSelected) {
  RecordingMessages messages;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* kh = new NumberBox(QStringLiteral("ｋH"), "#0.00", 0, 1, messages, &window);
  auto* next = new NumberBox(QStringLiteral("μ"), "#0.00", 0.3, 1, messages, &window);
  layout->addWidget(kh);
  layout->addWidget(next);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const struct {
    QString typed;
    std::function<void()> leave;
    QString said;
    const char* catches;
  } cases[] = {
      {QStringLiteral("5"), [&] { QTest::keyClick(kh->Edit(), Qt::Key_Tab); },
       QStringLiteral("「ｋH」に入力した「5」は入力範囲の外です。\n入力範囲：0.00 ～ 1.00"),
       "out of range, left with Tab"},
      {QStringLiteral("5"), [&] { QTest::mouseClick(next->Edit(), Qt::LeftButton); },
       QStringLiteral("「ｋH」に入力した「5」は入力範囲の外です。\n入力範囲：0.00 ～ 1.00"),
       "out of range, left with a click"},
      {QString(), [&] { QTest::keyClick(kh->Edit(), Qt::Key_Tab); },
       QStringLiteral("「ｋH」に値が入力されていません。\n入力範囲：0.00 ～ 1.00"), "emptied"},
      {QStringLiteral("-"), [&] { QTest::keyClick(kh->Edit(), Qt::Key_Return); },
       QStringLiteral("「ｋH」に値が入力されていません。\n入力範囲：0.00 ～ 1.00"),
       "only a minus sign"},
  };
  for (const auto& c : cases) {
    kh->Edit()->setFocus();
    QApplication::processEvents();
    messages.shown.clear();
    Type(*kh, c.typed);
    c.leave();
    QApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1u) << c.catches;
    EXPECT_EQ(messages.shown[0].text, c.said) << c.catches;
    EXPECT_TRUE(kh->Edit()->hasFocus()) << c.catches;
    EXPECT_EQ(kh->Edit()->selectedText(), c.typed) << c.catches;
    TypeText(kh->Edit(), QStringLiteral("0.3"));
    EXPECT_EQ(kh->Edit()->text(), QStringLiteral("0.3")) << c.catches << ": the text replaced";
    QTest::keyClick(kh->Edit(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(next->Edit()->hasFocus()) << c.catches;
  }
}

// A typed value is shown in the box's format as the focus leaves, also for the last box of a
// dialog, whose Tab goes to OK (which takes the focus without the check): the front-soil height
// Hs typed "1.5" shows "1.50" like every other box.
TEST(NumberBoxInWindow, ATypedValueIsFormattedWhereverTheFocusGoes) {
  RecordingMessages messages;
  frmInpKeijyo dialog({"", &messages});
  dialog.Open();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  NumberBox* hs = Box(dialog, QStringLiteral("numHs"));
  for (const auto& [typed, shown] :
       {std::pair{"1.5", "1.50"}, std::pair{"1", "1.00"}, std::pair{"0.", "0.00"}}) {
    hs->Edit()->setFocus();
    QApplication::processEvents();
    Type(*hs, QString::fromLatin1(typed));
    QTest::keyClick(hs->Edit(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(hs->Edit()->hasFocus()) << typed;
    EXPECT_EQ(hs->Edit()->text(), QString::fromLatin1(shown)) << typed;
  }
  EXPECT_TRUE(messages.shown.empty());
}
