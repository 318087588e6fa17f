#include "print/report_writer.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/cp932.h"
#include "print/print_file_format.h"

namespace basResOutPrn {
namespace {

// Blanks of a heading level's margin. A negative margin from a hand-edited settings file indents
// by nothing rather than failing every chapter.
std::string MarginBlanks(const HeadingNumbers& headings, long level, long extra = 0) {
  const long n = headings.Margin(level) + extra;
  return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
}

// The start of a line of `level`, in CP932 bytes; a numbered heading takes its number.
std::string LinePrefixCp932(HeadingNumbers& headings, long level) {
  std::string label;
  if (headings.Method() != 0 && level != 0) label = headings.NextLabel(level);
  switch (level) {
    case 1:
      return cp932::Encode(MarginBlanks(headings, 1) + "?R1" + label);
    case 2:
      return cp932::Encode(MarginBlanks(headings, 2) + "?R2" + label);
    case 3:
    case 4:
    case 5:
      return cp932::Encode(MarginBlanks(headings, level) + label);
    default:
      return cp932::Encode(MarginBlanks(headings, headings.Level(), 2) + label);
  }
}

}  // namespace

void PrintLineCp932(ReportRun& run, long level, std::string_view textCp932, long lines) {
  run.Print().RequireOpen();
  run.Print().WriteLine(LinePrefixCp932(run.Headings(), level), textCp932, lines);
}

long FigureLines(double heightMm) {
  const double lines = std::ceil(heightMm / kPrintLinePitchMm);
  return lines > 1 ? static_cast<long>(lines) : 1;
}

void PrintFigureRefLine(ReportRun& run, std::string_view pageFile, long tailIndent,
                        long coveredLines) {
  const std::string restCp932 =
      cp932::EncodeExactly(pageFile) +  // the viewer opens the file by the path it reads back
      std::string(tailIndent > 0 ? static_cast<std::size_t>(tailIndent) : 0, ' ') +
      std::string(kFigureTailStart) + std::string(kFigureTailFields);
  PrintLineCp932(run, 0, restCp932, coveredLines);
}

}  // namespace basResOutPrn
