#include "core/design_rules.h"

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

bool ShearKeyIsReported(const CInpTokki& tokki) { return tokki.IsTokki == 1; }

bool StemChecksAreReported(const CInpKeijyo& keijyo) { return keijyo.H1 > kPresenceTolerance; }
