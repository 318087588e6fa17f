// Calculation run: the input checks that stop a run before any step, the clearing of the result
// arrays, and the run of whole designs.
#include "design/calculation_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"
#include "design/wall_weight.h"

namespace {

class CalculationDriver : public ::testing::Test {
 protected:
  InputDesign design_;
  CalculationResults results_;
};

// The default design changed by `set` is refused, with a reason that holds `named`.
void ExpectRefused(const std::function<void(InputDesign&)>& set, const char* named,
                   const char* catches) {
  InputDesign d;
  set(d);
  std::string reason;
  EXPECT_FALSE(basCalcMain::CheckCalculationInputs(d, reason)) << catches;
  EXPECT_NE(reason.find(named), std::string::npos) << catches << ": " << reason;
}

}  // namespace

TEST_F(CalculationDriver, TheDefaultDesignPassesTheInputChecks) {
  std::string reason = "left over";
  EXPECT_TRUE(basCalcMain::CheckCalculationInputs(design_, reason));
  EXPECT_EQ(reason, "");
}

TEST_F(CalculationDriver, AnInputThatTheCalculationDividesByStopsItWithItsName) {
  const struct {
    std::function<void(InputDesign&)> set;
    const char* named;
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Jyoken.N = 0; }, "ｎ（常時）", "Ea = B/N"},
      {[](InputDesign& d) { d.Jyoken.Ne = -1; }, "ｎ（地震時）", "Ea = B/Ne, a negative n"},
      {[](InputDesign& d) { d.Jyoken.Fa = 0; }, "Ｆs（常時）", "margin Fk/Fa"},
      {[](InputDesign& d) { d.Jyoken.Fae = 0; }, "Ｆs（地震時）", "margin Fk/Fae"},
      {[](InputDesign& d) { d.Keijyo.H2 = 0; }, "Ｈ2", "batters B2/H2 and B4/H2"},
      {[](InputDesign& d) { d.Keijyo.H2 = 0.001; }, "Ｈ2", "a length is present only above 0.001"},
      {[](InputDesign& d) { d.Keijyo.B4 = 2; }, "底版幅", "B1 + B2 + B3 − B4 = 0: V/B"},
      {[](InputDesign& d) { d.Keijyo.H1 = -0.5; }, "Ｈ1", "a negative footing"},
      {[](InputDesign& d) { d.Keijyo.B1 = -0.5; }, "Ｂ1", "a negative toe"},
      {[](InputDesign& d) {
         d.Keijyo.B1 = 2;
         d.Keijyo.B3 = 0.5;
         d.Keijyo.B4 = 1.5;
       },
       "たて壁下端の厚さ", "stem section 1 + 0.5 − 1.5 = 0 deep on a 2 m base"},
      {[](InputDesign& d) { d.Zairyo.Gs = 0; }, "湿潤単位体積重量", "crack depth 2c/γs"},
      {[](InputDesign& d) { d.Zairyo.Gs = 1e-9; }, "湿潤単位体積重量",
       "Ka = 2·Pa/(γ·h²) of a weight of next to nothing: a coefficient of billions"},
      {[](InputDesign& d) { d.Zairyo.Gc = 0; }, "コンクリートの単位体積重量γc",
       "a weightless stem: its resultant at X = ΣM / 0"},
      {[](InputDesign& d) {
         d.Keijyo.Hwb = 1.5;
         d.Zairyo.Gsd = 0;
       },
       "水中単位体積重量", "the pressure coefficient of a fully submerged back face"},
      {[](InputDesign& d) {
         d.Morido.Morido = 2;
         d.Morido.N = 0;
       },
       "盛土勾配", "surface angle atan(1/n) of the constant slope"},
      {[](InputDesign& d) { d.Morido.Morido = 4; }, "盛土形状の区分（4）",
       "a shape code of no shape: the calculation, the figure and the chapter would differ"},
      {[](InputDesign& d) { d.Morido.Morido = 0; }, "盛土形状の区分（0）", "nor below the codes"},
      {[](InputDesign& d) {
         d.Morido.Morido = 3;
         d.Morido.X2 = 0;
       },
       "盛土傾斜部幅", "slope angle atan(Ho/X2)"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.B = 0;
       },
       "突起幅", "the key's root section of zero depth"},
      // Default base B1 + B2 + B3 − B4 = 0 + 1 + 1 − 1 = 1.0 m.
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 0.7;
         d.Tokki.B = 0.302;
       },
       "突起の位置", "a key ending 0.002 behind the heel: the reaction extrapolated past the base"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 1.5;
         d.Tokki.B = 0.3;
       },
       "突起の位置", "a key wholly behind the heel resists with a reaction of nothing"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = -0.01;
       },
       "突起の位置", "a key in front of the toe"},
  };
  for (const auto& c : cases) ExpectRefused(c.set, c.named, c.catches);
}

// A file may hold values no dialog lets be typed (edited by hand, or damaged): the run refuses
// them with the input's name and its range rather than print them into fields too narrow, or
// calculate a wall the report cannot show.
TEST_F(CalculationDriver, AnInputOutsideItsDialogRangeStopsItWithItsNameAndRange) {
  const struct {
    std::function<void(InputDesign&)> set;
    const char* named;
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Jyoken.KH = 1.5; }, "ｋH（1.5）が入力範囲（0 ～ 1）", "kH above 1"},
      {[](InputDesign& d) { d.Jyoken.Myu = 0.2; }, "摩擦係数μ（0.2）", "μ below 0.30"},
      {[](InputDesign& d) { d.Qa.Qa = 1e9; }, "許容支持力度qa（常時）", "qa of ten digits"},
      {[](InputDesign& d) { d.Zairyo.Gc = 1e6; }, "γc（1000000）", "γc printed as #0.0"},
      {[](InputDesign& d) { d.Zairyo.Fai = -5; }, "裏込め土の内部摩擦角φ（-5）", "negative φ"},
      {[](InputDesign& d) { d.Keijyo.B2 = 150; }, "Ｂ2（150）が入力範囲（0 ～ 99.99）",
       "a wall wider than any dimension field"},
      {[](InputDesign& d) { d.Keijyo.Hwb = 1e300; }, "背面水位Ｈwb（常時）", "1E+300 from a file"},
      {[](InputDesign& d) { d.Keijyo.H1 = std::nan(""); }, "Ｈ1", "NaN is in no range"},
      {[](InputDesign& d) {
         d.Morido.Morido = 3;
         d.Morido.X2 = 2;
         d.Morido.Q2 = -10;
       },
       "上載荷重q2（常時）", "a negative surcharge on the trapezoid"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.Fai = 70;
       },
       "突起の支持地盤のせん断抵抗角φ（70）", "the key's ground beyond 60°"},
      {[](InputDesign& d) {
         d.SpMethod.KiridoSW = 1;
         d.SpMethod.THT = 30;
       },
       "切土部の勾配θ（30）が入力範囲（45 ～ 90）", "a cut face flatter than 45°"},
      {[](InputDesign& d) {
         d.SpMethod.DeltaSW = 2;
         d.SpMethod.Delta1 = 75;
       },
       "壁面摩擦角δ（常時）（75）", "a given δ beyond 60°"},
      {[](InputDesign& d) {
         clsInpSonota load;
         load.Pv = 1e4;
         d.Sonota.Gairyoku.Add(load);
       },
       "その他荷重の1行目の鉛直力PV（10000）", "an other load beyond ±999.99"},
      {[](InputDesign& d) {
         for (int i = 0; i < 11; ++i) d.Sonota.Gairyoku.Add(clsInpSonota());
       },
       "その他荷重が11行ある", "more other loads than the report's table holds"},
      {[](InputDesign& d) { d.Jyoken.Title = "擁壁😀"; }, "設計名称に印刷できない文字",
       "a title made in memory that the report cannot write in code page 932"},
      {[](InputDesign& d) {
         clsInpSonota load;
         load.Name = "𠮷";
         d.Sonota.Gairyoku.Add(load);
       },
       "その他荷重の1行目の荷重名称に印刷できない文字", "likewise a load's name"},
  };
  for (const auto& c : cases) ExpectRefused(c.set, c.named, c.catches);
}

// The user distribution: at most 10 rows, each within the grid's ranges, and a distribution for
// every state designed that reaches the stem; the seismic one of a design without seismic cases
// is not read.
TEST_F(CalculationDriver, AUserDistributionMustLoadTheStemWithRowsTheGridAllows) {
  const auto user = [] {
    InputDesign d;
    d.SpMethod.Method = 2;
    for (int s : {kNormalState, kSeismicState}) {
      d.Sp[s].Xp = 1;
      d.Sp[s].H = 1;
      clsInpSpPa row;
      row.H = 1;
      row.PL = 10;
      d.Sp[s].Pa.Add(row);
    }
    return d;
  };
  const struct {
    std::function<void(InputDesign&)> set;
    const char* named;  // "" when the design passes
    const char* catches;
  } cases[] = {
      {[](InputDesign&) {}, "", "one row from the top of the wall to the base"},
      {[](InputDesign& d) { d.Sp[kNormalState].Pa.Clear(); }, "常時土圧分布が入力されていない",
       "no rows: a wall without earth pressure would pass every check"},
      {[](InputDesign& d) { d.Sp[kSeismicState].Pa.Clear(); }, "",
       "kH 0: the seismic distribution is not read"},
      {[](InputDesign& d) {
         d.Jyoken.KH = 0.2;
         d.Sp[kSeismicState].Pa.Clear();
       },
       "地震時土圧分布が入力されていない", "kH 0.2: the seismic distribution is designed"},
      {[](InputDesign& d) {
         d.Keijyo.H1 = 0.5;
         d.Keijyo.H2 = 0.5;
         d.Keijyo.B1 = 0.5;
         d.Sp[kNormalState].H = 0.5;
       },
       "常時土圧分布の土圧作用面天端の高さＨ（0.5m）",
       "a top at the stem base: the stem would have no earth pressure to draw"},
      {[](InputDesign& d) {
         d.Sp[kNormalState].Jei = 45;
         d.Sp[kNormalState].Delta = 45;
       },
       "和（90度）が90度以上",
       "α 45° and δ 45°, each at its bound: Pv = tan 90°·Ph is 1.7E+09·Ph with the house π"},
      {[](InputDesign& d) {
         d.Sp[kNormalState].Jei = 45;
         d.Sp[kNormalState].Delta = 44.99;
       },
       "", "α + δ of 89.99°: a steep force, but one"},
      {[](InputDesign& d) { d.Sp[kNormalState].Pa.Item(1)->PU = -5; },
       "上側の土圧強度PU（常時）の1行目", "a negative intensity"},
      {[](InputDesign& d) { d.Sp[kNormalState].Pa.Item(1)->H = 0.05; }, "区分厚Ｈ（常時）の1行目",
       "a row thinner than the grid's 0.10 m"},
      {[](InputDesign& d) {
         for (int i = 0; i < 10; ++i) d.Sp[kSeismicState].Pa.Add(clsInpSpPa());
       },
       "地震時土圧分布が11行ある", "more rows than the report's table holds, even unused"},
  };
  for (const auto& c : cases) {
    InputDesign d = user();
    c.set(d);
    std::string reason;
    const bool passes = std::string(c.named).empty();
    EXPECT_EQ(basCalcMain::CheckCalculationInputs(d, reason), passes)
        << c.catches << ": " << reason;
    if (!passes) {
      EXPECT_NE(reason.find(c.named), std::string::npos) << c.catches << ": " << reason;
    }
  }
}

// Front ground above the wall has no front face to lie against: its soil on the toe would run
// past the wall's top, and the passive zone down a wall that is not there.
TEST_F(CalculationDriver, FrontGroundAboveTheWallTopStopsIt) {
  // Default wall H1 0 + H2 1 = 1 m high.
  const struct {
    double Hs;
    bool passes;
  } cases[] = {{1.0, true}, {1.001, true}, {1.0011, false}, {60, false}};
  for (const auto& c : cases) {
    InputDesign d;
    d.Keijyo.Hs = c.Hs;
    std::string reason;
    EXPECT_EQ(basCalcMain::CheckCalculationInputs(d, reason), c.passes) << c.Hs << ": " << reason;
    if (!c.passes) {
      EXPECT_NE(reason.find("前面土砂高さＨs"), std::string::npos) << reason;
    }
  }
}

TEST_F(CalculationDriver, AnInputIsCheckedOnlyWhereTheDesignUsesIt) {
  design_.Tokki.IsTokki = 0;
  design_.Tokki.B = 0;                  // no key: its width plays no part
  design_.Tokki.Fai = 1000;             // nor its ground
  design_.SpMethod.THT = 0;             // no cut slope: its angle plays no part
  design_.SpMethod.Delta1 = 1000;       // standard wall friction: the given one plays no part
  design_.Jyoken.D = 1000;              // passive resistance not considered
  design_.Sp[kNormalState].Jei = 1000;  // the trial wedge reads no user distribution
  design_.Morido.X1 = 1000;             // a constant slope reads no trapezoid
  design_.Zairyo.Gsd = 0;  // no water behind the wall: the submerged weight plays no part
  design_.Morido.Morido = 2;
  design_.Morido.X2 = 0;  // a constant slope has no slope width
  std::string reason;
  EXPECT_TRUE(basCalcMain::CheckCalculationInputs(design_, reason)) << reason;
}

TEST_F(CalculationDriver, TheGradientIsCheckedOnlyForTheConstantSlopeAndAKeyMayEndAtTheHeel) {
  const struct {
    std::function<void(InputDesign&)> set;
    const char* catches;
  } cases[] = {
      {[](InputDesign& d) { d.Morido.N = 0; }, "a level embankment reads no gradient"},
      {[](InputDesign& d) {
         d.Morido.Morido = 3;
         d.Morido.X2 = 2;
         d.Morido.Ho = 1;
         d.Morido.N = 0;
       },
       "a trapezoid reads no gradient (its n is hidden in the dialog)"},
      // Base 0.5 + 1.0 + 2.68 − 0.5 = 3.68; the key 3.67 + 0.01 ends at the heel as typed (the
      // sum is 3.6799999999999997 in binary).
      {[](InputDesign& d) {
         d.Keijyo.B1 = 0.5;
         d.Keijyo.H1 = 0.5;
         d.Keijyo.H2 = 3.0;
         d.Keijyo.B3 = 2.68;
         d.Keijyo.B4 = 0.5;
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 3.67;
         d.Tokki.B = 0.01;
       },
       "a key ending exactly at the heel"},
      {[](InputDesign& d) {
         d.Tokki.IsTokki = 1;
         d.Tokki.X = 0;
         d.Tokki.B = 1.0;
       },
       "a key as wide as the base, from the toe"},
  };
  for (const auto& c : cases) {
    InputDesign d;
    c.set(d);
    std::string reason;
    EXPECT_TRUE(basCalcMain::CheckCalculationInputs(d, reason)) << c.catches << ": " << reason;
    EXPECT_TRUE(basCalcMain::RunCalculation(d, results_, reason)) << c.catches << ": " << reason;
  }
}

TEST_F(CalculationDriver, ClearingLeavesNoResultOfAnEarlierRun) {
  results_.gAntei[1] = std::make_shared<clsAntei>();
  results_.gAnteiCount = 1;
  results_.gTateCount = 2;
  design_.Jyoken.N = 0;  // a run that fails on its input
  std::string reason;
  EXPECT_FALSE(basCalcMain::RunCalculation(design_, results_, reason));
  EXPECT_EQ(results_.gAntei[1], nullptr);
  EXPECT_EQ(results_.gAnteiCount, 0);
  EXPECT_EQ(results_.gTateCount, 0);
}

namespace {

// A plain wall for the case counts: H1 0.5, H2 3.0, B1 0.5, B2 0.6, B3 0.5, B4 0.6, so the base
// is B = 0.5 + 0.6 + 0.5 − 0.6 = 1.0 m; no front soil, no water, kH 0.
void PlainWall(InputDesign& d) {
  d.Keijyo.H1 = 0.5;
  d.Keijyo.H2 = 3.0;
  d.Keijyo.B1 = 0.5;
  d.Keijyo.B2 = 0.6;
  d.Keijyo.B3 = 0.5;
  d.Keijyo.B4 = 0.6;
}

std::vector<std::string> CaseTitles(const CalculationResults& results) {
  std::vector<std::string> titles;
  for (long n = 1; n <= results.gAnteiCount; ++n) titles.push_back(results.gAntei[n]->Title);
  return titles;
}

}  // namespace

TEST_F(CalculationDriver, CasesFollowTheWaterAndTheSeismicCoefficient) {
  using Titles = std::vector<std::string>;
  const struct {
    double kh, hwf, hwb, hwfe, hwbe;
    Titles titles;
    const char* catches;
  } cases[] = {
      {0, 0, 0, 0, 0, Titles{"常時"}, "no water, kH 0: the one normal case"},
      {0.001, 0, 0, 0, 0, Titles{"常時"}, "kH 0.001 is not seismic (kH > 0.001 is)"},
      {0.0011, 0, 0, 0, 0, Titles{"常時", "地震時"}, "kH just above 0.001 is seismic"},
      // Front water 0.3 below the slab top 0.5 puts no load on the toe; back water 1.5 lifts the
      // base: uplift 9.8·(0.3 + 1.5)/2·1.0 = 8.82 plus 9.8·1.0·0.2/2 = 0.98 under the back face
      // (1.0 of water over the batter 0.6/3) → 9.80 ≥ 0.001 in both states.
      {0.05, 0.3, 1.5, 0.3, 1.5,
       Titles{"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視", "地震時･浮力考慮"},
       "buoyancy in both states: four cases, normal first, ignored before considered"},
      {0.05, 0.3, 1.5, 0, 0, Titles{"常時･浮力無視", "常時･浮力考慮", "地震時"},
       "buoyancy in the normal state only"},
      {0.05, 0, 0, 0.3, 1.5, Titles{"常時", "地震時･浮力無視", "地震時･浮力考慮"},
       "buoyancy in the seismic state only: the seismic pair after the one normal case"},
      {0, 0.3, 1.5, 0.3, 1.5, Titles{"常時･浮力無視", "常時･浮力考慮"},
       "kH 0: no seismic case, whatever the seismic water"},
  };
  for (const auto& c : cases) {
    InputDesign d;
    PlainWall(d);
    d.Jyoken.KH = c.kh;
    d.Keijyo.Hwf = c.hwf;
    d.Keijyo.Hwb = c.hwb;
    d.Keijyo.Hwfe = c.hwfe;
    d.Keijyo.Hwbe = c.hwbe;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(d, results_, reason)) << c.catches << ": " << reason;
    EXPECT_EQ(CaseTitles(results_), c.titles) << c.catches;
    for (long n = 1; n <= results_.gAnteiCount; ++n) {
      const auto& k = *results_.gAntei[n];
      EXPECT_EQ(k.Stat, k.Title.rfind("常時", 0) == 0 ? 1 : 2) << k.Title;
      EXPECT_EQ(k.StatU, k.Title.find("浮力考慮") != std::string::npos ? 2 : 1) << k.Title;
    }
  }
}

TEST_F(CalculationDriver, ANetDownwardWaterLoadIsNoBuoyancy) {
  // Toe slab 1.0 wide and 0.2 high under front water 2.0 m deep, no back water, B2 0.4 over
  // H2 3.0, base B = 1.0 + 0.4 + 0.5 − 0.1 = 1.8:
  //   uplift 9.8·(2.0 + 0)/2·1.8 = 17.64;
  //   water on the slab 9.8·1.8·1.0 = 17.64 and on the front face 9.8·1.8·R3(1.8·0.4/3)/2
  //   = 9.8·1.8·0.24/2 = 2.12: net 17.64 − 17.64 − 2.12 = −2.12 < 0 in both states.
  design_.Keijyo.H1 = 0.2;
  design_.Keijyo.H2 = 3.0;
  design_.Keijyo.B1 = 1.0;
  design_.Keijyo.B2 = 0.4;
  design_.Keijyo.B3 = 0.5;
  design_.Keijyo.B4 = 0.1;
  design_.Keijyo.Hwf = 2.0;
  design_.Keijyo.Hwfe = 2.0;
  design_.Jyoken.KH = 0.05;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason)) << reason;
  EXPECT_NEAR(results_.gUpPressure[1]->p, -2.12, 0.02) << "the scenario's premise";
  EXPECT_EQ(CaseTitles(results_), (std::vector<std::string>{"常時", "地震時"}));
}

TEST_F(CalculationDriver, AFailingInputStopsTheRunAndLeavesNoEarlierResult) {
  PlainWall(design_);
  design_.Jyoken.KH = 0.2;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason)) << reason;
  ASSERT_EQ(results_.gAnteiCount, 2);

  design_.Jyoken.N = 0;  // the allowable eccentricity B/N would divide by zero
  EXPECT_FALSE(basCalcMain::RunCalculation(design_, results_, reason));
  EXPECT_NE(reason.find("ｎ（常時）"), std::string::npos) << reason;
  EXPECT_EQ(results_.gAnteiCount, 0);
  EXPECT_EQ(results_.gAntei[1], nullptr) << "the earlier run's case must not be readable";
  EXPECT_EQ(results_.gAntei[2], nullptr);
  EXPECT_EQ(results_.gWc[1], nullptr);
  EXPECT_EQ(results_.gSpAnt[1], nullptr);
  EXPECT_EQ(results_.gUpPressure[2], nullptr);
  EXPECT_EQ(results_.gTateCount, 0);
}

TEST_F(CalculationDriver, AStepThatFailsStopsTheRunWithItsReasonAndClearsWhatRan) {
  // A back face leaning over at α = −atan(1.8/1.0) = −60.9° under a backfill of φ 40°: every
  // slip plane from φ − θ = 40° up to 90° + α = 29.1° is empty, so the trial wedge finds no
  // thrust. The inputs themselves are sound (base 1.8 + 0.5 − 1.8 = 0.5 m).
  design_.Keijyo.H2 = 1.0;
  design_.Keijyo.B2 = 1.8;
  design_.Keijyo.B3 = 0.5;
  design_.Keijyo.B4 = 1.8;
  design_.Zairyo.Fai = 40;
  std::string reason;
  EXPECT_TRUE(basCalcMain::CheckCalculationInputs(design_, reason)) << reason;
  EXPECT_FALSE(basCalcMain::RunCalculation(design_, results_, reason));
  EXPECT_NE(reason.find("土圧"), std::string::npos) << reason;
  EXPECT_EQ(results_.gWc[1], nullptr) << "the steps before the failure are cleared too";
  EXPECT_EQ(results_.gAnteiCount, 0);
}

TEST_F(CalculationDriver, ARunWithoutKeyOrToeSlabLeavesNoKeyOrSlabOfAnEarlierRun) {
  PlainWall(design_);
  design_.Tokki.IsTokki = 1;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason)) << reason;
  ASSERT_NE(results_.gTokki[1], nullptr);
  ASSERT_NE(results_.gMaeStress[1], nullptr) << "H1 0.5 and B1 0.5: a toe slab";

  design_.Tokki.IsTokki = 0;
  design_.Keijyo.B1 = 0;  // no toe in front of the body: no toe slab
  ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason)) << reason;
  EXPECT_EQ(results_.gTokki[1], nullptr) << "the key of the earlier design must not be readable";
  EXPECT_EQ(results_.gMaeCalcLd[1], nullptr);
  EXPECT_EQ(results_.gMaePressure[1], nullptr);
  EXPECT_EQ(results_.gMaeStress[1], nullptr);
}
