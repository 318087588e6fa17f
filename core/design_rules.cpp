#include "core/design_rules.h"

#include <cmath>

#include "core/angles.h"
#include "core/tolerance.h"

EarthPressureMethod SpMethodDispatch(const CInpSpMethod& method) {
  constexpr long kMethodTrialWedge = 1;
  constexpr long kBunpuTrapezoidal = 2;
  if (method.Method != kMethodTrialWedge) return EarthPressureMethod::UserDistribution;
  return method.Bunpu > kBunpuTrapezoidal ? EarthPressureMethod::TenSlices
                                          : EarthPressureMethod::TrialWedge;
}

bool HasSeismicCases(const CInpJyoken& jyoken) { return jyoken.KH > kPresenceTolerance; }

bool HasToeSlab(const CInpKeijyo& keijyo) {
  return keijyo.H1 > kPresenceTolerance && keijyo.B1 > kPresenceTolerance;
}

bool WedgeSearchIsSeismic(double searchKh) {
  constexpr double kSeismicAngleDegrees = 0.001;  // the smallest seismic angle a search works with
  return ToDeg(std::atan(searchKh)) >= kSeismicAngleDegrees;
}

bool TenSliceReportShowsSeismic(const CInpJyoken& jyoken) {
  constexpr double kTenSliceSeismicKh = 0.01;
  return jyoken.KH >= kTenSliceSeismicKh;
}

bool ResultantHasLeverArm(double force) { return std::fabs(force) > kPresenceTolerance; }
