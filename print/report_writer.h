// The print writer: the lines every report writer writes into the run's print file (print_file.h),
// each started by its heading level. A line of level 1 or 2 is a heading with its margin, the
// marker "?R1" / "?R2" and its label; level 3–5 a heading with its margin and label; any other
// level (0 for text) a body line indented by the current heading level's margin + 2. Labels are
// given only while numbering is on (heading_numbering.h). Every line is counted on the print
// file's page as it is written; the writers decide their pages through the print file.
#pragma once

#include <string_view>

#include "print/report_run.h"

namespace basResOutPrn {

// A line of `level` with its text in CP932 bytes, counted as `lines` lines of the page (at least
// its own). Error 52, with no heading number used up, when no print file is open; error 9 for a
// numbered heading of a level outside 1–5.
void PrintLineCp932(ReportRun& run, long level, std::string_view textCp932, long lines = 1);

// The height of one counted line of a print page as the report is shown and printed, mm: a figure
// line stands in the place of the lines its figure covers.
inline constexpr double kPrintLinePitchMm = 3.8;
// The lines a figure heightMm tall covers (at least the one of its figure line).
long FigureLines(double heightMm);

// A line that embeds a figure: the body indentation, the page file's path ("" when the figure
// failed), tailIndent blanks and "?FG;000;000;". The passive-resistance section uses 2 blanks.
// It counts as the `coveredLines` lines its figure covers (FigureLines; at least its own).
void PrintFigureRefLine(ReportRun& run, std::string_view pageFile, long tailIndent = 6,
                        long coveredLines = 1);

}  // namespace basResOutPrn
