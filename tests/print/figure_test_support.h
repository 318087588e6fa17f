// Shared by the figure tests: a report run whose figure and page files are removed after each
// test, a drawing written as that run writes a figure, a folder of the test's own for the run's
// files, files written in CP932 from UTF-8 lines, and the text-style table the examples assume
// (text style 2 at 200 twips, 3.5278 mm).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "core/win32_api.h"
#include "print/figure_entry.h"
#include "print/report_run.h"
#include "print/report_writer.h"
#include "print/style_tables.h"
#include "tests/error_of.h"
#include "tests/scoped_env.h"
#include "tests/test_temp_path.h"

// Text style 1 at 240 twips, text style 2 at 200 twips, as the shipped table.
inline basResOutPrnZ::TextStyleTable ExampleTextStyles() {
  basResOutPrnZ::TextStyleTable t;
  t.Rows = {{{}, "IPAGothic", 240}, {{}, "IPAGothic", 200}};
  return t;
}

// 200 twips in mm: 200 / 1440 × 25.4.
inline constexpr double kSize200Mm = 3.5277777777777777;

class FigureFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& f : run.FigureFiles()) std::remove(f.c_str());
    for (const std::string& f : made_) std::remove(f.c_str());
    tmpdir_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // `drawing` written as the run writes each figure (AddSubFigure), with the example text styles:
  // its sub-figure, holding the new file's path and the extents as the file holds them.
  basResOutPrnZ::SubFigure NewFigureFile(const basResOutPrnZ::FigureBuffer& drawing,
                                         std::string_view producer = "p",
                                         std::string_view title = "t") {
    basResOutPrnZ::FigureState f;
    f.Fig = drawing;
    f.TextStyles = ExampleTextStyles();
    basResOutPrnZ::AddSubFigure(run, f, producer, title);
    return f.SubFigures.front();
  }
  // Points the run's new files at an empty folder of the test's own (TMPDIR), removed afterwards;
  // its path.
  std::string UseOwnRunFolder() {
    folder_ = TestTempPath("XXXXXX");
    EXPECT_NE(::mkdtemp(folder_.data()), nullptr);
    tmpdir_.emplace("TMPDIR", folder_.c_str());
    return folder_;
  }
  // The files the run made in that folder (the test's own files there are not named so).
  std::vector<std::string> RunFilesInFolder() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(Win32API::kTempFilePrefix, 0) == 0) files.push_back(entry.path().string());
    }
    return files;
  }
  // A path for a file of the test's own, removed afterwards.
  std::string TempPath(const std::string& name) {
    made_.push_back(TestTempPath(name));
    std::remove(made_.back().c_str());
    return made_.back();
  }
  // Writes the lines (UTF-8) as CP932 with CR LF, a path of the test's own.
  std::string WriteLines(const std::string& name, std::initializer_list<std::string> lines) {
    const std::string path = TempPath(name);
    TextFileWriter out(path);
    for (const std::string& line : lines) out.WriteLine(line);
    out.Close();
    return path;
  }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
  }
  static std::string Cp(const std::string& utf8) { return cp932::Encode(utf8); }

  basResOutPrn::ReportRun run;

 private:
  std::vector<std::string> made_;
  std::string folder_;
  std::optional<ScopedEnv> tmpdir_;
};
