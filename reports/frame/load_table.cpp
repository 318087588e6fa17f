/*
 * Copies a case's load rows into plain structs and prints them through PagedRowTable, which
 * decides when each callback set up here runs. The sums come from the caller and are not added up
 * from the rows.
 */
#include "reports/frame/load_table.h"

#include "core/run_time_error.h"
#include "reports/frame/paged_row_table.h"

namespace chapter_frame {

std::vector<LoadRow> GatherLoadRows(const colAnteiKajyu& rows) {
  if (rows.Count() > kMaxLoadRows) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more load rows than a load table holds");
  }
  std::vector<LoadRow> gathered;
  for (const auto& row : rows) gathered.push_back({row->Title, row->V, row->H, row->Mx, row->My});
  return gathered;
}

void PrintLoadTable(Section& s, const template_lines::LoadTableLines& lines,
                    const std::vector<LoadRow>& rows, const LoadSums& sums,
                    const std::vector<int>& decimals) {
  // The callbacks hold references to the arguments, which is enough because PagedRowTable runs
  // them before it returns. A part can run once to be counted and again to be printed, so it must
  // do nothing but write to s.
  PagedRowTableLines table;
  table.Header = [&] {
    for (long line = lines.HeadFirst; line <= lines.HeadLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long j) {
    const LoadRow& row = rows[j - 1];
    s.FilledRow(lines.Row, {row.V, row.H, row.Mx, row.My}, decimals, {row.Title});
  };
  table.Separator = [&] { s.Verbatim(lines.RowSeparator); };
  table.Totals = [&] {
    s.Verbatim(lines.TotalsRule);
    s.FilledRow(lines.TotalsRow, {sums.V, sums.H, sums.Mx, sums.My}, decimals);
  };
  table.Closing = [&] { s.Verbatim(lines.ClosingRule); };
  PagedRowTable(s, static_cast<long>(rows.size()), table);
}

}  // namespace chapter_frame
