#include "design/toe_soil_weight.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"

using basToolsStd::RoundHalfUp;

namespace {

double R3(double x) { return RoundHalfUp(x, 3); }

}  // namespace

void clsWsf::AppendBlocks() {
  // Batter of the front face, horizontal over vertical: t = tan(atan(B2/H2)).
  const double t = checked::Tan(checked::Atan(checked::Div(B2, H2)));
  const double d = std::max(Hs - H1, 0.0);   // soil depth above the footing
  const double c = std::max(Hwf - H1, 0.0);  // water depth above the footing
  if (d <= kPresenceTolerance) return;
  const double hd = std::max(d - c, 0.0);  // dry layer, on top
  const double hw = d - hd;                // submerged layer, below
  const double wd = R3(hd * t);            // width the batter adds over the dry layer
  const double ww = R3(hw * t);            // … over the submerged layer
  const double bd = B1 + ww;               // width of the dry layer's rectangle
  const char* const labels[] = {"(a)", "(b)", "(c)", "(d)"};
  int next = 0;
  if (hd > kPresenceTolerance && wd > kPresenceTolerance) {  // right angle at (bd, H1 + d)
    AppendBlock(labels[next++], 2, wd, hd, Gs, R3(wd / 3 + bd), R3(hw + H1 + (2.0 / 3) * hd));
  }
  if (hd > kPresenceTolerance && bd > kPresenceTolerance) {
    AppendBlock(labels[next++], 1, bd, hd, Gs, R3(0.5 * bd), R3(hw + H1 + 0.5 * hd));
  }
  if (hw > kPresenceTolerance && ww > kPresenceTolerance) {  // right angle at (B1, H1 + hw)
    AppendBlock(labels[next++], 2, ww, hw, Gsat, R3(ww / 3 + B1), R3((2.0 / 3) * hw + H1));
  }
  if (hw > kPresenceTolerance && B1 > kPresenceTolerance) {
    AppendBlock(labels[next++], 1, B1, hw, Gsat, R3(0.5 * B1), R3(0.5 * hw + H1));
  }
}

namespace basCalcMain {

bool CalcToeSoilWeights(const InputDesign& design, CalculationResults& results,
                        std::string& reason) {
  return RunStep("土砂自重", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    const CInpZairyo& zairyo = design.Zairyo;
    std::array<std::shared_ptr<clsWsf>, 3> made;
    for (int s : {kNormalState, kSeismicState}) {
      results.gWsf[s] = made[s] = std::make_shared<clsWsf>();
    }
    if (!HasFrontSoil(keijyo)) {
      return;  // no soil on the toe: both tables stay empty
    }
    for (int s : {kNormalState, kSeismicState}) {
      auto& wsf = *made[s];
      wsf.Origin(0);
      wsf.KH = 0;
      wsf.KV = 0;
      wsf.H1 = keijyo.H1;
      wsf.H2 = keijyo.H2;
      wsf.B1 = keijyo.B1;
      wsf.B2 = keijyo.B2;
      wsf.B3 = keijyo.B3;
      wsf.B4 = keijyo.B4;
      wsf.L = 1;
      wsf.Hwf = FrontWaterLevel(keijyo, s);
      wsf.Hwb = BackWaterLevel(keijyo, s);
      wsf.Hs = keijyo.Hs;
      wsf.Gc = zairyo.Gc;
      wsf.Gs = zairyo.Gsf;
      wsf.Gsat = zairyo.Gsatf;
      wsf.Calc();
      checked::Succeeded(wsf.Error);
    }
  });
}

}  // namespace basCalcMain
