// One row of a weight table (a block of the wall body or of the front soil, or one of the two
// summary rows "合計" and "単位幅当り" that close every calculated table) and the list that holds
// them. Lengths m, volumes m³, unit weights kN/m³, weights kN, moments kN·m; x from the toe, y up
// from the base. The owner of a list computes and rounds the values; the row stores them unchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/collection.h"

class clsWeightItem {
 public:
  std::string Title;  // block label "(1)", "(a)", … or "合計" / "単位幅当り"
  long SectType = 0;  // block section: 1 rectangle, 2 triangle; 0 in a summary row
  double Size1 = 0;   // horizontal width of the section, m
  double Size2 = 0;   // height of the section, m
  double Size3 = 0;   // length along the wall, m
  long N = 0;         // number of equal blocks (1 in a block row, 0 in a summary row)
  double Vol = 0;     // volume, m³; negative for a removed block
  double G = 0;       // unit weight, kN/m³; negative for a removed block, 0 in a summary row
  double Weight = 0;  // weight, kN; negative for a removed block
  double X = 0;       // lever arm of the centroid from the toe, m
  double y = 0;       // height of the centroid above the base, m
  double Mx = 0;      // Weight·X, kN·m
  double My = 0;      // Weight·y, kN·m
};

// The ordered rows of one weight table: blocks first (positions 1 … Count − 2), then "合計" and
// "単位幅当り". A list whose owner was never calculated is empty, so readers test what Item
// returns.
class colWeightItem : public Collection<clsWeightItem> {
 public:
  using Collection<clsWeightItem>::Item;

  // The row for a key given as text: a text that reads as a number is a position (rounded to a
  // whole number), any other text is a title and finds the first row that carries it exactly.
  // An empty pointer when the position is outside 1..Count or no row has the title.
  ItemPtr Item(std::string_view key) const;
};
