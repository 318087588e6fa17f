#include "reports/frame/paged_row_table.h"

#include <algorithm>
#include <functional>

#include "print/print_file.h"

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

// The lines the parts of a table take, as its section counts them.
struct PartLines {
  std::function<long(long row)> Row;
  long Separator = 0;
  long Totals = 0;
  long Closing = 0;
};

void PageRows(basResOutPrn::PrintFile& print, long rowCount, const PagedRowTableLines& lines,
              const PartLines& sizes) {
  // Lines rows first … last take on one page with what closes it.
  const auto pageLines = [&](long first, long last) {
    long n = sizes.Closing + (last == rowCount ? sizes.Totals : 0);
    for (long row = first; row <= last; ++row)
      n += sizes.Row(row) + (row < last ? sizes.Separator : 0);
    return n;
  };
  long share = FirstPageShare(print.LinesPerPage(), print.PageLineCount());
  long row = 1;
  while (row <= rowCount) {
    const long remaining = rowCount - row + 1;
    long onPage = remaining <= share + 2 ? remaining : share;
    while (onPage > 1 && !print.FitsOnPage(pageLines(row, row + onPage - 1))) --onPage;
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
      print.BreakFullPage();
    }
    lines.Header();
    share = LaterPageShare(print.LinesPerPage());
  }
  if (rowCount <= 0) return;
  if (lines.Totals) lines.Totals();
  lines.Closing();
}

}  // namespace

long FirstPageShare(long linesPerPage, long pageLineCount) {
  return std::max(1L, HalfToEven(linesPerPage - pageLineCount));
}

long LaterPageShare(long linesPerPage) {
  return std::max(1L, HalfToEven(linesPerPage - kLaterPageOverhead));
}

void PagedRowTable(Section& s, long rowCount, const PagedRowTableLines& lines) {
  const auto head = [&] {
    if (lines.Lead) lines.Lead();
    lines.Header();
  };
  if (s.Holding()) {
    // Held with lines around it (counted, or kept together): the table on one page.
    s.Blank(lines.BlanksBefore);
    head();
    for (long row = 1; row <= rowCount; ++row) {
      lines.Row(row);
      if (row < rowCount) lines.Separator();
    }
    if (rowCount > 0 && lines.Totals) lines.Totals();
    if (rowCount > 0) lines.Closing();
    return;
  }
  const auto count = [&](const std::function<void()>& part) { return part ? s.LinesOf(part) : 0; };
  PartLines sizes;
  sizes.Row = [&](long row) { return s.LinesOf([&] { lines.Row(row); }); };
  sizes.Separator = count(lines.Separator);
  sizes.Totals = count(lines.Totals);
  sizes.Closing = count(lines.Closing);
  // The head stays with the first two rows, the totals too when those are all.
  const long firstRows = std::min(rowCount, 2L);
  const auto firstRowsOnItsPage = [&] {
    for (long row = 1; row <= firstRows; ++row) {
      lines.Row(row);
      if (row < firstRows) lines.Separator();
    }
    if (firstRows <= 0) return;
    lines.Closing();
    if (firstRows == rowCount && lines.Totals) lines.Totals();
  };
  s.KeptTogether(head, lines.BlanksBefore, firstRowsOnItsPage);
  PageRows(s.Run().Print(), rowCount, lines, sizes);
}

}  // namespace chapter_frame
