// The rules that decide which parts of a design are calculated, act and are reported, each at its
// boundary.
#include "core/design_rules.h"

#include <gtest/gtest.h>

TEST(SpMethodDispatch, ChoosesByMethodThenBunpu) {
  using M = EarthPressureMethod;
  const struct {
    long method, bunpu;
    M want;
    const char* catches;
  } cases[] = {
      {1, 1, M::TrialWedge, "triangular"},
      {1, 2, M::TrialWedge, "trapezoidal: still the trial wedge"},
      {1, 3, M::TenSlices, "Bunpu above 2"},
      {1, 4, M::TenSlices, "any Bunpu above 2, not only 3"},
      {1, 0, M::TrialWedge, "Bunpu not above 2"},
      {2, 3, M::UserDistribution, "the user distribution whatever Bunpu"},
      {0, 1, M::UserDistribution, "any Method but 1"},
  };
  for (const auto& c : cases) {
    CInpSpMethod m;
    m.Method = c.method;
    m.Bunpu = c.bunpu;
    EXPECT_EQ(SpMethodDispatch(m), c.want) << c.catches;
  }
}

// Every "does it act" rule at exactly its tolerance (0.001), just below and just above it: the
// sense of each comparison (above, or at least) is what the calculation, the chapters, the
// figures and the windows must share.
TEST(DesignRules, EachRuleDecidesAtExactlyItsTolerance) {
  constexpr double kBelow = 0.0009, kAt = 0.001, kAbove = 0.0011;
  const struct {
    const char* rule;
    double at;
    bool below, exactly, above;
    bool (*decide)(double x);
  } rules[] = {
      {"seismic: kH above", kAt, false, false, true,
       [](double x) {
         CInpJyoken j;
         j.KH = x;
         return HasSeismicCases(j) && HasSeismicCases(x);
       }},
      {"seismic (the kH form alone)", kAt, false, false, true,
       [](double x) { return HasSeismicCases(x); }},
      {"toe slab: H1 above", kAt, false, false, true,
       [](double x) {
         CInpKeijyo k;
         k.H1 = x;
         k.B1 = 1;
         return HasToeSlab(k);
       }},
      {"toe slab: B1 above", kAt, false, false, true,
       [](double x) {
         CInpKeijyo k;
         k.H1 = 0.5;
         k.B1 = x;
         return HasToeSlab(k);
       }},
      {"front soil: Hs − H1 above", kAt, false, false, true,
       [](double x) {
         CInpKeijyo k;
         k.H1 = 0;  // Hs − H1 exactly x, free of the subtraction's rounding
         k.Hs = x;
         k.B1 = 1;
         return HasFrontSoil(k);
       }},
      {"front soil: B1 above", kAt, false, false, true,
       [](double x) {
         CInpKeijyo k;
         k.H1 = 0.5;
         k.Hs = 1.5;
         k.B1 = x;
         return HasFrontSoil(k);
       }},
      {"front ground: Hs at least", kAt, false, true, true,
       [](double x) {
         CInpKeijyo k;
         k.Hs = x;
         return HasFrontGround(k);
       }},
      {"residual water: DH at least", kAt, false, true, true,
       [](double x) { return ResidualWaterActs(x); }},
      {"buoyancy: p at least", kAt, false, true, true, [](double x) { return BuoyancyActs(x); }},
      {"surcharge: q above", kAt, false, false, true, [](double x) { return SurchargeActs(x); }},
      {"allowable bearing capacity: qa at least", kAt, false, true, true,
       [](double x) { return HasAllowableBearingCapacity(x); }},
      {"passive zone: Hs − D above", kAt, false, false, true,
       [](double x) {
         CInpJyoken j;
         j.D = 0;  // Hs − D exactly x
         CInpKeijyo k;
         k.Hs = x;
         return PassiveZoneHasDepth(j, k);
       }},
  };
  for (const auto& r : rules) {
    EXPECT_EQ(r.decide(kBelow), r.below) << r.rule << ", just below";
    EXPECT_EQ(r.decide(kAt), r.exactly) << r.rule << ", exactly at";
    EXPECT_EQ(r.decide(kAbove), r.above) << r.rule << ", just above";
  }
  // Water lower behind the wall, and an upward net water force of the other sign, never act.
  EXPECT_FALSE(ResidualWaterActs(-0.5)) << "a back level below the front one";
  EXPECT_FALSE(BuoyancyActs(-3.2)) << "water on the toe outweighing the uplift";
  CInpKeijyo noSlab;
  noSlab.H1 = 0;
  noSlab.Hs = 1;
  noSlab.B1 = 1;
  EXPECT_TRUE(HasFrontSoil(noSlab)) << "ground on a base without a raised slab";
  noSlab.H1 = 1.2;
  EXPECT_FALSE(HasFrontSoil(noSlab)) << "ground below the top of the slab";
  EXPECT_TRUE(HasFrontGround(noSlab)) << "but ground in front all the same";
  CInpJyoken ignored;
  ignored.D = 1.0;
  CInpKeijyo front;
  front.Hs = 1.0;
  EXPECT_FALSE(PassiveZoneHasDepth(ignored, front)) << "the ignored depth takes all the ground";
  front.Hs = 0;
  EXPECT_FALSE(PassiveZoneHasDepth(ignored, front)) << "no ground at all";
  front.Hs = 1.5;
  EXPECT_TRUE(PassiveZoneHasDepth(ignored, front)) << "0.5 m of front soil resists";
}

TEST(DesignRules, PassiveResistanceAndShearKeyOnlyForTheirOwnCode) {
  // A file may hold any whole number: only the code that means "yes" turns a part on, so the
  // calculation, the chapter and the figure cannot disagree over an unknown code.
  for (const auto& [code, want] : {std::pair{1L, false}, {2L, true}, {0L, false}, {3L, false}}) {
    CInpJyoken j;
    j.IsPp = code;
    EXPECT_EQ(ConsidersPassiveResistance(j), want) << "IsPp " << code;
  }
  for (const auto& [code, want] : {std::pair{0L, false}, {1L, true}, {2L, false}, {-1L, false}}) {
    CInpTokki t;
    t.IsTokki = code;
    EXPECT_EQ(HasShearKey(t), want) << "IsTokki " << code;
  }
}

TEST(DesignRules, TheUserDistributionsAreEnteredOnlyForMethodTwo) {
  for (const auto& [code, want] : {std::pair{0L, false}, {1L, false}, {2L, true}, {3L, false}}) {
    CInpSpMethod m;
    m.Method = code;
    EXPECT_EQ(EntersUserDistribution(m), want) << "Method " << code;
  }
}

TEST(DesignRules, WedgeFormTenSliceSeismicStateAndLeverArmAtTheirTolerances) {
  // θ = atan(kh) in degrees against 0.001°: tan(0.001°) = 1.74533e-5.
  const struct {
    double kh;
    bool want;
  } wedges[] = {{0, false}, {1.7e-5, false}, {1.7454e-5, true}, {0.2, true}};
  for (const auto& c : wedges) EXPECT_EQ(WedgeSearchIsSeismic(c.kh), c.want) << "kh " << c.kh;

  CInpJyoken j;
  for (const auto& [kh, want] : {std::pair{0.005, false}, {0.0099, false}, {0.01, true}}) {
    j.KH = kh;
    EXPECT_EQ(TenSliceReportShowsSeismic(j), want) << "kH " << kh;
  }

  for (const auto& [p, want] :
       {std::pair{0.001, false}, {-0.001, false}, {0.0011, true}, {-0.0011, true}}) {
    EXPECT_EQ(ResultantHasLeverArm(p), want) << "force " << p;
  }
}

TEST(DesignRules, TheStemChecksAreReportedAboveAFootingOfMoreThanTheTolerance) {
  CInpKeijyo k;
  for (const auto& [h1, want] : {std::pair{0.0, false}, {0.001, false}, {0.0011, true}}) {
    k.H1 = h1;
    EXPECT_EQ(StemChecksAreReported(k), want) << "H1 " << h1;
  }
}

TEST(DesignRules, PeCutSlopeAndBunpuActOnlyInTheTrialWedgeMethods) {
  const struct {
    long method, bunpu, pe, kirido;
    bool asNormal, cutSlope, withSurcharge;
    const char* catches;
  } cases[] = {
      {1, 1, 1, 1, true, true, false, "trial wedge, triangular: Pe and the cut slope act"},
      {1, 2, 0, 0, false, false, true, "trapezoidal: the surcharge enters the coefficient"},
      {1, 3, 1, 2, true, true, true, "ten slices: any KiridoSW but 0 is a cut slope"},
      {2, 1, 1, 1, false, false, false, "user distribution: neither Pe nor the cut slope"},
      {1, 1, 2, 0, false, false, false, "only Pe 1 reuses the normal state"},
  };
  for (const auto& c : cases) {
    CInpSpMethod m;
    m.Method = c.method;
    m.Bunpu = c.bunpu;
    m.Pe = c.pe;
    m.KiridoSW = c.kirido;
    EXPECT_EQ(SeismicEarthPressureAsNormal(m), c.asNormal) << c.catches;
    EXPECT_EQ(CutSlopeConsidered(m), c.cutSlope) << c.catches;
    if (c.method == 1) {
      EXPECT_EQ(CoefficientIncludesSurcharge(m), c.withSurcharge) << c.catches;
    }
  }
}

TEST(DesignRules, PassiveResistanceActsOnlyWhenConsideredAndItsZoneHasDepth) {
  // The zone runs from D below the front ground down to the base: Hs − D must be above 0.001.
  const struct {
    long isPp;
    double hs, d;
    bool want;
    const char* catches;
  } cases[] = {
      {2, 2.0, 1.0, true, "a zone 1 m deep"},
      {2, 1.0, 1.0, false, "the zone ends where it starts: no passive resistance to add"},
      {2, 0.5, 1.0, false, "front ground above the base less than D"},
      {1, 2.0, 1.0, false, "not considered"},
  };
  for (const auto& c : cases) {
    CInpJyoken j;
    j.IsPp = c.isPp;
    j.D = c.d;
    CInpKeijyo k;
    k.Hs = c.hs;
    EXPECT_EQ(PassiveResistanceActs(j, k), c.want) << c.catches;
  }
}

// The wall's outline from its five dimensions, on walls whose sums are exact in binary (halves
// and quarters), so a wrong sign or a missing term shows as a plain difference.
TEST(DesignRules, TheOutlineSumsOfTheWall) {
  const struct {
    double H1, H2, B1, B2, B3, B4;
    double base, stem, corner, height;
    const char* catches;
  } cases[] = {
      // B = 1.5 + 0.75 + 0.5 − 0.25 = 2.5; stem 0.75 + 0.5 − 0.25 = 1; corner 1.5 + 0.75 + 0.5.
      {0.5, 4.0, 1.5, 0.75, 0.5, 0.25, 2.5, 1.0, 2.75, 4.5, "a footing and a toe slab"},
      // No footing: the base is the stem's foot, the height the stem's.
      {0.0, 3.0, 0.0, 0.5, 0.5, 0.25, 0.75, 0.75, 1.0, 3.0, "B1 and H1 count for nothing"},
      // A back face leaning over the heel by B4: the corner lies B4 behind the heel.
      {0.25, 2.0, 0.5, 0.0, 1.0, 0.5, 1.0, 0.5, 1.5, 2.25, "B4 is taken off, not added"},
  };
  for (const auto& c : cases) {
    CInpKeijyo k;
    k.H1 = c.H1;
    k.H2 = c.H2;
    k.B1 = c.B1;
    k.B2 = c.B2;
    k.B3 = c.B3;
    k.B4 = c.B4;
    EXPECT_DOUBLE_EQ(BaseWidth(k), c.base) << c.catches;
    EXPECT_DOUBLE_EQ(StemBaseWidth(k), c.stem) << c.catches;
    EXPECT_DOUBLE_EQ(BackTopCornerX(k), c.corner) << c.catches;
    EXPECT_DOUBLE_EQ(BackTopCornerX(k) - BaseWidth(k), c.B4) << "the corner is B4 past the heel";
    EXPECT_DOUBLE_EQ(WallHeight(k), c.height) << c.catches;
  }
}

// Each state takes its own water levels and kH: the normal state its Hwf, Hwb and kH 0 whatever
// the design's kH, the seismic state Hwfe, Hwbe and kH; four different levels show a swap.
TEST(DesignRules, AStateTakesItsOwnWaterLevelsAndSeismicCoefficient) {
  CInpKeijyo k;
  k.Hwf = 1.0;
  k.Hwb = 2.0;
  k.Hwfe = 0.5;
  k.Hwbe = 1.5;
  CInpJyoken j;
  j.KH = 0.15;
  const struct {
    int state;
    double front, back, kH;
  } cases[] = {{kNormalState, 1.0, 2.0, 0.0}, {kSeismicState, 0.5, 1.5, 0.15}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(FrontWaterLevel(k, c.state), c.front) << "state " << c.state;
    EXPECT_DOUBLE_EQ(BackWaterLevel(k, c.state), c.back) << "state " << c.state;
    EXPECT_DOUBLE_EQ(SeismicCoefficient(j, c.state), c.kH) << "state " << c.state;
  }
}

TEST(ConcreteAllowables, FromTheDesignStrengthLimitedBeforeTheSeismicFactor) {
  // By hand: σca = f·min(σck/4, 5.5), σcat = f·min(σck/80, 0.3), τca = (σck/100 + 0.15)·f, each
  // rounded half up to 2 decimals after the factor f (1 normal, 1.5 seismic).
  const struct {
    double sck;
    int state;
    double sca, scat, tca;
    const char* catches;
  } cases[] = {
      {21, kNormalState, 5.25, 0.26, 0.36, "21/80 = 0.2625 → 0.26"},
      {21, kSeismicState, 7.88, 0.39, 0.54, "7.875 → 7.88: rounded after the factor, not before"},
      {22, kSeismicState, 8.25, 0.41, 0.56, "22/4 = 5.5 is the limit; 0.275·1.5 = 0.4125 → 0.41"},
      {30, kNormalState, 5.50, 0.30, 0.45, "both limits; τca has none"},
      {30, kSeismicState, 8.25, 0.45, 0.68, "the limits before the factor: 8.25, not 5.5"},
      {0, kSeismicState, 0.00, 0.00, 0.23, "τca keeps its 0.15 without strength: 0.225 → 0.23"},
  };
  for (const auto& c : cases) {
    const ConcreteAllowables a = ConcreteAllowablesOf(c.sck, c.state);
    EXPECT_DOUBLE_EQ(a.Sca, c.sca) << c.catches;
    EXPECT_DOUBLE_EQ(a.Scat, c.scat) << c.catches;
    EXPECT_DOUBLE_EQ(a.Tca, c.tca) << c.catches;
  }
}

TEST(DesignRules, TheToeSlabCarriesAnySoilAboveItsTopThePresenceRuleNone) {
  // The two soil rules differ exactly where the ground stands above the slab by no more than the
  // tolerance: the slab carries that soil, the stability cases weigh none.
  const struct {
    double Hs;
    bool aboveSlab, frontSoil;
    const char* catches;
  } cases[] = {
      {0.5, false, false, "ground level with the slab's top: no soil anywhere"},
      {0.4, false, false, "ground below the slab's top"},
      {0.5005, true, false, "half a millimetre of soil: on the slab, not in the cases"},
      {0.5011, true, true, "beyond the tolerance: both"},
  };
  for (const auto& c : cases) {
    CInpKeijyo k;
    k.H1 = 0.5;
    k.B1 = 1;
    k.Hs = c.Hs;
    EXPECT_EQ(FrontGroundAboveToeSlab(k), c.aboveSlab) << c.catches;
    EXPECT_EQ(HasFrontSoil(k), c.frontSoil) << c.catches;
  }
}

TEST(DesignRules, TheEmbankmentShapeIsReadFromItsStoredCodeAlone) {
  using S = EmbankmentShape;
  const struct {
    long code;
    std::optional<S> want;
    const char* catches;
  } cases[] = {
      {1, S::Level, "level"},
      {2, S::ConstantSlope, "constant slope"},
      {3, S::Trapezoid, "trapezoid"},
      {4, std::nullopt, "a code above the trapezoid's is no shape, not a trapezoid"},
      {0, std::nullopt, "nor is a code below the level's a shape"},
  };
  for (const auto& c : cases) {
    CInpMorido m;
    m.Morido = c.code;
    EXPECT_EQ(EmbankmentShapeOf(m), c.want) << c.catches;
  }
}
