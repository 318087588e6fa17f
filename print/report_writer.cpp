#include "print/report_writer.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/cp932.h"
#include "print/print_file_format.h"

namespace basResOutPrn {
namespace {

constexpr const char* kFigureTail = "?FG;000;000;";

// Blanks of a heading level's margin. A negative margin from a hand-edited settings file indents
// by nothing rather than failing every chapter.
std::string MarginBlanks(const ReportRun& run, long level, long extra = 0) {
  const long n = run.Headings().Margin(level) + extra;
  return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
}

}  // namespace

void PrintLinePrefix(ReportRun& run, long level) {
  TextFileWriter& file = run.OpenFile();
  std::string label;
  if (run.Headings().Method() != 0 && level != 0) label = run.Headings().NextLabel(level);
  std::string prefix;
  switch (level) {
    case 1:
      prefix = MarginBlanks(run, 1) + "?R1" + label;
      break;
    case 2:
      prefix = MarginBlanks(run, 2) + "?R2" + label;
      break;
    case 3:
    case 4:
    case 5:
      prefix = MarginBlanks(run, level) + label;
      break;
    default:
      prefix = MarginBlanks(run, run.Headings().Level(), 2) + label;
      break;
  }
  file.Write(prefix);
  run.CountLines(1);
}

void PrintLineCp932(ReportRun& run, std::string_view bytes) {
  TextFileWriter& file = run.OpenFile();
  file.WriteBytes(bytes);
  file.WriteBytes("\r\n");
}

void PrintBlankLines(ReportRun& run, long n) {
  TextFileWriter& file = run.OpenFile();
  for (long i = 1; i <= n; ++i) {
    run.CountLines(1);
    file.WriteBytes("\r\n");
  }
}

void PrintFormFeed(ReportRun& run) {
  run.OpenFile().WriteBytes(std::string(1, kFormFeed));
  run.StartPage(run.PageRanOver());
}

bool PageNearlyEmpty(const ReportRun& run) { return 4 * run.PageLineCount() < run.LinesPerPage(); }

bool FitsOnPage(const ReportRun& run, long lines) {
  return run.PageLineCount() <= 0 || run.PageLineCount() + lines <= run.LinesPerPage();
}

void BreakFullPage(ReportRun& run) {
  if (run.PageLineCount() <= 0) return;
  PrintFormFeed(run);
  run.StartPage(true);
}

bool KeepLinesTogether(ReportRun& run, long lines, long blanksBefore) {
  if (FitsOnPage(run, lines) || PageNearlyEmpty(run)) {
    if (run.PageLineCount() > 0) PrintBlankLines(run, blanksBefore);
    return false;
  }
  BreakFullPage(run);
  return true;
}

bool StartSectionPage(ReportRun& run) {
  const bool ranOverOnly = run.PageRanOver() && 2 * run.PageLineCount() <= run.LinesPerPage();
  if (run.PageLineCount() > 0 && (PageNearlyEmpty(run) || ranOverOnly)) return false;
  PrintFormFeed(run);
  run.StartPage(false);
  return true;
}

long FigureLines(double heightMm) {
  const double lines = std::ceil(heightMm / kPrintLinePitchMm);
  return lines > 1 ? static_cast<long>(lines) : 1;
}

void PrintFigureRefLine(ReportRun& run, std::string_view pageFile, long tailIndent,
                        long coveredLines) {
  // Encoded before the prefix so that a path CP932 cannot hold leaves no half line behind.
  const std::string restCp932 =
      cp932::Encode(pageFile) +
      std::string(tailIndent > 0 ? static_cast<std::size_t>(tailIndent) : 0, ' ') + kFigureTail;
  PrintLinePrefix(run, 0);
  run.OpenFile().WriteBytes(restCp932 + "\r\n");
  if (coveredLines > 1) run.CountLines(coveredLines - 1);
}

}  // namespace basResOutPrn
