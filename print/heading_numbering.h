// Numbers of the report headings in their styles (the run counts the headings of its five levels:
// ReportRun::NextHeadingLabel), and the circled labels of blocks. Labels are UTF-8 text; the print
// file holds them in CP932.
#pragma once

#include <string>

namespace basResOutPrn {

// The number n in a heading style: 1 "1", 2 "(1)", 3 "1)", 4 "(a)", 5 "a)", 6 "(i)", 7 "i)",
// 8 "①"…"⑳", 9 "･" for every number, any other style "". n < 1 gives "". A number past its
// style's limit (99, 26, 10 or 20) starts again at 1, and n is set to 1.
std::string FormatHeadingNumber(long style, long& n);

// The label of a pressure or load block in a table and in its figure: "①" for 1 … "⑳" for 20;
// error 9 for any other n.
inline constexpr long kCircledLabels = 20;
std::string CircledLabel(long n);

}  // namespace basResOutPrn
