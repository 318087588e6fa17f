#include "design/uplift.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/pressure.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"

using basToolsStd::RoundHalfUp;

namespace {

double R3(double x) { return RoundHalfUp(x, 3); }

// The two water loads of one state, added to ld as "下向き" then "上向き".
void AddWaterLoads(CCalcLd& ld, const CInpKeijyo& k, double gw, double hwf, double hwb) {
  const double B = BaseWidth(k);
  // Batters of the front and back faces, horizontal over vertical.
  const double t1 = checked::Tan(checked::Atan(checked::Div(k.B2, k.H2)));
  const double t2 = checked::Tan(checked::Atan(checked::Div(k.B4, k.H2)));

  // Level on which front water can stand: the front soil's surface, or the toe slab's top, or —
  // with the water inside the front soil — the water level itself (no depth then).
  double y0 = k.H1;
  if (FrontGroundAboveToeSlab(k)) {
    if (hwf > k.Hs) {
      y0 = k.Hs;
    } else if (hwf < k.H1) {
      y0 = k.H1;
    } else {
      y0 = hwf;
    }
  }
  const double x0 = R3((y0 - k.H1) * t1 + k.B1);  // front face at level y0
  const double hf = std::max(hwf - y0, 0.0);      // front water depth on it
  const double hb = std::max(hwb - k.H1, 0.0);    // back water depth above the footing
  const double dx1 = R3(hf * t1);                 // front face under the front water
  const double dx2 = R3(hb * t2);                 // back face under the back water

  auto& down = *ld.Qi.Add("下向き");
  if (hf > kPresenceTolerance) {
    if (x0 > kPresenceTolerance) down.Add(clsCalcLdQ::Make(x0, -gw * hf, -gw * hf));
    if (dx1 > kPresenceTolerance) down.Add(clsCalcLdQ::Make(dx1, -gw * hf, 0));
  } else {
    down.Add(clsCalcLdQ::Make(B, 0, 0));
  }
  auto& up = *ld.Qi.Add("上向き");
  up.Add(clsCalcLdQ::Make(B, gw * hwf, gw * hwb));  // under the base, toe to heel
  if (dx2 > kPresenceTolerance) up.Add(clsCalcLdQ::Make(dx2, gw * hb, 0));  // under the back face
}

// The superposed load as a distributed-load resultant along x: segments from the heel end
// towards the toe, each with EU at its right end, PU its right and PL its left intensity.
void Resolve(clsPressure& pressure, const colCalcLdQ& qd) {
  double W = 0;
  for (const auto& q : qd) W += q->B;
  pressure.Qdi.Clear();
  double r = W;
  for (long j = qd.Count(); j >= 1; --j) {
    const auto q = checked::Item(qd, j);
    pressure.Qdi.Add(clsPressureLoad::Make(r, q->B, q->QR, q->QL));
    r -= q->B;
  }
  pressure.WU = W;
  pressure.WL = 0;
  pressure.Calc();
}

}  // namespace

namespace basCalcMain {

bool CalcUplift(const InputDesign& design, CalculationResults& results, std::string& reason) {
  return RunStep("浮力", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    results.gCalcLd = {};  // a failed step leaves nothing of an earlier run to be read
    results.gUpPressure = {};
    std::array<std::shared_ptr<CCalcLd>, 3> loads;
    for (int s : {kNormalState, kSeismicState}) {
      results.gCalcLd[s] = loads[s] = std::make_shared<CCalcLd>();
      AddWaterLoads(*loads[s], keijyo, design.Zairyo.Gw, FrontWaterLevel(keijyo, s),
                    BackWaterLevel(keijyo, s));
      loads[s]->Calc();
      checked::Succeeded(loads[s]->Error);
    }
    for (int s : {kNormalState, kSeismicState}) {
      auto up = std::make_shared<clsPressure>();
      results.gUpPressure[s] = up;
      Resolve(*up, loads[s]->Qd);
      checked::Succeeded(up->Error);
    }
  });
}

}  // namespace basCalcMain
