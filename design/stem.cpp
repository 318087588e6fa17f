// Stem design. Stem frame: x from the stem's front face at the section, y up from the section
// (the top of the footing, H1 above the base); V down, H toward the front.
#include "design/stem.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"
#include "design/earth_pressure_step.h"
#include "design/residual_water.h"
#include "design/stability_assembly.h"
#include "design/wall_weight.h"
#include "earth_pressure/sp_distribution.h"

namespace {

using basToolsStd::RoundHalfUp;

}  // namespace

void CTate::ClearResults() {
  Error = 0;
  Vo = Ho = Mx = My = X = E = Mo = 0;
  Stress.ClearResults();  // its allowables, set by the caller, stay
}

void CTate::Calc() {
  ClearResults();  // a run never shows the previous run's numbers
  try {
    Compute();
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

void CTate::Compute() {
  for (const auto& row : Kajyu) {
    Vo += row->V;
    Ho += row->H;
    Mx += row->Mx;
    My += row->My;
  }
  checked::Finite(Vo);
  checked::Finite(Ho);
  checked::Finite(Mx);
  checked::Finite(My);

  // X = (ΣMx − ΣMy)/ΣV from the front face; e = B/2 − X from the rounded X; Mo = ΣV·e from the
  // rounded e.
  X = RoundHalfUp(checked::Div(Mx - My, Vo), 3);
  E = RoundHalfUp(0.5 * B - X, 3);
  Mo = RoundHalfUp(Vo * E, 2);

  // The section at the foot of the stem: its thickness in mm is the depth, on a 1000 mm strip.
  Stress.N = Vo;
  Stress.M = std::fabs(Mo);
  Stress.S = Ho;
  Stress.H = B * 1000;
  Stress.B = 1000;
  Stress.Calc();
  checked::Succeeded(Stress.Error);  // a section that cannot be checked leaves no result
}

namespace basCalcMainTate {

using basCalcMain::kEarthPressureTitle;
using basCalcMain::kWallTitle;
using basCalcMain::kWaterTitle;

bool CalcStemWeight(const InputDesign& design, CalculationResults& results, std::string& reason) {
  return RunStep("たて壁の躯体自重", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    const CInpZairyo& zairyo = design.Zairyo;
    // The stem body alone: no footing, water or soil, so its lever arms run from its front face
    // at the section and its heights from the section.
    auto wc = std::make_shared<clsWc>();
    results.gTateWc = wc;
    wc->Origin(0);
    wc->KH = design.Jyoken.KH;
    wc->KV = 0;
    wc->H1 = 0;
    wc->H2 = keijyo.H2;
    wc->B1 = 0;
    wc->B2 = keijyo.B2;
    wc->B3 = keijyo.B3;
    wc->B4 = keijyo.B4;
    wc->L = 1;
    wc->Hwf = 0;
    wc->Hwb = 0;
    wc->Hs = 0;
    wc->Gc = zairyo.Gc;
    wc->Gs = zairyo.Gsf;
    wc->Gsat = zairyo.Gsatf;
    wc->Calc();
    checked::Succeeded(wc->Error);
  });
}

bool CalcStemWaterPressure(const InputDesign& design, CalculationResults& results,
                           std::string& reason) {
  return RunStep("たて壁の残留水圧", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    for (long state : {kNormalState, kSeismicState}) {
      auto rwp = std::make_shared<clsRWp>();
      results.gTateRWp[state] = rwp;
      rwp->ELLWL = FrontWaterLevel(keijyo, state);
      rwp->ELRWL = BackWaterLevel(keijyo, state);
      rwp->Gw = design.Zairyo.Gw;
      rwp->ELGL = WallHeight(keijyo);
      rwp->ELDL = keijyo.H1;  // cut at the section; moment about it
      rwp->Calc();
      checked::Succeeded(rwp->Error);
    }
  });
}

bool CalcStemCase(const InputDesign& design, CalculationResults& results, const std::string& title,
                  long state, std::string& reason) {
  return RunStep("たて壁の断面（" + title + "）", reason, [&] {
    if (results.gTateCount < 0 ||
        results.gTateCount >= static_cast<long>(results.gTate.size()) - 1) {
      throw RunTimeError(kErrSubscriptOutOfRange, "more stem cases than gTate holds");
    }
    const CInpKeijyo& keijyo = design.Keijyo;
    const bool normal = state == kNormalState;

    auto stemCase = std::make_shared<CTate>();
    results.gTate[++results.gTateCount] = stemCase;
    stemCase->Stat = state;
    stemCase->Title = title;
    stemCase->B = StemBaseWidth(keijyo);
    SetAllowables(stemCase->Stress, design.Zairyo, state);

    auto& rows = stemCase->Kajyu;
    rows.Clear();
    // The stem body; only the seismic case carries its inertia force.
    const clsWc& wc = *checked::Present(results.gTateWc);
    const auto& perMetre = *checked::Present(wc.Weight.Item("単位幅当り"));
    rows.Add(clsAnteiKajyu::Make(kWallTitle, perMetre.Weight, normal ? 0 : wc.He, perMetre.Mx,
                                 normal ? 0 : wc.MHe));
    // The horizontal earth pressure on the stem; its vertical component does not enter.
    const SpDistribution& earthPressure =
        basCalcMain::SelectedEarthPressure(design, results, wedge_setup::Frame::Stem, state);
    rows.Add(clsAnteiKajyu::Make(kEarthPressureTitle, 0, earthPressure.Ph, 0, earthPressure.My));
    const clsRWp& water = *checked::Present(results.gTateRWp[state]);
    if (water.AppliesPressure()) {
      rows.Add(clsAnteiKajyu::Make(kWaterTitle, 0, water.Pressure.p, 0, water.Pressure.M));
    }
    // The other loads of the state, their arms moved into the stem frame.
    basCalcMain::AddOtherLoadRows(rows, design.Sonota, state, keijyo.B1, keijyo.H1);

    stemCase->Calc();
    checked::Succeeded(stemCase->Error);
  });
}

bool CalcTate(const InputDesign& design, CalculationResults& results, std::string& reason) {
  reason.clear();
  // Nothing of an earlier run's stem survives a failure of this one.
  results.gTateWc.reset();
  results.gTateRWp.fill(nullptr);
  results.gTate.fill(nullptr);
  results.gTateCount = 0;
  if (!CalcStemWeight(design, results, reason) ||
      !basCalcMain::CalcEarthPressure(design, results, wedge_setup::Frame::Stem, reason) ||
      !CalcStemWaterPressure(design, results, reason) ||
      !CalcStemCase(design, results, "常時", kNormalState, reason)) {
    return false;
  }
  if (HasSeismicCases(design.Jyoken)) {
    return CalcStemCase(design, results, "地震時", kSeismicState, reason);
  }
  return true;
}

}  // namespace basCalcMainTate
