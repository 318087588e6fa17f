#include "reports/frame/paged_row_table.h"

#include <algorithm>

#include "print/report_writer.h"

namespace chapter_frame {
namespace {

// Lines of a further page that its rows and separators cannot use: the repeated header, the
// closing line and a margin.
constexpr long kLaterPageOverhead = 7;

// x / 2 rounded to the nearest whole number, a half to the even one.
long HalfToEven(long x) {
  long q = x / 2;
  if (x % 2 != 0 && x < 0) --q;  // floor for a negative odd x
  if (x - 2 * q == 1 && q % 2 != 0) ++q;
  return q;
}

}  // namespace

long FirstPageShare(long linesPerPage, long pageLineCount) {
  return std::max(1L, HalfToEven(linesPerPage - pageLineCount));
}

long LaterPageShare(long linesPerPage) {
  return std::max(1L, HalfToEven(linesPerPage - kLaterPageOverhead));
}

void PagedRowTable(basResOutPrn::ReportRun& run, long rowCount, const PagedRowTableLines& lines) {
  long share = FirstPageShare(run.gLinesPerPage, run.gPageLineCount);
  long row = 1;
  while (row <= rowCount) {
    const long remaining = rowCount - row + 1;
    const long onPage = remaining <= share + 2 ? remaining : share;
    const long lastOnPage = row + onPage - 1;
    for (; row <= lastOnPage; ++row) {
      lines.Row(row);
      if (row < lastOnPage) lines.Separator();
    }
    if (row > rowCount) break;
    lines.Closing();
    if (lines.PageBreak) {
      lines.PageBreak();
    } else {
      basResOutPrn::PrintFormFeed(run);
    }
    lines.Header();
    share = LaterPageShare(run.gLinesPerPage);
  }
  if (rowCount <= 0) return;
  if (lines.Totals) lines.Totals();
  lines.Closing();
}

}  // namespace chapter_frame
