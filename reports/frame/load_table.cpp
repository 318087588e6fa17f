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

void PrintLoadTable(Section& s, long firstHeader, const std::vector<LoadRow>& rows,
                    const LoadSums& sums, const std::vector<int>& decimals) {
  const long rowLine = firstHeader + 4;
  PagedRowTableLines table;
  table.Header = [&] {
    for (long line = firstHeader; line < rowLine; ++line) s.Verbatim(line);
  };
  table.Row = [&](long j) {
    const LoadRow& row = rows[j - 1];
    s.FilledRow(rowLine, {row.V, row.H, row.Mx, row.My}, decimals, {row.Title});
  };
  table.Separator = [&] { s.Verbatim(rowLine + 1); };
  table.Totals = [&] {
    s.Verbatim(rowLine + 2);
    s.FilledRow(rowLine + 3, {sums.V, sums.H, sums.Mx, sums.My}, decimals);
  };
  table.Closing = [&] { s.Verbatim(rowLine + 4); };
  PagedRowTable(s, static_cast<long>(rows.size()), table);
}

}  // namespace chapter_frame
