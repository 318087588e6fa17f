// A report run writing into one temporary print file, with the report template file of the test's
// choosing; the print file reads back as CP932 bytes, as UTF-8 text or as the viewer reads it.
// CalculatedChapterTest makes the run report on a design the calculation ran on.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/input_model.h"
#include "core/text_file.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "print/print_file_reader.h"
#include "print/report_run.h"
#include "print/report_writer.h"
#include "tests/print/print_test_support.h"
#include "tests/test_temp_path.h"

class ChapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.SetTemplatePath(kShippedTemplate);
    run.NewPrintFile();
    run.Headings().Reset(0, {0, 0, 0, 0}, {0, 2, 4, 6});  // margins of levels 1–4
  }
  void TearDown() override {
    RemoveRunFiles();
    if (!ownTemplate_.empty()) std::remove(ownTemplate_.c_str());
  }
  // Starts the run again, on the same template, design and results, with a new print file: a run
  // makes at most 100 print files and 100 figure files, so a test of many designs starts one for
  // each. The files of the run before are removed.
  void NewRun() {
    RemoveRunFiles();
    const std::string templatePath = run.TemplatePath();
    const InputDesign* design = run.Design();
    const CalculationResults* results = run.Results();
    run = basResOutPrn::ReportRun();
    run.SetTemplatePath(templatePath);
    run.SetDesign(design);
    run.SetResults(results);
    run.NewPrintFile();
    run.Headings().Reset(0, {0, 0, 0, 0}, {0, 2, 4, 6});
  }
  // Makes the run read a template file of these lines (UTF-8, written in CP932 with CR LF).
  void UseTemplate(std::initializer_list<const char*> lines) {
    UseTemplate(std::vector<std::string>(lines.begin(), lines.end()));
  }
  void UseTemplate(const std::vector<std::string>& lines) {
    ownTemplate_ = TestTempPath("chapter_test.FMT");
    TextFileWriter out(ownTemplate_);
    for (const std::string& line : lines) out.WriteLine(line);
    out.Close();
    run.SetTemplatePath(ownTemplate_);
  }
  // Makes the run read the shipped template (again).
  void UseShippedTemplate() { run.SetTemplatePath(kShippedTemplate); }
  // Makes the run read the shipped template with the section `key` missing.
  void UseShippedTemplateWithout(const std::string& key) {
    TextFileReader in(kShippedTemplate);
    std::vector<std::string> lines;
    for (std::string line; in.ReadLine(line);) lines.push_back(line == key ? "'" + line : line);
    UseTemplate(lines);
  }
  // Starts a new print file for the run, empty: no line stands on its page.
  void EmptyPrintFile() { run.NewPrintFile(); }
  // Runs one writer, expected to succeed, into a print file of its own and reads the file back as
  // the viewer does: no problem found, no field overflowed into "*".
  basResOutPrn::PrintFileContent WriteAlone(const std::function<bool()>& writer) {
    run.NewPrintFile();
    EXPECT_TRUE(writer());
    std::string reason;
    basResOutPrn::PrintFileContent content;
    EXPECT_TRUE(basResOutPrn::ReadPrintFile(run.Print().Path(), content, reason)) << reason;
    EXPECT_TRUE(content.Problems.empty());
    for (const auto& page : content.Pages) {
      for (const auto& line : page.Lines) {
        EXPECT_EQ(line.Text.find('*'), std::string::npos) << "a field overflowed: " << line.Text;
      }
    }
    return content;
  }
  // What a failed writer left in the print file: nothing when `remains` is empty, else `remains`
  // (written before the failure) and not `notWritten` (what would have followed it).
  void ExpectKeptBeforeTheFailure(const std::string& remains, const std::string& notWritten) {
    const std::string text = Text();
    if (remains.empty()) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find(remains), std::string::npos);
      EXPECT_EQ(text.find(notWritten), std::string::npos) << "written after the failure";
    }
  }
  // The print file as it stands, in CP932 bytes.
  std::string Bytes() const {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(run.Print().Path(), bytes));
    return bytes;
  }
  // The print file as UTF-8 text (CR LF and form feeds kept).
  std::string Text() const { return cp932::Decode(Bytes()); }

  void RemoveRunFiles() {
    for (const std::string& f : run.PrintFiles()) std::remove(f.c_str());
    for (const std::string& f : run.FigureFiles()) std::remove(f.c_str());
  }

  // The template file that ships beside the executable (and the tests).
  static constexpr const char* kShippedTemplate = "Kelvadoran.FMT";

  basResOutPrn::ReportRun run;

 private:
  std::string ownTemplate_;
};

// A chapter test whose run reports on a calculated design.
class CalculatedChapterTest : public ChapterTest {
 protected:
  // Calculates `design` and makes the run report on it and its results; false, with the reason in
  // reason_, when the calculation refuses it.
  bool Calculate(const InputDesign& design) {
    design_ = design;
    if (!basCalcMain::RunCalculation(design_, results_, reason_)) return false;
    run.SetDesign(&design_);
    run.SetResults(&results_);
    return true;
  }

  InputDesign design_;
  CalculationResults results_;
  std::string reason_;
};

// How often `what` stands in `text`, without overlaps.
inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto pos = text.find(what); pos != std::string::npos;
       pos = text.find(what, pos + what.size())) {
    ++n;
  }
  return n;
}
