// Time of writing the whole report of a calculated design as the print menu writes it: the five
// chapter files with every figure, the combined file; and of the summary. The realistic wall (four
// stability cases, shear key, toe slab, water, kH 0.2) is calculated once; every iteration writes
// the report from the template beside the program and deletes its files.
#include <benchmark/benchmark.h>

#include <string>

#include "core/input_model.h"
#include "core/numbering_settings.h"
#include "core/win32_api.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "reports/full_report/whole_report.h"

namespace {

struct CalculatedWall {
  InputDesign Design = RealisticLeaningWall();
  CalculationResults Results;
  std::string Reason;
  bool Calculated = basCalcMain::RunCalculation(Design, Results, Reason);
};

const std::string& TemplatePath() {
  static const std::string path = Win32API::ExeFolder() + "/Kelvadoran.FMT";
  return path;
}

NumberingSettings Numbering() {
  NumberingSettings n;
  n.Method = 2;
  n.Style = {1, 2, 3, 4};
  n.Margin = {0, 2, 4, 6};
  return n;
}

void WriteTheWholeReportOfTheRealisticWall(benchmark::State& state) {
  const CalculatedWall wall;
  if (!wall.Calculated) {
    state.SkipWithError(wall.Reason.c_str());
    return;
  }
  for (auto _ : state) {
    const whole_report::WholeReport report =
        whole_report::WriteWholeReport(wall.Design, wall.Results, TemplatePath(), Numbering());
    if (!report.FailedChapters.empty() || !report.FigureFailures.empty()) {
      state.SkipWithError("a chapter or a figure failed");
      whole_report::RemoveReportFiles(report.Files);
      break;
    }
    state.PauseTiming();
    whole_report::RemoveReportFiles(report.Files);
    state.ResumeTiming();
  }
}

void WriteTheSummaryOfTheRealisticWall(benchmark::State& state) {
  const CalculatedWall wall;
  if (!wall.Calculated) {
    state.SkipWithError(wall.Reason.c_str());
    return;
  }
  for (auto _ : state) {
    const whole_report::SummaryReport summary =
        whole_report::WriteSummary(wall.Design, wall.Results, TemplatePath(), Numbering());
    if (!summary.Written) {
      state.SkipWithError("the summary failed");
      whole_report::RemoveReportFiles(summary.Files);
      break;
    }
    state.PauseTiming();
    whole_report::RemoveReportFiles(summary.Files);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(WriteTheWholeReportOfTheRealisticWall)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheSummaryOfTheRealisticWall)->Unit(benchmark::kMillisecond);
