// The program's message box shows each line of its text whole, breaking only where the text
// breaks (the toolkit's box breaks Japanese text inside words once it is wider than half the
// screen), and answers with the button pressed, Escape with its escape button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/run_time_error.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/shell/file_messages.h"

namespace {

TEST(MessageDialog, IsAsWideAsItsLongestLineAndBreaksOnlyWhereTheTextBreaks) {
  const std::string path = "/home/設計者/擁壁/第2工区_北側_標準断面_2024年度設計_修正版.kvx";
  const std::string texts[] = {
      FileErrorMessage(FileAccess::Read, 62, path,
                       ReadStopReason(kErrInputPastEnd, {basIO::InputPart::Keijyo, 0, "B4", 47}))
          .text,
      FileErrorMessage(FileAccess::Write, 75, path, WriteErrorReason(75)).text,
      "現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。\n"
      "編集中の入力ﾃﾞｰﾀは保存されていません。初期化の前に上書き保存しますか？\n\n"
      "編集中のﾌｧｲﾙ名：" +
          path,
      "入力範囲：0.00 ～ 99.99",
  };
  for (const std::string& text : texts) {
    MessageDialog box(MessageDialog::Icon::Critical, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"),
                      QString::fromStdString(text), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    box.show();
    const QLabel& label = box.TextLabel();
    const QFontMetrics metrics(label.font());
    const QStringList lines = QString::fromStdString(text).split('\n');
    int longest = 0;
    for (const QString& line : lines) longest = std::max(longest, metrics.horizontalAdvance(line));
    EXPECT_FALSE(label.wordWrap()) << text;
    EXPECT_GE(label.width(), longest) << text;
    EXPECT_LE(label.sizeHint().height(), metrics.lineSpacing() * (lines.size() + 1))
        << "no line broken in two";
    EXPECT_GE(label.height(), label.sizeHint().height()) << "no line cut off";
    EXPECT_TRUE(box.rect().contains(label.geometry())) << "the whole text inside the box";
  }
}

TEST(MessageDialog, AnswersWithThePressedButtonAndEscapeWithItsEscapeButton) {
  const auto run = [](const std::function<void(MessageDialog&)>& act) {
    MessageDialog box(MessageDialog::Icon::Information, QStringLiteral("新規作成"),
                      QStringLiteral("保存しますか？"),
                      QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                      QDialogButtonBox::Cancel);
    box.show();
    act(box);
    return box.Answer();
  };
  const auto press = [](QDialogButtonBox::StandardButton which) {
    return [which](MessageDialog& box) {
      QTest::mouseClick(box.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    };
  };
  EXPECT_EQ(run(press(QDialogButtonBox::Yes)), QDialogButtonBox::Yes);
  EXPECT_EQ(run(press(QDialogButtonBox::No)), QDialogButtonBox::No);
  EXPECT_EQ(run(press(QDialogButtonBox::Cancel)), QDialogButtonBox::Cancel);
  EXPECT_EQ(run([](MessageDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            QDialogButtonBox::Cancel);
  EXPECT_EQ(run([](MessageDialog& box) { box.close(); }), QDialogButtonBox::Cancel)
      << "the close box";
  EXPECT_EQ(run([](MessageDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }),
            QDialogButtonBox::Yes)
      << "Enter presses the default, the first button";
}

}  // namespace
