// A table of numbered rows that a section pages by itself. With the table's header lines written
// and n rows to write, the page the table starts on takes `first` rows and every further page
// `later` rows, where
//   first = (lines a page holds − lines on the page) / 2,   later = (lines a page holds − 7) / 2,
// each rounded to the nearest whole number, a half to the even one (later is 28 at 62 lines), and
// a page takes all remaining rows when they are at most its share plus 2 and fit on it. Every
// row but the last of its page is followed by the separator line; a page after which rows remain
// ends with the closing line, and the next begins with a page break and the header lines again.
// After the last row come the total lines (when the table has any) and the closing line. Row
// numbers, and the labels taken from them, run on across pages. No page takes more rows than fit on
// it with its closing (and, on the last, total) lines, and the table's lead (a title) and header
// lines stay on one page with its first rows: a table never starts with its header alone at a
// page's foot.
#pragma once

#include <functional>

#include "reports/frame/chapter_frame.h"

namespace chapter_frame {

struct PagedRowTableLines {
  long BlanksBefore = 0;         // empty lines above the table, left out where it starts a page
  std::function<void()> Lead;    // before the header on the first page only; empty: none
  std::function<void()> Header;  // the header lines, repeated on every further page
  std::function<void(long row)> Row;  // row 1 … n
  std::function<void()> Separator;    // between two rows of one page
  std::function<void()> Totals;       // after the last row; empty: the table has none
  std::function<void()> Closing;      // ends every page of the table
  std::function<void()> PageBreak;    // empty: a form feed (BreakFullPage)
};

// The rows each page takes of n rows, when the table starts with `linesLeft` lines left on its
// page (62-line pages, for instance: 21 left and 13 rows give 10 and 3; 12 rows stay together).
// Every share is at least one row, so a page too full for its share still makes progress.
long FirstPageShare(long linesPerPage, long pageLineCount);
long LaterPageShare(long linesPerPage);

// Writes the whole table through section s, which counts the lines of each part: the lead and the
// header, kept on one page with the first two rows (with the totals and the closing line when
// those are all), then rows 1 … rowCount as above, no page taking more rows than fit on it. Where
// s holds its lines back (counted, or kept together with others), the table is held whole, as it
// stands on one page.
void PagedRowTable(Section& s, long rowCount, const PagedRowTableLines& lines);

}  // namespace chapter_frame
