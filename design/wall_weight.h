// Self-weight of the concrete wall body, divided into at most four blocks (front triangle,
// rectangle under the top, removed back triangle, footing), listed as weight items with their
// totals, centre of gravity and horizontal inertia force. Frame: x from the toe towards the
// backfill, y up from the base, m; weights kN, moments kN·m, per the length L. Rounding: lever
// arms and centre of gravity 3 decimals, block volumes 3 (front soil 2), weights and moments 2;
// the sums of rounded rows are not rounded again.
#pragma once

#include <string>
#include <vector>

#include "design/weight_item.h"

struct InputDesign;
struct CalculationResults;

// A body divided into blocks: its weight table, totals and inertia forces. The wall body and the
// front soil share every member and the summing; they differ in their blocks and in the decimals
// of the volumes.
class BodyWeight {
 public:
  virtual ~BodyWeight() = default;

  int Error = 0;  // run-time error number of the last Calc, 0 = success

  // Reference of the lever arms: 0 from the toe; 1 is accepted and changes nothing, any other
  // value is ignored.
  long Origin() const { return origin_; }
  void Origin(long origin);

  double KH = 0;     // input: horizontal seismic coefficient
  double KV = 0;     // input: vertical seismic coefficient
  double H1 = 0;     // input: height of the footing
  double H2 = 1;     // input: height of the body above the footing
  double B1 = 0;     // input: width of the toe in front of the body
  double B2 = 1;     // input: horizontal projection of the front face over H2
  double B3;         // input: top width (default set by each body)
  double B4 = 1;     // input: horizontal projection of the back face over H2
  double L = 1;      // input: length of wall taken into account
  double Hwf = 0;    // input: front water level above the base
  double Hwb = 0;    // input: back water level above the base
  double Hs = 0;     // input: front ground level above the base
  double Gc = 23;    // input: unit weight of concrete, kN/m3
  double Gs = 18;    // input: unit weight of soil above water, kN/m3
  double Gsat = 19;  // input: saturated unit weight of soil, kN/m3

  colWeightItem Weight;  // result: blocks, "合計", "単位幅当り"; empty until calculated
  double V = 0;          // result: total weight (the row "合計"), kN
  double Xg = 0;         // result: lever arm of the centre of gravity from the toe, m
  double Yg = 0;         // result: height of the centre of gravity above the base, m
  double He = 0;         // result: horizontal inertia force V·KH, kN
  double MHe = 0;        // result: moment of He about the base, kN·m
  double Ve = 0;         // result: vertical inertia force −V·KV (positive downward), kN
  double MVe = 0;        // result: moment of Ve about the toe, kN·m

  // Builds and sums the weight table, then the totals and inertia forces. Never throws; a failure
  // leaves Error set, an empty table and every result 0.
  void Calc();

 protected:
  BodyWeight(double b3, long volumeDigits) : B3(b3), volumeDigits_(volumeDigits) {}

  // Appends the blocks that exist, labelled in sequence without gaps.
  virtual void AppendBlocks() = 0;

  // A block row: N 1, Size3 = L, volume, weight and moments filled by the summing.
  void AppendBlock(const std::string& title, long sectType, double size1, double size2, double g,
                   double x, double y);

 private:
  void ClearResults();
  void SumWeightItems();

  long origin_ = 0;
  long volumeDigits_;  // decimals of the block and per-metre volumes
};

// Decimals the volumes of the wall body's blocks (and of the stem's) are kept with.
inline constexpr long kWallVolumeDigits = 3;

// The blocks of the wall body, in the order of its weight table.
enum class WallBlock {
  FrontTriangle,  // under the front face, B2 by H2, right angle at (B1 + B2, H1)
  TopRectangle,   // under the top, B3 by H2
  BackTriangle,   // B4 by H2 cut from the rectangle at the back: deducted
  Footing,        // over the whole base width, H1 high
};

// The blocks of a body of these dimensions (m), in table order: those whose width, or for the
// footing its height, is above the presence tolerance. The stem weighed alone has no footing
// (H1 = 0). The weight table lists them and the block figures draw them by this one list.
std::vector<WallBlock> WallBlocks(double B2, double B3, double B4, double H1);

class clsWc : public BodyWeight {  // wall-body weight
 public:
  clsWc() : BodyWeight(0.45, kWallVolumeDigits) {}

 protected:
  void AppendBlocks() override;
};

namespace basCalcMain {

// Replaces results.gWc(1) and gWc(2) by the wall body of the design, seismic coefficient 0 in the
// normal state and kH in the seismic state. False, with reason, when a calculation fails.
bool CalcWallWeights(const InputDesign& design, CalculationResults& results, std::string& reason);

}  // namespace basCalcMain
