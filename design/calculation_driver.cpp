// The calculation run: input checks, then the steps in order into one results value.
#include "design/calculation_driver.h"

#include <initializer_list>
#include <string>

#include "core/cp932.h"
#include "core/design_rules.h"
#include "core/input_fields.h"
#include "core/input_model.h"
#include "core/input_ranges.h"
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

std::string NotPresent(const std::string& name) {
  return name + "が0.001以下のため計算できません。0.001より大きい値を入力して下さい。";
}

std::string TooSmall(const std::string& name) {
  return name + "が0.001m以下のため計算できません。形状寸法を見直して下さい。";
}

std::string Negative(const std::string& name) {
  return name + "が負の値のため計算できません。0以上の値を入力して下さい。";
}

using input_fields::CaptionOf;

// A value no dialog lets be typed (a file edited by hand): its figures would not fit the report's
// fields, nor is the calculation meant for it.
bool CheckRanges(const InputDesign& design, std::string& reason) {
  reason = input_fields::RangeRefusal(design);
  return reason.empty();
}

std::string TooManyRows(const std::string& name, long count) {
  return name + "が" + std::to_string(count) + "行あるため計算できません。" +
         std::to_string(input_ranges::kMaxRows) + "行以内で入力し直して下さい。";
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

struct Rule {
  bool bad;
  std::string message;
};

// The message of the first broken rule, or "" when none is.
std::string FirstBroken(std::initializer_list<Rule> rules) {
  for (const auto& rule : rules) {
    if (rule.bad) return rule.message;
  }
  return "";
}

// The design conditions and materials the calculation divides by or needs positive.
std::string BrokenConditionRule(const InputDesign& design) {
  const CInpJyoken& jyoken = design.Jyoken;
  const CInpZairyo& zairyo = design.Zairyo;
  const CInpKeijyo& keijyo = design.Keijyo;
  const bool backWater = keijyo.Hwb > kPresenceTolerance || keijyo.Hwbe > kPresenceTolerance;
  return FirstBroken({
      // Design conditions: the allowable eccentricity is B/n, the sliding margin Fs / Fs required.
      {!(jyoken.N > 0), NotPositive(CaptionOf(&CInpJyoken::N))},
      {!(jyoken.Ne > 0), NotPositive(CaptionOf(&CInpJyoken::Ne))},
      {!(jyoken.Fa > 0), NotPositive(CaptionOf(&CInpJyoken::Fa))},
      {!(jyoken.Fae > 0), NotPositive(CaptionOf(&CInpJyoken::Fae))},
      // Backfill: the crack depth is 2c/γs; the pressure coefficient divides by the weight of the
      // soil column, which is submerged alone when the water reaches the top of the wall. A
      // weight of next to nothing (1E-09 from a file) gives a coefficient of billions.
      {!(zairyo.Gs > kPresenceTolerance), NotPresent(CaptionOf(&CInpZairyo::Gs))},
      {backWater && !(zairyo.Gsd > kPresenceTolerance), NotPresent(CaptionOf(&CInpZairyo::Gsd))},
      // Concrete: the stem's resultant lies at X = ΣM / ΣV, ΣV its own weight and no more.
      {!(zairyo.Gc > kPresenceTolerance), NotPresent(CaptionOf(&CInpZairyo::Gc))},
  });
}

// The shape of the wall, the front ground, the embankment and the key: dimensions the calculation
// divides by or needs not negative, and how they must lie to one another.
std::string BrokenShapeRule(const InputDesign& design) {
  const CInpKeijyo& keijyo = design.Keijyo;
  const CInpMorido& morido = design.Morido;
  const CInpTokki& tokki = design.Tokki;
  const double baseWidth = BaseWidth(keijyo);
  const double wallHeight = WallHeight(keijyo);
  return FirstBroken({
      // Wall body: no dimension below 0; the batters are B2/H2 and B4/H2; the base and the stem
      // section are divided by their widths.
      {!(keijyo.H1 >= 0), Negative(CaptionOf(&CInpKeijyo::H1))},
      {!(keijyo.B1 >= 0), Negative(CaptionOf(&CInpKeijyo::B1))},
      {!(keijyo.B2 >= 0), Negative(CaptionOf(&CInpKeijyo::B2))},
      {!(keijyo.B3 >= 0), Negative(CaptionOf(&CInpKeijyo::B3))},
      {!(keijyo.B4 >= 0), Negative(CaptionOf(&CInpKeijyo::B4))},
      {!(keijyo.H2 > kPresenceTolerance), TooSmall(CaptionOf(&CInpKeijyo::H2))},
      {!(baseWidth > kPresenceTolerance), TooSmall("底版幅（Ｂ1＋Ｂ2＋Ｂ3－Ｂ4）")},
      {!(StemBaseWidth(keijyo) > kPresenceTolerance),
       TooSmall("たて壁下端の厚さ（Ｂ2＋Ｂ3－Ｂ4）")},
      // The front ground lies against the wall's front face: above its top there is no face to
      // hold the soil on the toe, nor a wall for the passive zone to act on.
      {!(keijyo.Hs - wallHeight <= kPresenceTolerance),
       "前面土砂高さＨs（" + number_text::General(keijyo.Hs) +
           "m）が擁壁の高さ（Ｈ1＋Ｈ2 = " + number_text::General(wallHeight) +
           "m）を超えるため計算できません。前面土砂高さを見直して下さい。"},
      // Embankment: level, constant slope or trapezoid; a code without a meaning (a hand-edited
      // file) would be calculated as one shape, drawn as another and printed as a third. The
      // surface angle is atan(1/n) of the constant slope (only that shape reads n), and
      // atan(Ho/X2) on a trapezoid's slope.
      {!EmbankmentShapeOf(morido), "盛土形状の区分（" + std::to_string(morido.Morido) +
                                       "）が水平・一定勾配・台形のいずれでもないため計"
                                       "算できません。盛土形状を入力し直して下さい。"},
      {input_fields::ConstantSlope(design) && !(morido.N > 0),
       NotPositive(CaptionOf(&CInpMorido::N))},
      {input_fields::Trapezoid(design) && !(morido.X2 > kPresenceTolerance),
       TooSmall(CaptionOf(&CInpMorido::X2))},
      // Shear key: its width is the depth of the section checked at its root.
      {HasShearKey(tokki) && !(tokki.B > kPresenceTolerance), TooSmall(CaptionOf(&CInpTokki::B))},
      // The ground reaction exists only under the base: a key beyond it would be loaded by a
      // reaction extrapolated past the toe or the heel. A key ending at the heel as typed
      // (3.67 + 0.01 on 3.68) may miss it by a bit of binary rounding.
      {HasShearKey(tokki) && !(tokki.X >= 0 && tokki.X + tokki.B - baseWidth <= kPresenceTolerance),
       "突起の位置（Ｂ5～Ｂ5＋Ｂ6 = " + number_text::General(tokki.X) + "～" +
           number_text::General(tokki.X + tokki.B) +
           "m）が底版幅（Ｂ1＋Ｂ2＋Ｂ3－Ｂ4 = " + number_text::General(baseWidth) +
           "m）の外にあるため計算できません。突起の位置と幅を見直して下さい。"},
  });
}

// The rows of the distributions and of the other loads: no more than the dialogs hold, and a
// distribution for every state that is designed.
bool CheckRows(const InputDesign& design, std::string& reason) {
  if (SpMethodDispatch(design.SpMethod) == EarthPressureMethod::UserDistribution) {
    for (int state : {kNormalState, kSeismicState}) {
      const CInpSp& sp = design.Sp[state];
      const std::string name = state == kNormalState ? "常時土圧分布" : "地震時土圧分布";
      // Rows beyond what the dialogs hold: the report's tables have room for no more.
      if (sp.Pa.Count() > input_ranges::kMaxRows) {
        reason = TooManyRows(name, sp.Pa.Count());
        return false;
      }
      // The distribution of a state that is designed must load the stem: rows hanging down from
      // a top above the stem base (a row is at least 0.1 m thick). The seismic one of a design
      // without seismic cases is not used.
      if (state == kSeismicState && !HasSeismicCases(design.Jyoken)) continue;
      if (sp.Pa.Count() == 0) {
        reason = name + "が入力されていないため計算できません。土圧分布を入力して下さい。";
        return false;
      }
      // The force acts at α + δ to the horizontal, Pv = tan(α + δ)·Ph: at 90° (45° and 45°) it
      // would have no horizontal part to scale, and tan of the house π gives 1.7E+09 instead.
      if (!(sp.Jei + sp.Delta < 90)) {
        reason = name + "の土圧作用面の傾きαと壁面摩擦角δの和（" +
                 number_text::General(sp.Jei + sp.Delta) +
                 "度）が90度以上のため計算できません。土圧分布を見直して下さい。";
        return false;
      }
      if (!(sp.H - design.Keijyo.H1 > kPresenceTolerance)) {
        reason = name + "の土圧作用面天端の高さＨ（" + number_text::General(sp.H) +
                 "m）がたて壁下端（Ｈ1 = " + number_text::General(design.Keijyo.H1) +
                 "m）より高くないため計算できません。土圧分布を見直して下さい。";
        return false;
      }
    }
  }
  if (design.Sonota.Gairyoku.Count() > input_ranges::kMaxRows) {
    reason = TooManyRows("その他荷重", design.Sonota.Gairyoku.Count());
    return false;
  }
  return true;
}

// The texts the report prints: a design made in memory may hold characters that neither the
// dialogs nor the input data file let in, and the report could not write them.
bool CheckTexts(const InputDesign& design, std::string& reason) {
  std::string bytes;
  if (!cp932::TryEncode(design.Jyoken.Title, bytes)) {
    reason = "設計名称に印刷できない文字があるため計算できません。設計名称を入力し直して下さい。";
    return false;
  }
  long row = 0;
  for (const auto& load : design.Sonota.Gairyoku) {
    ++row;
    if (!cp932::TryEncode(load->Name, bytes)) {
      reason = "その他荷重の" + std::to_string(row) +
               "行目の荷重名称に印刷できない文字があるため計算できません。荷重名称を入力し直して下"
               "さい。";
      return false;
    }
  }
  return true;
}

}  // namespace

bool CheckCalculationInputs(const InputDesign& design, std::string& reason) {
  reason = BrokenConditionRule(design);
  if (reason.empty()) reason = BrokenShapeRule(design);
  return reason.empty() && CheckRows(design, reason) && CheckTexts(design, reason) &&
         CheckRanges(design, reason);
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
