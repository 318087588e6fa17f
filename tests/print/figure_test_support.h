// Shared by the figure tests: a report run whose figure and page files are removed after each
// test, files written in CP932 from UTF-8 lines, and the text-style table the examples assume
// (text style 2 at 200 twips, 3.5278 mm).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/cp932.h"
#include "core/run_time_error.h"
#include "core/text_file.h"
#include "print/report_run.h"
#include "print/report_writer.h"
#include "print/style_tables.h"
#include "tests/error_of.h"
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
};
