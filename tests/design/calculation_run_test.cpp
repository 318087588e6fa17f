// End to end: the realistic leaning wall (realistic_wall.h) through the whole calculation run,
// its key results worked by hand below, and two designs run side by side. Materials are the
// defaults: backfill γ 20 / γsat 21 / γ' 11 kN/m3, φ 35°, c 0; front soil γ 18 / γsat 19;
// concrete 23; water 9.8; qa 200 / 300; n 6 / 3; Fs 1.5 / 1.2; μ 0.6, no adhesion, no passive
// resistance. R2, R3: half away from zero to 2 and 3 decimals.
#include <gtest/gtest.h>

#include <string>

#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/pressure.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "fixtures/realistic_wall.h"
#include "tests/earth_pressure/five_metre_wall.h"

namespace {

class RealisticWall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(basCalcMain::RunCalculation(design_, results_, reason_)) << reason_;
  }

  const InputDesign design_ = RealisticLeaningWall();
  CalculationResults results_;
  std::string reason_;
};

// Tolerance for a value that carries the unrounded vertical earth-pressure component
// tan(α + δ)·Ph: only binary representation error separates it from the hand figure.
constexpr double kUnrounded = 1e-6;

}  // namespace

TEST_F(RealisticWall, WeightsOfTheWallBodyAndTheFrontSoil) {
  // Wall body (γc 23), blocks: X, y R3; weight, Mx, My R2 of the rounded factors:
  //   (1) front triangle 1.6·4.0/2 = 3.2 m3, 73.60 kN, X = R3(2/3·1.6 + 1.0) = 2.067,
  //       y = R3(4.0/3 + 0.6) = 1.933: Mx 152.13, My 142.27
  //   (2) rectangle 0.9·4.0 = 3.6 m3, 82.80 kN, X 3.050, y 2.600: Mx 252.54, My 215.28
  //   (3) removed triangle −2.8 m3, −64.40 kN, X = R3(3.5 − 1.4/3) = 3.033, y 1.933:
  //       Mx −195.33, My −124.49
  //   (4) footing 2.1·0.6 = 1.26 m3, 28.98 kN, X 1.050, y 0.300: Mx 30.43, My 8.69
  //   V = 120.98, ΣMx = 239.77, ΣMy = 241.75, Yg = R3(241.75/120.98) = 1.998;
  //   seismic He = R2(120.98·0.2) = 24.20, MHe = R2(24.20·1.998) = 48.35.
  for (long s = 1; s <= 2; ++s) {
    const auto perMetre = results_.gWc[s]->Weight.Item("単位幅当り");
    ASSERT_NE(perMetre, nullptr);
    EXPECT_DOUBLE_EQ(perMetre->Weight, 120.98);
    EXPECT_DOUBLE_EQ(perMetre->Mx, 239.77);
  }
  EXPECT_DOUBLE_EQ(results_.gWc[2]->He, 24.20);
  EXPECT_DOUBLE_EQ(results_.gWc[2]->MHe, 48.35);
  // Front soil on the toe slab: 0.4 deep over H1 0.6, the lower 0.2 below the water at 0.8;
  // batter 1.6/4.0 = 0.4, so each layer adds 0.08 to the width (dry rectangle 1.08 wide);
  // volumes to 2 decimals: (a) dry triangle 0.01 m3, 0.18 kN, X 1.107: Mx 0.20;
  // (b) dry rectangle 0.22 m3, 3.96 kN, X 0.540: 2.14; (c) submerged triangle 0.01 m3, 0.19 kN,
  // X 1.027: 0.20; (d) submerged rectangle 0.20 m3, 3.80 kN, X 0.500: 1.90 → 8.13 kN, 4.44 kN·m.
  const auto soil = results_.gWsf[1]->Weight.Item("単位幅当り");
  ASSERT_NE(soil, nullptr);
  EXPECT_DOUBLE_EQ(soil->Weight, 8.13);
  EXPECT_DOUBLE_EQ(soil->Mx, 4.44);
}

TEST_F(RealisticWall, WaterBehindAndUnderTheWall) {
  // Residual water: DH = 1.5 − 0.8 = 0.7, Pw = R2(0.7·9.8) = 6.86; triangle 6.86·0.7/2 = 2.40 at
  // R3(0.8 + 0.7/3) = 1.033 (M 2.48), rectangle 6.86·0.8 = 5.49 at 0.4 (M 2.20): p 7.89, M 4.68.
  EXPECT_DOUBLE_EQ(results_.gRWp[1]->Pw, 6.86);
  EXPECT_DOUBLE_EQ(results_.gRWp[1]->Pressure.p, 7.89);
  EXPECT_DOUBLE_EQ(results_.gRWp[1]->Pressure.M, 4.68);
  // Uplift: the front water lies inside the front soil, so nothing stands on the slab. Under
  // the base 9.8·0.8 = 7.84 at the toe to 9.8·1.5 = 14.7 at the heel over 2.1, split into two
  // triangles: 2.1·14.7/2 = 15.44 at 1.4 (M 21.62) and 2.1·7.84/2 = 8.23 at 0.7 (M 5.76); under
  // the back face 0.9 m of water over R3(0.9·0.35) = 0.315: 0.315·8.82/2 = 1.39 at 2.205
  // (M 3.06). Net upward p 25.06, M 30.44 about the toe, in both states.
  for (long s = 1; s <= 2; ++s) {
    EXPECT_DOUBLE_EQ(results_.gUpPressure[s]->p, 25.06);
    EXPECT_DOUBLE_EQ(results_.gUpPressure[s]->M, 30.44);
  }
}

TEST_F(RealisticWall, EarthPressureOnTheLeaningBackFace) {
  // Back face α = R2(−atan(1.4/4.0)) = −19.29°; heel at Xp = 2.1 + R3(0.6·tan α) = 1.890, the
  // face rising to x0 = 4.6·tan 19.29° = 1.610 behind it at the top 4.6. Water 1.5 above the heel.
  // A plane at ω through the heel meets the surface at g = 4.6/tan ω:
  //   W = 20·(A − Aw) + 21·Aw + q·(g − x0), A = 4.6·(g − x0)/2,
  //   Aw = 1.5·(1.5/tan ω − 1.5·tan 19.29°)/2, U = 9.8·Aw,
  //   Pa = (W − U)/cos θ · sin(ω − φ + θ) / cos(ω − φ − δ − α).
  // Normal (θ 0, δ = R2(2/3·35) = 23.33, q 10, ω from 35° to 70°): ω = 51° governs with
  //   Pa = 32.0886 (50°: 31.9385, 52°: 32.0504).
  // Seismic (θ = atan 0.2, δ 17.5, q 0, ω from 24°): ω = 43°, Pa = 49.8607 (42°: 49.7352,
  //   44°: 49.8252).
  EXPECT_NEAR(results_.gSpTry[1]->Pa, 32.08855, 1e-5);
  EXPECT_NEAR(results_.gSpTry[2]->Pa, 49.86068, 1e-5);
  // Spread over the layers (triangular): Ka = 2·Pa / (20·3.1² + 2·20·3.1·1.5 + 11·1.5²) =
  // 2·Pa/402.95, K = Ka·cos(δ + α); intensities K·62 at the water level and K·78.5 at the base.
  // Normal K = 0.158872: 9.8501 and 12.4715 kN/m2; parts 15.27 at 2.533 (M 38.68), 7.39 at 1.0
  //   (7.39), 9.35 at 0.5 (4.68): Ph 32.01, My 50.75, y = R3(50.75/32.01) = 1.585.
  // Seismic K = 0.247357: 15.3362 and 19.4176; parts 23.77 (60.21), 11.50 (11.50), 14.56 (7.28):
  //   Ph 49.83, My 78.99, y 1.585.
  // Pv = tan(α + δ)·Ph and Mx = Pv·(1.890 + 1.585·tan 19.29°) = Pv·2.444749:
  //   normal tan 4.04°·32.01 = 2.260815, Mx 5.527124;
  //   seismic tan(−1.79°)·49.83 = −1.557265 (upward: the back face leans over further than the
  //   wall friction turns the thrust), Mx −3.807122.
  const auto& normal = *results_.gSpAnt[1];
  EXPECT_DOUBLE_EQ(normal.Ph, 32.01);
  EXPECT_DOUBLE_EQ(normal.My, 50.75);
  EXPECT_NEAR(normal.Pv, 2.260815, kUnrounded);
  EXPECT_NEAR(normal.Mx, 5.527124, kUnrounded);
  const auto& seismic = *results_.gSpAnt[2];
  EXPECT_DOUBLE_EQ(seismic.Ph, 49.83);
  EXPECT_DOUBLE_EQ(seismic.My, 78.99);
  EXPECT_NEAR(seismic.Pv, -1.557265, kUnrounded);
  EXPECT_NEAR(seismic.Mx, -3.807122, kUnrounded);
}

TEST_F(RealisticWall, FourStabilityCasesWithTheirRowsAndChecks) {
  // Rows: wall 120.98 / Mx 239.77 (seismic H 24.20, My 48.35); front soil 8.13 / 4.44; earth
  // pressure as above; water H 7.89, My 4.68; buoyancy V −25.06, Mx −30.44 (considered only).
  // Base B 2.1, B/6 = 0.35; e ≤ B/6 normal (0.35), B/3 seismic (0.7).
  //   常時･浮力無視: V = 120.98 + 8.13 + 2.260815 = 131.370815, H = 32.01 + 7.89 = 39.90,
  //     Mx − My = 249.737124 − 55.43, X1 = R3(194.307124/131.370815) = 1.479, e = −0.429:
  //     heel triangle p2 = 2V/(3·(1.05 − 0.429)) = 141.03, Bx = 3·R3(2.1 − 1.479) = 1.863;
  //     Fk = R2(0.6·V/39.90) = 1.98 ≥ 1.5 (margin 1.32); e on the heel side passes (99.99).
  //   常時･浮力考慮: V 106.310815, Mx − My = 219.297124 − 55.43: X1 1.541, e −0.491,
  //     p2 = 2V/(3·0.559) = 126.79, Bx = 3·0.559 = 1.677; Fk 1.60 (margin 1.07).
  //   地震時･浮力無視: V = 120.98 + 8.13 − 1.557265 = 127.552735, H = 24.20 + 49.83 + 7.89
  //     = 81.92; Mx = 239.77 + 4.44 − 3.807122 = 240.402878, My = 48.35 + 78.99 + 4.68 = 132.02,
  //     X1 = R3(108.382878/127.552735) = 0.850, e = 0.200 < 0.35: trapezoid
  //     p1,2 = V/2.1·(1 ± 6·0.2/2.1) = 95.45 / 26.03; Fk = R2(0.6·V/81.92) = 0.93 < 1.2 fails
  //     (margin 0.78); Ft = 0.7/0.2 = 3.50.
  //   地震時･浮力考慮: V 102.492735, X1 = R3(77.942878/102.492735) = 0.760, e 0.290:
  //     p1,2 = 89.25 / 8.37; Fk 0.75 fails (margin 0.63); Ft = R2(0.7/0.29) = 2.41.
  const struct {
    const char* title;
    long rows;
    double V, H, X1, E;
    long keijyo;
    double p1, p2, Bx, Fk, YudoFk, Ft;
    bool hanteiFk;
  } cases[] = {
      {"常時･浮力無視", 4, 131.370815, 39.90, 1.479, -0.429, 2, 0, 141.03, 1.863, 1.98, 1.32, 99.99,
       true},
      {"常時･浮力考慮", 5, 106.310815, 39.90, 1.541, -0.491, 2, 0, 126.79, 1.677, 1.60, 1.07, 99.99,
       true},
      {"地震時･浮力無視", 4, 127.552735, 81.92, 0.850, 0.200, 0, 95.45, 26.03, 2.1, 0.93, 0.78,
       3.50, false},
      {"地震時･浮力考慮", 5, 102.492735, 81.92, 0.760, 0.290, 0, 89.25, 8.37, 2.1, 0.75, 0.63, 2.41,
       false},
  };
  ASSERT_EQ(results_.gAnteiCount, 4);
  for (long n = 1; n <= 4; ++n) {
    const auto& want = cases[n - 1];
    const auto& c = *results_.gAntei[n];
    EXPECT_EQ(c.Title, want.title);
    EXPECT_EQ(c.Error, 0) << want.title;
    EXPECT_EQ(c.Kajyu.Count(), want.rows) << want.title;
    EXPECT_NEAR(c.V, want.V, kUnrounded) << want.title;
    EXPECT_NEAR(c.H, want.H, kUnrounded) << want.title;
    EXPECT_DOUBLE_EQ(c.X1, want.X1) << want.title;
    EXPECT_DOUBLE_EQ(c.E, want.E) << want.title;
    EXPECT_EQ(c.Keijyo, want.keijyo) << want.title;
    EXPECT_DOUBLE_EQ(c.p1, want.p1) << want.title;
    EXPECT_DOUBLE_EQ(c.p2, want.p2) << want.title;
    EXPECT_DOUBLE_EQ(c.Bx, want.Bx) << want.title;
    EXPECT_DOUBLE_EQ(c.Fk, want.Fk) << want.title;
    EXPECT_DOUBLE_EQ(c.YudoFk, want.YudoFk) << want.title;
    EXPECT_EQ(c.HanteiFk, want.hanteiFk) << want.title;
    EXPECT_DOUBLE_EQ(c.Ft, want.Ft) << want.title;
    EXPECT_TRUE(c.HanteiFt) << want.title;
    EXPECT_TRUE(c.HanteiP1 && c.HanteiP2) << want.title << ": reactions within 200 / 300";
  }
  // The seismic earth-pressure row keeps its upward component.
  EXPECT_NEAR(results_.gAntei[3]->Kajyu.Item(3)->V, -1.557265, kUnrounded);
}

TEST_F(RealisticWall, ShearKeyOfEveryCase) {
  // Key X 0.3, B 0.3, H 0.3, φ 35° (tan 0.700208), μ 0.6, c 0; Ho = ΣH of the case.
  // Heel triangles start at x0 = B − Bx from the toe, q(x) = p2·(x − x0)/Bx:
  //   常時･浮力無視: x0 = 2.1 − 1.863 = 0.237, Q3 = q(0.3) = R2(4.769) = 4.77,
  //     Q4 = q(0.6) = 27.48; L1 = 0.3 − 0.237 = 0.063, L2 = 1.863 − 0.063 = 1.8;
  //     Hk = R2(4.77·0.5·0.063·tanφ + (141.03 + 4.77)·0.5·1.8·0.6) = R2(0.1052 + 78.732) = 78.84,
  //     Fk = R2(78.84/39.90) = 1.98 ≥ 1.5; t = 0.150255·(tanφ − μ) + (4.77 + 27.48)·0.5·0.3·0.6
  //     = 2.9176, Ht = R2(2.9176/1.98) = 1.47, Mt = R2(1.47·0.15) = 0.22.
  //   常時･浮力考慮: x0 = 2.1 − 1.677 = 0.423 lies behind the key front: L1 0, Q3 0,
  //     Q4 = R2(126.79·0.177/1.677) = 13.38; Hk = R2(126.79·0.5·1.677·0.6) = 63.79, Fk 1.60;
  //     under the key the reaction only begins at 0.423: t = 13.38·0.5·0.177·0.6 = 0.7105,
  //     Ht = R2(0.7105/1.60) = 0.44, Mt = 0.07.
  // Trapezoids q(x) = p1 + (p2 − p1)/2.1·x:
  //   地震時･浮力無視: Q3 = R2(85.533) = 85.53, Q4 = R2(75.616) = 75.62; Hk = R2((95.45 + 85.53)
  //     ·0.15·tanφ + (26.03 + 85.53)·0.54) = R2(19.0085 + 60.2424) = 79.25, Fk = R2(79.25/81.92)
  //     = 0.97 < 1.2 (the key does not save the seismic sliding); t = 27.147·0.100208 + (85.53
  //     + 75.62)·0.09 = 17.2238, Ht = 17.76, Mt = 2.66.
  //   地震時･浮力考慮: Q3 77.70, Q4 66.14; Hk = R2(17.5352 + 46.4778) = 64.01, Fk 0.78;
  //     t = 15.4551, Ht = R2(15.4551/0.78) = 19.81, Mt = 2.97.
  // Root section 300 mm deep on 1000 mm: Sc = Mt/15, Tc = Ht/300 N/mm2, allowables 4.5 / 0.23 /
  // 0.33 normal, 6.75 / 0.345 / 0.495 seismic.
  const struct {
    double Q3, Q4, Hk, Fk, YudoFk;
    bool hanteiFk;
    double Ht, Mt, Fsc, Fsct, Ftc;
  } keys[] = {
      {4.77, 27.48, 78.84, 1.98, 1.32, true, 1.47, 0.22, 306.82, 15.68, 67.35},
      {0, 13.38, 63.79, 1.60, 1.07, true, 0.44, 0.07, 964.29, 49.29, 225.00},
      {85.53, 75.62, 79.25, 0.97, 0.81, false, 17.76, 2.66, 38.06, 1.95, 8.36},
      {77.70, 66.14, 64.01, 0.78, 0.65, false, 19.81, 2.97, 34.09, 1.74, 7.50},
  };
  for (long n = 1; n <= 4; ++n) {
    const auto& want = keys[n - 1];
    const auto& k = *results_.gTokki[n];
    const std::string& title = results_.gAntei[n]->Title;
    EXPECT_EQ(k.Error, 0) << title;
    EXPECT_DOUBLE_EQ(k.Q3, want.Q3) << title;
    EXPECT_DOUBLE_EQ(k.Q4, want.Q4) << title;
    EXPECT_DOUBLE_EQ(k.Hk, want.Hk) << title;
    EXPECT_DOUBLE_EQ(k.Fk, want.Fk) << title;
    EXPECT_DOUBLE_EQ(k.YudoFk, want.YudoFk) << title;
    EXPECT_EQ(k.HanteiFk, want.hanteiFk) << title;
    EXPECT_DOUBLE_EQ(k.Ht, want.Ht) << title;
    EXPECT_DOUBLE_EQ(k.Mt, want.Mt) << title;
    EXPECT_DOUBLE_EQ(k.Stress.Fsc, want.Fsc) << title;
    EXPECT_DOUBLE_EQ(k.Stress.Fsct, want.Fsct) << title;
    EXPECT_DOUBLE_EQ(k.Stress.Ftc, want.Ftc) << title;
  }
}

TEST_F(RealisticWall, ToeSlabOfEveryCase) {
  // Loads on the slab (x from the toe, upward positive): front soil 18·0.2 + 19·0.2 = 7.4 (dry
  // above the water at 0.8, saturated below), concrete R2(23·0.6) = 13.8: −21.2 over B1 1.0;
  // the ground reaction; in the buoyancy cases the water along the base (7.84 at the toe rising
  // 6.86/2.1 per metre). Resultant over u = 1.0 − x from 1.0 to 0 about the stem's front face.
  //   常時･浮力無視: reaction 0 up to 0.237, then 141.03·(x − 0.237)/1.863 (57.7595 at 1.0); the
  //     sum −21.2 to 0.237, falling to zero at R3(0.237 + 21.2·1.863/141.03) = 0.517, rising to
  //     36.5595 at 1.0. Parts: −21.2·0.237 = −5.02 at 0.882 (−4.43); −21.2·0.28/2 = −2.97 at
  //     0.670 (−1.99); 36.5595·0.483/2 = 8.83 at 0.161 (1.42): p 0.84, M −5.00. The slab bends
  //     the other way (M < 0): the compressed face is the other one.
  //   常時･浮力考慮: −13.36 to −11.9782 up to 0.423, to 0 at 0.575, to 33.5309 at 1.0: parts
  //     −2.83 (−2.43), −2.53 (−1.82), −0.91 (−0.48), 7.13 (1.01): p 0.86, M −3.72.
  //   地震時･浮力無視: 95.45 − 21.2 = 74.25 at the toe, 95.45 − 69.42/2.1 − 21.2 = 41.1929 at
  //     1.0: 37.13 at 0.667 (24.77) and 20.60 at 0.333 (6.86): p 57.73, M 31.63.
  //   地震時･浮力考慮: 89.25 − 21.2 + 7.84 = 75.89 to 40.6424: 37.95 (25.31), 20.32 (6.77):
  //     p 58.27, M 32.08.
  // Section 600 mm deep: Z = 1000·600²/6 = 6·10⁷ mm3, A = 6·10⁵ mm2: stresses ±M/60, p/600.
  //   Normal, M −5.00: 0.0833 compression and tension on opposite faces: Fsc = R2(4.5/0.083333)
  //     = 54.00, Fsct = R2(0.23/0.083333) = 2.76, Ftc = R2(0.33/0.0014) = 235.71.
  //   Seismic, M 31.63: tension 0.5272 > 0.345 fails (margin 0.65); Fsc = R2(6.75/0.527167)
  //     = 12.80, Ftc = R2(0.495/0.096217) = 5.14.
  const struct {
    double p, M, Sc, Tc;
    bool hanteiSct;
    double Fsc, Fsct, Ftc;
  } slabs[] = {
      {0.84, -5.00, -5.00 / 60, 0.84 / 600, true, 54.00, 2.76, 235.71},
      {0.86, -3.72, -3.72 / 60, 0.86 / 600, true, 72.58, 3.71, 230.23},
      {57.73, 31.63, 31.63 / 60, 57.73 / 600, false, 12.80, 0.65, 5.14},
      {58.27, 32.08, 32.08 / 60, 58.27 / 600, false, 12.62, 0.65, 5.10},
  };
  for (long n = 1; n <= 4; ++n) {
    const auto& want = slabs[n - 1];
    const std::string& title = results_.gAntei[n]->Title;
    const auto& pr = *results_.gMaePressure[n];
    EXPECT_DOUBLE_EQ(pr.p, want.p) << title;
    EXPECT_DOUBLE_EQ(pr.M, want.M) << title;
    const auto& st = *results_.gMaeStress[n];
    EXPECT_EQ(st.Error, 0) << title;
    EXPECT_NEAR(st.Sc, want.Sc, 1e-12) << title << ": unrounded stress";
    EXPECT_NEAR(st.Sct, -want.Sc, 1e-12) << title;
    EXPECT_NEAR(st.Tc, want.Tc, 1e-12) << title;
    EXPECT_TRUE(st.HanteiSc) << title;
    EXPECT_EQ(st.HanteiSct, want.hanteiSct) << title;
    EXPECT_TRUE(st.HanteiTc) << title;
    EXPECT_DOUBLE_EQ(st.Fsc, want.Fsc) << title;
    EXPECT_DOUBLE_EQ(st.Fsct, want.Fsct) << title;
    EXPECT_DOUBLE_EQ(st.Ftc, want.Ftc) << title;
  }
}

TEST_F(RealisticWall, StemSectionInBothStates) {
  // Stem alone, x from its front face at the section (top of the footing, 0.6 above the base):
  //   (1) 73.60 at R3(2/3·1.6) = 1.067 (Mx 78.53), (2) 82.80 at 2.050 (169.74), (3) −64.40 at
  //   R3(2.5 − 1.4/3) = 2.033 (−130.93): V 92.00, Mx 117.34; ΣMy = 98.11 + 165.60 − 85.85 =
  //   177.86, Yg = 1.933, He = R2(92·0.2) = 18.40, MHe = R2(18.40·1.933) = 35.57.
  // Earth pressure on the stem: the wedge above the foot of the stem, 4.0 high with 0.9 of
  //   water (same formula as the wall's, x0 = 4.0·tan 19.29°): normal ω 51°, Pa = 25.4475;
  //   seismic ω 43°, Pa = 38.6713. Ka = 2·Pa / (20·3.1² + 2·20·3.1·0.9 + 11·0.9²) = 2·Pa/312.71.
  //   Normal parts 15.60 at 1.933 (30.15), 4.53 at 0.6 (2.72), 5.25 at 0.3 (1.58): Ph 25.38,
  //   My 34.45. Seismic 23.76 (45.93), 6.90 (4.14), 8.00 (2.40): Ph 38.66, My 52.47.
  // Water cut at the section: 2.40 at R3(1.0333 − 0.6) = 0.433 (1.04) and 6.86·0.2 = 1.37 at
  //   0.1 (0.14): p 3.77, M 1.18.
  // 常時: Vo 92.00, Ho = 25.38 + 3.77 = 29.15, Mx − My = 117.34 − 35.63: X = R3(81.71/92)
  //   = 0.888, e = R3(0.55 − 0.888) = −0.338, Mo = R2(92·−0.338) = −31.10. Section 1100 mm:
  //   N/A = 92000/1.1·10⁶ = 0.083636, M/Z = 31.10·10⁶/(1000·1100²/6) = 0.154215: Sc 0.237851,
  //   Sct −0.070579, Tc = 29150/1.1·10⁶ = 0.0265; margins 4.5/0.237851 = 18.92,
  //   0.23/0.070579 = 3.26, 0.33/0.0265 = 12.45.
  // 地震時: Ho = 18.40 + 38.66 + 3.77 = 60.83, My = 35.57 + 52.47 + 1.18 = 89.22: X = R3(28.12/92)
  //   = 0.306, e 0.244, Mo = R2(22.448) = 22.45: Sc = 0.083636 + 0.111322 = 0.194959,
  //   Sct = −0.027686, Tc 0.0553; margins 6.75/0.194959 = 34.62, 0.345/0.027686 = 12.46,
  //   0.495/0.0553 = 8.95.
  EXPECT_DOUBLE_EQ(results_.gTateWc->V, 92.00);
  EXPECT_DOUBLE_EQ(results_.gTateWc->He, 18.40);
  EXPECT_DOUBLE_EQ(results_.gTateWc->MHe, 35.57);
  EXPECT_DOUBLE_EQ(results_.gTateSpAnt[1]->Ph, 25.38);
  EXPECT_DOUBLE_EQ(results_.gTateSpAnt[1]->My, 34.45);
  EXPECT_DOUBLE_EQ(results_.gTateSpAnt[2]->Ph, 38.66);
  EXPECT_DOUBLE_EQ(results_.gTateSpAnt[2]->My, 52.47);
  EXPECT_DOUBLE_EQ(results_.gTateRWp[1]->Pressure.p, 3.77);
  EXPECT_DOUBLE_EQ(results_.gTateRWp[1]->Pressure.M, 1.18);

  const struct {
    const char* title;
    double Ho, X, E, Mo, Sc, Sct, Tc, Fsc, Fsct, Ftc;
  } stems[] = {
      {"常時", 29.15, 0.888, -0.338, -31.10, 0.237851, -0.070579, 0.0265, 18.92, 3.26, 12.45},
      {"地震時", 60.83, 0.306, 0.244, 22.45, 0.194959, -0.027686, 0.0553, 34.62, 12.46, 8.95},
  };
  ASSERT_EQ(results_.gTateCount, 2);
  for (long n = 1; n <= 2; ++n) {
    const auto& want = stems[n - 1];
    const auto& t = *results_.gTate[n];
    EXPECT_EQ(t.Title, want.title);
    EXPECT_EQ(t.Error, 0) << want.title;
    EXPECT_DOUBLE_EQ(t.B, 1.1) << want.title;
    EXPECT_DOUBLE_EQ(t.Vo, 92.00) << want.title;
    EXPECT_NEAR(t.Ho, want.Ho, 1e-9) << want.title << ": a sum of rounded rows";
    EXPECT_DOUBLE_EQ(t.X, want.X) << want.title;
    EXPECT_DOUBLE_EQ(t.E, want.E) << want.title;
    EXPECT_DOUBLE_EQ(t.Mo, want.Mo) << want.title;
    EXPECT_NEAR(t.Stress.Sc, want.Sc, 5e-7) << want.title << ": hand figure to 6 decimals";
    EXPECT_NEAR(t.Stress.Sct, want.Sct, 5e-7) << want.title;
    EXPECT_NEAR(t.Stress.Tc, want.Tc, 1e-12) << want.title;
    EXPECT_TRUE(t.Stress.HanteiSc && t.Stress.HanteiSct && t.Stress.HanteiTc) << want.title;
    EXPECT_DOUBLE_EQ(t.Stress.Fsc, want.Fsc) << want.title;
    EXPECT_DOUBLE_EQ(t.Stress.Fsct, want.Fsct) << want.title;
    EXPECT_DOUBLE_EQ(t.Stress.Ftc, want.Ftc) << want.title;
  }
}

TEST(RealisticWallByMethod, EachMethodFeedsTheCasesFromItsOwnDistribution) {
  // Method 1 with Bunpu ≤ 2: trial wedge (gSpAnt); Method 1 with Bunpu > 2: ten slices
  // (gSpTryXInp); any other Method: the user distribution (gSpInp). The arrays of the methods
  // not chosen stay empty, and every case's earth-pressure row is the chosen state's resultant.
  const struct {
    long method, bunpu;
    const char* catches;
  } methods[] = {
      {1, 1, "triangular trial wedge"},
      {1, 2, "trapezoidal trial wedge"},
      {1, 3, "ten slices"},
      {2, 1, "user distribution"},
      {2, 3, "user distribution, even with Bunpu 3"},
  };
  for (const auto& m : methods) {
    // The distributions the user method reads; the others ignore them.
    InputDesign d = RealisticWallWithUserDistribution();
    d.SpMethod.Method = m.method;
    d.SpMethod.Bunpu = m.bunpu;
    CalculationResults results;
    std::string reason;
    ASSERT_TRUE(basCalcMain::RunCalculation(d, results, reason)) << m.catches << ": " << reason;
    EXPECT_EQ(reason, "") << m.catches << ": a run that succeeds gives no reason";
    const bool tenSlices = m.method == 1 && m.bunpu > 2;
    const bool wedge = m.method == 1 && !tenSlices;
    for (long s = 1; s <= 2; ++s) {
      EXPECT_EQ(results.gSpAnt[s] != nullptr, wedge) << m.catches;
      EXPECT_EQ(results.gSpTryXInp[s] != nullptr, tenSlices) << m.catches;
      EXPECT_EQ(results.gSpInp[s] != nullptr, !wedge && !tenSlices) << m.catches;
      // The stem chooses by the same rule.
      EXPECT_EQ(results.gTateSpAnt[s] != nullptr, wedge) << m.catches;
      EXPECT_EQ(results.gTateSpTryXInp[s] != nullptr, tenSlices) << m.catches;
      EXPECT_EQ(results.gTateSpInp[s] != nullptr, !wedge && !tenSlices) << m.catches;
    }
    ASSERT_EQ(results.gAnteiCount, 4) << m.catches;
    for (long n = 1; n <= results.gAnteiCount; ++n) {
      const auto& c = *results.gAntei[n];
      const SpDistribution& ep = wedge ? static_cast<const SpDistribution&>(*results.gSpAnt[c.Stat])
                                 : tenSlices ? *results.gSpTryXInp[c.Stat]
                                             : *results.gSpInp[c.Stat];
      const auto row = c.Kajyu.Item(3);
      EXPECT_EQ(row->Title, "  土    圧  ") << m.catches;
      EXPECT_DOUBLE_EQ(row->V, ep.Pv) << m.catches << ", " << c.Title;
      EXPECT_DOUBLE_EQ(row->H, ep.Ph) << m.catches << ", " << c.Title;
      EXPECT_DOUBLE_EQ(row->Mx, ep.Mx) << m.catches << ", " << c.Title;
      EXPECT_DOUBLE_EQ(row->My, ep.My) << m.catches << ", " << c.Title;
    }
  }
}

TEST(RealisticWallThenAFailure, AFailedRunLeavesNoArrayOfTheEarlierRun) {
  // The realistic wall fills every array a run can fill (key, toe slab, both stem cases); the
  // next run fails on its input, and nothing of the earlier results may be read after it.
  InputDesign d = RealisticLeaningWall();
  CalculationResults results;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(d, results, reason)) << reason;
  ASSERT_NE(results.gTokki[4], nullptr);
  ASSERT_NE(results.gMaeStress[4], nullptr);
  ASSERT_NE(results.gTate[2], nullptr);

  d.Jyoken.Fae = 0;  // the seismic sliding margin Fk/Fae would divide by zero
  EXPECT_FALSE(basCalcMain::RunCalculation(d, results, reason));
  EXPECT_NE(reason.find("Ｆs（地震時）"), std::string::npos) << reason;
  // Every array empty and both counts 0: nothing of the earlier run can be read.
  EXPECT_TRUE(results == CalculationResults{});
}

TEST(TwoDesigns, RunSideBySideIntoTheirOwnResults) {
  // The realistic wall (four cases, normal thrust 32.08855 by hand above) and the 5 m wall of the
  // driver tests (no water, kH 0: one case; Pa = 66.896 at ω 56° by hand): each run reads only
  // its own design and fills only its own results, whatever ran before or after it.
  const InputDesign wall = RealisticLeaningWall();
  InputDesign fiveMetres;
  FiveMetreWall(fiveMetres);
  CalculationResults wallResults;
  CalculationResults fiveResults;
  std::string reason;
  ASSERT_TRUE(basCalcMain::RunCalculation(wall, wallResults, reason)) << reason;
  const CalculationResults wallBefore = wallResults;  // shares the read-only objects
  const double wallX1 = wallResults.gAntei[1]->X1;
  ASSERT_TRUE(basCalcMain::RunCalculation(fiveMetres, fiveResults, reason)) << reason;

  EXPECT_EQ(wallResults.gAnteiCount, 4);
  EXPECT_NEAR(wallResults.gSpTry[1]->Pa, 32.08855, 1e-5);
  EXPECT_EQ(fiveResults.gAnteiCount, 1);
  EXPECT_NEAR(fiveResults.gSpTry[1]->Pa, 66.896, 5e-4);
  EXPECT_FALSE(fiveResults.gTokki[1]) << "the 5 m wall has no key";
  EXPECT_TRUE(wallResults.gTokki[1]) << "the realistic wall has one";
  EXPECT_TRUE(wallResults == wallBefore) << "the second run made nothing in the first results";
  EXPECT_EQ(wallResults.gAntei[1]->X1, wallX1);

  CalculationResults again;
  ASSERT_TRUE(basCalcMain::RunCalculation(wall, again, reason)) << reason;
  EXPECT_EQ(again.gAntei[1]->X1, wallX1) << "the same design gives the same numbers";
  EXPECT_EQ(again.gTate[2]->Stress.Fsc, wallResults.gTate[2]->Stress.Fsc);
}
