// The calculation run: input checks, then the steps in order into one results value.
#include "design/calculation_driver.h"

#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/design_rules.h"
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

// An input of `design` and the range it must lie in.
struct RangedInput {
  std::string name;
  double value;
  InputRange range;
};

// Every input the calculation reads from `design` (an input it does not read may hold anything),
// in the order of the input dialogs, with the range its dialog allows.
std::vector<RangedInput> RangedInputs(const InputDesign& design) {
  namespace r = input_ranges;
  const CInpJyoken& j = design.Jyoken;
  const CInpZairyo& z = design.Zairyo;
  const CInpKeijyo& k = design.Keijyo;
  const CInpMorido& m = design.Morido;
  const CInpTokki& t = design.Tokki;
  const CInpSpMethod& s = design.SpMethod;
  std::vector<RangedInput> in = {
      {"設計水平震度ｋH", j.KH, r::kSeismicCoefficient},
      {"許容偏心距離Ｂ／ｎのｎ（常時）", j.N, r::kEccentricityDivisor},
      {"許容偏心距離Ｂ／ｎのｎ（地震時）", j.Ne, r::kEccentricityDivisor},
      {"滑動に対する安全率Ｆs（常時）", j.Fa, r::kSlidingSafetyFactor},
      {"滑動に対する安全率Ｆs（地震時）", j.Fae, r::kSlidingSafetyFactor},
      {"底版と地盤の間の摩擦係数μ", j.Myu, r::kBaseFriction},
      {"底版と地盤の間の粘着力ＣB", j.CB, r::kBaseAdhesion},
  };
  if (ConsidersPassiveResistance(j)) {
    in.push_back({"受働抵抗を無視する深さＤ", j.D, r::kPassiveDepth});
  }
  in.insert(in.end(), {
                          {"許容支持力度qa（常時）", design.Qa.Qa, r::kBearingCapacity},
                          {"許容支持力度qa（地震時）", design.Qa.Qae, r::kBearingCapacity},
                          {"裏込め土の湿潤単位体積重量γs", z.Gs, r::kUnitWeight},
                          {"裏込め土の飽和単位体積重量γsat", z.Gsat, r::kUnitWeight},
                          {"裏込め土の水中単位体積重量γs’", z.Gsd, r::kUnitWeight},
                          {"裏込め土の内部摩擦角φ", z.Fai, r::kFrictionAngle},
                          {"裏込め土の粘着力Ｃ", z.C, r::kCohesion},
                          {"前面土の湿潤単位体積重量γs", z.Gsf, r::kUnitWeight},
                          {"前面土の飽和単位体積重量γsat", z.Gsatf, r::kUnitWeight},
                          {"前面土の水中単位体積重量γs’", z.Gsdf, r::kUnitWeight},
                          {"前面土の内部摩擦角φ", z.Faif, r::kFrictionAngle},
                          {"前面土の粘着力Ｃ", z.Cf, r::kCohesion},
                          {"コンクリートの単位体積重量γc", z.Gc, r::kUnitWeight},
                          {"コンクリートの設計基準強度σck", z.Sck, r::kConcreteStrength},
                          {"許容曲げ圧縮応力度σca（常時）", z.Sca, r::kAllowableStress},
                          {"許容曲げ引張応力度σcat（常時）", z.Scat, r::kAllowableStress},
                          {"許容せん断応力度τc（常時）", z.Tca, r::kAllowableShear},
                          {"許容曲げ圧縮応力度σca（地震時）", z.Scae, r::kAllowableStress},
                          {"許容曲げ引張応力度σcat（地震時）", z.Scate, r::kAllowableStress},
                          {"許容せん断応力度τc（地震時）", z.Tcae, r::kAllowableShear},
                          {"水の単位体積重量γw", z.Gw, r::kUnitWeight},
                          {"形状寸法Ｈ1", k.H1, r::kWallDimension},
                          {"形状寸法Ｈ2", k.H2, r::kWallDimension},
                          {"形状寸法Ｂ1", k.B1, r::kWallDimension},
                          {"形状寸法Ｂ2", k.B2, r::kWallDimension},
                          {"形状寸法Ｂ3", k.B3, r::kWallDimension},
                          {"形状寸法Ｂ4", k.B4, r::kWallDimension},
                          {"前面水位Ｈwf（常時）", k.Hwf, r::kWallDimension},
                          {"背面水位Ｈwb（常時）", k.Hwb, r::kWallDimension},
                          {"前面水位Ｈwf（地震時）", k.Hwfe, r::kWallDimension},
                          {"背面水位Ｈwb（地震時）", k.Hwbe, r::kWallDimension},
                          {"前面土砂高さＨs", k.Hs, r::kWallDimension},
                      });
  if (m.Morido == 2) in.push_back({"盛土勾配(1:n)のｎ", m.N, r::kSlopeGradient});
  if (m.Morido == 3) {
    in.insert(in.end(), {
                            {"盛土開始位置X1", m.X1, r::kEmbankmentDimension},
                            {"盛土傾斜部幅X2", m.X2, r::kEmbankmentDimension},
                            {"盛土高Ｈo", m.Ho, r::kEmbankmentDimension},
                            {"上載荷重q1（常時）", m.Q1, r::kSurcharge},
                            {"上載荷重q2（常時）", m.Q2, r::kSurcharge},
                            {"上載荷重q3（常時）", m.Q3, r::kSurcharge},
                            {"上載荷重q1（地震時）", m.Q1e, r::kSurcharge},
                            {"上載荷重q2（地震時）", m.Q2e, r::kSurcharge},
                            {"上載荷重q3（地震時）", m.Q3e, r::kSurcharge},
                        });
  } else {
    in.insert(in.end(), {
                            {"上載荷重の載荷位置X（常時）", m.X, r::kSurchargeStart},
                            {"上載荷重q（常時）", m.Q, r::kSurcharge},
                            {"上載荷重の載荷位置X（地震時）", m.xe, r::kSurchargeStart},
                            {"上載荷重q（地震時）", m.Qe, r::kSurcharge},
                        });
  }
  if (HasShearKey(t)) {
    in.insert(in.end(), {
                            {"突起の位置Ｂ5", t.X, r::kKeyPosition},
                            {"突起幅Ｂ6", t.B, r::kKeySize},
                            {"突起高Ｈ3", t.H, r::kKeySize},
                            {"突起の支持地盤のせん断抵抗角φ", t.Fai, r::kKeyFrictionAngle},
                            {"突起の支持地盤の粘着力Ｃ", t.C, r::kKeyCohesion},
                            {"突起の基礎底面と地盤の間の摩擦係数tanφB", t.Myu, r::kKeyBaseFriction},
                        });
  }
  if (SpMethodDispatch(s) == EarthPressureMethod::UserDistribution) {
    for (int state : {kNormalState, kSeismicState}) {
      const CInpSp& sp = design.Sp[state];
      const std::string of = state == kNormalState ? "（常時）" : "（地震時）";
      in.insert(in.end(), {
                              {"土圧作用面までの距離Ｘp" + of, sp.Xp, r::kActingSurfacePosition},
                              {"土圧作用面天端の高さＨ" + of, sp.H, r::kActingSurfacePosition},
                              {"土圧作用面の傾きα" + of, sp.Jei, r::kActingSurfaceAngle},
                              {"土圧分布の壁面摩擦角δ" + of, sp.Delta, r::kActingSurfaceFriction},
                          });
      long row = 0;
      for (const auto& pa : sp.Pa) {
        const std::string at = of + "の" + std::to_string(++row) + "行目";
        in.insert(in.end(), {
                                {"土圧分布の区分厚Ｈ" + at, pa->H, r::kLayerThickness},
                                {"土圧分布の上側の土圧強度PU" + at, pa->PU, r::kLayerIntensity},
                                {"土圧分布の下側の土圧強度PL" + at, pa->PL, r::kLayerIntensity},
                            });
      }
    }
  } else {
    if (s.DeltaSW != 1) {
      in.insert(in.end(), {
                              {"壁面摩擦角δ（常時）", s.Delta1, r::kWallFrictionAngle},
                              {"壁面摩擦角δ（地震時）", s.Delta2, r::kWallFrictionAngle},
                          });
    }
    if (CutSlopeConsidered(s)) {
      in.insert(in.end(), {
                              {"切土部境界面の位置ｘ", s.X, r::kCutSlopePosition},
                              {"切土部の勾配θ", s.THT, r::kCutSlopeAngle},
                              {"切土部境界面の内部摩擦角φ’", s.Fai, r::kCutSlopeFriction},
                          });
    }
  }
  long row = 0;
  for (const auto& load : design.Sonota.Gairyoku) {
    const std::string at = "その他荷重の" + std::to_string(++row) + "行目の";
    in.insert(in.end(), {
                            {at + "鉛直力PV", load->Pv, r::kLoadForce},
                            {at + "水平力PH", load->Ph, r::kLoadForce},
                            {at + "作用位置X", load->X, r::kLoadPosition},
                            {at + "作用位置Y", load->y, r::kLoadPosition},
                        });
  }
  return in;
}

std::string OutOfRange(const RangedInput& input) {
  return input.name + "（" + number_text::General(input.value) + "）が入力範囲（" +
         number_text::General(input.range.Minimum) + " ～ " +
         number_text::General(input.range.Maximum) +
         "）の外にあるため計算できません。入力し直して下さい。";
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
  const double wallHeight = keijyo.H1 + keijyo.H2;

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
      // soil column, which is submerged alone when the water reaches the top of the wall. A
      // weight of next to nothing (1E-09 from a file) gives a coefficient of billions.
      {!(zairyo.Gs > kPresenceTolerance), NotPresent("裏込め土の湿潤単位体積重量γs")},
      {backWater && !(zairyo.Gsd > kPresenceTolerance),
       NotPresent("裏込め土の水中単位体積重量γs’")},
      // Concrete: the stem's resultant lies at X = ΣM / ΣV, ΣV its own weight and no more.
      {!(zairyo.Gc > kPresenceTolerance), NotPresent("コンクリートの単位体積重量γc")},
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
      if (state == kSeismicState && !HasSeismicCases(jyoken)) continue;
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
      if (!(sp.H - keijyo.H1 > kPresenceTolerance)) {
        reason = name + "の土圧作用面天端の高さＨ（" + number_text::General(sp.H) +
                 "m）がたて壁下端（Ｈ1 = " + number_text::General(keijyo.H1) +
                 "m）より高くないため計算できません。土圧分布を見直して下さい。";
        return false;
      }
    }
  }
  if (design.Sonota.Gairyoku.Count() > input_ranges::kMaxRows) {
    reason = TooManyRows("その他荷重", design.Sonota.Gairyoku.Count());
    return false;
  }
  // The texts the report prints: a design made in memory may hold characters that neither the
  // dialogs nor the input data file let in, and the report could not write them.
  std::string bytes;
  if (!cp932::TryEncode(jyoken.Title, bytes)) {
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
  // A value no dialog lets be typed (a file edited by hand): its figures would not fit the
  // report's fields, nor is the calculation meant for it.
  for (const RangedInput& input : RangedInputs(design)) {
    if (!input.range.Holds(input.value)) {
      reason = OutOfRange(input);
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
