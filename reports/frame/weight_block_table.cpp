/*
 * Copies a weight list into block rows and totals, then prints them in separate steps: the paged
 * table, the total weight, and the fractions for the centroid. The steps read the same WeightTable
 * and print its stored values without working them out again. Whether the line set is seismic
 * decides which fields and groups appear.
 */
#include "reports/frame/weight_block_table.h"

#include <cmath>

#include "core/checked.h"
#include "core/run_time_error.h"
#include "design/weight_item.h"
#include "reports/frame/paged_row_table.h"

namespace chapter_frame {

WeightTable GatherWeightTable(const colWeightItem& list, long volumeDecimals) {
  WeightTable t;
  t.VolumeDecimals = static_cast<int>(volumeDecimals);
  // The last two entries are summary rows, so a list of 22 holds 20 blocks and still passes. With
  // two entries there are no blocks and the loop does not run.
  const long blocks = list.Count() - 2;
  if (blocks > kMaxBlockRows) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more blocks than a weight table holds");
  }
  for (long i = 1; i <= blocks; ++i) {
    const auto& item = *checked::Item(list, i);
    // Only the unit weight loses its sign; volume, weight and moments keep theirs, so a removed
    // block still shows as a deduction.
    t.Rows.push_back({item.SectType, item.Title, item.Size1, item.Size2, item.Vol,
                      std::fabs(item.G), item.Weight, item.X, item.y, item.Mx, item.My});
  }
  // Found by its key, not its position, and tested before the reads below go through it.
  const auto perMetre = list.Item("単位幅当り");
  if (!perMetre) throw RunTimeError(kErrObjectMissing, "weight table without its row per metre");
  t.Vol = perMetre->Vol;
  t.Weight = perMetre->Weight;
  t.Mx = perMetre->Mx;
  t.My = perMetre->My;
  t.X = perMetre->X;
  t.y = perMetre->y;
  return t;
}

void PrintWeightTable(Section& s, const WeightTable& t,
                      const template_lines::WeightTableLines& lines, long titleLine,
                      long blanksBefore) {
  // The volume, the third field of a row and the first of the totals, as it was kept.
  const std::vector<int> volume = {kPictureDecimals, kPictureDecimals, t.VolumeDecimals};
  PagedRowTableLines table;
  table.BlanksBefore = blanksBefore;
  if (titleLine > 0) table.Lead = [&] { s.Verbatim(titleLine); };
  table.Header = [&] {
    for (long line = lines.HeadFirst; line <= lines.HeadLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    const WeightBlockRow& r = t.Rows[row - 1];
    const long line = r.SectType == 1 ? lines.RectangleRow : lines.TriangleRow;
    // The seismic row has nine values, the other seven, without y and My. The order must match the
    // fields of the template line.
    if (lines.Seismic) {
      s.FilledRowAsKept(line, {r.Size1, r.Size2, r.Vol, r.G, r.Weight, r.X, r.y, r.Mx, r.My},
                        volume, {r.Title});
    } else {
      s.FilledRowAsKept(line, {r.Size1, r.Size2, r.Vol, r.G, r.Weight, r.X, r.Mx}, volume,
                        {r.Title});
    }
  };
  table.Separator = [&] { s.Verbatim(lines.RowSeparator); };
  table.Totals = [&] {
    s.Verbatim(lines.TotalsRule);
    if (lines.Seismic) {
      s.FilledRowAsKept(lines.TotalsRow, {t.Vol, t.Weight, t.Mx, t.My}, {t.VolumeDecimals});
    } else {
      s.FilledRowAsKept(lines.TotalsRow, {t.Vol, t.Weight, t.Mx}, {t.VolumeDecimals});
    }
  };
  table.Closing = [&] { s.Verbatim(lines.ClosingRule); };
  PagedRowTable(s, static_cast<long>(t.Rows.size()), table);
}

void PrintTotalWeight(Section& s, const WeightTable& t,
                      const template_lines::WeightTableLines& lines) {
  s.Blank();
  s.Filled(lines.Weight, {t.Weight});
}

void PrintCentroid(Section& s, const WeightTable& t, const template_lines::WeightTableLines& lines,
                   double kH, double He) {
  if (lines.Seismic) {
    s.Blank();
    s.Filled(lines.InertiaForce, {t.Weight, kH, He});
  }
  s.Blank();
  // Numerator, result and denominator go on three lines as a fraction. The result is the stored
  // centroid, so nothing is divided here.
  s.Filled(lines.LeverArmNumerator, {t.Mx});
  s.Filled(lines.LeverArm, {t.X});
  s.Filled(lines.LeverArmDenominator, {t.Weight});
  if (lines.Seismic) {
    s.Blank();
    s.Filled(lines.HeightNumerator, {t.My});
    s.Filled(lines.Height, {t.y});
    s.Filled(lines.HeightDenominator, {t.Weight});
  }
}

}  // namespace chapter_frame
