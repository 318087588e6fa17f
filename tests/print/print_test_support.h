// A report run writing into one temporary print file, removed with every other file the run made.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "core/text_file.h"
#include "print/report_run.h"
#include "print/report_writer.h"

class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.gPrnFile = basResOutPrn::NewPrintFile(run);
    run.gLinesPerPage = 62;
    run.gHeadingMargin = {0, 0, 2, 4, 6, 0};  // levels 1–5; element 0 unused
    basResOutPrn::OpenPrintFile(run);
  }
  void TearDown() override {
    run.gPrnFileNo.reset();
    for (const std::string& f : run.gPrnFiles) std::remove(f.c_str());
    for (const std::string& f : run.gFigFiles) std::remove(f.c_str());
  }
  // The bytes of the print file after closing it.
  std::string Written() {
    basResOutPrn::ClosePrintFile(run);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(run.gPrnFile, bytes));
    return bytes;
  }
  static std::string Cp(const std::string& utf8) { return cp932::Encode(utf8); }

  basResOutPrn::ReportRun run;
};
