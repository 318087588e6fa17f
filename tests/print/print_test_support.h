// A report run writing into one temporary print file, removed with every other file the run made.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "core/text_file.h"
#include "print/report_run.h"
#include "print/report_writer.h"

// The run's current page as if `lines` counted lines stood on it (whether it ran over is kept): a
// test starts a case at a given place on a page without writing the lines before it.
inline void PutLinesOnPage(basResOutPrn::ReportRun& run, long lines) {
  run.StartPage(run.PageRanOver());
  run.CountLines(lines);
}

class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.SetPrintFile(run.NewPrintFile());
    run.SetLinesPerPage(62);
    run.Headings().Reset(0, {0, 0, 0, 0}, {0, 2, 4, 6});  // margins of levels 1–4
    run.OpenPrintFile();
  }
  void TearDown() override {
    run.AbandonPrintFile();
    for (const std::string& f : run.PrintFiles()) std::remove(f.c_str());
    for (const std::string& f : run.FigureFiles()) std::remove(f.c_str());
  }
  // The bytes of the print file after closing it.
  std::string Written() {
    run.ClosePrintFile();
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(run.PrintFile(), bytes));
    return bytes;
  }
  static std::string Cp(const std::string& utf8) { return cp932::Encode(utf8); }

  basResOutPrn::ReportRun run;
};
