// Stem design. Stem frame: x from the stem's front face at the section, y up from the section
// (the top of the footing, H1 above the base); V down, H toward the front.
#include "design/stem.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/global_data.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tools_std.h"
#include "design/residual_water.h"
#include "design/stability_assembly.h"
#include "design/step_failure.h"
#include "design/wall_weight.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice_driver.h"
#include "earth_pressure/trial_wedge_driver.h"
#include "earth_pressure/user_distribution_driver.h"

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

namespace {

using namespace incPublicDataAP;
using basCalcMain::kEarthPressureTitle;
using basCalcMain::kLoadTitleField;
using basCalcMain::kWallTitle;
using basCalcMain::kWaterTitle;
using basCalcMain::RunStep;
using basCalcMain::StepFailureReason;

// A force or intensity counts as present only above this.
constexpr double kPresenceTolerance = 0.001;
// The seismic stem case exists only for a seismic coefficient above this.
constexpr double kSeismicTolerance = 0.001;
// The earth-pressure method: 1 trial wedge (Bunpu 1, 2) or ten slices (Bunpu 3), else the user's.
constexpr long kMethodTrialWedge = 1;
constexpr long kBunpuTenSlices = 3;

bool UsesTenSlices(const CInpSpMethod& method) {
  return method.Method == kMethodTrialWedge && method.Bunpu >= kBunpuTenSlices;
}

// The stem's earth pressure of a state, from the distribution its method fills.
const SpDistribution& StemEarthPressure(long state) {
  const auto& method = *checked::Present(gInpSpMethod);
  if (UsesTenSlices(method)) return *checked::Present(gTateSpTryXInp[state]);
  if (method.Method == kMethodTrialWedge) return *checked::Present(gTateSpAnt[state]);
  return *checked::Present(gTateSpInp[state]);
}

// Earth pressure on the stem for both states by the method; then each state's distribution must
// exist and be calculated.
bool CalcStemEarthPressure(std::string& reason) {
  const std::string step = "たて壁の土圧";
  try {
    const auto& method = *checked::Present(gInpSpMethod);
    bool ok = false;
    if (UsesTenSlices(method)) {
      ok = basCalcTateSpTryX::CalcTateSpTryX(&reason);
    } else if (method.Method == kMethodTrialWedge) {
      ok = basCalcTateSpTry::CalcTateSpTry(&reason);
    } else {
      ok = basCalcTateSpInp::CalcTateSpInp(&reason);
    }
    if (!ok) {
      if (reason.empty()) reason = StepFailureReason(step, kErrNoResult);
      return false;
    }
    for (long state : {kNormalState, kSeismicState}) {
      const SpDistribution& distribution = StemEarthPressure(state);
      if (distribution.Error != 0) {
        reason = StepFailureReason(step, distribution.Error);
        return false;
      }
    }
  } catch (const RunTimeError& e) {
    reason = StepFailureReason(step, e.Number());
    return false;
  }
  return true;
}

}  // namespace

bool CalcStemWeight(std::string& reason) {
  const std::string step = "たて壁の躯体自重";
  return RunStep(step, reason, [&] {
    const auto& keijyo = *checked::Present(gInpKeijyo);
    const auto& zairyo = *checked::Present(gInpZairyo);
    const auto& jyoken = *checked::Present(gInpJyoken);
    // The stem body alone: no footing, water or soil, so its lever arms run from its front face
    // at the section and its heights from the section.
    auto wc = std::make_shared<clsWc>();
    gTateWc = wc;
    wc->Origin(0);
    wc->KH = jyoken.KH;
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

bool CalcStemWaterPressure(std::string& reason) {
  const std::string step = "たて壁の残留水圧";
  return RunStep(step, reason, [&] {
    const auto& keijyo = *checked::Present(gInpKeijyo);
    const auto& zairyo = *checked::Present(gInpZairyo);
    for (long state : {kNormalState, kSeismicState}) {
      auto rwp = std::make_shared<clsRWp>();
      gTateRWp[state] = rwp;
      const bool normal = state == kNormalState;
      rwp->ELLWL = normal ? keijyo.Hwf : keijyo.Hwfe;
      rwp->ELRWL = normal ? keijyo.Hwb : keijyo.Hwbe;
      rwp->Gw = zairyo.Gw;
      rwp->ELGL = keijyo.H1 + keijyo.H2;
      rwp->ELDL = keijyo.H1;  // cut at the section; moment about it
      rwp->Calc();
      checked::Succeeded(rwp->Error);
    }
  });
}

bool CalcStemCase(const std::string& title, long state, std::string& reason) {
  const std::string step = "たて壁の断面（" + title + "）";
  reason.clear();
  if (gTateCount < 0 || gTateCount >= static_cast<long>(gTate.size()) - 1) {
    reason = StepFailureReason(step, kErrSubscriptOutOfRange);  // more cases than gTate holds
    return false;
  }
  try {
    const auto& keijyo = *checked::Present(gInpKeijyo);
    const auto& zairyo = *checked::Present(gInpZairyo);
    const bool normal = state == kNormalState;

    auto stemCase = std::make_shared<CTate>();
    gTate[++gTateCount] = stemCase;
    stemCase->Stat = state;
    stemCase->Title = title;
    stemCase->B = keijyo.B2 + keijyo.B3 - keijyo.B4;
    stemCase->Stress.Sca = normal ? zairyo.Sca : zairyo.Scae;
    stemCase->Stress.Scat = normal ? zairyo.Scat : zairyo.Scate;
    stemCase->Stress.Tca = normal ? zairyo.Tca : zairyo.Tcae;

    auto& rows = stemCase->Kajyu;
    rows.Clear();
    // The stem body; only the seismic case carries its inertia force.
    const clsWc& wc = *checked::Present(gTateWc);
    const auto& perMetre = *checked::Present(wc.Weight.Item("単位幅当り"));
    rows.Add(clsAnteiKajyu::Make(kWallTitle, perMetre.Weight, normal ? 0 : wc.He, perMetre.Mx,
                                 normal ? 0 : wc.MHe));
    // The horizontal earth pressure on the stem; its vertical component does not enter.
    const SpDistribution& earthPressure = StemEarthPressure(state);
    rows.Add(clsAnteiKajyu::Make(kEarthPressureTitle, 0, earthPressure.Ph, 0, earthPressure.My));
    const clsRWp& water = *checked::Present(gTateRWp[state]);
    if (water.Pw > kPresenceTolerance) {
      rows.Add(clsAnteiKajyu::Make(kWaterTitle, 0, water.Pressure.p, 0, water.Pressure.M));
    }
    // The other loads of the state, their arms moved into the stem frame; a load below the
    // section or in front of the stem keeps its negative arm.
    const auto& sonota = *checked::Present(gInpSonota);
    for (const auto& load : sonota.Gairyoku) {
      if (!basCalcMain::OtherLoadApplies(*load, state)) continue;
      const double xFromStemFace = load->X - keijyo.B1;
      const double yAboveStemBase = load->y - keijyo.H1;
      rows.Add(clsAnteiKajyu::Make(basToolsStd::PadByWidth(load->Name, kLoadTitleField), load->Pv,
                                   load->Ph, RoundHalfUp(load->Pv * xFromStemFace, 2),
                                   RoundHalfUp(load->Ph * yAboveStemBase, 2)));
    }

    stemCase->Calc();
    if (stemCase->Error != 0) {
      reason = StepFailureReason(step, stemCase->Error);
      return false;
    }
  } catch (const RunTimeError& e) {
    reason = StepFailureReason(step, e.Number());
    return false;
  }
  return true;
}

bool CalcTate(std::string& reason) {
  reason.clear();
  // Nothing of an earlier run's stem survives a failure of this one.
  gTateWc.reset();
  gTateRWp.fill(nullptr);
  gTate.fill(nullptr);
  gTateCount = 0;
  const auto& jyoken = incPublicDataAP::gInpJyoken;
  if (!jyoken) {
    reason = StepFailureReason("たて壁", kErrObjectMissing);
    return false;
  }
  if (!CalcStemWeight(reason) || !CalcStemEarthPressure(reason) || !CalcStemWaterPressure(reason) ||
      !CalcStemCase("常時", kNormalState, reason)) {
    return false;
  }
  if (jyoken->KH > kSeismicTolerance) return CalcStemCase("地震時", kSeismicState, reason);
  return true;
}

}  // namespace basCalcMainTate
