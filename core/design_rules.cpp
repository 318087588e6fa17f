/*
 * Answers questions about a design from single input records or plain numbers, and derives its
 * widths, heights, water levels and stresses. The functions keep no state and change nothing, so
 * they can be called in any order. Several build on others here: the Pe and cut-slope rules ask
 * SpMethodDispatch first, and passive resistance joins its two conditions. Presence tests share
 * kPresenceTolerance, but some need a value above it and others accept one equal to it, so the
 * comparison sign belongs to each rule.
 */
#include "core/design_rules.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/angles.h"
#include "core/rounding.h"
#include "core/tolerance.h"

EarthPressureMethod SpMethodDispatch(const CInpSpMethod& method) {
  constexpr long kMethodTrialWedge = 1;
  constexpr long kBunpuTrapezoidal = 2;
  // Method is tested before Bunpu, so Bunpu has no say outside Method 1: Method 0 with Bunpu 3
  // gives UserDistribution, Method 1 with Bunpu 3 gives TenSlices.
  if (method.Method != kMethodTrialWedge) return EarthPressureMethod::UserDistribution;
  return method.Bunpu > kBunpuTrapezoidal ? EarthPressureMethod::TenSlices
                                          : EarthPressureMethod::TrialWedge;
}

bool EntersUserDistribution(const CInpSpMethod& method) {
  constexpr long kMethodUserDistribution = 2;
  return method.Method == kMethodUserDistribution;
}

bool CoefficientIncludesSurcharge(const CInpSpMethod& method) {
  constexpr long kBunpuTriangular = 1;
  return method.Bunpu != kBunpuTriangular;  // the ten slices have Bunpu above 2
}

bool SeismicEarthPressureAsNormal(const CInpSpMethod& method) {
  return method.Pe == 1 && SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

bool SurchargeActs(double q) { return q > kPresenceTolerance; }

bool CutSlopeConsidered(const CInpSpMethod& method) {
  return method.KiridoSW != 0 && SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

bool HasDesignTitle(const CInpJyoken& jyoken) {
  // Blanks, half- or full-width, are no title.
  std::string_view title = jyoken.Title;
  // A pass takes at most one blank of each kind from each end, so passes repeat until one removes
  // nothing. From space, tab, space, "A" the first pass leaves space, "A", the second "A", and the
  // third ends the loop.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view blank : {" ", "\t", "　"}) {
      // The full-width blank is several bytes long, so blank.size() bytes go at once and no part
      // of a character is left behind.
      if (title.starts_with(blank)) title.remove_prefix(blank.size()), trimmed = true;
      if (title.ends_with(blank)) title.remove_suffix(blank.size()), trimmed = true;
    }
  }
  // The untrimmed title is compared with that of a default-constructed record, so the default text
  // with a blank added counts as a title.
  return !title.empty() && jyoken.Title != CInpJyoken().Title;
}

bool HasSeismicCases(const CInpJyoken& jyoken) { return HasSeismicCases(jyoken.KH); }

bool HasSeismicCases(double kH) { return kH > kPresenceTolerance; }

bool HasToeSlab(const CInpKeijyo& keijyo) {
  return keijyo.H1 > kPresenceTolerance && keijyo.B1 > kPresenceTolerance;
}

bool HasFrontSoil(const CInpKeijyo& keijyo) {
  return keijyo.Hs - keijyo.H1 > kPresenceTolerance && keijyo.B1 > kPresenceTolerance;
}

bool FrontGroundAboveToeSlab(const CInpKeijyo& keijyo) { return keijyo.Hs > keijyo.H1; }

bool HasFrontGround(const CInpKeijyo& keijyo) { return keijyo.Hs >= kPresenceTolerance; }

bool ResidualWaterActs(double DH) { return DH >= kPresenceTolerance; }

bool BuoyancyActs(double p) { return p >= kPresenceTolerance; }

bool ConsidersPassiveResistance(const CInpJyoken& jyoken) {
  constexpr long kPassiveConsidered = 2;
  return jyoken.IsPp == kPassiveConsidered;
}

bool PassiveZoneHasDepth(const CInpJyoken& jyoken, const CInpKeijyo& keijyo) {
  // A D greater than Hs gives a negative depth and so false; Hs 1.2 with D 0.5 leaves a zone of
  // 0.7.
  return keijyo.Hs - jyoken.D > kPresenceTolerance;
}

bool PassiveResistanceActs(const CInpJyoken& jyoken, const CInpKeijyo& keijyo) {
  return ConsidersPassiveResistance(jyoken) && PassiveZoneHasDepth(jyoken, keijyo);
}

bool HasShearKey(const CInpTokki& tokki) {
  constexpr long kKeyProvided = 1;
  return tokki.IsTokki == kKeyProvided;
}

bool WedgeSearchIsSeismic(double searchKh) {
  constexpr double kSeismicAngleDegrees = 0.001;  // the smallest seismic angle a search works with
  // A kh of 0.00002 is about 0.00115 degree and counts as seismic; 0.00001 is about 0.00057 degree
  // and does not.
  return ToDeg(std::atan(searchKh)) >= kSeismicAngleDegrees;
}

bool TenSliceReportShowsSeismic(const CInpJyoken& jyoken) {
  constexpr double kTenSliceSeismicKh = 0.01;
  return jyoken.KH >= kTenSliceSeismicKh;
}

bool HasAllowableBearingCapacity(double qa) { return qa >= kPresenceTolerance; }

// The sign only gives the direction, so a force of -5 has a lever arm as much as one of 5.
bool ResultantHasLeverArm(double force) { return std::fabs(force) > kPresenceTolerance; }

bool StemChecksAreReported(const CInpKeijyo& keijyo) { return keijyo.H1 > kPresenceTolerance; }

std::optional<EmbankmentShape> EmbankmentShapeOf(const CInpMorido& morido) {
  switch (morido.Morido) {
    case kEmbankmentLevel:
      return EmbankmentShape::Level;
    case kEmbankmentConstantSlope:
      return EmbankmentShape::ConstantSlope;
    case kEmbankmentTrapezoid:
      return EmbankmentShape::Trapezoid;
    default:
      return std::nullopt;
  }
}

// With B1 0.5, B2 0.2, B3 0.3 and B4 0.1 the base is 0.9 wide, the back top corner lies at 1.0 and
// the stem's foot is 0.4.
double BaseWidth(const CInpKeijyo& keijyo) { return keijyo.B1 + keijyo.B2 + keijyo.B3 - keijyo.B4; }

double BackTopCornerX(const CInpKeijyo& keijyo) { return keijyo.B1 + keijyo.B2 + keijyo.B3; }

double StemBaseWidth(const CInpKeijyo& keijyo) { return keijyo.B2 + keijyo.B3 - keijyo.B4; }

double WallHeight(const CInpKeijyo& keijyo) { return keijyo.H1 + keijyo.H2; }

double FrontWaterLevel(const CInpKeijyo& keijyo, int state) {
  return state == kNormalState ? keijyo.Hwf : keijyo.Hwfe;
}

double BackWaterLevel(const CInpKeijyo& keijyo, int state) {
  return state == kNormalState ? keijyo.Hwb : keijyo.Hwbe;
}

double SeismicCoefficient(const CInpJyoken& jyoken, int state) {
  return state == kNormalState ? 0 : jyoken.KH;
}

ConcreteAllowables ConcreteAllowablesOf(double sck, int state) {
  constexpr double kSeismicFactor = 1.5;
  const double f = state == kNormalState ? 1.0 : kSeismicFactor;
  const auto R2 = [](double x) { return basToolsStd::RoundHalfUp(x, 2); };
  // For σck 24 the bending value 6 is cut to 5.5 and then becomes 8.25 in a seismic state; a limit
  // after the factor would hold it at 5.5. For σck 21 the normal values are 5.25, 0.26 and 0.36,
  // the seismic ones 7.88, 0.39 and 0.54.
  return {R2(f * std::min(sck / 4, 5.5)), R2(f * std::min(sck / 80, 0.3)),
          R2((sck / 100 + 0.15) * f)};
}
