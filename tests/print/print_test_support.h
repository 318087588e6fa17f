// A report run writing into one temporary print file, removed with every other file the run made.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "core/text_file.h"
#include "print/report_run.h"
#include "print/report_writer.h"

// Brings the page of the run's print file to `lines` counted lines, as empty lines written through
// it: a test starts a case at a given place on a page, the lines before it empty.
inline void PutLinesOnPage(basResOutPrn::ReportRun& run, long lines) {
  EXPECT_LE(run.Print().PageLineCount(), lines) << "lines are put on a page, never taken off";
  run.Print().BlankLines(lines - run.Print().PageLineCount());
}

// n empty lines as the print file holds them.
inline std::string BlankLinesBytes(long n) {
  std::string bytes;
  for (long i = 0; i < n; ++i) bytes += "\r\n";
  return bytes;
}

class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.NewPrintFile();
    run.Print().SetLinesPerPage(62);
    run.Headings().Reset(0, {0, 0, 0, 0}, {0, 2, 4, 6});  // margins of levels 1–4
  }
  void TearDown() override {
    for (const std::string& f : run.PrintFiles()) std::remove(f.c_str());
    for (const std::string& f : run.FigureFiles()) std::remove(f.c_str());
  }
  // The bytes of the print file, what was written so far written out.
  std::string Written() {
    run.Print().WriteOut();
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(run.Print().Path(), bytes));
    return bytes;
  }
  static std::string Cp(const std::string& utf8) { return cp932::Encode(utf8); }

  basResOutPrn::ReportRun run;
};
