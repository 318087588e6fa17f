/*
 * Copies the parts of a pressure resultant into plain rows, finds the decimals at which the
 * printed columns multiply out to the printed forces, and prints the rows as a paged table. Once
 * the data is gathered, ShareColumnDecimals can store one common choice in several tables; it has
 * to run before they are printed to have an effect. Printing starts from that choice or, without
 * one, from the table's own.
 */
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
  // Force and moment are read from the resultant itself, not added up from the copied parts.
  data.p = pressure.p;
  data.M = pressure.M;
  return data;
}

// Raises the intensities alone first, then both columns together if that fails. For a rectangle
// with H = 3, p = 12.346 and Pi = 37.04, two decimals give 3 × 12.35 = 37.05, a miss; three give
// 37.038, which rounds to 37.04, so the result is intensity 3, length 3. A table without parts
// passes every test.
PartDecimals PartColumnDecimals(const PressurePartsData& data, const PartDecimals& least) {
  const auto reproduce = [&](int lengthDecimals, int k) {
    return std::all_of(data.Parts.begin(), data.Parts.end(), [&](const PressurePartRow& r) {
      const double shape = r.Section == 0 ? 1.0 : 0.5;
      return Reproduces(AsPrinted(r.H, lengthDecimals) * AsPrinted(r.p, k) * shape, r.Pi, 2);
    });
  };
  const auto printedLength = [&](int k) { return reproduce(least.Length, k); };
  const int k = DecimalsToReproduceAll(least.Intensity, printedLength);
  // The search hands back a number even when nothing it tried works, so its answer is tested again
  // before it is used.
  if (printedLength(k)) return {k, least.Length};
  // Lengths get one decimal more than the intensities but do not drop below their least: with a
  // least of 3, intensities at 2 leave lengths at 3, and intensities at 4 take them to 5.
  const auto longer = [&](int i) { return std::max(least.Length, i + 1); };
  const int j =
      DecimalsToReproduceAll(least.Intensity, [&](int i) { return reproduce(longer(i), i); });
  return reproduce(longer(j), j) ? PartDecimals{j, longer(j)} : least;
}

PartDecimals PrintedPartDecimals(const PressurePartsData& data) {
  return data.Shared ? *data.Shared : PartColumnDecimals(data);
}

void ShareColumnDecimals(const std::vector<PressurePartsData*>& tables) {
  // Each column takes its maximum separately, so intensity 4, length 3 from one table and 3, 4
  // from another give 4, 4, a pair neither asked for. An extra digit in one column can change a
  // product, which is why a table can be asked again with the common pair as its least.
  const PartDecimals common = SharedDecimals<PartDecimals>(
      tables,
      [](const PressurePartsData* t, const PartDecimals& least) {
        return PartColumnDecimals(*t, least);
      },
      [](const PartDecimals& a, const PartDecimals& b) {
        return PartDecimals{std::max(a.Intensity, b.Intensity), std::max(a.Length, b.Length)};
      });
  for (PressurePartsData* t : tables) t->Shared = common;
}

namespace {

// The decimals a part's row prints its fields with.
std::vector<int> RowDecimals(const PartDecimals& d) {
  // One entry for each of the first five fields: H, p, Pi, y and H again. Both printings of the
  // length must agree, so they share one value; the zeros ask for no extra decimals.
  return {d.Length, d.Intensity, 0, 0, d.Length};
}

// Whether every row of the table, its columns to `decimals`, stands within the table's rules.
bool RowsFit(const Section& s, const PressurePartsData& data,
             const template_lines::PressurePartsLines& lines, const PartDecimals& decimals) {
  // The closing rule's width is the limit for a row. A part of a kind without a row line prints
  // nothing and so counts as fitting.
  const std::size_t rules = s.LineWidth(lines.ClosingRule);
  return std::all_of(data.Parts.begin(), data.Parts.end(), [&](const PressurePartRow& r) {
    const long line = PartRowLine(lines, r.Section);
    return line == 0 ||
           s.FilledRowWidth(line, {r.H, r.p, r.Pi, r.y, r.H, r.Yi, r.Mi}, RowDecimals(decimals),
                            {basResOutPrn::CircledLabel(1)}) <= rules;
  });
}

}  // namespace

void PrintPressurePartsTable(Section& s, const PressurePartsData& data,
                             const template_lines::PressurePartsLines& lines,
                             const TableLead& lead) {
  // The decimals the table shares with the chapter's other cases, unless they would run a row past
  // its rules (a negative operand in parentheses, with more decimals than its own need): it then
  // keeps its own.
  PartDecimals decimals = PrintedPartDecimals(data);
  if (data.Shared && !RowsFit(s, data, lines, decimals)) decimals = PartColumnDecimals(data);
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
    s.FilledRow(line, {r.H, r.p, r.Pi, r.y, r.H, r.Yi, r.Mi}, RowDecimals(decimals),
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
