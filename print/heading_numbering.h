// Numbers of the report headings: five levels, each with its own number style, counted on through
// every chapter file of one report run. Labels are UTF-8 text; the print file holds them in CP932.
#pragma once

#include <array>
#include <string>

#include "print/report_run.h"

namespace basResOutPrn {

// Sets the heading state at the start of a report run from the numbering settings: method, and
// the style and margin of levels 1–4 (element 0 is level 1). The first heading of level 1 gets
// the number firstChapter (below 1: 1); counters 2–4 become 0 and the level 1; counter 5 keeps
// its value until a heading of level 1–4 clears it.
void ResetHeadingState(ReportRun& run, long method, const std::array<long, 4>& styles,
                       const std::array<long, 4>& margins, long firstChapter = 1);

// The number n in a heading style: 1 "1", 2 "(1)", 3 "1)", 4 "(a)", 5 "a)", 6 "(i)", 7 "i)",
// 8 "①"…"⑳", 9 "･" for every number, any other style "". n < 1 gives "". A number past its
// style's limit (99, 26, 10 or 20) starts again at 1, and n is set to 1.
std::string FormatHeadingNumber(long style, long& n);

// The label of a pressure or load block in a table and in its figure: "①" for 1 … "⑳" for 20;
// error 9 for any other n.
inline constexpr long kCircledLabels = 20;
std::string CircledLabel(long n);

// Advances the counters for a heading of level 1–5 and returns its label followed by one blank;
// the level becomes run.gHeadingLevel. A level outside 1–5 raises error 9 and changes nothing.
std::string NextHeadingLabel(ReportRun& run, long level);

}  // namespace basResOutPrn
