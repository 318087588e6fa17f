/*
 * Weighs a body block by block and derives its total weight, centre of gravity and inertia forces.
 * Calc drives the work: the derived class lists its blocks through AppendBlocks, SumWeightItems
 * completes those rows and closes the table, and the totals are read back from the row "合計". The
 * dimensions, unit weights and coefficients must therefore be set before Calc. CalcWallWeights
 * does this for the concrete wall body, with a new object for each load state.
 */
#include "design/wall_weight.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"

using basToolsStd::RoundHalfUp;

namespace {

double R2(double x) { return RoundHalfUp(x, 2); }
double R3(double x) { return RoundHalfUp(x, 3); }

}  // namespace

void BodyWeight::Origin(long origin) {
  if (origin == 0 || origin == 1) origin_ = origin;
}

// Inputs stay untouched, so Calc can be repeated. Without emptying the table, a second run would
// append to the old rows, and the title lookup would find the earlier "合計" first.
void BodyWeight::ClearResults() {
  Error = 0;
  Weight.Clear();
  V = Xg = Yg = He = MHe = Ve = MVe = 0;
}

void BodyWeight::AppendBlock(const std::string& title, long sectType, double size1, double size2,
                             double g, double x, double y) {
  Weight.Add(clsWeightItem{.Title = title,
                           .SectType = sectType,
                           .Size1 = size1,
                           .Size2 = size2,
                           .Size3 = L,
                           .N = 1,
                           .G = g,
                           .X = x,
                           .y = y});
}

void BodyWeight::Calc() {
  ClearResults();
  try {
    AppendBlocks();
    SumWeightItems();
    const auto total = checked::Present(Weight.Item("合計"));
    V = total->Weight;
    Xg = total->X;
    Yg = total->y;
    // Each moment uses the already rounded force: V = 100.55 and KH = 0.15 give He = 15.08, and
    // with Yg = 1.2 MHe = 18.10.
    He = R2(V * KH);
    MHe = R2(He * Yg);
    Ve = R2(-V * KV);
    MVe = R2(Ve * Xg);
  } catch (const RunTimeError& e) {
    ClearResults();
    // Set after clearing, because ClearResults resets Error to 0.
    Error = e.Number();
  }
}

void BodyWeight::SumWeightItems() {
  double sumVol = 0;
  double sumW = 0;
  double sumMx = 0;
  double sumMy = 0;
  for (const auto& item : Weight) {
    double d = 0;  // only rectangles and triangles are ever listed
    if (item->SectType == 1) d = item->Size1 * item->Size2 * item->Size3;
    if (item->SectType == 2) d = item->Size1 * 0.5 * item->Size2 * item->Size3;
    item->Vol = RoundHalfUp(d * item->N, volumeDigits_);
    // The sign goes into the volume only, and the weight then takes |G|; using G itself would make
    // the weight positive again. With G = -23 and 0.3 m³, Vol = -0.3 and Weight = -6.9, so the
    // sums deduct the block.
    if (item->G < 0) item->Vol = -item->Vol;  // a removed block
    item->Weight = R2(std::fabs(item->G) * item->Vol);
    item->Mx = R2(item->Weight * item->X);
    item->My = R2(item->Weight * item->y);
    sumVol += item->Vol;
    sumW += item->Weight;
    sumMx += item->Mx;
    sumMy += item->My;
  }
  double xg = 0;
  double yg = 0;
  // An empty table has no centre of gravity; it stays at 0 instead of dividing by zero, and the
  // summary rows are still added.
  if (sumW > kPresenceTolerance) {
    xg = checked::Div(sumMx, sumW);
    yg = checked::Div(sumMy, sumW);
  }
  const double xr = R3(xg);
  const double yr = R3(yg);
  // Per metre: both rows are computed before either is listed, so a zero L leaves no summary.
  const clsWeightItem perMetre =
      clsWeightItem{.Title = "単位幅当り",
                    .Vol = RoundHalfUp(checked::Div(sumVol, L), volumeDigits_),
                    .Weight = R2(checked::Div(sumW, L)),
                    .X = xr,
                    .y = yr,
                    .Mx = R2(checked::Div(sumMx, L)),
                    .My = R2(checked::Div(sumMy, L))};
  // Added only after the loop, so the summary rows are never summed themselves.
  Weight.Add(clsWeightItem{
      .Title = "合計", .Vol = sumVol, .Weight = sumW, .X = xr, .y = yr, .Mx = sumMx, .My = sumMy});
  Weight.Add(perMetre);
}

// H2 is not tested: at zero height the blocks are still listed, with zero volume.
std::vector<WallBlock> WallBlocks(double B2, double B3, double B4, double H1) {
  std::vector<WallBlock> blocks;
  if (B2 > kPresenceTolerance) blocks.push_back(WallBlock::FrontTriangle);
  if (B3 > kPresenceTolerance) blocks.push_back(WallBlock::TopRectangle);
  if (B4 > kPresenceTolerance) blocks.push_back(WallBlock::BackTriangle);
  if (H1 > kPresenceTolerance) blocks.push_back(WallBlock::Footing);
  return blocks;
}

void clsWc::AppendBlocks() {
  const char* const labels[] = {"(1)", "(2)", "(3)", "(4)"};
  int next = 0;
  for (const WallBlock block : WallBlocks(B2, B3, B4, H1)) {
    // Labels follow the listing, not the kind of block: without a front triangle, the top
    // rectangle becomes "(1)".
    const char* const label = labels[next++];
    switch (block) {
      case WallBlock::FrontTriangle:
        AppendBlock(label, 2, B2, H2, Gc, R3((2.0 / 3) * B2 + B1), R3(H2 / 3 + H1));
        break;
      case WallBlock::TopRectangle:
        AppendBlock(label, 1, B3, H2, Gc, R3(B1 + B2 + 0.5 * B3), R3(0.5 * H2 + H1));
        break;
      case WallBlock::BackTriangle:
        // The negative unit weight marks the block as removed. With B1 = 1, B2 = 0.3, B3 = 0.5 and
        // B4 = 0.3, its centroid lies at 1.8 - 0.1 = 1.7, and the footing below is 1.5 wide.
        AppendBlock(label, 2, B4, H2, -Gc, R3(B1 + B2 + B3 - B4 / 3), R3(H2 / 3 + H1));
        break;
      case WallBlock::Footing: {
        const double width = B1 + B2 + B3 - B4;
        AppendBlock(label, 1, width, H1, Gc, R3(0.5 * width), R3(0.5 * H1));
        break;
      }
    }
  }
}

namespace basCalcMain {

bool CalcWallWeights(const InputDesign& design, CalculationResults& results, std::string& reason) {
  return RunStep("躯体自重", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    const CInpZairyo& zairyo = design.Zairyo;
    results.gWc = {};  // a failed step leaves nothing of an earlier run to be read
    for (int s : {kNormalState, kSeismicState}) {
      auto wc = std::make_shared<clsWc>();
      results.gWc[s] = wc;
      wc->Origin(0);
      wc->KH = SeismicCoefficient(design.Jyoken, s);
      wc->KV = 0;
      wc->H1 = keijyo.H1;
      wc->H2 = keijyo.H2;
      wc->B1 = keijyo.B1;
      wc->B2 = keijyo.B2;
      wc->B3 = keijyo.B3;
      wc->B4 = keijyo.B4;
      wc->L = 1;
      // The wall's blocks use neither water levels nor soil values, so both states weigh the same
      // and differ only through KH.
      wc->Hwf = FrontWaterLevel(keijyo, s);
      wc->Hwb = BackWaterLevel(keijyo, s);
      wc->Hs = keijyo.Hs;
      wc->Gc = zairyo.Gc;
      wc->Gs = zairyo.Gsf;
      wc->Gsat = zairyo.Gsatf;
      wc->Calc();
      // Calc reports failure only through Error; unchecked, a failed wall would pass as
      // weightless.
      checked::Succeeded(wc->Error);
    }
  });
}

}  // namespace basCalcMain
