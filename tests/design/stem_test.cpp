// Stem: the sums of a stem case's rows, the resultant on the section at the foot of the stem, its
// eccentricity and moment, and the section check.
#include "design/stem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "earth_pressure/sp_distribution.h"

namespace {

// A stem case 1.2 m thick with the normal allowables 4.5 / 0.23 / 0.33 N/mm².
CTate StemCase(double B) {
  CTate t;
  t.Title = "常時";
  t.B = B;
  t.Stress.Sca = 4.5;
  t.Stress.Scat = 0.23;
  t.Stress.Tca = 0.33;
  return t;
}

}  // namespace

TEST(Stem, WorkedExample) {
  // Weight V 100 at 0.6 from the front face (Mx 60), earth pressure H 30 with My 20:
  // Vo 100, Ho 30, Mx − My = 40 → X = 0.4, e = 0.6 − 0.4 = 0.2, Mo = 100·0.2 = 20.0.
  // Section 1200 mm: A = 1.2·10⁶ mm², Z = 1000·1200²/6 = 2.4·10⁸ mm³;
  // σ = 100000/1.2·10⁶ ± 20·10⁶/2.4·10⁸ = 0.0833 ± 0.0833 → Sc 0.1667, Sct 0 (no tension);
  // τ = 30000/1.2·10⁶ = 0.025. Margins 4.5/0.1667 = 27.0, 999.99, 0.33/0.025 = 13.2.
  CTate t = StemCase(1.2);
  t.Kajyu.Add(clsAnteiKajyu::Make("  躯体自重  ", 100, 0, 60, 0));
  t.Kajyu.Add(clsAnteiKajyu::Make("  土    圧  ", 0, 30, 0, 20));
  t.Calc();
  EXPECT_EQ(t.Error, 0);
  EXPECT_DOUBLE_EQ(t.Vo, 100);
  EXPECT_DOUBLE_EQ(t.Ho, 30);
  EXPECT_DOUBLE_EQ(t.Mx, 60);
  EXPECT_DOUBLE_EQ(t.My, 20);
  EXPECT_DOUBLE_EQ(t.X, 0.4);
  EXPECT_DOUBLE_EQ(t.E, 0.2);
  EXPECT_DOUBLE_EQ(t.Mo, 20.0);
  EXPECT_DOUBLE_EQ(t.Stress.N, 100);
  EXPECT_DOUBLE_EQ(t.Stress.M, 20.0);
  EXPECT_DOUBLE_EQ(t.Stress.S, 30);
  EXPECT_DOUBLE_EQ(t.Stress.H, 1200);
  EXPECT_DOUBLE_EQ(t.Stress.B, 1000);
  EXPECT_EQ(t.Stress.Error, 0);
  EXPECT_NEAR(t.Stress.Sc, 1.0 / 6, 1e-12) << "unrounded stress";
  EXPECT_DOUBLE_EQ(t.Stress.Fsc, 27.0);
  EXPECT_DOUBLE_EQ(t.Stress.Fsct, 999.99);
  EXPECT_DOUBLE_EQ(t.Stress.Ftc, 13.2);
}

TEST(Stem, RoundsWhereTheResultsAreStored) {
  // Vo 90, Mx − My = 31 on B 0.8: X = 31/90 = 0.34444 → 0.344; e = 0.4 − 0.344 = 0.056;
  // Mo = 90·0.056 = 5.04 (from the rounded e; 90·0.05556 would give 5.00).
  // A resultant behind the middle gives e < 0: X = 0.5 on B 0.8 → e = −0.1, Mo = −9.0, and the
  // section takes |Mo|.
  CTate t = StemCase(0.8);
  t.Kajyu.Add(clsAnteiKajyu::Make("W", 90, 10, 31, 0));
  t.Calc();
  EXPECT_DOUBLE_EQ(t.X, 0.344);
  EXPECT_DOUBLE_EQ(t.E, 0.056);
  EXPECT_DOUBLE_EQ(t.Mo, 5.04);

  CTate back = StemCase(0.8);
  back.Kajyu.Add(clsAnteiKajyu::Make("W", 90, 0, 45, 0));
  back.Calc();
  EXPECT_DOUBLE_EQ(back.E, -0.1);
  EXPECT_DOUBLE_EQ(back.Mo, -9.0);
  EXPECT_DOUBLE_EQ(back.Stress.M, 9.0);
}

TEST(Stem, FailuresEndWithAnErrorAndNoResults) {
  const struct {
    double B, V;
    const char* catches;
  } cases[] = {
      {1.2, 0, "no vertical load: the resultant's position divides by ΣV = 0"},
      {0, 100, "a stem of no thickness has no section"},
  };
  for (const auto& c : cases) {
    CTate t = StemCase(c.B);
    t.Kajyu.Add(clsAnteiKajyu::Make("W", c.V, 30, 60, 20));
    t.Calc();
    EXPECT_EQ(t.Error, kErrDivisionByZero) << c.catches;
    EXPECT_DOUBLE_EQ(t.Vo, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.X, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.Mo, 0) << c.catches;
    EXPECT_FALSE(t.Stress.HanteiSc) << c.catches;
    EXPECT_DOUBLE_EQ(t.Stress.Fsc, 0) << c.catches;
    EXPECT_DOUBLE_EQ(t.Stress.Sca, 4.5) << "the allowables set by the caller stay";
  }
}

namespace {

// A leaning stem on a footing: H1 0.5, H2 3.0, B1 0.5, B2 0.3, B3 0.5, B4 0.3, so the stem is a
// parallelogram 0.5 thick: its front face runs from (0, 0) to (0.3, 3.0) in the stem frame.
// Weight 0.5·3.0·23 = 34.5 kN, centroid 0.15 + 0.25 = 0.4 from the front face at the section and
// 1.5 above it: Mx = 13.8; at kH 0.2 He = 6.9, MHe = 6.9·1.5 = 10.35.
// Earth pressure entered by the user: one layer from the top (3.5) to the base, 0 → 7 kN/m²
// (normal) or 0 → 10.5 (seismic); at the section (0.5) it is 6.0 or 9.0, so the stem takes the
// triangles Ph = 0.5·3.0·6.0 = 9.0 with My = 9.0·1.0 = 9.0, or Ph = My = 13.5.
// Residual water, normal only: back 2.5, front 0.5 → Pw = 2.0·9.8 = 19.6 at the section,
// p = 0.5·2.0·19.6 = 19.6, M = R2(19.6·0.667) = 13.07.
// Other loads (x from the toe, y from the base):
//   A, both states: Pv 10 at x 1.0, Ph 2 at y 2.5 → Mx = 10·0.5 = 5.0, My = 2·2.0 = 4.0;
//   B, seismic only: Ph 3 at y 0.2, below the section → My = 3·(0.2 − 0.5) = −0.9;
//   C, normal only: Pv 5 at x 0.2, in front of the stem → Mx = 5·(0.2 − 0.5) = −1.5.
class StemRun : public ::testing::Test {
 protected:
  void SetUp() override {
    design_ = InputDesign{};
    results_ = CalculationResults{};
    design_.Jyoken.KH = 0.2;
    auto& k = design_.Keijyo;
    k.H1 = 0.5;
    k.H2 = 3.0;
    k.B1 = 0.5;
    k.B2 = 0.3;
    k.B3 = 0.5;
    k.B4 = 0.3;
    k.Hwb = 2.5;
    k.Hwf = 0.5;
    design_.SpMethod.Method = 2;
    for (long s : {kNormalState, kSeismicState}) {
      auto& sp = design_.Sp[s];
      sp.Xp = 1.0;
      sp.H = 3.5;
      clsInpSpPa layer;
      layer.H = 3.5;
      layer.PU = 0;
      layer.PL = s == kNormalState ? 7 : 10.5;
      sp.Pa.Add(layer);
    }
    AddLoad("A", 10, 2, 1.0, 2.5, 2);
    AddLoad("B", 0, 3, 0, 0.2, 1);
    AddLoad("C", 5, 0, 0.2, 0, 0);
  }
  void AddLoad(const std::string& name, double Pv, double Ph, double X, double y, long tekiyou) {
    clsInpSonota load;
    load.Name = name;
    load.Pv = Pv;
    load.Ph = Ph;
    load.X = X;
    load.y = y;
    load.Tekiyou = tekiyou;
    design_.Sonota.Gairyoku.Add(load);
  }

  InputDesign design_;
  CalculationResults results_;
};

}  // namespace

TEST_F(StemRun, NormalAndSeismicCases) {
  std::string reason;
  ASSERT_TRUE(basCalcMainTate::CalcTate(design_, results_, reason)) << reason;
  ASSERT_EQ(results_.gTateCount, 2);

  // Normal: Vo = 34.5 + 10 + 5 = 49.5, Ho = 9.0 + 19.6 + 2 = 30.6, Mx = 13.8 + 5 − 1.5 = 17.3,
  // My = 9.0 + 13.07 + 4.0 = 26.07; X = −8.77/49.5 = −0.177 (the resultant lies in front of the
  // stem face), e = 0.25 + 0.177 = 0.427, Mo = 49.5·0.427 = 21.14.
  // Section 500 mm: 49500/500000 = 0.099, 21.14·10⁶/4.1667·10⁷ = 0.5074 → Sc 0.6064,
  // Sct −0.4084 (tension over 0.23: OUT); margins 4.5/0.6064 = 7.42, 0.23/0.4084 = 0.56,
  // τ = 30600/500000 = 0.0612 → 0.33/0.0612 = 5.39.
  const CTate& normal = *results_.gTate[1];
  EXPECT_EQ(normal.Error, 0);
  EXPECT_EQ(normal.Title, "常時");
  EXPECT_EQ(normal.Stat, kNormalState);
  EXPECT_DOUBLE_EQ(normal.B, 0.5);
  ASSERT_EQ(normal.Kajyu.Count(), 5) << "weight, earth pressure, water, A, C";
  const auto& w = *normal.Kajyu.Item(1);
  EXPECT_EQ(w.Title, "  躯体自重  ");
  EXPECT_DOUBLE_EQ(w.V, 34.5);
  EXPECT_DOUBLE_EQ(w.H, 0) << "no inertia force in the normal case";
  EXPECT_NEAR(w.Mx, 13.8, 0.005) << "the sum of the blocks' rounded moments";
  EXPECT_EQ(normal.Kajyu.Item(2)->Title, "  土    圧  ");
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(2)->V, 0) << "the vertical component does not enter";
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(2)->H, 9.0);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(2)->My, 9.0);
  EXPECT_EQ(normal.Kajyu.Item(3)->Title, "　水    圧　");
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->H, 19.6);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->My, 13.07);
  EXPECT_EQ(normal.Kajyu.Item(4)->Title, "     A") << "a 1-byte name centred: (12 − 1) div 2 = 5";
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(4)->Mx, 5.0);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(4)->My, 4.0);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(5)->Mx, -1.5) << "a load in front of the stem";
  EXPECT_DOUBLE_EQ(normal.Vo, 49.5);
  EXPECT_DOUBLE_EQ(normal.Ho, 30.6);
  EXPECT_DOUBLE_EQ(normal.X, -0.177);
  EXPECT_DOUBLE_EQ(normal.E, 0.427);
  EXPECT_DOUBLE_EQ(normal.Mo, 21.14);
  EXPECT_DOUBLE_EQ(normal.Stress.H, 500);
  EXPECT_DOUBLE_EQ(normal.Stress.Sca, 4.5);
  EXPECT_TRUE(normal.Stress.HanteiSc);
  EXPECT_FALSE(normal.Stress.HanteiSct);
  EXPECT_DOUBLE_EQ(normal.Stress.Fsc, 7.42);
  EXPECT_DOUBLE_EQ(normal.Stress.Fsct, 0.56);
  EXPECT_DOUBLE_EQ(normal.Stress.Ftc, 5.39);

  // Seismic: weight (34.5, 6.9, 13.8, 10.35), earth pressure (0, 13.5, 0, 13.5), no water,
  // A (10, 2, 5.0, 4.0), B (0, 3, 0, −0.9): Vo 44.5, Ho 25.4, Mx 18.8, My 26.95;
  // X = −8.15/44.5 = −0.183, e = 0.433, Mo = 44.5·0.433 = 19.27.
  // Seismic allowables 6.75 / 0.345 / 0.495: 0.089 ± 0.4625 → 6.75/0.5515 = 12.24,
  // 0.345/0.3735 = 0.92; τ = 0.0508 → 9.74.
  const CTate& seismic = *results_.gTate[2];
  EXPECT_EQ(seismic.Error, 0);
  EXPECT_EQ(seismic.Title, "地震時");
  ASSERT_EQ(seismic.Kajyu.Count(), 4) << "weight, earth pressure, A, B";
  EXPECT_DOUBLE_EQ(seismic.Kajyu.Item(1)->H, 6.9) << "only the seismic case carries the inertia";
  EXPECT_NEAR(seismic.Kajyu.Item(1)->My, 10.35, 0.005);
  EXPECT_DOUBLE_EQ(seismic.Kajyu.Item(4)->My, -0.9) << "a load below the section";
  EXPECT_DOUBLE_EQ(seismic.Vo, 44.5);
  EXPECT_DOUBLE_EQ(seismic.Ho, 25.4);
  EXPECT_DOUBLE_EQ(seismic.X, -0.183);
  EXPECT_DOUBLE_EQ(seismic.E, 0.433);
  EXPECT_DOUBLE_EQ(seismic.Mo, 19.27);
  EXPECT_DOUBLE_EQ(seismic.Stress.Sca, 6.75);
  EXPECT_DOUBLE_EQ(seismic.Stress.Fsc, 12.24);
  EXPECT_DOUBLE_EQ(seismic.Stress.Fsct, 0.92);
  EXPECT_DOUBLE_EQ(seismic.Stress.Ftc, 9.74);

  // The stem's water is cut at the section, its moment taken about it.
  ASSERT_NE(results_.gTateRWp[1], nullptr);
  EXPECT_DOUBLE_EQ(results_.gTateRWp[1]->ELDL, 0.5);
  EXPECT_DOUBLE_EQ(results_.gTateRWp[1]->ELGL, 3.5);
}

TEST_F(StemRun, SeismicCaseOnlyAboveTheSeismicTolerance) {
  const struct {
    double kH;
    long count;
  } cases[] = {{0, 1}, {0.001, 1}, {0.0011, 2}};
  for (const auto& c : cases) {
    design_.Jyoken.KH = c.kH;
    std::string reason;
    ASSERT_TRUE(basCalcMainTate::CalcTate(design_, results_, reason)) << reason;
    EXPECT_EQ(results_.gTateCount, c.count) << "kH " << c.kH;
    if (c.count == 1) {
      EXPECT_EQ(results_.gTate[2], nullptr) << "no seismic case of an earlier run survives";
    }
  }
}

TEST_F(StemRun, FailuresNameTheStep) {
  const struct {
    void (*spoil)(InputDesign&);
    const char* want;
    const char* catches;
  } cases[] = {
      // 1e308 kN/m² over the 3.0 m above the section: a force beyond any double.
      {[](InputDesign& d) { d.Sp[kSeismicState].Pa.Item(1)->PL = 1e308; }, "たて壁",
       "the stem earth pressure cannot be made: its driver's failure stops the stem"},
      {[](InputDesign& d) { d.Keijyo.B4 = 0.8; }, "たて壁の断面（常時）",
       "a stem of no thickness at the section (0.3 + 0.5 − 0.8 = 0) cannot be checked"},
  };
  for (const auto& c : cases) {
    SetUp();
    c.spoil(design_);
    std::string reason;
    EXPECT_FALSE(basCalcMainTate::CalcTate(design_, results_, reason)) << c.catches;
    EXPECT_NE(reason.find(c.want), std::string::npos) << c.catches << ": " << reason;
  }
}

TEST_F(StemRun, EarthPressureOfTheMethodInUse) {
  // Each method fills its own stem distribution; the stem case reads that one and no other.
  const struct {
    long method, bunpu;
    ByLoadState<clsSpAnt>* ant;
    ByLoadState<clsSpInp>* inp;
    const char* catches;
  } cases[] = {
      {1, 1, &results_.gTateSpAnt, nullptr, "trial wedge, triangular"},
      {1, 2, &results_.gTateSpAnt, nullptr, "trial wedge with the surcharge"},
      {1, 3, nullptr, &results_.gTateSpTryXInp, "ten slices"},
      {2, 1, nullptr, &results_.gTateSpInp, "user distribution"},
  };
  for (const auto& c : cases) {
    SetUp();
    results_.gTateSpAnt.fill(nullptr);
    results_.gTateSpTryXInp.fill(nullptr);
    results_.gTateSpInp.fill(nullptr);
    design_.SpMethod.Method = c.method;
    design_.SpMethod.Bunpu = c.bunpu;
    std::string reason;
    ASSERT_TRUE(basCalcMainTate::CalcTate(design_, results_, reason))
        << c.catches << ": " << reason;
    for (long s : {kNormalState, kSeismicState}) {
      const SpDistribution& d = c.ant ? static_cast<const SpDistribution&>(*(*c.ant)[s])
                                      : static_cast<const SpDistribution&>(*(*c.inp)[s]);
      const auto& row = *results_.gTate[s]->Kajyu.Item(2);
      EXPECT_DOUBLE_EQ(row.H, d.Ph) << c.catches;
      EXPECT_DOUBLE_EQ(row.My, d.My) << c.catches;
      EXPECT_GT(row.H, 0) << c.catches;
    }
  }
}

TEST_F(StemRun, WithoutAFootingTheSectionIsTheBase) {
  // H1 0, H2 3.5: the stem is the whole body, 0.5 thick, checked at the base. Weight
  // 0.5·3.5·23 = 40.25 at 0.4 from the front face (Mx 16.10), centroid 1.75 up.
  // Earth pressure 0 → 7 over the full 3.5: Ph = 12.25 at 3.5/3 → 1.167 up, My = 14.30.
  // Water cut at the base: triangle 19.6 at 0.5 + 0.667 = 1.167 → 22.87, plus 19.6·0.5 = 9.8 at
  // 0.25 → 2.45: p = 29.4, M = 25.32. Load A: My = 2·(2.5 − 0) = 5.0; C: Mx = −1.5.
  // Normal: Vo = 40.25 + 10 + 5 = 55.25, Ho = 12.25 + 29.4 + 2 = 43.65,
  // Mx = 16.10 + 5 − 1.5 = 19.6, My = 14.30 + 25.32 + 5.0 = 44.62;
  // X = −25.02/55.25 = −0.453, e = 0.25 + 0.453 = 0.703, Mo = 55.25·0.703 = 38.84.
  // Seismic: He = 8.05, MHe = 8.05·1.75 = 14.09; earth 0 → 10.5: Ph 18.375, My = 18.375·1.167
  // = 21.44; A, and B with My = 3·0.2 = 0.6: Vo 50.25, Mx 21.10,
  // My = 14.09 + 21.44 + 5.0 + 0.6 = 41.13; X = −20.03/50.25 = −0.399, e = 0.649,
  // Mo = 50.25·0.649 = 32.61.
  design_.Keijyo.H1 = 0;
  design_.Keijyo.H2 = 3.5;
  std::string reason;
  ASSERT_TRUE(basCalcMainTate::CalcTate(design_, results_, reason)) << reason;
  ASSERT_EQ(results_.gTateCount, 2) << "the stem is designed without a footing too";
  EXPECT_DOUBLE_EQ(results_.gTateRWp[1]->ELDL, 0);

  const CTate& normal = *results_.gTate[1];
  EXPECT_EQ(normal.Error, 0);
  ASSERT_EQ(normal.Kajyu.Count(), 5);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(1)->V, 40.25);
  EXPECT_NEAR(normal.Kajyu.Item(2)->H, 12.25, 1e-9);
  EXPECT_NEAR(normal.Kajyu.Item(2)->My, 14.30, 1e-9) << "the moment about the base";
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->H, 29.4);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(3)->My, 25.32);
  EXPECT_DOUBLE_EQ(normal.Kajyu.Item(4)->My, 5.0);
  EXPECT_DOUBLE_EQ(normal.Vo, 55.25);
  EXPECT_NEAR(normal.Ho, 43.65, 1e-9);
  EXPECT_DOUBLE_EQ(normal.X, -0.453);
  EXPECT_DOUBLE_EQ(normal.E, 0.703);
  EXPECT_DOUBLE_EQ(normal.Mo, 38.84);

  const CTate& seismic = *results_.gTate[2];
  EXPECT_EQ(seismic.Error, 0);
  EXPECT_DOUBLE_EQ(seismic.Kajyu.Item(1)->H, 8.05);
  EXPECT_DOUBLE_EQ(seismic.Vo, 50.25);
  EXPECT_DOUBLE_EQ(seismic.X, -0.399);
  EXPECT_DOUBLE_EQ(seismic.E, 0.649);
  EXPECT_DOUBLE_EQ(seismic.Mo, 32.61);
}
