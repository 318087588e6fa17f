// clsPressure: clipping a piecewise-linear load to [WL, WU], its parts and the resultant; the
// rounding points (Mi from the rounded Pi and Yi), the empty loads and a failing run.
#include "core/pressure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/run_time_error.h"

namespace {
struct Seg {
  double EU, H, PU, PL;
};

void RunLoad(clsPressure& pr, std::initializer_list<Seg> segs, double WU, double WL) {
  pr.Qdi.Clear();
  for (const Seg& s : segs) pr.Qdi.Add(clsPressureLoad::Make(s.EU, s.H, s.PU, s.PL));
  pr.WU = WU;
  pr.WL = WL;
  pr.Calc();
}

void ExpectRow(const clsPressure& pr, long i, const clsPressureDetail& want) {
  const auto row = pr.Detail.Item(i);
  ASSERT_NE(row, nullptr) << "row " << i;
  EXPECT_EQ(row->Section, want.Section) << "row " << i;
  EXPECT_DOUBLE_EQ(row->p, want.p) << "row " << i;
  EXPECT_DOUBLE_EQ(row->y, want.y) << "row " << i;
  EXPECT_DOUBLE_EQ(row->H, want.H) << "row " << i;
  EXPECT_DOUBLE_EQ(row->Pi, want.Pi) << "row " << i;
  EXPECT_DOUBLE_EQ(row->Yi, want.Yi) << "row " << i;
  EXPECT_DOUBLE_EQ(row->Mi, want.Mi) << "row " << i;
}

void ExpectSegment(const clsPressure& pr, long i, double EU, double EL, double H, double PU,
                   double PL) {
  const auto s = pr.Qdo.Item(i);
  ASSERT_NE(s, nullptr) << "segment " << i;
  EXPECT_DOUBLE_EQ(s->EU, EU) << "segment " << i;
  EXPECT_DOUBLE_EQ(s->EL, EL) << "segment " << i;
  EXPECT_DOUBLE_EQ(s->H, H) << "segment " << i;
  EXPECT_DOUBLE_EQ(s->PU, PU) << "segment " << i;
  EXPECT_DOUBLE_EQ(s->PL, PL) << "segment " << i;
}

void ExpectEmptyLoad(const clsPressure& pr, double ELY) {
  EXPECT_EQ(pr.Error, 0);
  EXPECT_EQ(pr.Detail.Count(), 0);
  EXPECT_DOUBLE_EQ(pr.p, 0);
  EXPECT_DOUBLE_EQ(pr.M, 0);
  EXPECT_DOUBLE_EQ(pr.y, 0);
  EXPECT_DOUBLE_EQ(pr.ELY, ELY);
}
}  // namespace

TEST(Pressure, SegmentDerivesItsLowerEndOnce) {
  // EU 3.0, H 1.2: EL 1.8; a later change of H does not move EL.
  colPressureLoad q;
  const auto s = q.Add(clsPressureLoad::Make(3.0, 1.2, 5, 6));
  EXPECT_DOUBLE_EQ(s->EL, 1.8);
  s->H = 2;
  EXPECT_DOUBLE_EQ(q.Item(1)->EL, 1.8);
}

TEST(Pressure, TriangleCutAtTheLowerBound) {
  // 0 at EU 5 to 50 at EL 0, range [1, 5]: cut at 1 with 50·4/5 = 40. Triangle peaking at the
  // bottom: 4·40/2 = 80.00 at 4/3 = 1.333 above WL, 80 × 1.333 = 106.64.
  clsPressure pr;
  RunLoad(pr, {{5, 5, 0, 50}}, 5, 1);
  EXPECT_EQ(pr.Error, 0);
  ASSERT_EQ(pr.Qdo.Count(), 1);
  ExpectSegment(pr, 1, 5, 1, 4, 0, 40);
  ASSERT_EQ(pr.Detail.Count(), 1);
  ExpectRow(pr, 1, clsPressureDetail::Make(2, 40, 0, 4, 80.00, 1.333, 106.64));
  EXPECT_DOUBLE_EQ(pr.p, 80.00);
  EXPECT_DOUBLE_EQ(pr.M, 106.64);
  EXPECT_DOUBLE_EQ(pr.y, 1.333);  // 106.64 / 80 = 1.333
  EXPECT_DOUBLE_EQ(pr.ELY, 2.333);
}

TEST(Pressure, TrapezoidGivesTheUpperTriangleFirst) {
  // 10 → 40 over 3 m: 3·10/2 = 15 at 2.000 (30.00), 3·40/2 = 60 at 1.000 (60.00);
  // y = 90 / 75 = 1.2.
  clsPressure pr;
  RunLoad(pr, {{3, 3, 10, 40}}, 3, 0);
  ASSERT_EQ(pr.Detail.Count(), 2);
  ExpectRow(pr, 1, clsPressureDetail::Make(1, 10, 0, 3, 15.00, 2.000, 30.00));
  ExpectRow(pr, 2, clsPressureDetail::Make(2, 40, 0, 3, 60.00, 1.000, 60.00));
  EXPECT_DOUBLE_EQ(pr.p, 75.00);
  EXPECT_DOUBLE_EQ(pr.M, 90.00);
  EXPECT_DOUBLE_EQ(pr.y, 1.200);
  EXPECT_DOUBLE_EQ(pr.ELY, 1.200);
}

TEST(Pressure, TopCutKeepsTheLowerEndAndPadsBelow) {
  // 10 at 6 → 30 at 2, cut at WU 5: 30 − 20·3/4 = 15 over 3 m (EL stays 2); zero segment 2 → 0.
  // 3·15/2 = 22.50 at 2 + 2 = 4.000 (90.00); 3·30/2 = 45.00 at 2 + 1 = 3.000 (135.00);
  // y = 225 / 67.5 = 3.333.
  clsPressure pr;
  RunLoad(pr, {{6, 4, 10, 30}}, 5, 0);
  ASSERT_EQ(pr.Qdo.Count(), 2);
  ExpectSegment(pr, 1, 5, 2, 3, 15, 30);
  ExpectSegment(pr, 2, 2, 0, 2, 0, 0);
  ASSERT_EQ(pr.Detail.Count(), 2);
  ExpectRow(pr, 1, clsPressureDetail::Make(1, 15, 2, 3, 22.50, 4.000, 90.00));
  ExpectRow(pr, 2, clsPressureDetail::Make(2, 30, 2, 3, 45.00, 3.000, 135.00));
  EXPECT_DOUBLE_EQ(pr.p, 67.50);
  EXPECT_DOUBLE_EQ(pr.M, 225.00);
  EXPECT_DOUBLE_EQ(pr.y, 3.333);
  EXPECT_DOUBLE_EQ(pr.ELY, 3.333);
}

TEST(Pressure, MomentIsRoundedFromTheRoundedForceAndArm) {
  // 30 at the bottom of 5 m: 75.00 at 5/3 = 1.667; 75 × 1.667 = 125.025 gives 125.03 (the
  // half-up lift), whereas 75 × 5/3 = 125.00 unrounded would give 125.00.
  clsPressure pr;
  RunLoad(pr, {{5, 5, 0, 30}}, 5, 0);
  ASSERT_EQ(pr.Detail.Count(), 1);
  ExpectRow(pr, 1, clsPressureDetail::Make(2, 30, 0, 5, 75.00, 1.667, 125.03));
}

TEST(Pressure, NoSegmentGivesOneZeroSegmentOverTheRange) {
  clsPressure pr;
  RunLoad(pr, {}, 5, 0);
  ASSERT_EQ(pr.Qdo.Count(), 1);
  ExpectSegment(pr, 1, 5, 0, 5, 0, 0);
  ExpectEmptyLoad(pr, 0);
}

TEST(Pressure, DropsSegmentsOutsideTheRangeOrTooShort) {
  const struct {
    Seg seg;
    const char* catches;
  } cases[] = {
      {{7, 2, 10, 10}, "EL = WU only touches the range (a <= test keeps it)"},
      {{1, 1, 10, 10}, "EU = WL only touches the range"},
      {{9, 1, 10, 10}, "wholly above"},
      {{0.5, 0.5, 10, 10}, "wholly below"},
      {{3, 0.001, 10, 10}, "H = 0.001 is no length"},
  };
  for (const auto& c : cases) {
    clsPressure pr;
    RunLoad(pr, {c.seg}, 5, 1);
    EXPECT_EQ(pr.Qdo.Count(), 1) << c.catches;
    ExpectSegment(pr, 1, 5, 1, 4, 0, 0);
    ExpectEmptyLoad(pr, 1);
  }
}

TEST(Pressure, NearlyEqualIntensitiesCountAsUniform) {
  // |20 − 20.0005| < 0.001: one rectangle with peak PU = 20 and force 2 × 20 = 40.
  clsPressure pr;
  RunLoad(pr, {{2, 2, 20, 20.0005}}, 2, 0);
  ASSERT_EQ(pr.Detail.Count(), 1);
  ExpectRow(pr, 1, clsPressureDetail::Make(0, 20, 0, 2, 40.00, 1.000, 40.00));
}

TEST(Pressure, GapsCarryNoLoadAndOverlapsCountTwice) {
  {
    // 10 kN/m2 on [4, 5] and on [2, 3], range [0, 6]: padding at both ends, nothing in the gap.
    // 10 at 4.5 (45) + 10 at 2.5 (25): p 20, M 70, y 3.5.
    clsPressure pr;
    RunLoad(pr, {{5, 1, 10, 10}, {3, 1, 10, 10}}, 6, 0);
    ASSERT_EQ(pr.Qdo.Count(), 4);
    ExpectSegment(pr, 1, 6, 5, 1, 0, 0);
    ExpectSegment(pr, 4, 2, 0, 2, 0, 0);
    EXPECT_EQ(pr.Detail.Count(), 2);
    EXPECT_DOUBLE_EQ(pr.p, 20);
    EXPECT_DOUBLE_EQ(pr.M, 70);
    EXPECT_DOUBLE_EQ(pr.y, 3.5);
  }
  {
    // [2, 4] and [1, 3], 10 each: 20 at 3 (60) + 20 at 2 (40): p 40, M 100, y 2.5.
    clsPressure pr;
    RunLoad(pr, {{4, 2, 10, 10}, {3, 2, 10, 10}}, 4, 0);
    EXPECT_EQ(pr.Detail.Count(), 2);
    EXPECT_DOUBLE_EQ(pr.p, 40);
    EXPECT_DOUBLE_EQ(pr.M, 100);
    EXPECT_DOUBLE_EQ(pr.y, 2.5);
  }
}

TEST(Pressure, TinyEndGapsGetNoPadding) {
  // The segment stops 0.0005 below WU and 0.0005 above WL: no zero segment at either end.
  clsPressure pr;
  RunLoad(pr, {{4.9995, 4.999, 10, 10}}, 5, 0);
  EXPECT_EQ(pr.Qdo.Count(), 1);
  EXPECT_DOUBLE_EQ(pr.p, 49.99);  // 4.999 × 10
}

TEST(Pressure, CancellingPartsHaveNoLeverArm) {
  // +10 on [2, 3] and −10 on [1, 2], WL 0.5: +10 at 2.0 (20) and −10 at 1.0 (−10): p = 0 while
  // M = 10; y = 0 and ELY = WL.
  clsPressure pr;
  RunLoad(pr, {{3, 1, 10, 10}, {2, 1, -10, -10}}, 3, 0.5);
  EXPECT_EQ(pr.Error, 0);
  EXPECT_DOUBLE_EQ(pr.p, 0);
  EXPECT_DOUBLE_EQ(pr.M, 10);
  EXPECT_DOUBLE_EQ(pr.y, 0);
  EXPECT_DOUBLE_EQ(pr.ELY, 0.5);
}

TEST(Pressure, BottomCutRemovingTheOnlySegmentLeavesTheZeroSegment) {
  // The segment reaches only 0.0008 above WL 1: removed, the range is one zero segment 5 → 1.
  clsPressure pr;
  RunLoad(pr, {{1.0008, 2, 10, 10}}, 5, 1);
  ASSERT_EQ(pr.Qdo.Count(), 1);
  ExpectSegment(pr, 1, 5, 1, 4, 0, 0);
  ExpectEmptyLoad(pr, 1);
}

TEST(Pressure, TopCutRemovingTheOnlySegmentIsAnEmptyLoadNotAFailure) {
  // The segment reaches only 0.0005 below WU: R3(0.0005) = 0.001 is no length, nothing of the
  // load lies in the range. That is an empty load; the previous run's figures must not survive.
  clsPressure pr;
  RunLoad(pr, {{3, 3, 10, 40}}, 3, 0);
  ASSERT_DOUBLE_EQ(pr.p, 75);
  RunLoad(pr, {{6, 1.0005, 10, 20}}, 5, 0);
  EXPECT_EQ(pr.Error, 0);
  ASSERT_EQ(pr.Qdo.Count(), 1);
  ExpectSegment(pr, 1, 5, 0, 5, 0, 0);
  ExpectEmptyLoad(pr, 0);
}

TEST(Pressure, UpperBoundAtOrBelowTheLowerIsAnEmptyLoad) {
  // No range, no load: never a segment of negative (or zero) length for a figure to draw.
  for (double WU : {1.0, 2.0}) {
    clsPressure pr;
    RunLoad(pr, {{6, 6, 10, 10}}, WU, 2);
    EXPECT_EQ(pr.Qdo.Count(), 0) << "WU " << WU;
    ExpectEmptyLoad(pr, 2);
  }
}

TEST(Pressure, NegativeIntensitiesGiveNegativeForceAndMoment) {
  // −10 → −40 over 3 m: the mirror of the trapezoid example.
  clsPressure pr;
  RunLoad(pr, {{3, 3, -10, -40}}, 3, 0);
  EXPECT_DOUBLE_EQ(pr.p, -75);
  EXPECT_DOUBLE_EQ(pr.M, -90);
  EXPECT_DOUBLE_EQ(pr.y, 1.2);
}

TEST(Pressure, OverflowFailsAndClearsThePreviousResults) {
  // 1e308 kN/m2 over 1 m: rounding the force needs 1e310, beyond a double.
  clsPressure pr;
  RunLoad(pr, {{3, 3, 10, 40}}, 3, 0);
  RunLoad(pr, {{1, 1, 1e308, 1e308}}, 1, 0);
  EXPECT_EQ(pr.Error, kErrOverflow);
  EXPECT_EQ(pr.Qdo.Count(), 0);
  EXPECT_EQ(pr.Detail.Count(), 0);
  EXPECT_DOUBLE_EQ(pr.p, 0);
  EXPECT_DOUBLE_EQ(pr.M, 0);
  RunLoad(pr, {{3, 3, 10, 40}}, 3, 0);
  EXPECT_EQ(pr.Error, 0) << "the next run starts clean";
  EXPECT_DOUBLE_EQ(pr.p, 75);
}

TEST(Pressure, PartsOfASegmentAreTheRowsCalcMakesOfIt) {
  const struct {
    double PU, PL;
    std::vector<PressurePartKind> want;
    const char* catches;
  } cases[] = {
      {0, 0.0009, {}, "both ends below the tolerance: no part"},
      {20, 20.0005, {kPartRectangle}, "ends within the tolerance: one rectangle"},
      {20, 20.005, {kPartTriangleUpper, kPartTriangleLower}, "ends 0.005 apart: two triangles"},
      {0, 5, {kPartTriangleLower}, "zero at the top: the lower triangle"},
      {5, 0, {kPartTriangleUpper}, "zero at the bottom: the upper triangle"},
      {-3, -6, {kPartTriangleUpper, kPartTriangleLower}, "negative intensities have parts too"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressureParts(c.PU, c.PL), c.want) << c.catches;
    clsPressure pr;
    RunLoad(pr, {{2, 2, c.PU, c.PL}}, 2, 0);
    ASSERT_EQ(pr.Detail.Count(), static_cast<long>(c.want.size())) << c.catches;
    for (long i = 1; i <= pr.Detail.Count(); ++i) {
      EXPECT_EQ(pr.Detail.Item(i)->Section, c.want[i - 1]) << c.catches;
    }
  }
}
