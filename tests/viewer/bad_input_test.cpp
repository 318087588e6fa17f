// Damaged and missing input never stops the viewer's window: it shows what it could read, puts a
// framed placeholder where a figure could not be read and lists what it could not read. On the
// command line a PDF or page images with a figure missing would pass for the report: a figure
// that cannot be read ends --pdf and --png with a message naming it and a non-zero status, as do
// a print file that cannot be read, a file that is no print file (binary, or text of another code
// page), and an output that cannot be written; the text dump lists every problem and succeeds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/input_file.h"
#include "core/input_model.h"
#include "core/text_file.h"
#include "core/win32_api.h"
#include "fixtures/sample_report.h"
#include "output_mode_support.h"
#include "print/page_file.h"
#include "print/print_file_reader.h"
#include "tests/non_regular_files.h"

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Bytes(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

// Replaces the first occurrence of what in the file at path.
void Patch(const std::string& path, const std::string& what, const std::string& by) {
  std::string bytes = Bytes(path);
  bytes.replace(bytes.find(what), what.size(), by);
  WriteBytes(path, bytes);
}

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // A real figure page and its figure file, copied here to be damaged one way per case.
    page_ = report_.MakeWallFigure();
    ASSERT_FALSE(page_.empty());
    basResOutPrnZ::PageFile page;
    basResOutPrnZ::ReadFailure failure;
    ASSERT_TRUE(basResOutPrnZ::ReadPageFile(page_, page, failure)) << failure.Reason;
    figure_ = page.Figures.at(0).File;
  }
  std::string Path(const std::string& name) const {
    return dir_.filePath(name.c_str()).toStdString();
  }
  // A print file with one text line and a figure line for pagePath.
  std::string PrintFile(const std::string& pagePath) {
    const std::string path = Path("report.prn");
    WriteBytes(path,
               cp932::Encode("?R1設計条件\r\n  " + pagePath + "      ?FG;000;000;\r\n  後\r\n"));
    return path;
  }

  QTemporaryDir dir_;
  SampleReport report_;
  std::string page_;
  std::string figure_;
};

}  // namespace

TEST_F(BadInput, FiguresThatCannotBeReadArePlaceholdersAndTheRestIsShown) {
  const std::string page = Path("page.fig");
  const std::string figure = Path("figure.fig");
  const std::string pageBytes = Bytes(page_);
  const std::string figureBytes = Bytes(figure_);
  // The page file as written, pointing at the copy of its figure file.
  const auto writePage = [&] {
    WriteBytes(page, pageBytes);
    Patch(page, cp932::Encode(figure_), cp932::Encode(figure));
  };
  std::string manyPoints;
  for (int i = 1; i <= 601; ++i) manyPoints += std::to_string(i) + ", 1.000000, 2.000000\r\n";
  const struct {
    std::string pagePath;
    std::function<void()> damage;
    const char* catches;
  } cases[] = {
      {"", [] {}, "a figure that could not be made: an empty path"},
      {Path("none.fig"), [] {}, "a page file that does not exist"},
      {page,
       [&] {
         writePage();
         WriteBytes(page, Bytes(page).substr(0, 30));
       },
       "a truncated page file"},
      {page,
       [&] {
         writePage();
         Patch(page, " 120 ", " 12x ");
       },
       "a page size that does not parse"},
      {page,
       [&] {
         writePage();
         Patch(page, " 120 ", " 0 ");
       },
       "a page of width 0"},
      {page,
       [&] {
         writePage();
         Patch(page, " 120 ", " 1E+09 ");
       },
       "a page too large to be one"},
      {page, [&] { writePage(); }, "a figure file that does not exist"},
      {page,
       [&] {
         writePage();
         WriteBytes(figure, figureBytes.substr(0, figureBytes.size() / 2));
       },
       "a truncated figure file"},
      {page,
       [&] {
         writePage();
         WriteBytes(figure, figureBytes);
         const std::string section = cp932::Encode("座標情報") + "\r\n";
         Patch(figure, section + "1, ", section + "x, ");
       },
       "a point number that does not parse"},
      {page,
       [&] {
         writePage();
         WriteBytes(figure, figureBytes);
         const std::string section = cp932::Encode("座標情報") + "\r\n";
         Patch(figure, section, section + manyPoints);
       },
       "more points than a figure holds"},
  };
  for (const auto& c : cases) {
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    c.damage();
    const std::string printFile = PrintFile(c.pagePath);
    const ViewerResult dump = RunViewer({"--dump", printFile});
    ASSERT_EQ(dump.status, 0) << c.catches << "\n" << dump.err;
    EXPECT_NE(dump.out.find("heading 1 | 設計条件"), std::string::npos) << c.catches;
    EXPECT_NE(dump.out.find("text      |   後"), std::string::npos) << c.catches;
    EXPECT_TRUE(dump.out.find("could not be made") != std::string::npos ||
                dump.out.find("could not be read") != std::string::npos)
        << c.catches << "\n"
        << dump.out;
    EXPECT_EQ(dump.out.find("problems: 0\n"), std::string::npos) << c.catches << "\n" << dump.out;
    // What the window shows as a box fails an output, which names what it could not read.
    const std::string named = c.pagePath.empty() ? "作成できなかった図" : c.pagePath;
    for (const char* mode : {"--png", "--pdf"}) {
      const std::string out = Path(std::string("out") + mode);
      const ViewerResult r = RunViewer({mode, out, printFile});
      EXPECT_EQ(r.status, kExitFailure) << c.catches << " " << mode;
      EXPECT_NE(r.err.find("図を読み込めないため出力しません。"), std::string::npos)
          << c.catches << " " << mode << "\n"
          << r.err;
      EXPECT_NE(r.err.find(named), std::string::npos) << c.catches << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.catches;
      EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out))) << c.catches << ": no output";
    }
  }
}

TEST_F(BadInput, WithoutStyleTablesTheFigureIsDrawnWithStandardStylesAndTheLossIsSaid) {
  const std::string printFile = PrintFile(page_);
  const ViewerResult r = RunViewer({"--dump", printFile}, Path("no-styles"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("drawings 1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("problems: 2\n"), std::string::npos) << r.out;
  const ViewerResult png = RunViewer({"--png", Path("png"), printFile}, Path("no-styles"));
  EXPECT_EQ(png.status, 0) << "the figure is drawn, with standard lines and texts";
  EXPECT_NE(png.err.find("警告"), std::string::npos) << "and the loss is said: " << png.err;
}

// Eight pages of garbage would pass for a report: a binary file, a text of another code page, or
// the design file the report is made from (code page 932 text too, two pages of numbers), is
// refused in every mode with what it is, in the words an engineer uses; a print file with a stray
// byte is still shown.
TEST_F(BadInput, AFileThatIsNoPrintFileIsRefusedInEveryMode) {
  std::string binary;
  for (int i = 0; i < 1024; ++i) binary += static_cast<char>((i * 7919) % 256);
  const std::string design = Path("wall1.kvx");
  long error = 0;
  ASSERT_TRUE(basIO::WriteInputFile(design, InputDesign{}, error)) << error;
  const std::string notText =
      "計算書の印刷ファイルではなく、画像や PDF、プログラムのような文字でない";
  const struct {
    std::string name, bytes, said;
    const char* catches;
  } cases[] = {
      {"garbage.prn", binary, notText, "bytes of every value"},
      {"image.prn", "\x89PNG\r\n\x1a\n", notText, "an image's header"},
      {"design.prn", Bytes(design), "計算書の印刷ファイルではなく、設計ファイル（.kvx）です",
       "a design file, whatever its name"},
      {"utf8.prn", "?R1設計条件\r\n  擁壁の安定計算\r\n",
       "を読み込めません（計算書の印刷ファイルではなく、UTF-8 で保存されたテキストファイルです）。",
       "the report's text saved in UTF-8"},
  };
  for (const auto& c : cases) {
    const std::string path = Path(c.name);
    WriteBytes(path, c.bytes);
    for (const char* mode : {"--dump", "--pdf", "--png"}) {
      std::vector<std::string> args{mode};
      if (std::string(mode) != "--dump") args.push_back(Path(std::string("out") + mode));
      args.push_back(path);
      const ViewerResult r = RunViewer(args);
      EXPECT_EQ(r.status, kExitFailure) << c.catches << " " << mode;
      EXPECT_NE(r.err.find(path), std::string::npos) << c.catches << "\n" << r.err;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << c.catches << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.catches;
    }
  }
  const std::string stray = Path("stray.prn");
  WriteBytes(stray, cp932::Encode("?R1設計条件\r\n") + "\x81 x\r\n");
  const ViewerResult shown = RunViewer({"--png", Path("stray"), stray});
  EXPECT_EQ(shown.status, 0) << "a lead byte without its partner shows as ?: " << shown.err;
  EXPECT_NE(shown.err.find("警告"), std::string::npos) << shown.err;
}

TEST_F(BadInput, WhatCannotBeReadOrWrittenEndsWithAMessageAndAFailureStatus) {
  const std::string printFile = PrintFile(page_);
  WriteBytes(Path("a-file"), "x");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;
    const char* catches;
  } cases[] = {
      {{"--dump", Path("missing.prn")}, kExitFailure, Path("missing.prn"), "no print file"},
      {{"--png", Path("png"), dir_.path().toStdString()},
       kExitFailure,
       dir_.path().toStdString(),
       "a folder for a print file"},
      {{"--pdf", Path("no/such/folder/out.pdf"), printFile},
       kExitFailure,
       "out.pdf",
       "a PDF that cannot be written"},
      {{"--png", Path("a-file"), printFile}, kExitFailure, "a-file", "images into a file"},
      {{"--dump"}, kExitUsage, "Paxolet", "no print file named"},
  };
  for (const auto& c : cases) {
    const ViewerResult r = RunViewer(c.args);
    EXPECT_EQ(r.status, c.status) << c.catches;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.catches << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.catches;
  }
}

TEST_F(BadInput, ADeviceAFifoAFolderOrAFileTooLargeInPlaceOfAReportFileIsAProblemShownAtOnce) {
  const SpecialFiles files(Path("special"));
  const FifoRelease release(files.Fifo(), std::chrono::seconds(5));
  const std::string hugePage = files.Sparse("huge.page", basResOutPrnZ::kMaxPageFileBytes + 1);
  const std::string hugeFigure = files.Sparse("huge.fig", basResOutPrnZ::kMaxFigureFileBytes + 1);
  const std::string hugePrint = files.Sparse("huge.prn", basResOutPrn::kMaxPrintFileBytes + 1);
  const struct {
    std::string path;  // a page file named by the print file, a figure file by the page
    std::string figure;
    const char* catches;
  } cases[] = {
      {"/dev/zero", "/dev/zero", "a device: read until memory ran out and the viewer aborted"},
      {files.Fifo(), files.Fifo(), "a FIFO: the viewer waited for a writer"},
      {files.Folder(), files.Folder(), "a folder"},
      {hugePage, hugeFigure, "a file larger than any page or figure file can be"},
  };
  const std::string pageBytes = Bytes(page_);
  for (const auto& c : cases) {
    // The print file names the path as its page file; a second figure line names a page file
    // that names the path as its figure file.
    const std::string page = Path("page.fig");
    WriteBytes(page, pageBytes);
    Patch(page, cp932::Encode(figure_), cp932::Encode(c.figure));
    const std::string printFile = Path("report.prn");
    WriteBytes(printFile, cp932::Encode("?R1設計条件\r\n  " + c.path + "      ?FG;000;000;\r\n  " +
                                        page + "      ?FG;000;000;\r\n  後\r\n"));
    const auto start = std::chrono::steady_clock::now();
    const ViewerResult dump = RunViewer({"--dump", printFile});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.catches;
    ASSERT_EQ(dump.status, 0) << c.catches << "\n" << dump.err;
    EXPECT_NE(dump.out.find("text      |   後"), std::string::npos) << c.catches;
    EXPECT_NE(dump.out.find(c.path + " could not be read"), std::string::npos) << c.catches << "\n"
                                                                               << dump.out;
    EXPECT_NE(dump.out.find("problems: 3\n"), std::string::npos)
        << "the page, the figure and the page without a figure: " << c.catches << "\n"
        << dump.out;
  }
  for (const std::string& path : {std::string("/dev/zero"), files.Fifo(), hugePrint}) {
    const auto start = std::chrono::steady_clock::now();
    const ViewerResult r = RunViewer({"--dump", path});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path;
    EXPECT_EQ(r.status, kExitFailure) << path;
    EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
  }
}

TEST_F(BadInput, APrintFileReferringToMoreFilesThanARunMakesHasTheRestUnread) {
  // A report run makes at most 100 figure and page files: a print file naming more pages than
  // that (here the same page under 120 names, each with its figure) has the rest not read.
  std::string text = "?R1設計条件\r\n";
  for (int i = 0; i < 120; ++i) {
    const std::string link = Path("page" + std::to_string(i) + ".fig");
    QFile::link(QString::fromStdString(page_), QString::fromStdString(link));
    text += "  " + link + "      ?FG;000;000;\r\n";
  }
  const std::string printFile = Path("many.prn");
  WriteBytes(printFile, cp932::Encode(text));
  const ViewerResult dump = RunViewer({"--dump", printFile});
  ASSERT_EQ(dump.status, 0) << dump.err;
  std::size_t drawn = 0;
  for (auto at = dump.out.find("drawings 1\n"); at != std::string::npos;
       at = dump.out.find("drawings 1\n", at + 1)) {
    ++drawn;
  }
  EXPECT_EQ(drawn, 50u) << "50 pages of one figure each: 100 files";
  EXPECT_NE(dump.out.find("page50.fig: 図のファイルが 100 個を超えるため読みません"),
            std::string::npos)
      << dump.out.substr(0, 2000);
}

#ifdef PAXOLET_EXE
TEST_F(BadInput, MorePagesOrLinesThanAReportHasAreRefusedAtOnceAndNeverAbortUnderAMemoryLimit) {
  // Both files lie within the byte bound. A sheet was laid out per page and a record kept per
  // line: 3 GB and 24 s, and under a 2 GiB limit (ulimit -v counts KiB) std::bad_alloc ended the
  // viewer with an abort.
  std::string pages;
  for (int i = 0; i < 9'400'000; ++i) pages += "a\x0C";
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {pages, "ページ数が上限の 1000 を超えています"},
      {std::string(18'000'000, '\n'), "行数が上限の 72000 を超えています"},
  };
  for (const auto& c : cases) {
    const std::string printFile = Path("many.prn");
    WriteBytes(printFile, c.bytes);
    const std::string said =
        "印刷ファイル " + printFile + " を読み込めません（" + c.reason + "）。";
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--dump"}, {"--pdf", Path("out.pdf")}, {"--png", Path("png")}}) {
      std::string command = "ulimit -v 2097152; QT_QPA_PLATFORM=offscreen exec '" PAXOLET_EXE "'";
      for (const std::string& arg : mode) command += " '" + arg + "'";
      command += " '" + printFile + "' 2>&1 >/dev/null";
      const auto start = std::chrono::steady_clock::now();
      std::string err;
      std::FILE* p = ::popen(command.c_str(), "r");
      ASSERT_NE(p, nullptr);
      char buf[4096];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) err.append(buf, n);
      const int status = ::pclose(p);
      // The unbounded read took 24 s; the bound leaves room for a start under a loaded test run.
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6)) << mode[0];
      ASSERT_TRUE(WIFEXITED(status)) << mode[0] << ": ended by a signal\n" << err;
      EXPECT_EQ(WEXITSTATUS(status), kExitFailure) << mode[0];
      EXPECT_NE(err.find(said), std::string::npos) << mode[0] << "\n" << err;
    }
  }
}
#endif
