// The table of the blocks a body's weight is summed from (the wall body, the soil over the toe, the
// stem): per block its label, sizes, volume, unit weight, weight, lever arm and moment (and, in
// the seismic state, the height of its centroid and the moment of the inertia force), then the
// totals of the row "単位幅当り"; below it the total weight, the inertia force and the centroid.
// Lengths m, volumes m³, unit weights kN/m³, weights kN, moments kN·m, per metre of wall, as the
// calculation stored them.
#pragma once

#include <string>
#include <vector>

#include "print/template_lines/tables.h"
#include "reports/frame/chapter_frame.h"

class colWeightItem;

namespace chapter_frame {

// Block rows a weight table holds at most.
inline constexpr long kMaxBlockRows = 20;

struct WeightBlockRow {
  long SectType = 0;  // 1 rectangle, any other value a triangle
  std::string Title;
  double Size1 = 0, Size2 = 0, Vol = 0;
  double G = 0;  // unit weight, printed positive also for a removed block
  double Weight = 0, X = 0, y = 0, Mx = 0, My = 0;
};

struct WeightTable {
  std::vector<WeightBlockRow> Rows;
  double Vol = 0, Weight = 0, Mx = 0, My = 0;  // the row "単位幅当り"
  double X = 0, y = 0;                         // its centroid, m
  // The decimals the volumes are kept with, which the table prints them with: a volume printed
  // finer than it was kept would not give the weight beside it.
  int VolumeDecimals = kPictureDecimals;
};

// The block rows of a weight list (all but its two summary rows) and its row "単位幅当り", the
// volumes kept to volumeDecimals decimals. Error 9 for more than 20 block rows, 91 for a list
// without its row "単位幅当り".
WeightTable GatherWeightTable(const colWeightItem& list, long volumeDecimals);

// Writes the title line `titleLine` (0: none) after `blanksBefore` empty lines, the header and the
// rows on the section's `lines`, paged, then the totals and the closing rule; the title and the
// header stay on one page with the first rows, and the empty lines are left out where the table
// starts a page.
void PrintWeightTable(Section& s, const WeightTable& t,
                      const template_lines::WeightTableLines& lines, long titleLine = 0,
                      long blanksBefore = 0);
// W = ΣW below the table, after a blank line.
void PrintTotalWeight(Section& s, const WeightTable& t,
                      const template_lines::WeightTableLines& lines);
// What follows W, each group after a blank line: in the seismic table the inertia force
// He = W·kH (kN), then the centroid's lever arm x = ΣW·x / W and in the seismic table its height
// y = ΣW·y / W.
void PrintCentroid(Section& s, const WeightTable& t, const template_lines::WeightTableLines& lines,
                   double kH, double He);

}  // namespace chapter_frame
