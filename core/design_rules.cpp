#include "core/design_rules.h"

#include "core/tolerance.h"

EarthPressureMethod SpMethodDispatch(const CInpSpMethod& method) {
  constexpr long kMethodTrialWedge = 1;
  constexpr long kBunpuTrapezoidal = 2;
  if (method.Method != kMethodTrialWedge) return EarthPressureMethod::UserDistribution;
  return method.Bunpu > kBunpuTrapezoidal ? EarthPressureMethod::TenSlices
                                          : EarthPressureMethod::TrialWedge;
}

bool CoefficientIncludesSurcharge(const CInpSpMethod& method) {
  constexpr long kBunpuTriangular = 1;
  return method.Bunpu != kBunpuTriangular;  // the ten slices have Bunpu above 2
}

bool SeismicEarthPressureAsNormal(const CInpSpMethod& method) {
  return method.Pe == 1 && SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

bool CutSlopeConsidered(const CInpSpMethod& method) {
  return method.KiridoSW != 0 && SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

bool HasSeismicCases(const CInpJyoken& jyoken) { return jyoken.KH > kPresenceTolerance; }

bool PassiveResistanceConsidered(const CInpJyoken& jyoken) {
  constexpr long kPassiveNotConsidered = 1;
  return jyoken.IsPp != kPassiveNotConsidered;
}

bool PassiveZoneHasDepth(const CInpJyoken& jyoken, const CInpKeijyo& keijyo) {
  return keijyo.Hs - jyoken.D > kPresenceTolerance;
}

bool HasShearKey(const CInpTokki& tokki) { return tokki.IsTokki != 0; }

bool HasToeSlab(const CInpKeijyo& keijyo) {
  return keijyo.H1 > kPresenceTolerance && keijyo.B1 > kPresenceTolerance;
}
