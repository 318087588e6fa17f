#include "reports/frame/pressure_parts_table.h"

#include "core/pressure.h"
#include "core/run_time_error.h"
#include "print/heading_numbering.h"
#include "reports/frame/paged_row_table.h"

namespace chapter_frame {

PressurePartsData GatherPressureParts(const clsPressure& pressure, long maxParts) {
  if (pressure.Detail.Count() > maxParts) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more pressure parts than a table holds");
  }
  PressurePartsData data;
  for (const auto& d : pressure.Detail) {
    data.Parts.push_back({d->Section, d->H, d->p, d->Pi, d->y, d->Yi, d->Mi});
  }
  data.p = pressure.p;
  data.M = pressure.M;
  return data;
}

void PrintPressurePartsTable(Section& s, const PressurePartsData& data,
                             const PressurePartsLines& lines) {
  const auto header = [&] {
    for (long i = 0; i < 5; ++i) s.Verbatim(lines.FirstHeader + i);
  };
  header();
  PagedRowTableLines table;
  table.Header = header;
  table.Row = [&](long row) {
    const PressurePartRow& r = data.Parts[row - 1];
    // A part of another kind has no row line; its label is used up all the same.
    if (r.Section < 0 || r.Section > 2) return;
    s.Filled(lines.Rectangle + r.Section, {r.H, r.p, r.Pi, r.y, r.H, r.Yi, r.Mi},
             {row <= basResOutPrn::kCircledLabels ? basResOutPrn::CircledLabel(row) : ""});
  };
  table.Separator = [&] { s.Verbatim(lines.Separator); };
  table.Totals = [&] {
    s.Verbatim(lines.TotalHeader);
    s.Filled(lines.TotalHeader + 1, {data.p, data.M});
  };
  table.Closing = [&] { s.Verbatim(lines.TotalHeader + 2); };
  PagedRowTable(s.Run(), static_cast<long>(data.Parts.size()), table);
}

}  // namespace chapter_frame
