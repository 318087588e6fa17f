// Stability case assembly: criteria from the design conditions, load rows in the standard order
// with their conditions, and the rows of the other loads by load state.
#include "design/stability_assembly.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cp932.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "design/bearing_capacity.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "design/weight_item.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/sp_distribution.h"

namespace {

using basCalcMain::StabilityCaseLoads;

clsInpSonota OtherLoad(std::string name, double Pv, double Ph, double X, double y, long tekiyou) {
  clsInpSonota load;
  load.Name = std::move(name);
  load.Pv = Pv;
  load.Ph = Ph;
  load.X = X;
  load.y = y;
  load.Tekiyou = tekiyou;
  return load;
}

// A fresh default design and empty results; tests change what they look at.
class StabilityAssembly : public ::testing::Test {
 protected:
  InputDesign design_;
  CalculationResults results_;
};

// Loads of every kind, each value distinct so that a row reading the wrong one shows.
StabilityCaseLoads AllLoads() {
  StabilityCaseLoads l;
  l.WallWeight = 350;
  l.WallMx = 575;
  l.WallHe = 70;
  l.WallMHe = 105;
  l.SoilWeight = 20.51;
  l.SoilMx = 11.4;
  l.SpPv = -12.5;
  l.SpPh = 100;
  l.SpMx = -37.5;
  l.SpMy = 200;
  l.WaterActs = true;
  l.WaterP = 39.2;
  l.WaterM = 42.47;
  l.UpP = 50;
  l.UpM = 75;
  l.PassivePh = 33.3;
  l.Qa = 300;
  return l;
}

}  // namespace

TEST_F(StabilityAssembly, OtherLoadRowsFollowTheirStateAndCentreTheirNames) {
  // Title: (12 − CP932 bytes of the name) div 2 blanks in front, nothing when that is not positive.
  // Moments to 2 decimals: 10·1.234 = 12.34; 3·0.3333 = 0.9999 → 1.0.
  auto& loads = design_.Sonota.Gairyoku;
  loads.Add(OtherLoad("ab", 10, 3, 1.234, 0.3333, 0));         // normal only, 2 bytes → 5
  loads.Add(OtherLoad("土砂A", 5, 0, 2.0, 0, 1));              // seismic only, 5 bytes → 3
  loads.Add(OtherLoad("ＡＢＣＤＥＦ", -4, -2, 0.5, 1.25, 2));  // both, 12 bytes → unchanged
  loads.Add(OtherLoad("ＡＢＣＤＥＦＧ", 1, 1, 1, 1, 2));       // both, 14 bytes → unchanged
  loads.Add(OtherLoad("x", 1, 1, 1, 1, 3));                    // no state of its own
  const struct {
    long state;
    std::vector<std::string> titles;
    const char* catches;
  } cases[] = {
      {1, {"     ab", "ＡＢＣＤＥＦ", "ＡＢＣＤＥＦＧ"}, "Tekiyou 0 and 2 are the normal loads"},
      {2, {"   土砂A", "ＡＢＣＤＥＦ", "ＡＢＣＤＥＦＧ"}, "Tekiyou 1 and 2 are the seismic loads"},
  };
  for (const auto& c : cases) {
    colAnteiKajyu rows;
    basCalcMain::AddOtherLoadRows(rows, design_.Sonota, c.state, 0, 0);
    ASSERT_EQ(rows.Count(), static_cast<long>(c.titles.size())) << c.catches;
    for (long i = 1; i <= rows.Count(); ++i) {
      EXPECT_EQ(rows.Item(i)->Title, c.titles[i - 1]) << c.catches << ", row " << i;
    }
  }
  colAnteiKajyu normal;
  basCalcMain::AddOtherLoadRows(normal, design_.Sonota, 1, 0, 0);
  EXPECT_DOUBLE_EQ(normal.Item(1)->V, 10);
  EXPECT_DOUBLE_EQ(normal.Item(1)->H, 3);
  EXPECT_DOUBLE_EQ(normal.Item(1)->Mx, 12.34);
  EXPECT_DOUBLE_EQ(normal.Item(1)->My, 1.0) << "R2(0.9999) rounds up to 1.00";
  // Signs kept: −4·0.5 = −2.0, −2·1.25 = −2.5.
  EXPECT_DOUBLE_EQ(normal.Item(2)->V, -4);
  EXPECT_DOUBLE_EQ(normal.Item(2)->H, -2);
  EXPECT_DOUBLE_EQ(normal.Item(2)->Mx, -2.0);
  EXPECT_DOUBLE_EQ(normal.Item(2)->My, -2.5);
}

TEST_F(StabilityAssembly, RowsComeInTheStandardOrderWithTwelveColumnTitles) {
  // Front soil on a toe slab (Hs 1.5 > H1 0.5, B1 1.0), water and buoyancy present, one other
  // load: six rows, the fixed titles twelve CP932 bytes each.
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.B1 = 1.0;
  design_.Keijyo.Hs = 1.5;
  design_.Sonota.Gairyoku.Add(OtherLoad("P", 10, 0, 1.0, 0, 2));
  const auto c = basCalcMain::MakeStabilityCase(design_, "常時･浮力考慮", 1, 1, AllLoads());
  ASSERT_EQ(c->Kajyu.Count(), 6);
  const char* titles[] = {"  躯体自重  ", "  土砂自重  ", "  土    圧  ",
                          "　水    圧　", "　浮　　力　", "     P"};
  for (long i = 1; i <= 5; ++i) {
    EXPECT_EQ(c->Kajyu.Item(i)->Title, titles[i - 1]);
    EXPECT_EQ(cp932::ByteWidth(c->Kajyu.Item(i)->Title), 12) << titles[i - 1];
  }
  EXPECT_EQ(c->Kajyu.Item(6)->Title, titles[5]);

  const struct {
    long row;
    double V, H, Mx, My;
    const char* what;
  } rows[] = {
      {1, 350, 0, 575, 0, "normal state: no inertia force on the wall body"},
      {2, 20.51, 0, 11.4, 0, "front soil per metre"},
      {3, -12.5, 100, -37.5, 200, "an upward earth-pressure component keeps its sign"},
      {4, 0, 39.2, 0, 42.47, "residual water: force and moment, no vertical part"},
      {5, -50, 0, -75, 0, "buoyancy: a negative vertical load and a negative moment"},
  };
  for (const auto& r : rows) {
    const auto row = c->Kajyu.Item(r.row);
    EXPECT_DOUBLE_EQ(row->V, r.V) << r.what;
    EXPECT_DOUBLE_EQ(row->H, r.H) << r.what;
    EXPECT_DOUBLE_EQ(row->Mx, r.Mx) << r.what;
    EXPECT_DOUBLE_EQ(row->My, r.My) << r.what;
  }
  EXPECT_EQ(c->StatU, 2);
  EXPECT_EQ(c->Title, "常時･浮力考慮");
}

TEST_F(StabilityAssembly, CriteriaFollowTheLoadState) {
  // Base B = B1 + B2 + B3 − B4 = 0.5 + 0.5 + 2.5 − 0.5 = 3.0; defaults n 6 / 3, Fa 1.5 / 1.2.
  design_.Keijyo.B1 = 0.5;
  design_.Keijyo.B2 = 0.5;
  design_.Keijyo.B3 = 2.5;
  design_.Keijyo.B4 = 0.5;
  design_.Jyoken.Myu = 0.55;
  design_.Jyoken.CB = 5;
  StabilityCaseLoads loads = AllLoads();

  design_.Jyoken.IsPp = 1;
  const auto normal = basCalcMain::MakeStabilityCase(design_, "常時", 1, 0, loads);
  EXPECT_EQ(normal->Stat, 1);
  EXPECT_EQ(normal->StatU, 1);
  EXPECT_DOUBLE_EQ(normal->B, 3.0);
  EXPECT_DOUBLE_EQ(normal->Ea, 0.5) << "B/n with n = 6";
  EXPECT_DOUBLE_EQ(normal->Fak, 1.5);
  EXPECT_DOUBLE_EQ(normal->Fat, 1);
  EXPECT_DOUBLE_EQ(normal->Myu, 0.55);
  EXPECT_DOUBLE_EQ(normal->C, 5);
  EXPECT_DOUBLE_EQ(normal->Pp, 0) << "IsPp 1: passive resistance not considered";
  EXPECT_DOUBLE_EQ(normal->Pa, 300);

  design_.Jyoken.IsPp = 2;
  design_.Keijyo.Hs = 2.0;  // the passive zone runs from D = 1.0 below it down to the base
  const auto seismic = basCalcMain::MakeStabilityCase(design_, "地震時", 2, 0, loads);
  EXPECT_EQ(seismic->Stat, 2);
  EXPECT_DOUBLE_EQ(seismic->Ea, 1.0) << "B/n with n = 3";
  EXPECT_DOUBLE_EQ(seismic->Fak, 1.2);
  EXPECT_DOUBLE_EQ(seismic->Pp, 33.3) << "IsPp 2: the passive force of the state";
  design_.Keijyo.Hs = 1.0;
  EXPECT_DOUBLE_EQ(basCalcMain::MakeStabilityCase(design_, "地震時", 2, 0, loads)->Pp, 0)
      << "a passive zone of no depth resists nothing, whatever its layer gave";
  // The seismic wall row carries the inertia force and its moment.
  EXPECT_DOUBLE_EQ(seismic->Kajyu.Item(1)->H, 70);
  EXPECT_DOUBLE_EQ(seismic->Kajyu.Item(1)->My, 105);
}

TEST_F(StabilityAssembly, RowsAppearOnlyWhenTheirLoadIsPresent) {
  const struct {
    double H1, B1, Hs;
    bool waterActs;
    double UpP;
    long buoyancy;
    long rows;
    const char* catches;
  } cases[] = {
      {0.5, 1.0, 0.5005, true, 50, 1, 4, "soil 0.0005 above the slab: no soil row"},
      {0.5, 0.001, 1.5, true, 50, 1, 4, "B1 = 0.001 exactly: no soil row"},
      {0.5, 1.0, 1.5, true, 50, 0, 4, "buoyancy ignored: no buoyancy row, whatever the uplift"},
      {0.5, 1.0, 1.5, false, 50, 1, 4, "water that does not act: no water row"},
      {0.5, 1.0, 1.5, true, 0.0009, 1, 4, "net uplift below 0.001: no buoyancy row"},
      {0.5, 1.0, 1.5, true, 0.001, 1, 5,
       "net uplift of exactly 0.001 acts: the state was split, so its considered case has the row"},
      {0.5, 1.0, 1.5, true, -3, 1, 4, "a net downward water load is no buoyancy"},
      {0.5, 1.0, 1.5, true, 50, 1, 5, "all five fixed rows"},
  };
  for (const auto& c : cases) {
    design_.Keijyo.H1 = c.H1;
    design_.Keijyo.B1 = c.B1;
    design_.Keijyo.Hs = c.Hs;
    StabilityCaseLoads loads = AllLoads();
    loads.WaterActs = c.waterActs;
    loads.UpP = c.UpP;
    const auto k = basCalcMain::MakeStabilityCase(design_, "常時", 1, c.buoyancy, loads);
    EXPECT_EQ(k->Kajyu.Count(), c.rows) << c.catches;
    EXPECT_EQ(k->StatU, c.buoyancy ? 2 : 1) << c.catches;
  }
}

TEST_F(StabilityAssembly, FifteenRowsAtMost) {
  // Five fixed rows and ten other loads that apply to both states.
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.B1 = 1.0;
  design_.Keijyo.Hs = 1.5;
  for (int i = 0; i < 10; ++i) design_.Sonota.Gairyoku.Add(OtherLoad("P", 1, 0, 1, 0, 2));
  const auto c = basCalcMain::MakeStabilityCase(design_, "常時･浮力考慮", 1, 1, AllLoads());
  EXPECT_EQ(c->Kajyu.Count(), 15);
}

TEST_F(StabilityAssembly, TheCaseIsCheckedWithItsRows) {
  // B 3.0; wall V 350 Mx 575, earth pressure H 100 My 200 (Pv 0), buoyancy 50 with moment 75:
  // V = 350 − 50 = 300, Mx − My = 575 − 75 − 200 = 300, X1 = 1.0, e = 0.5 = B/6 → toe triangle
  // p1 = 2·300/(3·1.0) = 200.0, Bx 3.0; Fk = 300·0.6/100 = 1.8, margin 1.8/1.5 = 1.2.
  design_.Keijyo.B1 = 0.5;
  design_.Keijyo.B2 = 0.5;
  design_.Keijyo.B3 = 2.5;
  design_.Keijyo.B4 = 0.5;
  StabilityCaseLoads loads;
  loads.WallWeight = 350;
  loads.WallMx = 575;
  loads.SpPh = 100;
  loads.SpMy = 200;
  loads.UpP = 50;
  loads.UpM = 75;
  loads.Qa = 300;
  const auto c = basCalcMain::MakeStabilityCase(design_, "常時･浮力考慮", 1, 1, loads);
  EXPECT_EQ(c->Error, 0);
  EXPECT_DOUBLE_EQ(c->V, 300);
  EXPECT_DOUBLE_EQ(c->X1, 1.0);
  EXPECT_DOUBLE_EQ(c->E, 0.5);
  EXPECT_EQ(c->Keijyo, 1);
  EXPECT_DOUBLE_EQ(c->p1, 200.0);
  EXPECT_DOUBLE_EQ(c->Bx, 3.0);
  EXPECT_DOUBLE_EQ(c->Fk, 1.8);
  EXPECT_DOUBLE_EQ(c->YudoFk, 1.2);
}

TEST_F(StabilityAssembly, AZeroDivisorOfTheAllowableEccentricityFails) {
  design_.Jyoken.Ne = 0;
  try {
    basCalcMain::MakeStabilityCase(design_, "地震時", 2, 0, AllLoads());
    FAIL() << "B/Ne with Ne = 0 must fail";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrDivisionByZero);
  }
}

TEST_F(StabilityAssembly, ACaseWithoutTheResultsItReadsFailsWithItsTitle) {
  results_.gWc.fill(nullptr);  // no wall weights: the steps before the cases have not run
  results_.gAnteiCount = 0;
  std::string reason;
  EXPECT_FALSE(basCalcMain::AddStabilityCase(design_, results_, "常時", 1, 0, reason));
  EXPECT_NE(reason.find("安定計算（常時）"), std::string::npos) << reason;
  EXPECT_EQ(results_.gAnteiCount, 0) << "nothing is appended";
}

TEST_F(StabilityAssembly, AFifthCaseIsRefused) {
  const long before = results_.gAnteiCount;
  results_.gAnteiCount = 4;  // the four positions of gAntei are taken
  std::string reason;
  EXPECT_FALSE(basCalcMain::AddStabilityCase(design_, results_, "常時", 1, 0, reason));
  EXPECT_NE(reason.find("ｴﾗｰｺｰﾄﾞ 9）"), std::string::npos) << "outside the array: " << reason;
  EXPECT_EQ(results_.gAnteiCount, 4);
  results_.gAnteiCount = before;
}

namespace {

// Result objects of one load state whose every value carries the state (1 or 2) in its last
// digit, and each earth-pressure array its own thousand, so a value read from the wrong state or
// the wrong array shows.
void FillStateResults(CalculationResults& results, long s) {
  const double v = static_cast<double>(s);  // the state as a value
  auto wall = std::make_shared<clsWc>();
  wall->Weight.Add(clsWeightItem{.Title = "単位幅当り", .Weight = 100 + v, .Mx = 110 + v});
  wall->He = 10 + s;
  wall->MHe = 20 + s;
  results.gWc[s] = wall;
  auto soil = std::make_shared<clsWsf>();
  soil->Weight.Add(clsWeightItem{.Title = "単位幅当り", .Weight = 30 + v, .Mx = 40 + v});
  results.gWsf[s] = soil;
  const auto distribution = [s](auto d, double thousand) {
    d->Ph = thousand + s;
    d->My = thousand + 10 + s;
    d->Pv = -(thousand + 20 + s);  // upward, so a lost sign shows too
    d->Mx = -(thousand + 30 + s);
    return d;
  };
  results.gSpAnt[s] = distribution(std::make_shared<clsSpAnt>(), 1000);
  results.gSpTryXInp[s] = distribution(std::make_shared<clsSpInp>(), 2000);
  results.gSpInp[s] = distribution(std::make_shared<clsSpInp>(), 3000);
  auto water = std::make_shared<clsRWp>();
  // The normal water acts; the seismic back level lies below the front one, whose |ΔH|·γw
  // still gives a Pw, and so acts not.
  water->DH = s == 1 ? 0.5 : -0.5;
  water->Pw = 50 + s;
  water->Pressure.p = 60 + s;
  water->Pressure.M = 70 + s;
  results.gRWp[s] = water;
  auto up = std::make_shared<clsPressure>();
  up->p = 80 + s;
  up->M = 90 + s;
  results.gUpPressure[s] = up;
  auto passive = std::make_shared<CSpCoulomb>();
  passive->Ph = 120 + s;
  results.gSpCoulomb[s] = passive;
}

}  // namespace

TEST_F(StabilityAssembly, EachStateReadsItsOwnResultsAndTheDistributionOfItsMethod) {
  // Method 1 with Bunpu ≤ 2: the trial wedge (gSpAnt); Method 1 with Bunpu > 2: the ten slices
  // (gSpTryXInp); any other Method: the user distribution (gSpInp).
  design_.Keijyo.H1 = 0.5;
  design_.Keijyo.B1 = 1.0;
  design_.Keijyo.Hs = 1.5;  // front soil on the toe slab: its weights are read
  design_.Jyoken.IsPp = 2;  // passive resistance considered
  design_.Qa.Siji = 1;
  design_.Qa.Qa = 200;
  design_.Qa.Qae = 300;
  FillStateResults(results_, 1);
  FillStateResults(results_, 2);
  const struct {
    long method, bunpu;
    double thousand;
    const char* catches;
  } methods[] = {
      {1, 1, 1000, "triangular trial wedge"},
      {1, 2, 1000, "trapezoidal trial wedge"},
      {1, 3, 2000, "ten slices"},
      {2, 1, 3000, "user distribution, whatever Bunpu"},
      {2, 3, 3000, "user distribution, even with Bunpu 3"},
  };
  for (const auto& m : methods) {
    design_.SpMethod.Method = m.method;
    design_.SpMethod.Bunpu = m.bunpu;
    for (long s = 1; s <= 2; ++s) {
      const auto l = basCalcMain::ReadStabilityCaseLoads(design_, results_, s);
      EXPECT_DOUBLE_EQ(l.SpPh, m.thousand + s) << m.catches << ", state " << s;
      EXPECT_DOUBLE_EQ(l.SpMy, m.thousand + 10 + s) << m.catches << ", state " << s;
      EXPECT_DOUBLE_EQ(l.SpPv, -(m.thousand + 20 + s)) << m.catches << ", state " << s;
      EXPECT_DOUBLE_EQ(l.SpMx, -(m.thousand + 30 + s)) << m.catches << ", state " << s;
    }
  }
  for (long s = 1; s <= 2; ++s) {
    const auto l = basCalcMain::ReadStabilityCaseLoads(design_, results_, s);
    EXPECT_DOUBLE_EQ(l.WallWeight, 100 + s) << s;
    EXPECT_DOUBLE_EQ(l.WallMx, 110 + s) << s;
    EXPECT_DOUBLE_EQ(l.WallHe, 10 + s) << s;
    EXPECT_DOUBLE_EQ(l.WallMHe, 20 + s) << s;
    EXPECT_DOUBLE_EQ(l.SoilWeight, 30 + s) << s;
    EXPECT_DOUBLE_EQ(l.SoilMx, 40 + s) << s;
    EXPECT_EQ(l.WaterActs, s == 1) << s;
    EXPECT_DOUBLE_EQ(l.WaterP, 60 + s) << s;
    EXPECT_DOUBLE_EQ(l.WaterM, 70 + s) << s;
    EXPECT_DOUBLE_EQ(l.UpP, 80 + s) << s;
    EXPECT_DOUBLE_EQ(l.UpM, 90 + s) << s;
    EXPECT_DOUBLE_EQ(l.PassivePh, 120 + s) << s;
    EXPECT_DOUBLE_EQ(l.Qa, s == 1 ? 200 : 300) << "Qa normal, Qae seismic";
  }
  // Computed bearing capacity (Siji ≠ 1): the pair of gQa.
  design_.Qa.Siji = 2;
  auto computed = std::make_shared<CQa>();
  computed->Qa = 250;
  computed->Qae = 375;
  results_.gQa = computed;
  EXPECT_DOUBLE_EQ(basCalcMain::ReadStabilityCaseLoads(design_, results_, 1).Qa, 250);
  EXPECT_DOUBLE_EQ(basCalcMain::ReadStabilityCaseLoads(design_, results_, 2).Qa, 375);
}
