// The levels, slice heights and intensities of the ten-slice distribution.
#include "earth_pressure/ten_slice.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"
#include "tests/error_of.h"

namespace {

// The error number of the intensity of a slice h high under the thrust increment deltaPah.
int IntensityError(double deltaPah, double h) {
  return ErrorOf([&] { ten_slice::SliceIntensity(deltaPah, h); });
}

}  // namespace

TEST(TenSliceLevels, RunFromTheTopDownToTheBottomInTenths) {
  const struct {
    double top, bottom;
    std::array<double, 11> want;
    const char* what;
  } cases[] = {
      {5, 0, {5, 4.5, 4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}, "a 5 m back face: every slice 0.5"},
      {3.333,
       0,
       {3.333, 3.000, 2.666, 2.333, 2.000, 1.667, 1.333, 1.000, 0.667, 0.333, 0},
       "3.333/10 = 0.3333 per slice, rounded per level: 3.333 − 0.6666 = 2.6664 → 2.666"},
      {4.6, 0.6, {4.6, 4.2, 3.8, 3.4, 3.0, 2.6, 2.2, 1.8, 1.4, 1.0, 0.6}, "stem: H1 0.6, H2 4"},
  };
  for (const auto& c : cases) {
    const auto y = ten_slice::Levels(c.top, c.bottom);
    for (int k = 0; k <= 10; ++k) EXPECT_DOUBLE_EQ(y[k], c.want[k]) << c.what << ", level " << k;
  }
}

TEST(TenSliceLevels, SliceHeightsAreDifferencesOfRoundedLevels) {
  // 3.333: 0.333, 0.334, 0.333, 0.333, 0.333, 0.334, 0.333, 0.333, 0.334, 0.333, adding up to the
  // whole height; exact only to floating-point accuracy, since they are not rounded.
  const double want[] = {0.333, 0.334, 0.333, 0.333, 0.333, 0.334, 0.333, 0.333, 0.334, 0.333};
  const auto y = ten_slice::Levels(3.333, 0);
  double sum = 0;
  for (int k = 1; k <= 10; ++k) {
    EXPECT_NEAR(y[k - 1] - y[k], want[k - 1], 1e-12) << "slice " << k;
    sum += y[k - 1] - y[k];
  }
  EXPECT_NEAR(sum, 3.333, 1e-12);
  const auto stem = ten_slice::Levels(4.6, 0.6);
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(stem[k - 1] - stem[k], 0.4, 1e-12) << "slice " << k;
}

TEST(TenSliceLevels, ATinyBackFaceGivesASliceWithoutHeight) {
  // 0.004 high: the first level R(0.004 − 0.0004, 3) = R(0.0036, 3) rounds back to the top.
  const auto y = ten_slice::Levels(0.004, 0);
  EXPECT_DOUBLE_EQ(y[1], 0.004);
  EXPECT_EQ(IntensityError(1, y[0] - y[1]), kErrDivisionByZero);
}

TEST(TenSliceIntensity, DividesTheThrustGrowthByTheSliceHeight) {
  // Pa 12.345 inclined at δ + α = 20° − 10°: Pah = R(12.345·cos 10°, 2) = R(12.1574, 2) = 12.16;
  // with 5.00 above, ΔPah = 7.16 and φ = R(7.16 / 0.5, 2) = 14.32.
  EXPECT_DOUBLE_EQ(ten_slice::HorizontalThrust(12.345, 20, -10), 12.16);
  EXPECT_DOUBLE_EQ(ten_slice::SliceIntensity(12.16 - 5.00, 0.5), 14.32);
  EXPECT_DOUBLE_EQ(ten_slice::SliceIntensity(-1, 0.5), -2) << "a falling thrust is not clamped";
  EXPECT_DOUBLE_EQ(ten_slice::SliceIntensity(1, 0.0011), 909.09);
}

TEST(TenSliceIntensity, FailsForASliceWithoutHeight) {
  // A slice of 0.001 or less has no height in the program's sense; its intensity would be
  // unbounded (1/0.0005 = 2000 per kN), so it is a failure, not a result.
  EXPECT_EQ(IntensityError(1, 0), kErrDivisionByZero);
  EXPECT_EQ(IntensityError(1, 0.0005), kErrDivisionByZero);
  EXPECT_EQ(IntensityError(1, 0.001), kErrDivisionByZero);
  EXPECT_EQ(IntensityError(1, -0.5), kErrDivisionByZero) << "levels out of order";
  EXPECT_EQ(IntensityError(1, 0.0011), 0);
}

TEST(clsSpTryXPhi, ARecordHoldsTheTenValuesByNameUnconverted) {
  colSpTryXPhi records;
  records.Add({.y = 1,
               .H = 2,
               .Omega = 3,
               .W = 4,
               .U = 5,
               .CL = 6,
               .Pa = 7,
               .Pah = 8,
               .DeltaPah = 9,
               .phi = 10});
  const auto r = records.Item(1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->y, 1);
  EXPECT_EQ(r->H, 2);
  EXPECT_EQ(r->Omega, 3) << "degrees in, degrees stored";
  EXPECT_EQ(r->W, 4);
  EXPECT_EQ(r->U, 5);
  EXPECT_EQ(r->CL, 6);
  EXPECT_EQ(r->Pa, 7);
  EXPECT_EQ(r->Pah, 8);
  EXPECT_EQ(r->DeltaPah, 9);
  EXPECT_EQ(r->phi, 10);
  const clsSpTryXPhi fresh;
  EXPECT_EQ(fresh.y + fresh.H + fresh.Pa + fresh.phi, 0);
}
