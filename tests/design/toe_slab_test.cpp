// Toe slab: the named loads along the base of every stability case, their sum, the resultant on
// the slab about the stem's front face, and the section check of a slab bent either way.
#include "design/toe_slab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/stability_case.h"

namespace {

// A wall with a toe slab B1 1.0 long and H1 0.5 thick on a base b = 1.0 + 0.4 + 2.0 − 0.4 = 3.0,
// front ground level with the top of the slab (Hs 0.5), Gc 23: the slab weighs 23·0.5 = 11.5 kN/m².
class ToeSlab : public ::testing::Test {
 protected:
  void SetUp() override {
    design_ = InputDesign{};
    results_ = CalculationResults{};
    auto& k = design_.Keijyo;
    k.H1 = 0.5;
    k.H2 = 3.0;
    k.B1 = 1.0;
    k.B2 = 0.4;
    k.B3 = 2.0;
    k.B4 = 0.4;
    k.Hs = 0.5;
  }
  // A stability case with the reaction its check found (the results are set, not calculated),
  // its resultant on the base.
  clsAntei& AddCase(const std::string& title, long stat, long statU, double p1, double p2,
                    double Bx) {
    auto c = std::make_shared<clsAntei>();
    c->Title = title;
    c->Stat = stat;
    c->StatU = statU;
    c->B = 3.0;
    c->V = 300;
    c->E = 0.2;
    c->p1 = p1;
    c->p2 = p2;
    c->Bx = Bx;
    results_.gAntei[++results_.gAnteiCount] = c;
    return *c;
  }

  static void ExpectSegments(const colCalcLdQ& d, std::vector<clsCalcLdQ> want, const char* what) {
    ASSERT_EQ(d.Count(), static_cast<long>(want.size())) << what;
    long i = 1;
    for (const auto& w : want) {
      const auto& got = *d.Q(i++);
      EXPECT_NEAR(got.B, w.B, 1e-9) << what << " segment " << i - 1;
      EXPECT_NEAR(got.QL, w.QL, 1e-9) << what << " segment " << i - 1;
      EXPECT_NEAR(got.QR, w.QR, 1e-9) << what << " segment " << i - 1;
    }
  }

  std::string Run() {
    std::string reason;
    EXPECT_TRUE(basCalcMainMae::CalcToeSlab(design_, results_, reason)) << reason;
    return reason;
  }

  InputDesign design_;
  CalculationResults results_;
};

}  // namespace

TEST_F(ToeSlab, WorkedExample) {
  // Slab (1.0, −11.5, −11.5) and trapezoidal reaction (3.0, 160, 40): q(x) = 160 − 40·x, so the
  // sum is (1.0, 148.5, 108.5) and (2.0, 120, 40). On the slab u = 1 − x runs from 1.0 at the toe
  // to 0 at the stem: the first segment only. p = (148.5 + 108.5)/2·1.0 = 128.50.
  // M from the two triangles: 74.25 at 2/3 → 0.667 gives 49.52, 54.25 at 1/3 → 0.333 gives 18.07,
  // M = 67.59 (the exact moment is 67.583).
  // Section 500 mm: Z = 1000·500²/6 = 4.1667·10⁷ mm³, σ = 67.59·10⁶/Z = 1.6222 on either face,
  // τ = 128500/500000 = 0.257. Compression 4.5/1.6222 = 2.77 OK; tension 1.6222 > 0.23 OUT,
  // 0.23/1.6222 = 0.14; shear 0.33/0.257 = 1.28 OK.
  AddCase("常時", kNormalState, 1, 160, 40, 3.0);
  Run();

  const CCalcLd& ld = *results_.gMaeCalcLd[1];
  EXPECT_EQ(ld.Error, 0);
  ASSERT_EQ(ld.Qi.Count(), 2) << "no soil on the slab (Hs = H1), no buoyancy (StatU 1)";
  EXPECT_EQ(ld.Qi.Qi(1)->Key, "躯体自重");
  EXPECT_EQ(ld.Qi.Qi(2)->Key, "地盤反力");
  // The superposition pads and cuts its inputs in place, at the slab's end x = 1.0.
  ExpectSegments(*ld.Qi.Qi(1), {clsCalcLdQ::Make(1.0, -11.5, -11.5), clsCalcLdQ::Make(2.0, 0, 0)},
                 "躯体自重");
  ExpectSegments(*ld.Qi.Qi(2), {clsCalcLdQ::Make(1.0, 160, 120), clsCalcLdQ::Make(2.0, 120, 40)},
                 "地盤反力");
  ExpectSegments(ld.Qd, {clsCalcLdQ::Make(1.0, 148.5, 108.5), clsCalcLdQ::Make(2.0, 120, 40)},
                 "sum");

  const clsPressure& pr = *results_.gMaePressure[1];
  EXPECT_EQ(pr.Error, 0);
  ASSERT_EQ(pr.Qdi.Count(), 2) << "every segment goes in, also those under the stem";
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(1)->EU, 1.0);
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(1)->H, 1.0);
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(1)->PU, 148.5);
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(1)->PL, 108.5);
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(2)->EU, 0.0);
  EXPECT_DOUBLE_EQ(pr.Qdi.Item(2)->H, 2.0);
  EXPECT_DOUBLE_EQ(pr.WU, 1.0);
  EXPECT_DOUBLE_EQ(pr.WL, 0.0);
  EXPECT_DOUBLE_EQ(pr.p, 128.50);
  EXPECT_DOUBLE_EQ(pr.M, 67.59);

  const CStress& st = *results_.gMaeStress[1];
  EXPECT_EQ(st.Error, 0);
  EXPECT_DOUBLE_EQ(st.H, 500);
  EXPECT_DOUBLE_EQ(st.N, 0);
  EXPECT_DOUBLE_EQ(st.M, 67.59);
  EXPECT_DOUBLE_EQ(st.S, 128.50);
  EXPECT_DOUBLE_EQ(st.Sca, 4.5);
  EXPECT_TRUE(st.HanteiSc);
  EXPECT_FALSE(st.HanteiSct);
  EXPECT_TRUE(st.HanteiTc);
  EXPECT_DOUBLE_EQ(st.Fsc, 2.77);
  EXPECT_DOUBLE_EQ(st.Fsct, 0.14);
  EXPECT_DOUBLE_EQ(st.Ftc, 1.28);

  EXPECT_NE(results_.gMaeCalcLd[4], nullptr) << "all four positions are renewed";
  EXPECT_EQ(results_.gMaeCalcLd[4]->Qi.Count(), 0) << "past the cases: fresh and empty";
  EXPECT_NE(results_.gMaeStress[4], nullptr);
}

TEST_F(ToeSlab, SlabBentTheOtherWayIsChecked) {
  // 3 m of front soil on the slab (Hs 3.5, dry): 18·3.0 = 54 plus the slab 11.5 = 65.5 kN/m² down.
  // The reaction peaks at the heel over Bx 1.5, so it is 0 under the whole slab (x < 1.5).
  // On the slab: p = −65.5·1.0 = −65.50, M = −65.50·0.5 = −32.75.
  // σ = 32.75·10⁶/4.1667·10⁷ = 0.786: the top face is in tension 0.786 > 0.23 → OUT,
  // 0.23/0.786 = 0.29; the bottom face compressed 4.5/0.786 = 5.73; τ = 65500/500000 = 0.131,
  // 0.33/0.131 = 2.52. A check of the Sc face alone would pass all with 999.99.
  design_.Keijyo.Hs = 3.5;
  AddCase("常時", kNormalState, 1, 0, 200, 1.5);
  Run();

  // As the superposition leaves them, cut at 1.0 (slab end) and 1.5 (start of the contact).
  ExpectSegments(
      *results_.gMaeCalcLd[1]->Qi.Qi(1),
      {clsCalcLdQ::Make(1.0, -54, -54), clsCalcLdQ::Make(0.5, 0, 0), clsCalcLdQ::Make(1.5, 0, 0)},
      "土砂自重");
  ExpectSegments(
      *results_.gMaeCalcLd[1]->Qi.Qi(3),
      {clsCalcLdQ::Make(1.0, 0, 0), clsCalcLdQ::Make(0.5, 0, 0), clsCalcLdQ::Make(1.5, 0, 200)},
      "heel triangle: no contact over b − Bx");
  const clsPressure& pr = *results_.gMaePressure[1];
  EXPECT_DOUBLE_EQ(pr.p, -65.50);
  EXPECT_DOUBLE_EQ(pr.M, -32.75);
  const CStress& st = *results_.gMaeStress[1];
  EXPECT_DOUBLE_EQ(st.M, -32.75) << "passed with its sign";
  EXPECT_DOUBLE_EQ(st.S, -65.50);
  EXPECT_TRUE(st.HanteiSc);
  EXPECT_FALSE(st.HanteiSct) << "the tension of the top face must be checked";
  EXPECT_TRUE(st.HanteiTc);
  EXPECT_DOUBLE_EQ(st.Fsc, 5.73);
  EXPECT_DOUBLE_EQ(st.Fsct, 0.29);
  EXPECT_DOUBLE_EQ(st.Ftc, 2.52);
}

TEST_F(ToeSlab, GroundReactionByItsShape) {
  // The reaction as the superposition leaves it: padded to the widest input and cut at every end
  // of every input (the slab's at x = 1.0).
  const struct {
    double p1, p2, Bx;
    std::vector<clsCalcLdQ> want;
    const char* catches;
  } cases[] = {
      {160,
       40,
       3.0,
       {clsCalcLdQ::Make(1.0, 160, 120), clsCalcLdQ::Make(2.0, 120, 40)},
       "trapezoid over the base, q(x) = 160 − 40·x"},
      {200,
       0,
       0.8,
       {clsCalcLdQ::Make(0.8, 200, 0), clsCalcLdQ::Make(0.2, 0, 0)},
       "toe triangle shorter than the slab: the reaction ends inside it"},
      {0,
       150,
       3.0,
       {clsCalcLdQ::Make(1.0, 0, 50), clsCalcLdQ::Make(2.0, 50, 150)},
       "heel triangle over the whole base: no zero stretch of no width"},
      {0,
       150,
       2.9995,
       {clsCalcLdQ::Make(1.0, 0, 50), clsCalcLdQ::Make(2.0, 50, 150)},
       "heel triangle starting within 1 mm of the toe: a stretch the sum could not cut is dropped"},
      {0,
       150,
       3.2,
       {clsCalcLdQ::Make(1.0, 0, 50), clsCalcLdQ::Make(2.0, 50, 150)},
       "a contact reported wider than the base never makes a stretch of negative width"},
      {0, 0, 3.0, {clsCalcLdQ::Make(1.0, 0, 0), clsCalcLdQ::Make(2.0, 0, 0)}, "no reaction at all"},
      {0,
       0,
       0,
       {clsCalcLdQ::Make(1.0, 0, 0), clsCalcLdQ::Make(2.0, 0, 0)},
       "a case lifted off its base (no contact, Bx 0): a zero reaction over the base, not a "
       "stretch "
       "of no width"},
  };
  for (const auto& c : cases) {
    SetUp();
    AddCase("常時", kNormalState, 1, c.p1, c.p2, c.Bx);
    std::string reason;
    ASSERT_TRUE(basCalcMainMae::CalcToeSlab(design_, results_, reason))
        << c.catches << ": " << reason;
    EXPECT_EQ(results_.gMaeCalcLd[1]->Error, 0) << c.catches;
    ExpectSegments(*results_.gMaeCalcLd[1]->Qi.Qi("地盤反力"), c.want, c.catches);
  }
}

TEST_F(ToeSlab, ToeTriangleEndingInsideTheSlab) {
  // Reaction 200 → 0 over Bx 0.8, slab 11.5 down: q(x) = 188.5 − 250·x up to 0.8, then −11.5.
  // The sum changes sign at 188.5/250 = 0.754 and carries the slab's weight alone from 0.8 to 1.0,
  // where both inputs end.
  // On the slab: ∫(200 − 250x) over 0 … 0.8 = 80, less 11.5·1.0, so p = 68.50 (by parts:
  // 188.5·0.754/2 = 71.06, −11.5·0.046/2 = −0.26, −11.5·0.2 = −2.30).
  AddCase("常時", kNormalState, 1, 200, 0, 0.8);
  Run();
  const CCalcLd& ld = *results_.gMaeCalcLd[1];
  ASSERT_EQ(ld.Qd.Count(), 3);
  EXPECT_NEAR(ld.Qd.Q(1)->B, 0.754, 1e-9);
  EXPECT_NEAR(ld.Qd.Q(2)->B, 0.046, 1e-9);
  EXPECT_NEAR(ld.Qd.Q(3)->B, 0.2, 1e-9);
  EXPECT_NEAR(ld.Qd.Q(3)->QL, -11.5, 1e-9) << "beyond Bx only the downward loads";
  EXPECT_NEAR(ld.Qd.Q(3)->QR, -11.5, 1e-9);
  EXPECT_DOUBLE_EQ(results_.gMaePressure[1]->p, 68.50);
  EXPECT_DOUBLE_EQ(results_.gMaeStress[1]->S, 68.50);
}

TEST_F(ToeSlab, SoilOnTheSlabByTheFrontWaterLevel) {
  // Front soil 0.5 above the slab (Hs 1.0, H1 0.5); γ 18 dry, 19 saturated.
  const struct {
    double Hs, Hwf;
    double q;
    const char* catches;
  } cases[] = {
      {1.0, 0, 9.0, "dry: 18·0.5"},
      {1.0, 0.8, 9.3, "water inside the soil: 18·0.2 + 19·0.3"},
      {1.0, 1.5, 9.5, "water above the soil: all saturated, 19·0.5"},
      {0.5005, 0, 0.009, "soil 0.5 mm above the slab is still soil: 18·0.0005"},
  };
  for (const auto& c : cases) {
    SetUp();
    design_.Keijyo.Hs = c.Hs;
    design_.Keijyo.Hwf = c.Hwf;
    AddCase("常時", kNormalState, 1, 160, 40, 3.0);
    Run();
    const auto& ld = *results_.gMaeCalcLd[1];
    ASSERT_EQ(ld.Qi.Count(), 3) << c.catches;
    EXPECT_EQ(ld.Qi.Qi(1)->Key, "土砂自重") << c.catches;
    EXPECT_NEAR(ld.Qi.Qi(1)->Q(1)->B, 1.0, 1e-9) << c.catches;
    EXPECT_NEAR(ld.Qi.Qi(1)->Q(1)->QL, -c.q, 1e-9) << c.catches;
    EXPECT_NEAR(ld.Qi.Qi(1)->Q(1)->QR, -c.q, 1e-9) << c.catches;
    EXPECT_EQ(ld.Qi.Qi(2)->Key, "躯体自重") << c.catches;
  }
}

TEST_F(ToeSlab, WaterEntersOnlyTheCasesThatConsiderBuoyancy) {
  // Seismic water of the uplift step, summed: (3.0, 14.7, 19.6) upward. Seismic allowables
  // 6.75 / 0.345 / 0.495 for the seismic cases.
  design_.Keijyo.Hwfe = 1.5;
  auto water = std::make_shared<CCalcLd>();
  water->Qd.Add(clsCalcLdQ::Make(3.0, 14.7, 19.6));
  results_.gCalcLd[kSeismicState] = water;
  AddCase("地震時･浮力無視", kSeismicState, 1, 160, 40, 3.0);
  AddCase("地震時･浮力考慮", kSeismicState, 2, 150, 30, 3.0);
  Run();

  EXPECT_EQ(results_.gMaeCalcLd[1]->Qi.Count(), 2)
      << "buoyancy ignored: no water even when there is some";
  const auto& ld = *results_.gMaeCalcLd[2];
  ASSERT_EQ(ld.Qi.Count(), 3);
  EXPECT_EQ(ld.Qi.Qi(3)->Key, "浮\u3000\u3000力") << "浮, two ideographic spaces, 力";
  // The copied water, cut at the slab's end: 14.7 + 4.9·1.0/3.0 = 16.333 there.
  ExpectSegments(
      *ld.Qi.Qi(3),
      {clsCalcLdQ::Make(1.0, 14.7, 14.7 + 4.9 / 3), clsCalcLdQ::Make(2.0, 14.7 + 4.9 / 3, 19.6)},
      "浮　　力");
  // Sum at x = 0 and 1.0: −11.5 + 150 + 14.7 = 153.2 and −11.5 + 110 + (14.7 + 4.9/3) = 114.833.
  ASSERT_GE(ld.Qd.Count(), 1);
  EXPECT_NEAR(ld.Qd.Q(1)->QL, 153.2, 1e-9);
  EXPECT_NEAR(ld.Qd.Q(1)->QR, 114.8333333, 1e-6) << "split points are not rounded";
  EXPECT_DOUBLE_EQ(results_.gMaeStress[2]->Sca, 6.75);
  EXPECT_DOUBLE_EQ(results_.gMaeStress[2]->Scat, 1.5 * 0.23);
  EXPECT_DOUBLE_EQ(results_.gMaeStress[2]->Tca, 1.5 * 0.33);
}

TEST_F(ToeSlab, FailuresNameTheStepAndTheCase) {
  // A case that considers buoyancy without the water of its state: a missing object (91).
  AddCase("常時･浮力考慮", kNormalState, 2, 160, 40, 3.0);
  results_.gMaeStress[1] = std::make_shared<CStress>();  // left by an earlier run
  std::string reason;
  EXPECT_FALSE(basCalcMainMae::CalcToeSlab(design_, results_, reason));
  EXPECT_EQ(results_.gMaeStress[1], nullptr)
      << "no earlier section check can be read after a failure";
  EXPECT_NE(reason.find("つま先版の荷重"), std::string::npos) << reason;
  EXPECT_NE(reason.find("91"), std::string::npos) << reason;

  // A slab of no thickness: the section check divides by its zero area (11).
  SetUp();
  design_.Keijyo.H1 = 0;
  design_.Keijyo.Hs = 0;
  AddCase("常時", kNormalState, 1, 160, 40, 3.0);
  reason.clear();
  EXPECT_FALSE(basCalcMainMae::CalcToeSlab(design_, results_, reason));
  EXPECT_NE(reason.find("つま先版の応力度（常時）"), std::string::npos) << reason;
  EXPECT_NE(reason.find(std::to_string(kErrDivisionByZero)), std::string::npos) << reason;
}

TEST_F(ToeSlab, ACaseWithoutAGroundReactionLeavesTheSlabUncheckedAndFailed) {
  // Resultant 1.6 m from the middle of a 3.0 m base (off it), and a case bearing nothing on the
  // ground: the slab would carry its weight and the soil alone (and pass); its check is not made.
  const struct {
    double V, E;
    const char* catches;
  } cases[] = {
      {300, 1.6, "resultant off the base"},
      {-5, 0, "nothing bears on the ground"},
  };
  for (const auto& c : cases) {
    SetUp();
    clsAntei& a = AddCase("常時", kNormalState, 1, 0, 0, 3.0);
    a.V = c.V;
    a.E = c.E;
    std::string reason;
    ASSERT_TRUE(basCalcMainMae::CalcToeSlab(design_, results_, reason)) << reason;
    const CStress& st = *results_.gMaeStress[1];
    EXPECT_FALSE(st.HanteiSc || st.HanteiSct || st.HanteiTc) << c.catches;
    EXPECT_EQ(st.Fsc + st.Fsct + st.Ftc, 0) << c.catches;
    EXPECT_DOUBLE_EQ(st.H, 500) << c.catches << ": the section is still described";
  }
}
