// The calculation run: input checks, clearing of the result arrays, the steps in order.
#include "design/calculation_driver.h"

#include <string>

#include "core/global_data.h"
#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/number_text.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "design/bearing_capacity.h"
#include "design/front_passive.h"
#include "design/residual_water.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_assembly.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "design/step_failure.h"
#include "design/toe_slab.h"
#include "design/toe_soil_weight.h"
#include "design/uplift.h"
#include "design/wall_weight.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/seismic_layers.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice_driver.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/trial_wedge_driver.h"
#include "earth_pressure/user_distribution_driver.h"

namespace basCalcMain {

namespace {

// A length counts as present only above this.
constexpr double kPresenceTolerance = 0.001;

std::string NotPositive(const std::string& name) {
  return name + "が0以下のため計算できません。0より大きい値を入力して下さい。";
}

std::string TooSmall(const std::string& name) {
  return name + "が0.001m以下のため計算できません。形状寸法を見直して下さい。";
}

std::string Negative(const std::string& name) {
  return name + "が負の値のため計算できません。0以上の値を入力して下さい。";
}

// The earth-pressure method: 1 trial wedge (Bunpu 1, 2) or ten slices (Bunpu 3), else the user's.
constexpr long kMethodTrialWedge = 1;
constexpr long kBunpuTenSlices = 3;
// The allowable bearing capacity as entered, the only value a run uses.
constexpr long kBearingEntered = 1;
// A state's buoyancy counts when its net upward water force is at least this.
constexpr double kBuoyancyTolerance = 0.001;
// Seismic cases exist only for a seismic coefficient above this.
constexpr double kSeismicTolerance = 0.001;

// Positions first..last of an array of calculated objects must each hold an object whose Calc
// ended without error; otherwise reason names the step and the error.
template <class Array>
bool AllCalculated(const Array& objects, long first, long last, const std::string& step,
                   std::string& reason) {
  for (long i = first; i <= last; ++i) {
    const auto& object = objects[i];
    if (!object) {
      reason = StepFailureReason(step, kErrObjectMissing);
      return false;
    }
    if (object->Error != 0) {
      reason = StepFailureReason(step, object->Error);
      return false;
    }
  }
  return true;
}

template <class Array>
bool BothStates(const Array& objects, const std::string& step, std::string& reason) {
  return AllCalculated(objects, kNormalState, kSeismicState, step, reason);
}

// The earth-pressure arrays of the method, for the stability check or for the stem: each object
// there and calculated without error.
bool EarthPressureCalculated(bool stem, const std::string& step, std::string& reason) {
  using namespace incPublicDataAP;
  const auto& method = *gInpSpMethod;
  if (method.Method == kMethodTrialWedge && method.Bunpu >= kBunpuTenSlices) {
    return BothStates(stem ? gTateSpTry : gSpTry, step, reason) &&
           BothStates(stem ? gTateSpTryXInp : gSpTryXInp, step, reason);
  }
  if (method.Method == kMethodTrialWedge) {
    return BothStates(stem ? gTateSpTry : gSpTry, step, reason) &&
           BothStates(stem ? gTateSpAnt : gSpAnt, step, reason);
  }
  return BothStates(stem ? gTateSpInp : gSpInp, step, reason);
}

// Earth pressure on the back of the wall for both states, by the method, down to the base.
bool CalcEarthPressure(std::string& reason) {
  using namespace incPublicDataAP;
  const std::string step = "土圧";
  const auto& method = *gInpSpMethod;
  bool ok = false;
  if (method.Method == kMethodTrialWedge && method.Bunpu >= kBunpuTenSlices) {
    ok = basCalcSpTryX::CalcSpTryX(&reason);
  } else if (method.Method == kMethodTrialWedge) {
    ok = basCalcSpTry::CalcSpTry(&reason);
  } else {
    ok = basCalcSpInp::CalcSpInp(&reason);
  }
  if (!ok && reason.empty()) reason = StepFailureReason(step, kErrNoResult);
  return ok && EarthPressureCalculated(false, step, reason);
}

// The stability cases: per state one case, or two when the state's net buoyancy counts (ignored,
// then considered); the seismic state only above the seismic tolerance. At most four.
bool CalcStabilityCases(std::string& reason) {
  using namespace incPublicDataAP;
  struct StateCases {
    long state;
    const char* single;
    const char* ignored;
    const char* considered;
  };
  const StateCases states[] = {
      {kNormalState, "常時", "常時･浮力無視", "常時･浮力考慮"},
      {kSeismicState, "地震時", "地震時･浮力無視", "地震時･浮力考慮"},
  };
  gAnteiCount = 0;
  for (const auto& s : states) {
    if (s.state == kSeismicState && !(gInpJyoken->KH > kSeismicTolerance)) break;
    if (gUpPressure[s.state]->p >= kBuoyancyTolerance) {
      if (!AddStabilityCase(s.ignored, s.state, 0, reason)) return false;
      if (!AddStabilityCase(s.considered, s.state, 1, reason)) return false;
    } else {
      if (!AddStabilityCase(s.single, s.state, 0, reason)) return false;
    }
  }
  return true;
}

// A shear-key check per stability case, when the design has a key.
bool CalcKeys(std::string& reason) {
  using namespace incPublicDataAP;
  if (!CalcShearKeys(reason)) return false;
  if (gInpTokki->IsTokki == 0) return true;
  return AllCalculated(gTokki, 1, gAnteiCount, "突起の照査", reason);
}

// The stem: its weight, earth pressure, water pressure and one case per state.
bool CalcStem(std::string& reason) {
  using namespace incPublicDataAP;
  const std::string step = "たて壁の設計";
  if (!basCalcMainTate::CalcTate(reason)) return false;
  const ByLoadState<clsWc> stemWeight = {nullptr, gTateWc, gTateWc};
  return AllCalculated(stemWeight, kNormalState, kNormalState, step, reason) &&
         EarthPressureCalculated(true, step, reason) && BothStates(gTateRWp, step, reason) &&
         AllCalculated(gTate, 1, gTateCount, step, reason);
}

// The toe slab of every stability case, when the design has one (H1 and B1 above 0.001).
bool CalcToe(std::string& reason) {
  using namespace incPublicDataAP;
  const std::string step = "つま先版の設計";
  const auto& keijyo = *gInpKeijyo;
  if (!(keijyo.H1 > kPresenceTolerance && keijyo.B1 > kPresenceTolerance)) return true;
  return basCalcMainMae::CalcToeSlab(reason) &&
         AllCalculated(gMaeCalcLd, 1, gAnteiCount, step, reason) &&
         AllCalculated(gMaePressure, 1, gAnteiCount, step, reason) &&
         AllCalculated(gMaeStress, 1, gAnteiCount, step, reason);
}

// The steps of a run after the input checks, in order; the first failure ends the run.
bool RunSteps(std::string& reason) {
  using namespace incPublicDataAP;
  gInpQa->Siji = kBearingEntered;
  return CalcBearingCapacity(reason) &&
         (CalcWallWeights(reason) && BothStates(gWc, "躯体自重", reason)) &&
         (CalcToeSoilWeights(reason) && BothStates(gWsf, "土砂自重", reason)) &&
         CalcEarthPressure(reason) &&
         (CalcResidualWaterPressure(reason) && BothStates(gRWp, "残留水圧", reason)) &&
         (CalcUplift(reason) && BothStates(gCalcLd, "浮力", reason) &&
          BothStates(gUpPressure, "浮力", reason)) &&
         (CalcFrontPassive(reason) && BothStates(gKh, "前面土の受働土圧", reason) &&
          BothStates(gSpCoulomb, "前面土の受働土圧", reason)) &&
         (CalcStabilityCases(reason) &&
          AllCalculated(gAntei, 1, gAnteiCount, "安定計算", reason)) &&
         CalcKeys(reason) && CalcStem(reason) && CalcToe(reason);
}

}  // namespace

bool CheckCalculationInputs(std::string& reason) {
  using namespace incPublicDataAP;
  reason.clear();
  if (!gInpJyoken || !gInpQa || !gInpZairyo || !gInpKeijyo || !gInpMorido || !gInpTokki ||
      !gInpSpMethod || !gInpSonota) {
    reason = "入力ﾃﾞｰﾀがありません。";
    return false;
  }
  const auto& jyoken = *gInpJyoken;
  const auto& keijyo = *gInpKeijyo;
  const auto& tokki = *gInpTokki;
  const auto& zairyo = *gInpZairyo;
  const auto& morido = *gInpMorido;
  const bool backWater = keijyo.Hwb > kPresenceTolerance || keijyo.Hwbe > kPresenceTolerance;
  const double baseWidth = keijyo.B1 + keijyo.B2 + keijyo.B3 - keijyo.B4;

  struct Rule {
    bool bad;
    std::string message;
  };
  const Rule rules[] = {
      // Design conditions: the allowable eccentricity is B/n, the sliding margin Fs / Fs required.
      {!(jyoken.N > 0), NotPositive("許容偏心距離Ｂ／ｎのｎ（常時）")},
      {!(jyoken.Ne > 0), NotPositive("許容偏心距離Ｂ／ｎのｎ（地震時）")},
      {!(jyoken.Fa > 0), NotPositive("滑動に対する安全率Ｆs（常時）")},
      {!(jyoken.Fae > 0), NotPositive("滑動に対する安全率Ｆs（地震時）")},
      // Backfill: the crack depth is 2c/γs; the pressure coefficient divides by the weight of the
      // soil column, which is submerged alone when the water reaches the top of the wall.
      {!(zairyo.Gs > 0), NotPositive("裏込め土の湿潤単位体積重量γs")},
      {backWater && !(zairyo.Gsd > 0), NotPositive("裏込め土の水中単位体積重量γs’")},
      // Wall body: no dimension below 0; the batters are B2/H2 and B4/H2; the base and the stem
      // section are divided by their widths.
      {!(keijyo.H1 >= 0), Negative("形状寸法Ｈ1")},
      {!(keijyo.B1 >= 0), Negative("形状寸法Ｂ1")},
      {!(keijyo.B2 >= 0), Negative("形状寸法Ｂ2")},
      {!(keijyo.B3 >= 0), Negative("形状寸法Ｂ3")},
      {!(keijyo.B4 >= 0), Negative("形状寸法Ｂ4")},
      {!(keijyo.H2 > kPresenceTolerance), TooSmall("形状寸法Ｈ2")},
      {!(baseWidth > kPresenceTolerance), TooSmall("底版幅（Ｂ1＋Ｂ2＋Ｂ3－Ｂ4）")},
      {!(keijyo.B2 + keijyo.B3 - keijyo.B4 > kPresenceTolerance),
       TooSmall("たて壁下端の厚さ（Ｂ2＋Ｂ3－Ｂ4）")},
      // Embankment: the surface angle is atan(1/n) of the constant slope (only that shape reads
      // n), and atan(Ho/X2) on a trapezoid's slope.
      {morido.Morido == 2 && !(morido.N > 0), NotPositive("盛土勾配(1:n)のｎ")},
      {morido.Morido == 3 && !(morido.X2 > kPresenceTolerance), TooSmall("盛土傾斜部幅X2")},
      // Shear key: its width is the depth of the section checked at its root.
      {tokki.IsTokki != 0 && !(tokki.B > kPresenceTolerance), TooSmall("突起幅Ｂ6")},
      // The ground reaction exists only under the base: a key beyond it would be loaded by a
      // reaction extrapolated past the toe or the heel. A key ending at the heel as typed
      // (3.67 + 0.01 on 3.68) may miss it by a bit of binary rounding.
      {tokki.IsTokki != 0 && !(tokki.X >= 0 && tokki.X + tokki.B - baseWidth <= kPresenceTolerance),
       "突起の位置（Ｂ5～Ｂ5＋Ｂ6 = " + number_text::General(tokki.X) + "～" +
           number_text::General(tokki.X + tokki.B) +
           "m）が底版幅（Ｂ1＋Ｂ2＋Ｂ3－Ｂ4 = " + number_text::General(baseWidth) +
           "m）の外にあるため計算できません。突起の位置と幅を見直して下さい。"},
  };
  for (const auto& rule : rules) {
    if (rule.bad) {
      reason = rule.message;
      return false;
    }
  }
  return true;
}

bool RunCalculation(std::string& reason) {
  reason.clear();
  ClearCalculationResults();
  try {
    if (CheckCalculationInputs(reason) && RunSteps(reason)) return true;
  } catch (const RunTimeError& e) {
    reason = StepFailureReason("設計計算", e.Number());
  }
  // A failed run leaves nothing that could be read as a result, of this run or an earlier one.
  ClearCalculationResults();
  if (reason.empty()) reason = "計算ができませんでした。";
  return false;
}

void ClearCalculationResults() {
  using namespace incPublicDataAP;
  gQa.reset();
  gWc.fill(nullptr);
  gWsf.fill(nullptr);
  gSpTry.fill(nullptr);
  gSpAnt.fill(nullptr);
  gSpTryXPhi.fill(nullptr);
  gSpTryXInp.fill(nullptr);
  gSpInp.fill(nullptr);
  gRWp.fill(nullptr);
  gCalcLd.fill(nullptr);
  gUpPressure.fill(nullptr);
  gKh.fill(nullptr);
  gSpCoulomb.fill(nullptr);
  gAnteiCount = 0;
  gAntei.fill(nullptr);
  gTokki.fill(nullptr);
  gTateWc.reset();
  gTateSpTry.fill(nullptr);
  gTateSpAnt.fill(nullptr);
  gTateSpTryXPhi.fill(nullptr);
  gTateSpTryXInp.fill(nullptr);
  gTateSpInp.fill(nullptr);
  gTateRWp.fill(nullptr);
  gTateCount = 0;
  gTate.fill(nullptr);
  gMaeCalcLd.fill(nullptr);
  gMaePressure.fill(nullptr);
  gMaeStress.fill(nullptr);
}

}  // namespace basCalcMain
