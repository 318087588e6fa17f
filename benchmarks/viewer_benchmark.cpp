// Time the print viewer takes to start on a long report: reading a 60-page print file with 40
// figure pages (each with its figure file) and the style tables, and laying it out on sheets.
#include <benchmark/benchmark.h>

#include <string>

#include "core/win32_api.h"
#include "fixtures/sample_report.h"
#include "viewer/report_document.h"
#include "viewer/sheet_layout.h"

namespace {

void ReadAndLayOutSixtyPagesWithFortyFigures(benchmark::State& state) {
  SampleReport report;
  report.WriteLongReport(60, 40);
  if (report.run.FigureFailures().size() != 0) {
    state.SkipWithError("the sample figures could not be made");
    return;
  }
  for (auto _ : state) {
    ReportDocument document;
    std::string reason;
    if (!LoadReportDocument(report.PrintFile(), Win32API::ExeFolder(), document, reason)) {
      state.SkipWithError(reason.c_str());
      break;
    }
    const std::vector<Sheet> sheets = LayOutSheets(document);
    benchmark::DoNotOptimize(sheets.data());
  }
}

}  // namespace

BENCHMARK(ReadAndLayOutSixtyPagesWithFortyFigures)->Unit(benchmark::kMillisecond);
