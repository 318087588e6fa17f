// The calculation run: input checks, clearing of the result arrays, the steps in order.
#include "design/calculation_driver.h"

#include <string>

#include "core/global_data.h"
#include "core/input_model.h"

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
      {!(keijyo.B1 + keijyo.B2 + keijyo.B3 - keijyo.B4 > kPresenceTolerance),
       TooSmall("底版幅（Ｂ1＋Ｂ2＋Ｂ3－Ｂ4）")},
      {!(keijyo.B2 + keijyo.B3 - keijyo.B4 > kPresenceTolerance),
       TooSmall("たて壁下端の厚さ（Ｂ2＋Ｂ3－Ｂ4）")},
      // Embankment: the surface angle is atan(1/n) for every shape, and atan(Ho/X2) on a
      // trapezoid's slope.
      {!(morido.N > 0), NotPositive("盛土勾配(1:n)のｎ")},
      {morido.Morido == 3 && !(morido.X2 > kPresenceTolerance), TooSmall("盛土傾斜部幅X2")},
      // Shear key: its width is the depth of the section checked at its root.
      {tokki.IsTokki != 0 && !(tokki.B > kPresenceTolerance), TooSmall("突起幅Ｂ6")},
  };
  for (const auto& rule : rules) {
    if (rule.bad) {
      reason = rule.message;
      return false;
    }
  }
  return true;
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
