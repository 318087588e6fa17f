// The calculation run: input checks, then the steps in order into one results value.
#include "design/calculation_driver.h"

#include <string>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/number_text.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/bearing_capacity.h"
#include "design/calculation_results.h"
#include "design/earth_pressure_step.h"
#include "design/front_passive.h"
#include "design/residual_water.h"
#include "design/shear_key.h"
#include "design/stability_assembly.h"
#include "design/stem.h"
#include "design/toe_slab.h"
#include "design/toe_soil_weight.h"
#include "design/uplift.h"
#include "design/wall_weight.h"

namespace basCalcMain {

namespace {

std::string NotPositive(const std::string& name) {
  return name + "が0以下のため計算できません。0より大きい値を入力して下さい。";
}

std::string TooSmall(const std::string& name) {
  return name + "が0.001m以下のため計算できません。形状寸法を見直して下さい。";
}

std::string Negative(const std::string& name) {
  return name + "が負の値のため計算できません。0以上の値を入力して下さい。";
}

// The stability cases: per state one case, or two when the state's buoyancy acts (ignored, then
// considered); the seismic state only when the design is seismic. At most four.
bool CalcStabilityCases(const InputDesign& design, CalculationResults& results,
                        std::string& reason) {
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
  results.gAnteiCount = 0;
  for (const auto& s : states) {
    if (s.state == kSeismicState && !HasSeismicCases(design.Jyoken)) break;
    if (BuoyancyActs(results.gUpPressure[s.state]->p)) {
      if (!AddStabilityCase(design, results, s.ignored, s.state, 0, reason)) return false;
      if (!AddStabilityCase(design, results, s.considered, s.state, 1, reason)) return false;
    } else {
      if (!AddStabilityCase(design, results, s.single, s.state, 0, reason)) return false;
    }
  }
  return true;
}

// The steps of a run after the input checks, in order; the first failure ends the run. Each step
// hands back whether it worked: a step that returns true has made every object it was to make,
// each calculated without error.
bool RunSteps(const InputDesign& design, CalculationResults& results, std::string& reason) {
  return CalcBearingCapacity(design, results, reason) && CalcWallWeights(design, results, reason) &&
         CalcToeSoilWeights(design, results, reason) &&
         CalcEarthPressure(design, results, wedge_setup::Frame::Stability, reason) &&
         CalcResidualWaterPressure(design, results, reason) &&
         CalcUplift(design, results, reason) && CalcFrontPassive(design, results, reason) &&
         CalcStabilityCases(design, results, reason) && CalcShearKeys(design, results, reason) &&
         basCalcMainTate::CalcTate(design, results, reason) &&
         (!HasToeSlab(design.Keijyo) || basCalcMainMae::CalcToeSlab(design, results, reason));
}

}  // namespace

bool CheckCalculationInputs(const InputDesign& design, std::string& reason) {
  reason.clear();
  const CInpJyoken& jyoken = design.Jyoken;
  const CInpKeijyo& keijyo = design.Keijyo;
  const CInpTokki& tokki = design.Tokki;
  const CInpZairyo& zairyo = design.Zairyo;
  const CInpMorido& morido = design.Morido;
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
      // Embankment: level, constant slope or trapezoid; a code without a meaning (a hand-edited
      // file) would be calculated as one shape, drawn as another and printed as a third. The
      // surface angle is atan(1/n) of the constant slope (only that shape reads n), and
      // atan(Ho/X2) on a trapezoid's slope.
      {morido.Morido < 1 || morido.Morido > 3, "盛土形状の区分（" + std::to_string(morido.Morido) +
                                                   "）が水平・一定勾配・台形のいずれでもないため計"
                                                   "算できません。盛土形状を入力し直して下さい。"},
      {morido.Morido == 2 && !(morido.N > 0), NotPositive("盛土勾配(1:n)のｎ")},
      {morido.Morido == 3 && !(morido.X2 > kPresenceTolerance), TooSmall("盛土傾斜部幅X2")},
      // Shear key: its width is the depth of the section checked at its root.
      {HasShearKey(tokki) && !(tokki.B > kPresenceTolerance), TooSmall("突起幅Ｂ6")},
      // The ground reaction exists only under the base: a key beyond it would be loaded by a
      // reaction extrapolated past the toe or the heel. A key ending at the heel as typed
      // (3.67 + 0.01 on 3.68) may miss it by a bit of binary rounding.
      {HasShearKey(tokki) && !(tokki.X >= 0 && tokki.X + tokki.B - baseWidth <= kPresenceTolerance),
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

bool RunCalculation(const InputDesign& design, CalculationResults& results, std::string& reason) {
  reason.clear();
  results = CalculationResults{};  // a run never shows anything of an earlier one
  try {
    if (CheckCalculationInputs(design, reason)) {
      if (design.Qa.Siji == kBearingEntered) {
        if (RunSteps(design, results, reason)) return true;
      } else {
        // The allowable bearing capacity is always the one entered (Siji 1), which every design
        // holds already; one that holds another value is run as if it held 1.
        InputDesign entered = design;
        entered.Qa.Siji = kBearingEntered;
        if (RunSteps(entered, results, reason)) return true;
      }
    }
  } catch (const RunTimeError& e) {
    reason = StepFailureReason("設計計算", e.Number());
  }
  // A failed run leaves nothing that could be read as a result, of this run or an earlier one.
  results = CalculationResults{};
  if (reason.empty()) reason = "計算ができませんでした。";
  return false;
}

}  // namespace basCalcMain
