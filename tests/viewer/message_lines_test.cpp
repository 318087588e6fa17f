// A message of the viewer as its box shows it: broken only at phrase boundaries, never inside a
// katakana word ("印刷ファイ" / "ル"), an ASCII word, a path or a bracketed option, and kept by the
// box as broken (the toolkit does not wrap it again). The box is saved as a PNG (brenholt_boxes in
// the temporary folder) for a person to look at.
#include "ui/toolkit/message_lines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

#include "ui/toolkit/program_font.h"
#include "viewer/command_line.h"
#include "viewer/viewer_services.h"

namespace {

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
bool IsWordCharacter(char32_t c) { return c > 0x20 && c < 0x7F; }

char32_t Last(const std::string& line) {
  return QString::fromStdString(line).toStdU32String().back();
}
char32_t First(const std::string& line) {
  return QString::fromStdString(line).toStdU32String().front();
}

}  // namespace

TEST(MessageLines, BreaksOnlyAtPhraseBoundaries) {
  const std::string path = "/home/engineer/設計/もたれ式擁壁/二期工区/計算書/wall1.kvx";
  const struct {
    std::string text;
    std::size_t columns;
    std::vector<std::string> lines;
    const char* catches;
  } cases[] = {
      {"印刷ファイルが指定されていません。",
       72,
       {"印刷ファイルが指定されていません。"},
       "a short line stays whole"},
      // 使い方: (8) Paxolet (8) [/INI=フォルダ] (16) [/TITLE=表題] (14) [/PDFNAME=PDFファイル]
      // (22): 67 columns; the bracketed output choice (44) and 印刷ファイル follow on the next
      // line.
      {"使い方: Paxolet [/INI=フォルダ] [/TITLE=表題] [/PDFNAME=PDFファイル] [--pdf 出力.pdf | "
       "--png 出力フォルダ | --dump] [--] 印刷ファイル\n        Paxolet --help",
       72,
       {"使い方: Paxolet [/INI=フォルダ] [/TITLE=表題] [/PDFNAME=PDFファイル]",
        "[--pdf 出力.pdf | --png 出力フォルダ | --dump] [--] 印刷ファイル",
        "        Paxolet --help"},
       "the usage: at blanks between options, never inside a bracket"},
      // 印刷ファイル (12) and the path (60) pass 40 columns: the path stays whole on a line of its
      // own; the reason breaks after its comma, not inside 設計ファイル.
      {"印刷ファイル " + path +
           " を読み込めません（計算書の印刷ファイルではなく、設計ファイル（.kvx）です）。",
       40,
       {"印刷ファイル", path, "を読み込めません", "（計算書の印刷ファイルではなく、",
        "設計ファイル（.kvx）です）。"},
       "a path longer than the line is never cut, and a katakana word never"},
      {"一行目\n\n三行目", 72, {"一行目", "", "三行目"}, "line feeds are kept, empty lines too"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::vector<std::string> lines = MessageLines(c.text, c.columns);
    EXPECT_EQ(lines, c.lines);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i - 1].empty() || lines[i].empty()) continue;
      EXPECT_FALSE(IsKatakana(Last(lines[i - 1])) && IsKatakana(First(lines[i])));
      if (IsWordCharacter(Last(lines[i - 1])) && IsWordCharacter(First(lines[i]))) {
        EXPECT_NE(c.text.find(lines[i - 1] + " " + lines[i]), std::string::npos)
            << "an ASCII word cut: " << lines[i - 1] << " | " << lines[i];
      }
    }
  }
}

TEST(MessageLines, TheBoxKeepsTheLinesAsBroken) {
  // The box of a command line not understood, started from the desktop: the error and the usage.
  QApplication::setFont(ApplicationFont());
  const std::string text = "印刷ファイルが指定されていません。\n" + std::string(kViewerUsage);
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(QString::fromStdString(text), nullptr);
  box->show();
  QApplication::processEvents();
  const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(label, nullptr);
  const std::vector<std::string> lines = MessageLines(text);
  EXPECT_EQ(label->text().count("<br>"), static_cast<int>(lines.size()) - 1);
  // Every line fits the label as it stands: the toolkit has no reason to wrap one again.
  const QFontMetrics metrics(label->font());
  for (const std::string& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), label->width()) << line;
  }
  const QString folder = QDir::temp().filePath(QStringLiteral("brenholt_boxes"));
  QDir().mkpath(folder);
  box->grab().save(QDir(folder).filePath(QStringLiteral("viewer_usage.png")));
}
