// The program's message box shows a line of its text whole up to a readable width (about 40
// full-width characters), breaks a longer one into lines of that width, and never runs off the
// screen; it answers with the button pressed, Escape with its escape button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/run_time_error.h"
#include "earth_pressure/driver_failure.h"
#include "earth_pressure/trial_wedge.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/shell/file_messages.h"
#include "ui/toolkit/program_font.h"

namespace {

const std::string kLongPath = "/home/設計者/擁壁/第2工区_北側_標準断面_2024年度設計_修正版.kvx";

// About 40 full-width characters of the label's font.
int ReadableWidth(const QLabel& label) {
  return 40 * QFontMetrics(label.font()).horizontalAdvance(QChar(u'\u3000'));
}

// The longest message the program shows: the refusal of a steep slope by the stem's ten-slice
// search at its tenth level, seismic, as the calculation reports it (the default distribution's
// refusal adds its own first sentence to the stability frame's shorter one).
std::string SteepSlopeRefusal() {
  CSpTry solver;
  solver.SetMorido(kSurfaceConstantSlope);
  solver.Beta = 29.05;
  solver.Fai = 30;
  solver.KH = 0.2;
  solver.YP = 12.345;
  return driver_failure::UnboundedThrust(wedge_setup::Frame::Stem, kSeismicState, solver, 10);
}

std::string DefaultDistributionRefusal() {
  CSpTry solver;
  solver.SetMorido(kSurfaceConstantSlope);
  solver.Beta = 29.05;
  solver.Fai = 30;
  solver.KH = 0.2;
  return "試行くさび法で土圧を計算できないため、ﾃﾞﾌｫﾙﾄ値を求められません。\n\n" +
         driver_failure::UnboundedThrust(wedge_setup::Frame::Stability, kSeismicState, solver);
}

}  // namespace

TEST(MessageDialog, ShowsLinesUpToAReadableWidthWholeAndOnlyWhereTheTextBreaks) {
  const std::string texts[] = {
      FileErrorMessage(FileAccess::Read, 62, kLongPath,
                       ReadStopReason(kErrInputPastEnd, {basIO::InputPart::Keijyo, 0, "B4", 47}))
          .text,
      FileErrorMessage(FileAccess::Write, 75, kLongPath, WriteErrorReason(75)).text,
      "現在編集中の入力ﾃﾞｰﾀを全て破棄し，入力ﾃﾞｰﾀを初期化します。\n"
      "編集中の入力ﾃﾞｰﾀは保存されていません。初期化の前に上書き保存しますか？",
      "入力範囲：0.00 ～ 99.99",
  };
  for (const std::string& text : texts) {
    MessageDialog box(MessageDialog::Icon::Critical, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ読み込みｴﾗｰ"),
                      QString::fromStdString(text), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    box.show();
    const QLabel& label = box.TextLabel();
    const QFontMetrics metrics(label.font());
    const QStringList lines = QString::fromStdString(text).split('\n');
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > ReadableWidth(label)) continue;
      EXPECT_TRUE(label.text().split('\n').contains(line)) << "broken although it fits: " << text;
      EXPECT_GE(label.width(), metrics.horizontalAdvance(line)) << text;
    }
    EXPECT_FALSE(label.wordWrap()) << text;
    EXPECT_GE(label.height(), label.sizeHint().height()) << "no line cut off";
    EXPECT_TRUE(box.rect().contains(label.geometry())) << "the whole text inside the box";
  }
}

TEST(MessageDialog, BreaksTheLongestMessageToAReadableWidthWithinTheScreen) {
  const struct {
    std::string text;
    const char* what;
  } cases[] = {
      {SteepSlopeRefusal(), "the steep-slope refusal, once one line 1472 px wide"},
      {DefaultDistributionRefusal(), "the default distribution's refusal"},
      {FileErrorMessage(FileAccess::Read, 62, "/home/sekkei/" + std::string(120, 'a') + ".kvx",
                        ReadStopReason(kErrInputPastEnd, {basIO::InputPart::Keijyo, 0, "B4", 47}))
           .text,
       "a file name longer than a line, with no place to break"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromStdString(c.text);
    MessageDialog box(MessageDialog::Icon::Information, QStringLiteral("Brenholt"), text,
                      QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    box.show();
    const QLabel& label = box.TextLabel();
    const QFontMetrics metrics(label.font());
    const int readable = ReadableWidth(label);
    const QStringList shown = label.text().split('\n');
    EXPECT_GT(shown.size(), text.split('\n').size()) << c.what << ": broken into lines";
    for (const QString& line : shown) {
      EXPECT_LE(metrics.horizontalAdvance(line), readable) << c.what << ": " << line.toStdString();
    }
    // A blank where a line is broken is dropped; every other character is shown, in order.
    EXPECT_EQ(QString(label.text()).remove('\n').remove(' '),
              QString(text).remove('\n').remove(' '))
        << c.what << ": every character shown, in order";
    EXPECT_LE(label.width(), readable + 1) << c.what;
    EXPECT_GE(label.width(), readable * 3 / 4) << c.what << ": lines use the readable width";
    EXPECT_TRUE(box.rect().contains(label.geometry())) << c.what;
    EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width()) << c.what;
    // No line starts with the punctuation that closes a Japanese sentence or clause.
    for (const QString& line : shown) {
      EXPECT_FALSE(line.startsWith(QStringLiteral("。")) || line.startsWith(QStringLiteral("，")))
          << c.what << ": " << line.toStdString();
    }
  }
}

bool IsKatakana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || (u >= 0xFF66 && u <= 0xFF9F);
}

TEST(MessageDialog, NeverBreaksALineInsideAKatakanaWord) {
  // The toolkit alone broke a readable-width line between any two full-width characters
  // ("印刷ファイ" / "ル"), and a run of half-width ones where it had no other place ("ｾ" / "ﾙ"):
  // a line now ends at a phrase boundary (after "，", "。", "、", a bracket or a blank). The
  // sentences are shifted by one character at a time, so that some word of each straddles the
  // readable width.
  const std::string sentences[] = {
      "計算書の印刷ファイルを一時フォルダに作成できません。フォルダのアクセス権とディスクの空き"
      "容量を確かめてから、もう一度印刷プレビューを実行して下さい。",
      "設定ﾌｧｲﾙを置くﾌｫﾙﾀﾞを用意できないため，標準の設定で起動します。ｳｨﾝﾄﾞｳの位置，最近使った"
      "ﾌｧｲﾙ，連番条件，ﾍﾟｰｼﾞの設定などの設定は保存されません。",
      SteepSlopeRefusal(),
  };
  for (const std::string& sentence : sentences) {
    std::string shift;
    for (int k = 0; k < 8; ++k, shift += "あ") {
      const std::string text = shift + sentence;
      MessageDialog box(MessageDialog::Icon::Critical, QStringLiteral("Brenholt"),
                        QString::fromStdString(text), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
      box.show();
      const QLabel& label = box.TextLabel();
      const QStringList shown = label.text().split('\n');
      ASSERT_GT(shown.size(), 1) << text;
      for (int i = 1; i < shown.size(); ++i) {
        if (shown[i - 1].isEmpty() || shown[i].isEmpty()) continue;
        EXPECT_FALSE(IsKatakana(shown[i - 1].back()) && IsKatakana(shown[i].front()))
            << shown[i - 1].toStdString() << " | " << shown[i].toStdString();
      }
      for (const QString& line : shown) {
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(line), ReadableWidth(label))
            << line.toStdString();
      }
    }
  }
}

// A place where a line may end: after a phrase-ending mark or a blank, or before an opening
// bracket.
bool IsPhraseBoundary(const QString& before, const QString& after) {
  static const QString kEnds = QStringLiteral("、。，．：」』）)］]　 ");
  static const QString kOpens = QStringLiteral("「『（(［[");
  return kEnds.contains(before.back()) || kOpens.contains(after.front());
}

TEST(MessageDialog, BreaksALineWhoseCharactersAreWiderThanTheirColumnsAtAPhraseBoundary) {
  // A cell's refusal names its table, row and column; its Greek letters and brackets are wider in
  // the box's font than the columns counted for them, so the line counted as fitting did not, and
  // the toolkit broke it between "外" and "です".
  const std::string texts[] = {
      "「土砂」の表の「内部摩擦角　φ(度)」行「裏込土」列に入力した「70」は入力範囲の外です。\n"
      "入力範囲：0.0 ～ 60.0",
      "「土砂」の表の「湿潤単位体積重量 γs(kN/m3)」行「裏込土」列に入力した「18,5」は数値では"
      "ありません。\n小数点は「.」で入力して下さい。\n入力範囲：10.0 ～ 30.0",
      "「擁壁底版と基礎地盤の間の摩擦係数　μ」に入力した「1.01」は入力範囲の外です。φ≦μ≦ψ"
      "γγγγγγγγγγγγγγγγγγγγγγγγ。",
  };
  // The program's own font, as it starts with.
  const QFont before = QApplication::font();
  QApplication::setFont(ApplicationFont());
  for (const std::string& text : texts) {
    MessageDialog box(MessageDialog::Icon::Information, QStringLiteral("Brenholt"),
                      QString::fromStdString(text), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    box.show();
    const QLabel& label = box.TextLabel();
    const QStringList given = QString::fromStdString(text).split('\n');
    const QStringList shown = label.text().split('\n');
    ASSERT_GT(shown.size(), given.size()) << text << " is broken within the box's width";
    // Walk the given lines and the shown ones together: a shown line that is not the end of a
    // given one ends where it was broken.
    qsizetype g = 0;
    QString rest = given[0];
    for (qsizetype i = 0; i < shown.size(); ++i) {
      ASSERT_TRUE(rest.startsWith(shown[i])) << shown[i].toStdString();
      rest = rest.mid(shown[i].size()).trimmed();
      if (rest.isEmpty()) {
        if (++g < given.size()) rest = given[g];
        continue;
      }
      EXPECT_TRUE(IsPhraseBoundary(shown[i], rest))
          << shown[i].toStdString() << " | " << rest.toStdString();
    }
    for (const QString& line : shown) {
      EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(line), ReadableWidth(label))
          << line.toStdString();
    }
  }
  QApplication::setFont(before);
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
