// Time of writing the whole report of a calculated design as the print menu writes it (the five
// chapter files with every figure, the combined file) and of the summary, each beside its floor:
// the same bytes written plainly into as many new files in the same folder, so that the ratio of
// the two reads from one run. Deleting a report's files is timed against deleting as many plainly
// written ones, and the first report of a fresh process against a later one of the same process.
// The realistic wall (four stability cases, shear key, toe slab, water, kH 0.2) is calculated
// once; every iteration writes from the template beside the program and deletes what it wrote.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/numbering_settings.h"
#include "core/text_file.h"
#include "core/win32_api.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "fixtures/realistic_wall.h"
#include "print/template_file.h"
#include "reports/full_report/whole_report.h"

extern char** environ;

namespace {

// The command-line word that makes this program measure the first report of its process instead
// of running the benchmarks.
constexpr char kFirstReportWord[] = "--first-report-of-a-fresh-process";
// Later reports the fresh process writes after its first, the median of which it compares.
constexpr int kLaterReports = 5;

using Clock = std::chrono::steady_clock;

struct CalculatedWall {
  InputDesign Design = RealisticLeaningWall();
  CalculationResults Results;
  std::string Reason;
  bool Calculated = basCalcMain::RunCalculation(Design, Results, Reason);
};

const CalculatedWall& Wall() {
  static const CalculatedWall wall;
  return wall;
}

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

// The template files this process has read, as the main window keeps them for its reports.
basResOutPrn::TemplateCache& Templates() {
  static basResOutPrn::TemplateCache templates;
  return templates;
}

whole_report::WholeReport WriteReport() {
  return whole_report::WriteWholeReport(Wall().Design, Wall().Results, TemplatePath(), Numbering(),
                                        {}, nullptr, &Templates());
}

whole_report::SummaryReport WriteSummary() {
  return whole_report::WriteSummary(Wall().Design, Wall().Results, TemplatePath(), Numbering(),
                                    nullptr, &Templates());
}

bool Whole(const whole_report::WholeReport& report) {
  return report.FailedChapters.empty() && report.FigureFailures.empty() &&
         !report.CombinedFile.empty();
}

// The contents of every file a report run made, in the order it made them.
std::vector<std::string> ContentsOf(const whole_report::ReportFiles& files) {
  std::vector<std::string> contents;
  for (const auto* list : {&files.PrintFiles, &files.FigureFiles}) {
    for (const std::string& path : *list) {
      std::string bytes;
      ReadFileBytes(path, bytes);
      contents.push_back(std::move(bytes));
    }
  }
  return contents;
}

// The floor of writing files: each content into a new file of its own in the temporary folder,
// created, written in one call and closed. The paths written; empty when a file could not be.
std::vector<std::string> WritePlainly(const std::vector<std::string>& contents) {
  static long batch = 0;
  ++batch;
  std::vector<std::string> paths;
  for (std::size_t k = 0; k < contents.size(); ++k) {
    const std::string path = Win32API::TempFolder() + "/~PL" + std::to_string(::getpid()) + "_" +
                             std::to_string(batch) + "_" + std::to_string(k) + ".tmp";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    const std::string& bytes = contents[k];
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    paths.push_back(path);
    if (!written) return {};
  }
  return paths;
}

void RemovePlainly(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) ::unlink(path.c_str());
}

void Describe(benchmark::State& state, const std::vector<std::string>& contents) {
  std::size_t bytes = 0;
  for (const std::string& c : contents) bytes += c.size();
  state.counters["files"] = static_cast<double>(contents.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}

void WriteTheWholeReportOfTheRealisticWall(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  for (auto _ : state) {
    const whole_report::WholeReport report = WriteReport();
    state.PauseTiming();
    whole_report::RemoveReportFiles(report.Files);
    state.ResumeTiming();
    if (!Whole(report)) return state.SkipWithError("a chapter, a figure or the join failed");
  }
}

// The floor of a report: the bytes of `files` (which are deleted first) written plainly into as
// many new files, each iteration.
void WriteBytesPlainly(benchmark::State& state, const whole_report::ReportFiles& files) {
  const std::vector<std::string> contents = ContentsOf(files);
  whole_report::RemoveReportFiles(files);
  Describe(state, contents);
  for (auto _ : state) {
    const std::vector<std::string> paths = WritePlainly(contents);
    state.PauseTiming();
    RemovePlainly(paths);
    state.ResumeTiming();
    if (paths.empty()) return state.SkipWithError("a plain file could not be written");
  }
}

void WriteTheWholeReportsBytesPlainly(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  WriteBytesPlainly(state, WriteReport().Files);
}

void WriteTheSummaryOfTheRealisticWall(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  for (auto _ : state) {
    const whole_report::SummaryReport summary = WriteSummary();
    state.PauseTiming();
    whole_report::RemoveReportFiles(summary.Files);
    state.ResumeTiming();
    if (!summary.Written) return state.SkipWithError("the summary failed");
  }
}

void WriteTheSummarysBytesPlainly(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  WriteBytesPlainly(state, WriteSummary().Files);
}

// Deleting the files of a report just written, as the print menu does when it closes.
void DeleteTheWholeReportsFiles(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  for (auto _ : state) {
    state.PauseTiming();
    const whole_report::WholeReport report = WriteReport();
    state.ResumeTiming();
    whole_report::RemoveReportFiles(report.Files);
  }
}

// Deleting as many files of the same bytes just written plainly.
void DeletePlainlyWrittenFiles(benchmark::State& state) {
  if (!Wall().Calculated) return state.SkipWithError(Wall().Reason.c_str());
  const whole_report::WholeReport report = WriteReport();
  const std::vector<std::string> contents = ContentsOf(report.Files);
  whole_report::RemoveReportFiles(report.Files);
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> paths = WritePlainly(contents);
    state.ResumeTiming();
    RemovePlainly(paths);
  }
}

// In a fresh process (this program started with kFirstReportWord): the wall calculated, then the
// time of its first whole report and the median of kLaterReports later ones, in nanoseconds, on
// one line of standard output. 1 when a report failed.
int MeasureFirstReport() {
  if (!Wall().Calculated) return 1;
  const auto timed = [] {
    const Clock::time_point start = Clock::now();
    const whole_report::WholeReport report = WriteReport();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    whole_report::RemoveReportFiles(report.Files);
    return Whole(report) ? ns : -1.0;
  };
  const double first = timed();
  std::vector<double> later;
  for (int i = 0; i < kLaterReports; ++i) later.push_back(timed());
  std::sort(later.begin(), later.end());
  if (first < 0 || later.front() < 0) return 1;
  std::printf("%.0f %.0f\n", first, later[later.size() / 2]);
  return 0;
}

// Runs this program afresh to measure its first report; false when it could not.
bool RunFreshProcess(double& firstNs, double& laterNs) {
  int out[2];
  if (::pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string exe = "/proc/self/exe";
  std::string word = kFirstReportWord;
  char* argv[] = {exe.data(), word.data(), nullptr};
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; spawned && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  if (!spawned || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return false;
  }
  return std::sscanf(text.c_str(), "%lf %lf", &firstNs, &laterNs) == 2;
}

// The first whole report of a fresh process (its time), with the median later report of the same
// process and their ratio as counters.
void FirstWholeReportOfAFreshProcess(benchmark::State& state) {
  std::vector<double> ratios;
  double laterSum = 0;
  for (auto _ : state) {
    double first = 0, later = 0;
    if (!RunFreshProcess(first, later)) return state.SkipWithError("the fresh process failed");
    state.SetIterationTime(first * 1e-9);
    ratios.push_back(first / later);
    laterSum += later;
  }
  std::sort(ratios.begin(), ratios.end());
  if (ratios.empty()) return;
  state.counters["later_ms"] = laterSum / static_cast<double>(ratios.size()) * 1e-6;
  state.counters["first/later"] = ratios[ratios.size() / 2];
}

}  // namespace

BENCHMARK(WriteTheWholeReportOfTheRealisticWall)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheWholeReportsBytesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheSummaryOfTheRealisticWall)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheSummarysBytesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteTheWholeReportsFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(DeletePlainlyWrittenFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWholeReportOfAFreshProcess)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == kFirstReportWord) return MeasureFirstReport();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
