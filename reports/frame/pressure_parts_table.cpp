#include "reports/frame/pressure_parts_table.h"

#include <algorithm>

#include "core/pressure.h"
#include "core/run_time_error.h"
#include "print/heading_numbering.h"
#include "reports/frame/paged_row_table.h"

namespace chapter_frame {

long PartRowLine(const template_lines::PressurePartsLines& lines, long section) {
  switch (section) {
    case kPartRectangle:
      return lines.RectangleRow;
    case kPartTriangleUpper:
      return lines.UpperTriangleRow;
    case kPartTriangleLower:
      return lines.LowerTriangleRow;
    default:
      return 0;
  }
}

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

PartDecimals PartColumnDecimals(const PressurePartsData& data) {
  constexpr PartDecimals kPrinted;
  const auto reproduce = [&](int lengthDecimals, int k) {
    return std::all_of(data.Parts.begin(), data.Parts.end(), [&](const PressurePartRow& r) {
      const double shape = r.Section == 0 ? 1.0 : 0.5;
      return Reproduces(AsPrinted(r.H, lengthDecimals) * AsPrinted(r.p, k) * shape, r.Pi, 2);
    });
  };
  const auto printedLength = [&](int k) { return reproduce(kPrinted.Length, k); };
  const int k = DecimalsToReproduceAll(kPrinted.Intensity, printedLength);
  if (printedLength(k)) return {k, kPrinted.Length};
  const int j =
      DecimalsToReproduceAll(kPrinted.Intensity, [&](int i) { return reproduce(i + 1, i); });
  return reproduce(j + 1, j) ? PartDecimals{j, j + 1} : kPrinted;
}

void PrintPressurePartsTable(Section& s, const PressurePartsData& data,
                             const template_lines::PressurePartsLines& lines,
                             const TableLead& lead) {
  const PartDecimals decimals = PartColumnDecimals(data);
  PagedRowTableLines table;
  table.BlanksBefore = lead.BlanksBefore;
  table.Lead = lead.Lines;
  table.Header = [&] {
    for (long line = lines.HeadFirst; line <= lines.HeadLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    const PressurePartRow& r = data.Parts[row - 1];
    const long line = PartRowLine(lines, r.Section);
    // A part of another kind has no row line; its label is used up all the same.
    if (line == 0) return;
    s.FilledRow(line, {r.H, r.p, r.Pi, r.y, r.H, r.Yi, r.Mi},
                {decimals.Length, decimals.Intensity, 0, 0, decimals.Length},
                {row <= basResOutPrn::kCircledLabels ? basResOutPrn::CircledLabel(row) : ""});
  };
  table.Separator = [&] { s.Verbatim(lines.RowSeparator); };
  table.Totals = [&] {
    s.Verbatim(lines.TotalsRule);
    s.Filled(lines.TotalsRow, {data.p, data.M});
  };
  table.Closing = [&] { s.Verbatim(lines.ClosingRule); };
  PagedRowTable(s, static_cast<long>(data.Parts.size()), table);
}

}  // namespace chapter_frame
